// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: turns a pixel-art icon into what a platform needs.
//
//   quellmir_iconexport picture.xpm out.ico        a Windows icon, 4 bits a pixel with a 1-bit mask
//   quellmir_iconexport picture.xpm out.png SIZE   a square PNG of SIZE x SIZE pixels
//   quellmir_iconexport picture.xpm out.svg        the picture as vector shapes, one square a pixel
//
// The icon keeps the picture exactly: at most 16 colours, every pixel either opaque or fully
// transparent. A picture that does not fit that is refused rather than quietly changed.
//
// A PNG is the area-weighted resampling of the picture: each output pixel is the mean colour
// (premultiplied by alpha) of the picture over the square it covers. At whole multiples of the
// size that is plain pixel repetition, sharp as drawn; at other sizes the pixels that straddle a
// boundary are blends, which keeps every line of the drawing where nearest-pixel scaling would
// drop some lines and double others. It is also what a vector renderer makes of the SVG.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QString>
#include <QtEndian>
#include <cstdio>
#include <numeric>

namespace {

constexpr int kMaxColors = 16;

void appendLe16(QByteArray& bytes, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void appendLe32(QByteArray& bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// The bytes of a .ico holding one image: the directory, then a BITMAPINFOHEADER whose height
// counts both halves, the 16-entry palette, the colour bits (4 a pixel) and the mask (1 a pixel,
// set where transparent). Both bitmaps run bottom-up with rows padded to 32 bits. Transparent
// pixels are black in the colour bits, so that screen XOR black leaves the screen.
QByteArray icoBytes(const QImage& picture, QString* error)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    if (width > 256 || height > 256) {
        *error = QStringLiteral("larger than 256 pixels");
        return {};
    }

    // Entry 0 is black: the colour bits of the transparent pixels.
    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha != 0 && alpha != 255) {
                *error = QStringLiteral("pixel %1,%2 is partly transparent").arg(x).arg(y);
                return {};
            }
            const QRgb color = pixel | 0xff000000u;
            if (alpha != 0 && !palette.contains(color))
                palette.append(color);
        }
    }
    if (palette.size() > kMaxColors) {
        *error = QStringLiteral("%1 colours, more than %2").arg(palette.size()).arg(kMaxColors);
        return {};
    }
    while (palette.size() < kMaxColors)
        palette.append(qRgb(0, 0, 0));

    const int colorRowBytes = (width * 4 + 31) / 32 * 4;
    const int maskRowBytes = (width + 31) / 32 * 4;
    QByteArray colorBits(colorRowBytes * height, '\0');
    QByteArray maskBits(maskRowBytes * height, '\0');
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                maskBits[row * maskRowBytes + x / 8] |= static_cast<char>(0x80 >> (x % 8));
                continue;
            }
            const int index = static_cast<int>(palette.indexOf(pixel | 0xff000000u));
            colorBits[row * colorRowBytes + x / 2] |=
                static_cast<char>(x % 2 == 0 ? index << 4 : index);
        }
    }

    constexpr int kDirectorySize = 6 + 16;
    constexpr int kHeaderSize = 40;
    const int imageSize = kHeaderSize + kMaxColors * 4 + colorBits.size() + maskBits.size();

    QByteArray bytes;
    appendLe16(bytes, 0); // reserved
    appendLe16(bytes, 1); // type: icon
    appendLe16(bytes, 1); // one image
    bytes.append(static_cast<char>(width == 256 ? 0 : width));
    bytes.append(static_cast<char>(height == 256 ? 0 : height));
    bytes.append(static_cast<char>(kMaxColors));
    bytes.append('\0');
    appendLe16(bytes, 1); // planes
    appendLe16(bytes, 4); // bits a pixel
    appendLe32(bytes, static_cast<quint32>(imageSize));
    appendLe32(bytes, kDirectorySize);

    appendLe32(bytes, kHeaderSize);
    appendLe32(bytes, static_cast<quint32>(width));
    appendLe32(bytes, static_cast<quint32>(height * 2));
    appendLe16(bytes, 1);
    appendLe16(bytes, 4);
    appendLe32(bytes, 0); // no compression
    appendLe32(bytes, static_cast<quint32>(colorBits.size() + maskBits.size()));
    appendLe32(bytes, 0);
    appendLe32(bytes, 0);
    appendLe32(bytes, kMaxColors);
    appendLe32(bytes, 0);
    for (const QRgb color : palette) {
        bytes.append(static_cast<char>(qBlue(color)));
        bytes.append(static_cast<char>(qGreen(color)));
        bytes.append(static_cast<char>(qRed(color)));
        bytes.append('\0');
    }
    bytes.append(colorBits);
    bytes.append(maskBits);
    return bytes;
}

// The picture at size x size pixels (see the top of the file). It is first repeated up to a
// common multiple of both sizes, then each block of factor x factor pixels is averaged.
QImage resampled(const QImage& picture, int size)
{
    const int common = std::gcd(picture.width(), size);
    const int up = size / common;
    const int down = picture.width() / common;
    const QImage large =
        picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(picture.size() * up, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (down == 1)
        return large;

    QImage result(size, size, QImage::Format_ARGB32_Premultiplied);
    const int area = down * down;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < down; ++dy) {
                for (int dx = 0; dx < down; ++dx) {
                    const QRgb pixel = large.pixel(x * down + dx, y * down + dy);
                    a += qAlpha(pixel);
                    r += qRed(pixel);
                    g += qGreen(pixel);
                    b += qBlue(pixel);
                }
            }
            const auto mean = [area](int sum) { return (sum + area / 2) / area; };
            result.setPixel(x, y, qRgba(mean(r), mean(g), mean(b), mean(a)));
        }
    }
    return result;
}

// The picture as SVG with a view box of its own pixel size: one path a colour, made of the
// rows' runs of that colour, so that shapes of one colour have no seams between their pixels at
// any scale. Transparent pixels are left out.
QByteArray svgBytes(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colors;
    QList<QByteArray> paths;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const QRgb color = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == color)
                ++end;
            if (qAlpha(color) != 0) {
                qsizetype index = colors.indexOf(color);
                if (index < 0) {
                    index = colors.size();
                    colors.append(color);
                    paths.append(QByteArray());
                }
                paths[index] +=
                    QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x).toLatin1();
            }
            x = end;
        }
    }

    const QByteArray width = QByteArray::number(image.width());
    const QByteArray height = QByteArray::number(image.height());
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                     "\">\n";
    for (qsizetype i = 0; i < colors.size(); ++i) {
        svg += "  <path fill=\"" + QColor(colors[i]).name(QColor::HexRgb).toLatin1() + "\"";
        if (qAlpha(colors[i]) != 255)
            svg += " fill-opacity=\"" + QByteArray::number(qAlpha(colors[i]) / 255.0) + "\"";
        svg += " d=\"" + paths[i] + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

int fail(const QString& message)
{
    std::fprintf(stderr, "quellmir_iconexport: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return fail(QStringLiteral(
            "usage: quellmir_iconexport picture out.ico | picture out.png SIZE | picture out.svg"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QImage picture(input);
    if (picture.isNull())
        return fail(QStringLiteral("cannot read %1").arg(input));

    if (argc == 3 && output.endsWith(QStringLiteral(".svg"))) {
        if (!writeFile(output, svgBytes(picture)))
            return fail(QStringLiteral("cannot write %1").arg(output));
        return 0;
    }
    if (argc == 3) {
        QString error;
        const QByteArray bytes = icoBytes(picture, &error);
        if (bytes.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(input, error));
        if (!writeFile(output, bytes))
            return fail(QStringLiteral("cannot write %1").arg(output));
        return 0;
    }

    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || size < 1 || size > 1024)
        return fail(QStringLiteral("the size must be a whole number of pixels from 1 to 1024"));
    if (picture.width() != picture.height())
        return fail(QStringLiteral("%1 is not square").arg(input));
    QDir().mkpath(QFileInfo(output).absolutePath());
    if (!resampled(picture, size).convertToFormat(QImage::Format_ARGB32).save(output, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
