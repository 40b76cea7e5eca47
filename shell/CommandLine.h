// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// Rebuilds the file name from the command-line parameters (without the program itself): each
// parameter preceded by one space, then the first character dropped, so that the pieces of an
// unquoted path with blanks come back joined by single blanks. No parameters give "".
std::string joinParameters(const std::vector<std::string>& parameters);

// What the command line asks for. Options come first and are only those listed in
// parseCommandLine; "--" ends them, and from the first argument that is none of them on every
// argument is a piece of the file's name, whatever it starts with ("-reverse" is a file).
struct CommandLine {
    enum class Action { Open, Help, Version };
    Action action = Action::Open;
    // The pieces of the file's name, for joinParameters; none for the banner.
    std::vector<std::string> parameters;
};

// arguments: the command line without the program itself, as the file system's bytes.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --help and --version print, each line ending in "\n". fontLine says which font the raster
// look draws with here (the one found, or what stands in for it), as one line without its end.
std::string helpText(std::string_view fontLine);

// How the commands that draw without a window are called, as --help and their usage errors say:
// "quellmir --export OUT ... FILE" and "quellmir --thumbnail SIZE ... FILE OUT.png", their lines
// broken by lineBreak where they grow too long for a terminal.
std::string exportUsage(std::string_view lineBreak);
std::string thumbnailUsage(std::string_view lineBreak);
std::string versionText();

} // namespace quellmir
