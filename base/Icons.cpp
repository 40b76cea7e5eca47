#include "base/Icons.h"

#include "base/LazyIconEngine.h"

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

// A drawing rendered at build time, one image for each device pixel ratio, smallest first. An
// image becomes a pixmap only when a request is for more pixels than the ones made so far have:
// a window on an ordinary screen never copies the larger two.
class RenderedIconEngine final : public LazyIconEngine {
public:
    struct Image {
        qsizetype offset = 0; // of its first pixel in the bytes
        QSize size;
    };

    RenderedIconEngine(QByteArray bytes, QList<Image> images)
        : m_bytes(std::move(bytes)), m_images(std::move(images))
    {}

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const Image& image : m_images)
                sizes.append(image.size);
        }
        return sizes;
    }

    bool isNull() override { return false; }

    QIconEngine* clone() const override { return new RenderedIconEngine(*this); }

protected:
    const QIcon& iconFor(QSize size) override
    {
        while (m_made < m_images.size() &&
               (m_made == 0 || m_images[m_made - 1].size.width() < size.width() ||
                m_images[m_made - 1].size.height() < size.height())) {
            m_icon.addPixmap(QPixmap::fromImage(image(m_images[m_made])));
            ++m_made;
        }
        return m_icon;
    }

private:
    QImage image(const Image& at) const
    {
        QImage image(at.size, QImage::Format_ARGB32_Premultiplied);
        const char* row = m_bytes.constData() + at.offset;
        for (int y = 0; y < image.height(); ++y, row += qsizetype(image.width()) * 4)
            qFromLittleEndian<quint32>(row, image.width(), image.scanLine(y));
        return image;
    }

    QByteArray m_bytes;
    QList<Image> m_images;
    QIcon m_icon;
    qsizetype m_made = 0;
};

// A drawing rendered at build time; a null icon unless the bytes hold whole images.
QIcon renderedPicture(QByteArray bytes)
{
    constexpr quint32 kLargest = 4096;
    QList<RenderedIconEngine::Image> images;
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
        images.append({at, QSize(static_cast<int>(width), static_cast<int>(height))});
        at += qsizetype(width) * height * 4;
    }
    if (images.isEmpty())
        return {};
    return QIcon(new RenderedIconEngine(std::move(bytes), std::move(images)));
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
