// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace quellmir {

// The one exception family of the program. Its message is the text the user sees in the error
// box, exactly as written ("Cannot open file %s", ...); the box adds the closing full stop.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace quellmir
