// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/TextLoader.h"

#include <cstddef>
#include <string>

namespace quellmir {

// The text the command-line renderer reads, "-" standing for standard input. Standard input is
// read into memory, at most the text's capacity of it, as the viewer reads a file; nothing of it
// goes to a temporary folder. Throws Error with the name as given, as loadText() does.
LoadedText loadExportInput(const std::string& name);

// The start of the text only, for a thumbnail: at most kThumbnailBytes of the file or of standard
// input, ending at its last line break, so that a thumbnail's time and memory are bounded
// whatever the file holds. Only a regular file or standard input is read: a FIFO or a device is
// refused at once ("Cannot open file <name>").
inline constexpr std::size_t kThumbnailBytes = std::size_t{1} << 20;
// ANSI art is drawn from its first bytes only, for the top of its screen.
inline constexpr std::size_t kThumbnailArtBytes = std::size_t{64} << 10;
LoadedText loadThumbnailInput(const std::string& name);

} // namespace quellmir
