// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace quellmir {

// The command-line renderer, for scripts and file managers; no window and no display:
//
//   quellmir --export OUT [options] FILE           the text as a picture, page or text file
//   quellmir --thumbnail SIZE [glyphs] FILE OUT    the top of the text as a square PNG of SIZE
//                                                  pixels
//
// OUT's extension names the format (png, svg, html, txt; pdf prints) unless --format does; "-" for
// OUT writes to standard output and for FILE reads standard input. Options: --format F, --size
// POINTS (the view's text size, 12 by default), --text COLOR and --background COLOR (#rrggbb or a
// colour name), --columns N (the picture's width in cells; the widest line by default), --scale N
// (whole-pixel cells N times as large), and the glyph options both commands take: --font NAME or
// FILE, --dots 8|9, --aspect square|dos, --look raster|outline, --shades dither|flat, each the
// view's default when not given (never a settings file's).
//
// Files are written through AtomicFile: an export replaces a regular file in one step, a
// thumbnail goes into the file it is given (a thumbnail service made it and holds it open). A
// thumbnail reads at most the first 1 MiB of its file (see ExportInput.h) and draws at most
// 80 x 40 cells, so that it stays small whatever the file.
//
// Returns the exit status when the arguments are such a command (0 done, 1 failed, 2 not
// understood), with a one-line message on standard error when it fails; none when they are not,
// and the program goes on to open its window.
std::optional<int> runExportCommand(int argc, char** argv);

// The line --help names the raster look's font with: the one the renderer and the view draw with
// by default here, the file it comes from, or what stands in for it where it is missing. Needs
// the application object (the fonts are looked for beside the program).
std::string rasterFontLine();

} // namespace quellmir
