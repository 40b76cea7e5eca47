// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: renders a drawing (SVG) into the pixels the program shows, so that the program
// needs neither Qt's SVG plugins nor an SVG parser to show its toolbar.
//
//   quellmir_picturerender drawing.svg out.pixels
//
// The output holds the drawing at 1, 2 and 3 times its size (device pixel ratios 1 to 3), each as
// its width and height, then its rows of premultiplied ARGB pixels, all 32-bit little-endian
// numbers (Icons::load reads them). Each is what Qt's SVG icon engine paints at that size: the
// drawing rendered onto a transparent image.

#include "base/Icons.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

void appendLe32(QByteArray& bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

int fail(const QString& message)
{
    std::fprintf(stderr, "quellmir_picturerender: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail(QStringLiteral("usage: quellmir_picturerender drawing.svg out.pixels"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(input);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        return fail(QStringLiteral("cannot read %1").arg(input));

    QByteArray bytes;
    for (int scale = 1; scale <= quellmir::Icons::kRenderedScales; ++scale) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        appendLe32(bytes, static_cast<quint32>(image.width()));
        appendLe32(bytes, static_cast<quint32>(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                appendLe32(bytes, line[x]);
        }
    }

    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
