// Build-time tool: turns a pixel-art icon into what a platform needs.
//
//   quellmir_iconexport picture.xpm out.ico        a Windows icon, 4 bits a pixel with a 1-bit mask
//   quellmir_iconexport picture.xpm out.png N      a PNG N times the size, without smoothing
//
// The icon keeps the picture exactly: at most 16 colours, every pixel either opaque or fully
// transparent. A picture that does not fit that is refused rather than quietly changed.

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
        return fail(
            QStringLiteral("usage: quellmir_iconexport picture out.ico | picture out.png N"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QImage picture(input);
    if (picture.isNull())
        return fail(QStringLiteral("cannot read %1").arg(input));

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
    const int scale = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || scale < 1)
        return fail(QStringLiteral("the scale must be a whole number from 1"));
    const QImage scaled =
        picture.convertToFormat(QImage::Format_ARGB32)
            .scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QDir().mkpath(QFileInfo(output).absolutePath());
    if (!scaled.save(output, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
