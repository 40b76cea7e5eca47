// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuiTest.h"
#include "base/Icons.h"
#include "shell/ImageList.h"
#include "shell/TfmMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QtEndian>
#include <memory>

using quellmir::Icons;
using quellmir::ImageList;
using quellmir::TfmMain;

namespace {

// Where a picture must be transparent: at one pixel, or nowhere (an opaque picture).
enum class Backdrop { TransparentAt, Opaque };

// The 16 colours of the classic 4-bit palette, the only ones the pixel art may use.
const QSet<QRgb> kSixteenColors{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// The image as 32-bit ARGB, with every fully transparent pixel the same value whatever colour it
// hides, so that two pictures compare by what shows.
QImage argb(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            if (qAlpha(result.pixel(x, y)) == 0)
                result.setPixel(x, y, 0);
    return result;
}

// The set's picture for a button at its size and a device pixel ratio of 1.
QImage pictureOf(const ImageList& set, int index)
{
    return argb(set.icon(index).pixmap(set.size(), 1.0).toImage());
}

QImage rendered(const QString& path, QSize size, qreal ratio = 1.0)
{
    return argb(Icons::load(path).pixmap(size, ratio).toImage());
}

QSet<QRgb> opaqueColors(const QImage& image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colors.insert(image.pixel(x, y));
    return colors;
}

int opaqueCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

// Whether every opaque pixel of picture appears, in place, somewhere in screen: what the user
// sees of a picture drawn on a button.
bool shows(const QImage& screen, const QImage& picture)
{
    for (int top = 0; top + picture.height() <= screen.height(); ++top) {
        for (int left = 0; left + picture.width() <= screen.width(); ++left) {
            bool match = true;
            for (int y = 0; y < picture.height() && match; ++y) {
                for (int x = 0; x < picture.width() && match; ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    match = qAlpha(pixel) != 255 || screen.pixel(left + x, top + y) == pixel;
                }
            }
            if (match)
                return true;
        }
    }
    return false;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

    // Each picture the program shows, with its size and where it is transparent.
    static void addPictureColumns()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Backdrop>("backdrop");
        QTest::addColumn<QPoint>("transparentPixel");
        QTest::addColumn<bool>("pixelArt");
    }

    static void addPictures()
    {
        const QSize large(32, 32);
        const QSize small(16, 16);
        const QPoint corner(0, 0);
        for (const char* name : ImageList::kNames) {
            const QString path = QStringLiteral(":/toolbar/large/%1.svg").arg(name);
            QTest::newRow(qPrintable(path))
                << path << large << Backdrop::TransparentAt << corner << false;
        }
        for (const char* name : {"open.xpm", "find.xpm", "close.xpm"}) {
            const QString path = QStringLiteral(":/toolbar/small/%1").arg(name);
            QTest::newRow(qPrintable(path))
                << path << small << Backdrop::TransparentAt << corner << true;
        }
        for (const char* name : {"settings.svg", "about.svg"}) {
            const QString path = QStringLiteral(":/toolbar/small/%1").arg(name);
            QTest::newRow(qPrintable(path))
                << path << small << Backdrop::TransparentAt << corner << false;
        }
        for (const char* path : {Icons::kMainIcon, Icons::kNfoIcon, Icons::kDizIcon}) {
            QTest::newRow(path) << QString::fromLatin1(path) << large << Backdrop::TransparentAt
                                << corner << true;
        }
        QTest::newRow("logo") << QString::fromLatin1(Icons::kSettingsLogo) << large
                              << Backdrop::Opaque << QPoint() << false;
        // The colour buttons take the bottom-left pixel's colour as transparent.
        QTest::newRow("colour button") << QString::fromLatin1(Icons::kColorButton) << QSize(15, 15)
                                       << Backdrop::TransparentAt << QPoint(0, 14) << true;
    }

private slots:
    void picturesLoadAtTheirSize_data()
    {
        addPictureColumns();
        addPictures();
    }

    void picturesLoadAtTheirSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(Backdrop, backdrop);
        QFETCH(QPoint, transparentPixel);
        QFETCH(bool, pixelArt);

        // The file's own size, as any image reader sees it.
        QCOMPARE(QImage(path).size(), size);
        const QImage image = rendered(path, size);
        QCOMPARE(image.size(), size);

        if (backdrop == Backdrop::Opaque) {
            QCOMPARE(opaqueCount(image), size.width() * size.height());
            QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        } else {
            QCOMPARE(qAlpha(image.pixel(transparentPixel)), 0);
        }

        // Not blank: a good part of it drawn, in several colours.
        QVERIFY2(opaqueCount(image) >= size.width() * size.height() / 6,
                 qPrintable(QString::number(opaqueCount(image))));
        QVERIFY(opaqueColors(image).size() >= 2);

        if (pixelArt) {
            // 16 colours and a 1-bit mask: every pixel fully opaque in a palette colour, or
            // fully transparent.
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
                    if (qAlpha(pixel) == 255)
                        QVERIFY2(kSixteenColors.contains(pixel),
                                 qPrintable(QStringLiteral("%1,%2: %3")
                                                .arg(x)
                                                .arg(y)
                                                .arg(pixel, 8, 16, QLatin1Char('0'))));
                }
            }
        }
    }

    // Shaded: gradients, far more colours than a 16-colour drawing; the shadow: translucent
    // neutral grey below and right of the middle.
    void largeSetIsShadedWithAShadowToTheLowerRight()
    {
        const ImageList set(QSize(32, 32), QStringLiteral(":/toolbar/large"));
        for (int i = 0; i < ImageList::kCount; ++i) {
            const QImage image = pictureOf(set, i);
            QVERIFY2(opaqueColors(image).size() > 16, ImageList::kNames[i]);
            int shadow = 0;
            for (int y = 16; y < 32; ++y) {
                for (int x = 16; x < 32; ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    shadow += pixel.alpha() > 40 && pixel.alpha() < 200 &&
                              pixel.red() == pixel.green() && pixel.green() == pixel.blue();
                }
            }
            QVERIFY2(shadow >= 4, ImageList::kNames[i]);
        }
    }

    void crispAtDoubleRatio_data()
    {
        addPictureColumns();
        addPictures();
    }

    // At a device pixel ratio of 2 a picture has twice the pixels: pixel art as clean 2 x 2
    // squares, a drawing rendered afresh rather than blown up.
    void crispAtDoubleRatio()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, pixelArt);

        const QPixmap pixmap = Icons::load(path).pixmap(size, 2.0);
        QCOMPARE(pixmap.size(), size * 2);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QImage doubled = argb(pixmap.toImage());
        doubled.setDevicePixelRatio(1.0);
        const QImage blownUp = argb(
            rendered(path, size).scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (pixelArt)
            QCOMPARE(doubled, blownUp);
        else
            QVERIFY(doubled != blownUp);
    }

    void drawingsLookAsQtDrawsTheirSvg_data()
    {
        addPictureColumns();
        addPictures();
    }

    // The drawings come rendered beforehand, at device pixel ratios 1 to 3: each exactly what
    // Qt's SVG icon engine paints from the drawing itself at that ratio.
    void drawingsLookAsQtDrawsTheirSvg()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, pixelArt);
        if (pixelArt)
            return; // pixel art is scaled at run time, not rendered beforehand

        const QString pixels = path.chopped(4) + QStringLiteral(".pixels");
        QVERIFY2(QFile::exists(pixels), qPrintable(pixels));
        const QIcon fromSvg(path);
        for (int ratio = 1; ratio <= Icons::kRenderedScales; ++ratio) {
            const QPixmap shown = Icons::load(path).pixmap(size, ratio);
            QCOMPARE(shown.size(), size * ratio);
            QCOMPARE(argb(shown.toImage()), argb(fromSvg.pixmap(size, ratio).toImage()));
        }
    }

    // One icon of a rendered drawing serves every ratio whatever order they come in, down as well
    // as up, painted as well as taken as a pixmap, and lists all its sizes.
    void renderedDrawingServesRatiosInAnyOrder()
    {
        const QString path = QStringLiteral(":/toolbar/large/open.svg");
        const QSize size(32, 32);
        QCOMPARE(Icons::load(path).availableSizes(), (QList<QSize>{size, size * 2, size * 3}));
        for (const QList<int>& order :
             {QList<int>{1, 3, 2}, QList<int>{2, 1, 3}, QList<int>{3, 2, 1}}) {
            const QIcon icon = Icons::load(path);
            for (int ratio : order)
                QCOMPARE(rendered(path, size, ratio), argb(icon.pixmap(size, ratio).toImage()));
        }
        QImage painted(size * 2, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(2);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            Icons::load(path).paint(&painter, QRect(QPoint(0, 0), size));
        }
        QCOMPARE(argb(painted), rendered(path, size, 2));
    }

    void damagedPicturesLoadAsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const auto le32 = [](quint32 value) {
            const quint32 le = qToLittleEndian(value);
            return QByteArray(reinterpret_cast<const char*>(&le), sizeof le);
        };
        const QByteArray pixel = le32(0xff102030);
        QTest::newRow("pixels: empty") << QStringLiteral("a.pixels") << QByteArray();
        QTest::newRow("pixels: header cut short") << QStringLiteral("a.pixels") << le32(2).left(3);
        QTest::newRow("pixels: fewer pixels than 2 x 2")
            << QStringLiteral("a.pixels") << le32(2) + le32(2) + pixel.repeated(3);
        QTest::newRow("pixels: second image cut short")
            << QStringLiteral("a.pixels") << le32(1) + le32(1) + pixel + le32(2) + le32(2) + pixel;
        QTest::newRow("pixels: no width") << QStringLiteral("a.pixels") << le32(0) + le32(5);
        QTest::newRow("pixels: absurd size")
            << QStringLiteral("a.pixels") << le32(0x40000000) + le32(0x40000000) + pixel;
        const QByteArray header =
            "static const char* const p[] = {\n\"2 2 1 1\",\n\"x c #FF0000\",\n";
        QTest::newRow("xpm: a row missing") << QStringLiteral("a.xpm") << header + "\"xx\"};\n";
        QTest::newRow("xpm: a row too short")
            << QStringLiteral("a.xpm") << header + "\"xx\",\n\"x\"};\n";
        QTest::newRow("xpm: unterminated string")
            << QStringLiteral("a.xpm") << header + "\"xx\",\n\"xx};\n";
        QTest::newRow("xpm: no header") << QStringLiteral("a.xpm") << QByteArray("/* XPM */");
    }

    // A picture file that is cut short or announces more than it holds loads as no picture at
    // all, never as one read from beyond its bytes.
    void damagedPicturesLoadAsNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Rendered pixels are read for the drawing they stand beside.
        const QString picture = name.endsWith(QLatin1String(".pixels"))
                                    ? dir.filePath(name.chopped(7) + QStringLiteral(".svg"))
                                    : file.fileName();
        QVERIFY(Icons::load(picture).isNull());
    }

    // A whole XPM file, a quote in one of its comments: the picture is the strings a C compiler
    // would see.
    void xpmPictureLoads()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.xpm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("/* XPM */\n/* \"quoted\" in a comment */\n"
                   "static const char* const p[] = {\n\"2 2 2 1\",\n\"x c #FF0000\",\n"
                   "\"  c None\",\n\"x \",\n\" x\"};\n");
        file.close();
        const QImage image = argb(Icons::load(file.fileName()).pixmap(QSize(2, 2), 1.0).toImage());
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, 0), 0u);
        QCOMPARE(image.pixel(0, 1), 0u);
        QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
    }

    void smallSettingsAndAboutAreTheLargeScaledDown()
    {
        const ImageList large(QSize(32, 32), QStringLiteral(":/toolbar/large"));
        const ImageList small(QSize(16, 16), QStringLiteral(":/toolbar/small"));
        for (int i : {2, 3}) {
            const QImage expected =
                argb(large.icon(i)
                         .pixmap(large.size(), 1.0)
                         .toImage()
                         .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            const QImage actual = pictureOf(small, i);
            qint64 difference = 0;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    const QRgb a = expected.pixel(x, y);
                    const QRgb b = actual.pixel(x, y);
                    difference += qAbs(qAlpha(a) - qAlpha(b)) + qAbs(qRed(a) - qRed(b)) +
                                  qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                }
            }
            // Rendered small, the drawing differs from a smooth scaling of its large rendering
            // by about 50 a pixel (the four channels summed) where its edges fall; another
            // picture of the set differs by more than 200.
            QVERIFY2(difference / 256 < 100, qPrintable(QString::number(difference / 256)));
        }
    }

    // The buttons show the current set's pictures, and after a switch the other set's.
    void iconSetSwitchShowsThePictures()
    {
        QTemporaryDir settingsDir;
        TfmMain window({}, settingsDir.filePath(QStringLiteral("Quellmir.ini")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QToolButton*> buttons{window.tbtnOpen, window.tbtnFind, window.tbtnSettings,
                                          window.tbtnAbout, window.tbtnExit};

        const auto check = [&](const ImageList& shown, const ImageList& hidden) {
            for (int i = 0; i < buttons.size(); ++i) {
                QCOMPARE(buttons[i]->iconSize(), shown.size());
                const QImage screen = argb(buttons[i]->grab().toImage());
                QVERIFY2(shows(screen, pictureOf(shown, i)), ImageList::kNames[i]);
                QVERIFY2(!shows(screen, pictureOf(hidden, i)), ImageList::kNames[i]);
            }
        };

        check(*window.ilMain, *window.ilMain1);
        window.applySmallIconSet();
        check(*window.ilMain1, *window.ilMain);
        window.applyLargeIconSet();
        check(*window.ilMain, *window.ilMain1);
    }

    // At the narrowest the toolbar does not fit and its overflow button shows, with the
    // desktop style's picture, though the style made the picture only when it was drawn.
    void overflowButtonShowsTheStylesPicture()
    {
        QTemporaryDir settingsDir;
        TfmMain window({}, settingsDir.filePath(QStringLiteral("Quellmir.ini")));
        window.resize(window.minimumSize());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* overflow =
            window.tbMain->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(overflow);
        QTRY_VERIFY(overflow->isVisible());

        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const QIcon expected =
            style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!expected.isNull());
        const QIcon shown = overflow->icon();
        QVERIFY(!shown.isNull());
        for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32)}) {
            QCOMPARE(argb(shown.pixmap(size, 1.0).toImage()),
                     argb(expected.pixmap(size, 1.0).toImage()));
            QCOMPARE(argb(shown.pixmap(size, 2.0).toImage()),
                     argb(expected.pixmap(size, 2.0).toImage()));
        }
        // Drawn on the button, as the desktop style's own picture would be.
        const QImage drawn = overflow->grab().toImage();
        overflow->setIcon(expected);
        QCOMPARE(drawn, overflow->grab().toImage());
    }

    void windowShowsMainIcon()
    {
        Icons::installApplicationIcon();
        QTemporaryDir settingsDir;
        TfmMain window({}, settingsDir.filePath(QStringLiteral("Quellmir.ini")));
        const QImage expected = argb(QImage(QString::fromLatin1(Icons::kMainIcon)));
        QCOMPARE(argb(window.windowIcon().pixmap(QSize(32, 32), 1.0).toImage()), expected);
        QCOMPARE(argb(QApplication::windowIcon().pixmap(QSize(32, 32), 1.0).toImage()), expected);
    }

    void platformIconsAreTheDrawings_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("themeName");
        QTest::newRow("MAINICON") << QString::fromLatin1(Icons::kMainIcon)
                                  << QStringLiteral("mainicon.ico")
                                  << QStringLiteral("apps/quellmir.png");
        QTest::newRow("NFO") << QString::fromLatin1(Icons::kNfoIcon) << QStringLiteral("nfo.ico")
                             << QStringLiteral("mimetypes/text-x-nfo.png");
        QTest::newRow("ODIZ") << QString::fromLatin1(Icons::kDizIcon) << QStringLiteral("odiz.ico")
                              << QStringLiteral("mimetypes/text-x-diz.png");
    }

    // The build turns the drawings into a Windows .ico each (one 32 x 32 image, 4 bits a pixel,
    // 16 colours, with its mask) and hicolor icons at whole multiples of their size.
    void platformIconsAreTheDrawings()
    {
        QFETCH(QString, picture);
        QFETCH(QString, ico);
        QFETCH(QString, themeName);

        const QString icons = QStringLiteral(QUELLMIR_BINARY_DIR) + QStringLiteral("/icons");
        const QImage drawing = argb(QImage(picture));

        QFile icoFile(icons + QStringLiteral("/windows/") + ico);
        QVERIFY2(icoFile.open(QIODevice::ReadOnly), qPrintable(icoFile.fileName()));
        const QByteArray bytes = icoFile.readAll();
        QVERIFY(bytes.size() > 22);
        QCOMPARE(bytes.mid(0, 6), QByteArray("\0\0\1\0\1\0", 6));   // one icon image
        QCOMPARE(bytes.mid(6, 4), QByteArray("\x20\x20\x10\0", 4)); // 32 x 32, 16 colours
        QCOMPARE(bytes.mid(12, 2), QByteArray("\4\0", 2));          // 4 bits a pixel
        QImage fromIco = QImage::fromData(bytes, "ICO");
        QCOMPARE(argb(fromIco), drawing);

        for (int scale : {1, 2, 4, 8}) {
            const int pixels = 32 * scale;
            const QString path =
                QStringLiteral("%1/hicolor/%2x%2/%3").arg(icons).arg(pixels).arg(themeName);
            const QImage themed(path);
            QVERIFY2(!themed.isNull(), qPrintable(path));
            QCOMPARE(argb(themed),
                     drawing.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }
};

QUELLMIR_GUI_TEST(PicturesTest, Program)

#include "PicturesTest.moc"
