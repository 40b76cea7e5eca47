// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QImage;
class QIODevice;

namespace quellmir {

// Writes an exported picture (an 8-bit palette image) as a PNG file, faster than a general
// writer can: the art is made of a few blends of two colours (a raster picture with flat shades
// has five), so the pixels are packed into as few bits as hold the colours used (1, 2, 4 or 8),
// and a row the same as the one above, as most rows of block art are, is written with the Up
// filter, which makes it zeros. Fewer bytes to compress is most of the time a PNG takes; see
// kPngLevel in the source for the compression level. Returns false when the device fails, or
// where the program was built without zlib, in which case Qt's own writer is used instead.
bool writeArtPng(const QImage& picture, QIODevice& device);

} // namespace quellmir
