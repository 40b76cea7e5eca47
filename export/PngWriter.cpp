// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/PngWriter.h"

#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

#ifdef QUELLMIR_HAVE_ZLIB
#include <zlib.h>
#endif

namespace quellmir {

#ifdef QUELLMIR_HAVE_ZLIB

namespace {

// zlib's level for the packed rows. On the export benchmark's megabyte of art (632 x 287,776
// pixels, five colours, so four bits a pixel) the whole export took 682, 689, 760, 805, 899 and
// 1,214 ms at levels 1 to 6 for 5.45, 4.94, 4.54, 4.12, 3.77 and 3.53 MB, against 1,388 ms and
// 4.31 MB from Qt's writer at its default: level 4 is the fastest that stays below that size.
constexpr int kPngLevel = 4;
// Compressed bytes are handed to the device this many at a time, each piece one IDAT chunk.
constexpr std::size_t kChunk = 1 << 18;

void appendBigEndian(QByteArray& out, quint32 value)
{
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

bool writeChunk(QIODevice& device, const char* type, const unsigned char* data, std::size_t size)
{
    QByteArray head;
    appendBigEndian(head, static_cast<quint32>(size));
    head.append(type, 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // (A null buffer would start the CRC anew.)
    if (size > 0)
        crc = crc32(crc, data, static_cast<uInt>(size));
    QByteArray tail;
    appendBigEndian(tail, static_cast<quint32>(crc));
    return device.write(head) == head.size() &&
           (size == 0 || device.write(reinterpret_cast<const char*>(data),
                                      static_cast<qint64>(size)) == static_cast<qint64>(size)) &&
           device.write(tail) == tail.size();
}

} // namespace

bool writeArtPng(const QImage& picture, QIODevice& device)
{
    const int width = picture.width();
    const int height = picture.height();
    if (picture.format() != QImage::Format_Indexed8 || width <= 0 || height <= 0)
        return QImageWriter(&device, "png").write(picture);

    // The colours the picture uses, numbered anew in the order of their indexes.
    std::array<bool, 256> used{};
    for (int y = 0; y < height; ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < width; ++x)
            used[row[x]] = true;
    }
    std::array<unsigned char, 256> renumbered{};
    QByteArray palette;
    int colours = 0;
    const QList<QRgb> table = picture.colorTable();
    for (int index = 0; index < 256; ++index) {
        if (!used[std::size_t(index)])
            continue;
        renumbered[std::size_t(index)] = static_cast<unsigned char>(colours++);
        const QRgb rgb = index < table.size() ? table[index] : qRgb(0, 0, 0);
        palette += static_cast<char>(qRed(rgb));
        palette += static_cast<char>(qGreen(rgb));
        palette += static_cast<char>(qBlue(rgb));
    }
    const int bits = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
    const std::size_t rowBytes = (std::size_t(width) * bits + 7) / 8;

    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (device.write(reinterpret_cast<const char*>(kSignature), sizeof kSignature) !=
        qint64(sizeof kSignature))
        return false;
    QByteArray header;
    appendBigEndian(header, static_cast<quint32>(width));
    appendBigEndian(header, static_cast<quint32>(height));
    // Bit depth, colour type 3 (palette), deflate, adaptive filters, no interlace.
    header += static_cast<char>(bits);
    header += static_cast<char>(3);
    header += QByteArray(3, '\0');
    const auto bytes = [](const QByteArray& data) {
        return reinterpret_cast<const unsigned char*>(data.constData());
    };
    if (!writeChunk(device, "IHDR", bytes(header), std::size_t(header.size())) ||
        !writeChunk(device, "PLTE", bytes(palette), std::size_t(palette.size())))
        return false;

    z_stream stream{};
    if (deflateInit(&stream, kPngLevel) != Z_OK)
        throw std::bad_alloc();
    struct Ender {
        z_stream& stream;
        ~Ender() { deflateEnd(&stream); }
    } ender{stream};
    std::vector<unsigned char> out(kChunk);
    // Each row: its filter byte, then the pixels packed from the top bit down.
    std::vector<unsigned char> previous(rowBytes + 1);
    std::vector<unsigned char> current(rowBytes + 1);
    std::vector<unsigned char> up(rowBytes + 1, 0);
    up[0] = 2;
    const auto pump = [&](int flush) {
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            const int result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR)
                return false;
            const std::size_t made = out.size() - stream.avail_out;
            if (made > 0 && !writeChunk(device, "IDAT", out.data(), made))
                return false;
        } while (stream.avail_out == 0);
        return true;
    };
    for (int y = 0; y < height; ++y) {
        const uchar* row = picture.constScanLine(y);
        current[0] = 0;
        if (bits == 8) {
            for (int x = 0; x < width; ++x)
                current[std::size_t(x) + 1] = renumbered[row[x]];
        } else {
            std::fill(current.begin() + 1, current.end(), 0);
            const int perByte = 8 / bits;
            for (int x = 0; x < width; ++x) {
                const int shift = 8 - bits * (x % perByte + 1);
                current[std::size_t(x / perByte) + 1] |=
                    static_cast<unsigned char>(renumbered[row[x]] << shift);
            }
        }
        // Up: each byte less the one above it, all zeros for a row like the one above.
        const bool repeated =
            y > 0 && std::memcmp(current.data() + 1, previous.data() + 1, rowBytes) == 0;
        stream.next_in = repeated ? up.data() : current.data();
        stream.avail_in = static_cast<uInt>(rowBytes + 1);
        if (!pump(Z_NO_FLUSH))
            return false;
        std::swap(previous, current);
    }
    if (!pump(Z_FINISH))
        return false;
    return writeChunk(device, "IEND", nullptr, 0);
}

#else

bool writeArtPng(const QImage& picture, QIODevice& device)
{
    return QImageWriter(&device, "png").write(picture);
}

#endif

} // namespace quellmir
