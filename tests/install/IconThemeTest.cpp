// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hicolor icons at the sizes that are not whole multiples of the 32 x 32 drawings, and the
// scalable ones: each must still be the drawing, resampled by the area each pixel covers.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

namespace {

const QString kIcons = QStringLiteral(QUELLMIR_BINARY_DIR "/icons/hicolor");
const QString kDrawings = QStringLiteral(QUELLMIR_SOURCE_DIR "/resources/icons");

struct Channels {
    double a = 0, r = 0, g = 0, b = 0;
};

// The premultiplied mean of the drawing over the square [x0, x0 + side) x [y0, y0 + side), in
// drawing pixels, each pixel weighted by how much of it the square covers.
Channels areaMean(const QImage& drawing, double x0, double y0, double side)
{
    Channels sum;
    for (int y = static_cast<int>(y0); y < std::ceil(y0 + side); ++y) {
        const double height = std::min(y + 1.0, y0 + side) - std::max<double>(y, y0);
        for (int x = static_cast<int>(x0); x < std::ceil(x0 + side); ++x) {
            const double width = std::min(x + 1.0, x0 + side) - std::max<double>(x, x0);
            const QRgb pixel = drawing.pixel(x, y);
            const double weight = width * height * qAlpha(pixel) / 255.0;
            sum.a += width * height * qAlpha(pixel);
            sum.r += weight * qRed(pixel);
            sum.g += weight * qGreen(pixel);
            sum.b += weight * qBlue(pixel);
        }
    }
    const double area = side * side;
    return {sum.a / area, sum.r / area, sum.g / area, sum.b / area};
}

// Where the image differs from the drawing's area means by more than tolerance in a channel
// (premultiplied, 0-255); an empty string when nowhere.
QString differences(const QImage& image, const QImage& drawing, double tolerance)
{
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double side = static_cast<double>(drawing.width()) / image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Channels want = areaMean(drawing, x * side, y * side, side);
            const QRgb seen = premultiplied.pixel(x, y);
            if (std::abs(qAlpha(seen) - want.a) > tolerance ||
                std::abs(qRed(seen) - want.r) > tolerance ||
                std::abs(qGreen(seen) - want.g) > tolerance ||
                std::abs(qBlue(seen) - want.b) > tolerance)
                return QStringLiteral("pixel %1,%2 is #%3, the drawing's mean there is %4,%5,%6,%7")
                    .arg(x)
                    .arg(y)
                    .arg(seen, 8, 16, QLatin1Char('0'))
                    .arg(want.a)
                    .arg(want.r)
                    .arg(want.g)
                    .arg(want.b);
        }
    }
    return {};
}

// The three icons: the drawing's file name and the icon's name in the theme.
void addIconRows()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("themeName");
    QTest::newRow("program") << QStringLiteral("mainicon") << QStringLiteral("apps/quellmir");
    QTest::newRow(".nfo") << QStringLiteral("nfo") << QStringLiteral("mimetypes/text-x-nfo");
    QTest::newRow(".diz") << QStringLiteral("odiz") << QStringLiteral("mimetypes/text-x-diz");
}

} // namespace

class IconThemeTest : public QObject {
    Q_OBJECT

private slots:
    // 16 averages each 2 x 2 block; 48 blends the pixels its grid cuts. Rounding aside, each
    // pixel is the drawing's mean over the pixel's square.
    void pngsAreAreaMeans_data() { addIconRows(); }
    void pngsAreAreaMeans()
    {
        QFETCH(QString, drawing);
        QFETCH(QString, themeName);
        const QImage picture(QStringLiteral("%1/%2.xpm").arg(kDrawings, drawing));
        QVERIFY(!picture.isNull());
        for (const int pixels : {16, 48}) {
            const QString path =
                QStringLiteral("%1/%2x%2/%3.png").arg(kIcons).arg(pixels).arg(themeName);
            const QImage png(path);
            QCOMPARE(png.size(), QSize(pixels, pixels));
            const QString wrong = differences(png, picture, 1.0);
            QVERIFY2(wrong.isEmpty(), qPrintable(path + QStringLiteral(": ") + wrong));
        }
    }

    // The SVG is the drawing's pixels as squares: drawn at whole multiples of its size it gives
    // the drawing back pixel for pixel. (Between those, renderers blend each colour's edges on
    // their own, so no exact picture is owed there; the PNGs cover 16 and 48.)
    void svgDrawsThePixels_data() { addIconRows(); }
    void svgDrawsThePixels()
    {
        QFETCH(QString, drawing);
        QFETCH(QString, themeName);
        const QImage picture(QStringLiteral("%1/%2.xpm").arg(kDrawings, drawing));
        const QString path = QStringLiteral("%1/scalable/%2.svg").arg(kIcons, themeName);
        QSvgRenderer svg(path);
        QVERIFY2(svg.isValid(), qPrintable(path));
        QCOMPARE(svg.defaultSize(), picture.size());
        for (const int pixels : {32, 96}) {
            QImage drawn(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            svg.render(&painter);
            painter.end();
            const QString wrong = differences(drawn, picture, 0.5);
            QVERIFY2(
                wrong.isEmpty(),
                qPrintable(QStringLiteral("%1 at %2 x %2: %3").arg(path).arg(pixels).arg(wrong)));
        }
    }
};

QTEST_MAIN(IconThemeTest)

#include "IconThemeTest.moc"
