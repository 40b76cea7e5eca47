// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quellmir {

// The full path of the running program file, with every symbolic link resolved on Linux; "" when
// the system does not tell.
std::string executablePath();

} // namespace quellmir
