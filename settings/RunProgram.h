// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quellmir {

// Runs a program found on PATH with exactly these arguments (the first is its name), no shell in
// between, and waits for it to end. What it prints is thrown away: it is meant for someone at a
// terminal, and the program's user is at a window. The exit status, or nullopt when it could not
// be started or did not exit by itself. POSIX only.
std::optional<int> runProgram(const std::vector<std::string>& arguments);

} // namespace quellmir
