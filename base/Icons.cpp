// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Icons.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <cstdio>
#include <utility>
#include <vector>

namespace quellmir {

namespace {

// A file's bytes. A resource compiled in uncompressed is taken where it lies, without a copy.
QByteArray fileBytes(const QString& path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.data() &&
            resource.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                           resource.size());
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A drawing rendered at build time, one image for each device pixel ratio, smallest first; a
// null icon unless the bytes hold whole images.
QIcon renderedPicture(const QByteArray& bytes)
{
    constexpr quint32 kLargest = 4096;
    QList<QImage> images;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 8)
            return {};
        const auto width = qFromLittleEndian<quint32>(bytes.constData() + at);
        const auto height = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        at += 8;
        if (width == 0 || height == 0 || width > kLargest || height > kLargest ||
            (bytes.size() - at) / 4 / width < height)
            return {};
        QImage image(static_cast<int>(width), static_cast<int>(height),
                     QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y, at += qsizetype(width) * 4)
            qFromLittleEndian<quint32>(bytes.constData() + at, image.width(), image.scanLine(y));
        images.append(std::move(image));
    }
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// An XPM file is C source whose string literals, in order, are the picture; Qt's XPM reader
// takes them as they stand. A null image unless the strings hold the whole picture the first
// one announces, which the reader would otherwise read past.
QImage xpmPicture(const QByteArray& source)
{
    std::vector<QByteArray> strings;
    for (qsizetype at = 0; at < source.size();) {
        if (source.at(at) == '/' && at + 1 < source.size() && source.at(at + 1) == '*') {
            const qsizetype end = source.indexOf("*/", at + 2);
            if (end < 0)
                break;
            at = end + 2;
        } else if (source.at(at) == '"') {
            const qsizetype end = source.indexOf('"', at + 1);
            if (end < 0)
                return {};
            strings.push_back(source.mid(at + 1, end - at - 1));
            at = end + 1;
        } else {
            ++at;
        }
    }
    int width = 0;
    int height = 0;
    int colors = 0;
    int charsPerPixel = 0;
    if (strings.empty() ||
        std::sscanf(strings.front().constData(), "%d %d %d %d", &width, &height, &colors,
                    &charsPerPixel) != 4 ||
        width < 1 || height < 1 || colors < 1 || charsPerPixel < 1 ||
        std::size_t(1) + std::size_t(colors) + std::size_t(height) > strings.size())
        return {};
    const std::size_t firstRow = 1 + std::size_t(colors);
    for (std::size_t row = firstRow; row < firstRow + std::size_t(height); ++row) {
        if (strings[row].size() < qsizetype(width) * charsPerPixel)
            return {};
    }
    std::vector<const char*> lines;
    lines.reserve(strings.size() + 1);
    for (const QByteArray& string : strings)
        lines.push_back(string.constData());
    lines.push_back(nullptr);
    return QImage(lines.data());
}

} // namespace

QIcon Icons::load(const QString& path)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QIcon rendered = renderedPicture(fileBytes(path.chopped(4) + QLatin1String(".pixels")));
        if (!rendered.isNull())
            return rendered;
        // Not rendered beforehand: Qt's SVG icon engine draws it.
        return QFile::exists(path) ? QIcon(path) : QIcon();
    }

    const QByteArray bytes = fileBytes(path);
    const QImage picture = path.endsWith(QLatin1String(".xpm"), Qt::CaseInsensitive)
                               ? xpmPicture(bytes)
                               : QImage::fromData(bytes);
    if (picture.isNull())
        return {};
    QIcon icon;
    for (int scale = 1; scale <= kRenderedScales; ++scale) {
        icon.addPixmap(QPixmap::fromImage(
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return icon;
}

void Icons::installApplicationIcon()
{
    QApplication::setWindowIcon(load(QString::fromLatin1(kMainIcon)));
}

} // namespace quellmir
