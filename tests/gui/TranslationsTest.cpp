// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Translations.h"

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "ViewImages.h"
#include "settings/ColorChooser.h"
#include "settings/TdlgSettings.h"
#include "shell/FontMenu.h"
#include "shell/TfmMain.h"
#include "view/FileInfoDialog.h"
#include "view/TextView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using quellmir::TdlgSettings;
using quellmir::TextView;
using quellmir::TfmMain;
using quellmir::Translations;
using quellmir::test::ModalWatcher;

// Fails naming each misfit.
#define VERIFY_NONE(misfits)                                                                       \
    do {                                                                                           \
        const QStringList found = (misfits);                                                       \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));                   \
    } while (false)

namespace {

// The text as drawn: mnemonic ampersands are not drawn, "&&" is one ampersand.
QString drawnText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                            : widget->objectName(),
             text, widget->window()->objectName());
}

// Every text of the window's visible labels, check boxes, buttons, group boxes and column headers
// that does not fit its widget (clipped, elided or wrapped out of sight), or a widget that stands
// out of its parent. Empty when all fit.
QStringList misfits(QWidget* window)
{
    QStringList found;
    auto outside = [&](QWidget* widget, const QString& text) {
        const QWidget* parent = widget->parentWidget();
        if (parent && widget != window && !parent->rect().contains(widget->geometry()))
            found << describe(widget, text) + QStringLiteral(": outside its parent");
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QString text = label->textFormat() == Qt::RichText ? QString() : label->text();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->contentsRect().width()) > label->height())
                    found << describe(label, text) + QStringLiteral(": wrapped lines cut off");
            } else if (label->pixmap().isNull() &&
                       (label->sizeHint().width() < metrics.size(0, drawnText(text)).width() ||
                        label->width() < label->sizeHint().width())) {
                found << describe(label, text) + QStringLiteral(": clipped");
            }
            outside(label, text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            const int textWidth = metrics.size(0, drawnText(button->text())).width();
            if (button->sizeHint().width() < textWidth ||
                button->width() < button->sizeHint().width())
                found << describe(button, button->text()) + QStringLiteral(": clipped");
            outside(button, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->width() < group->minimumSizeHint().width() ||
                group->width() < metrics.size(0, drawnText(group->title())).width())
                found << describe(group, group->title()) + QStringLiteral(": title clipped");
            outside(group, group->title());
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            // The title and the style's margins on both sides; the sorted column's arrow too.
            const int margin =
                header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const QString text =
                    header->model()->headerData(section, header->orientation()).toString();
                int needed = metrics.horizontalAdvance(text) + 2 * margin;
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                    needed +=
                        header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) +
                        margin;
                if (!header->isSectionHidden(section) && header->sectionSize(section) < needed)
                    found << describe(header, text) + QStringLiteral(": column too narrow");
            }
        }
    }
    return found;
}

// The underlined letter of a text ("&&" is a shown ampersand), lower case; null for none.
QChar mnemonicOf(const QString& text)
{
    const qsizetype at =
        QString(text).replace(QLatin1String("&&"), QLatin1String("  ")).indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// Each letter taken by more than one of the texts, named "Alt+letter in where: texts".
QStringList clashes(const QStringList& texts, const QString& where)
{
    QMap<QChar, QStringList> byLetter;
    for (const QString& text : texts) {
        if (const QChar letter = mnemonicOf(text); !letter.isNull())
            byLetter[letter] << text;
    }
    QStringList found;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.value().size() > 1)
            found << QStringLiteral("Alt+%1 in %2: %3")
                         .arg(it.key(), where, it.value().join(QLatin1String(", ")));
    }
    return found;
}

// The letters that Alt takes to two controls of one window: a translation must keep a window's
// underlined letters apart. Empty when none is taken twice.
QStringList sharedMnemonics(QWidget* window)
{
    QStringList texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            texts << label->text();
    }
    return clashes(texts, window->objectName());
}

// The letters taken twice within a menu or within any of its submenus, disabled entries counted:
// a letter is the entry's whenever it is enabled.
QStringList menuMnemonicClashes(const QMenu& menu)
{
    QStringList texts;
    QStringList found;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts << action->text();
        if (const QMenu* submenu = action->menu())
            found << menuMnemonicClashes(*submenu);
    }
    const QString where = menu.title().isEmpty() ? QStringLiteral("the context menu")
                                                 : QStringLiteral("menu \"%1\"").arg(menu.title());
    return found << clashes(texts, where);
}

// The toolbar's captions, each shown whole on the toolbar (none pushed into its overflow menu).
QStringList toolbarMisfits(TfmMain& window)
{
    QStringList found;
    for (QToolButton* button : {window.tbtnOpen, window.tbtnFind, window.tbtnSettings,
                                window.tbtnAbout, window.tbtnExit}) {
        if (!button->isVisible() || !window.tbMain->rect().contains(button->geometry()))
            found << describe(button, button->text()) + QStringLiteral(": not on the toolbar");
        else if (button->width() < button->sizeHint().width())
            found << describe(button, button->text()) + QStringLiteral(": clipped");
    }
    return found;
}

// The message boxes a handler shows, each checked as it stands on the screen.
QStringList boxMisfits(const std::function<void()>& showBox, QStringList* texts)
{
    QStringList found;
    ModalWatcher watcher([&](QWidget* box) { found << misfits(box); });
    showBox();
    *texts = watcher.boxes();
    if (watcher.boxes().isEmpty())
        found << QStringLiteral("no box was shown");
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Translations::install(QLocale::c()); }

    // Every dialog in every language (the colour chooser too): each text fits where it stands, no
    // two controls of a window share their underlined letter, and a few known texts are the
    // language's.
    void dialogsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("findNext");
        QTest::addColumn<QString>("settingsTitle");
        QTest::addColumn<QString>("information");
        QTest::addColumn<QString>("cannotOpen");
        QTest::newRow("en") << "en"
                            << "&Find Next"
                            << "Settings"
                            << "Information"
                            << "Cannot open file /nonexistent/a.nfo.";
        QTest::newRow("de") << "de"
                            << "&Weitersuchen"
                            << "Einstellungen"
                            << "Information"
                            << "Datei /nonexistent/a.nfo kann nicht geöffnet werden.";
        QTest::newRow("fr") << "fr"
                            << "&Suivant"
                            << "Options"
                            << "Information"
                            << "Impossible d'ouvrir le fichier /nonexistent/a.nfo.";
        QTest::newRow("es") << "es"
                            << "Buscar &siguiente"
                            << "Preferencias"
                            << "Información"
                            << "No se puede abrir el archivo /nonexistent/a.nfo.";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Localizar &próxima"
                               << "Configurações"
                               << "Informação"
                               << "Não é possível abrir o arquivo /nonexistent/a.nfo.";
        QTest::newRow("pl") << "pl"
                            << "Znajdź &następny"
                            << "Opcje"
                            << "Informacja"
                            << "Nie można otworzyć pliku /nonexistent/a.nfo.";
        QTest::newRow("ru") << "ru"
                            << "Найти &далее"
                            << "Опции"
                            << "Информация"
                            << "Не удаётся открыть файл /nonexistent/a.nfo.";
    }

    void dialogsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, findNext);
        QFETCH(QString, settingsTitle);
        QFETCH(QString, information);
        QFETCH(QString, cannotOpen);
        // The font the settings dialog takes for the English texts; it shrinks its font for texts
        // that would not fit, and a translation must not make it shrink further.
        Translations::install(QLocale::c());
        const int englishFontSize = QFontInfo(TdlgSettings().font()).pixelSize();
        Translations::install(QLocale(language));
        QCOMPARE(Translations::language(), language);

        QTemporaryDir dir;
        TfmMain window({}, dir.filePath(QStringLiteral("Quellmir.ini")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VERIFY_NONE(toolbarMisfits(window));
        VERIFY_NONE(misfits(&window));
        VERIFY_NONE(sharedMnemonics(&window));

        TdlgSettings* settings = window.dlgSettings();
        QCOMPARE(settings->windowTitle(), settingsTitle);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        VERIFY_NONE(misfits(settings));
        VERIFY_NONE(sharedMnemonics(settings));
        QVERIFY(QFontInfo(settings->font()).pixelSize() >= englishFontSize);
        QDialog* colors = settings->dlgChangeColor;
        colors->show();
        QVERIFY(QTest::qWaitForWindowExposed(colors));
        VERIFY_NONE(misfits(colors));
        VERIFY_NONE(sharedMnemonics(colors));
        colors->hide();
        settings->hide();

        QDialog* find = window.dlgFind();
        find->show();
        QVERIFY(QTest::qWaitForWindowExposed(find));
        QCOMPARE(find->findChild<QPushButton*>(QStringLiteral("btnFindNext"))->text(), findNext);
        VERIFY_NONE(misfits(find));
        VERIFY_NONE(sharedMnemonics(find));
        find->hide();

        QDialog* open = window.dlgOpen();
        open->show();
        QVERIFY(QTest::qWaitForWindowExposed(open));
        VERIFY_NONE(misfits(open));
        VERIFY_NONE(sharedMnemonics(open));
        // The type box shows its filters whole.
        auto* types = open->findChild<QComboBox*>(QStringLiteral("cbFileType"));
        for (int i = 0; i < types->count(); ++i) {
            QVERIFY2(types->width() >= types->fontMetrics().horizontalAdvance(types->itemText(i)),
                     qPrintable(types->itemText(i)));
        }
        open->hide();

        // The information box, with every row a SAUCE record gives.
        window.mmText->loadFromFile(quellmir::test::fixture("ansi-wrap.ans").toStdString());
        quellmir::FileInfoDialog fileInformation(window.mmText->fileInformation(), &window);
        fileInformation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fileInformation));
        VERIFY_NONE(misfits(&fileInformation));
        fileInformation.hide();

        QStringList boxes;
        VERIFY_NONE(boxMisfits([&] { window.tbtnAboutClick(); }, &boxes));
        QCOMPARE(boxes.first().section(QLatin1Char('|'), 0, 0), information);
        VERIFY_NONE(
            boxMisfits([&] { window.openFile(QStringLiteral("/nonexistent/a.nfo")); }, &boxes));
        QCOMPARE(boxes, QStringList{QStringLiteral("Quellmir|") + cannotOpen});
    }

    // With the C locale the program speaks English: every text the design names stands as it is,
    // also after another language was chosen.
    void cLocaleGivesTheEnglishTexts()
    {
        Translations::install(QLocale(QStringLiteral("de")));
        QCOMPARE(Translations::language(), QStringLiteral("de"));
        Translations::install(QLocale::c());
        QCOMPARE(Translations::language(), QStringLiteral("en"));

        QTemporaryDir dir;
        TfmMain window({}, dir.filePath(QStringLiteral("Quellmir.ini")));
        QCOMPARE((QStringList{window.tbtnOpen->text(), window.tbtnFind->text(),
                              window.tbtnSettings->text(), window.tbtnAbout->text(),
                              window.tbtnExit->text()}),
                 (QStringList{"&Open", "&Find", "&Settings", "&About", "&Close"}));

        const TdlgSettings* settings = window.dlgSettings();
        const std::pair<const char*, const char*> texts[] = {
            {"lblSettings", "User settings"},
            {"lblInfo", "If U don't understand something then U must not call yourself \"user\""},
            {"gbAssociations", " File associations "},
            {"chbAssociate", "Associate with \".&nfo\" files"},
            {"chbDiz", "Associate with \".&diz\" files"},
            {"gbMain", " Other "},
            {"chbLarge", "S&how large text"},
            {"chbIcons", "&Use large icons"},
            {"chbWinPos", "&Save window position and size"},
            {"chbCopy", "&Copy to clipboard on select"},
            {"chbEsc", "&Exit when ESC is pressed"},
            {"gbColors", " Colors "},
            {"lblText", "&Text"},
            {"lblBackgrnd", "&Background"},
            {"btnOK", "OK"},
            {"btnCancel", "Cancel"},
        };
        QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
        for (const auto& [name, text] : texts) {
            const QWidget* widget = settings->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(widget, name);
            QString shown;
            if (auto* label = qobject_cast<const QLabel*>(widget))
                shown = label->text();
            else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
                shown = button->text();
            else if (auto* group = qobject_cast<const QGroupBox*>(widget))
                shown = group->title();
            QCOMPARE(shown, QString::fromUtf8(text));
        }

        const QDialog* find = window.dlgFind();
        QCOMPARE(find->findChild<QPushButton*>(QStringLiteral("btnFindNext"))->text(),
                 QStringLiteral("&Find Next"));

        auto* types = window.dlgOpen()->findChild<QComboBox*>(QStringLiteral("cbFileType"));
        QStringList filters;
        for (int i = 0; i < types->count(); ++i)
            filters << types->itemText(i);
        QCOMPARE(filters, (QStringList{"All supported formats", "Nfo files (*.nfo)",
                                       "Diz file (*.diz)", "All files (*.*)"}));

        for (const char* message :
             {"Cannot open file /tmp/a.nfo", "Unable to write to /tmp/Quellmir.ini",
              "Failed to set data for ''", "Text exceeds memo capacity",
              "String \"abc\" not found"})
            QCOMPARE(Translations::message(QString::fromUtf8(message)), QString::fromUtf8(message));
    }

    // The core's messages are recognised by their templates and the names put back in whole.
    void coreMessagesTranslated_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("file name") << "Cannot open file /home/a b/x.nfo"
                                   << "Datei /home/a b/x.nfo kann nicht geöffnet werden";
        QTest::newRow("a name holding %1 and %2")
            << "Cannot open file /tmp/%1 %2.nfo"
            << "Datei /tmp/%1 %2.nfo kann nicht geöffnet werden";
        QTest::newRow("empty name") << "Failed to set data for ''"
                                    << "Daten für '' können nicht gesetzt werden";
        QTest::newRow("with a reason after the name")
            << "Unable to write to /home/u/.local/share/mime: update-mime-database is missing"
            << "Fehler beim Schreiben von /home/u/.local/share/mime: update-mime-database is "
               "missing";
        QTest::newRow("the longer template first") << "Not enough memory to open big.nfo"
                                                   << "Nicht genug Speicher, um big.nfo zu öffnen";
        QTest::newRow("no name") << "Not enough memory"
                                 << "Nicht genug Speicher";
        QTest::newRow("two numbers") << "Not enough memory for a picture of 640 x 48000 pixels"
                                     << "Nicht genug Speicher für ein Bild von 640 x 48000 Pixeln";
        QTest::newRow("not found") << "String \"x\" not found"
                                   << "„x“ wurde nicht gefunden";
        QTest::newRow("a message of no template stays") << "Something else went wrong"
                                                        << "Something else went wrong";
        QTest::newRow("a template's words inside another text stay")
            << "Note: Cannot open file a.nfo"
            << "Note: Cannot open file a.nfo";
    }

    void coreMessagesTranslated()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        Translations::install(QLocale(QStringLiteral("de")));
        QCOMPARE(Translations::message(english), german);
    }

    // The language is the first of the locale's that is English or that the program has.
    void languageFromTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << QLocale::c() << "en";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
        QTest::newRow("German of Switzerland")
            << QLocale(QLocale::German, QLocale::Switzerland) << "de";
        QTest::newRow("French of Canada") << QLocale(QLocale::French, QLocale::Canada) << "fr";
        QTest::newRow("Spanish of Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << "es";
        QTest::newRow("Portuguese of Brazil")
            << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt_BR";
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "pl";
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "ru";
        QTest::newRow("a language without a translation") << QLocale(QLocale::Japanese) << "en";
    }

    void languageFromTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        Translations::install(locale);
        QCOMPARE(Translations::language(), language);
    }

    void viewMenuAndSpokenTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileContents");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("en") << "en"
                            << "File contents"
                            << QStringList{"Picture, 1 line", "Picture, 3 lines",
                                           "Picture, 5 lines"};
        QTest::newRow("de") << "de"
                            << "Dateiinhalt"
                            << QStringList{"Bild, 1 Zeile", "Bild, 3 Zeilen", "Bild, 5 Zeilen"};
        QTest::newRow("fr") << "fr"
                            << "Contenu du fichier"
                            << QStringList{"Dessin, 1 ligne", "Dessin, 3 lignes",
                                           "Dessin, 5 lignes"};
        QTest::newRow("es") << "es"
                            << "Contenido del archivo"
                            << QStringList{"Dibujo, 1 línea", "Dibujo, 3 líneas",
                                           "Dibujo, 5 líneas"};
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Conteúdo do arquivo"
                               << QStringList{"Desenho, 1 linha", "Desenho, 3 linhas",
                                              "Desenho, 5 linhas"};
        QTest::newRow("pl") << "pl"
                            << "Zawartość pliku"
                            << QStringList{"Rysunek, 1 wiersz", "Rysunek, 3 wiersze",
                                           "Rysunek, 5 wierszy"};
        QTest::newRow("ru") << "ru"
                            << "Содержимое файла"
                            << QStringList{"Рисунок, 1 строка", "Рисунок, 3 строки",
                                           "Рисунок, 5 строк"};
    }

    // The view in every language: the entries of its context menu and of each submenu keep their
    // underlined letters apart, and a screen reader hears the view's name and its pictures in the
    // language, each count with its plural (Polish and Russian have two after the singular).
    void viewMenuAndSpokenTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileContents);
        QFETCH(QStringList, pictures);
        Translations::install(QLocale(language));
        QCOMPARE(Translations::language(), language);

        // Pictures of 1, 3 and 5 lines of blocks between lines of prose.
        const std::string block = "\xDB\xDB\xDB\r\n";
        auto view = quellmir::test::makeView(block + "One\r\n" + block + block + block + "Two\r\n" +
                                             block + block + block + block + block + "End");
        // The window's Font submenu too, as the program has it.
        view->addMenuSection(TextView::MenuPlace::Drawing, [shown = view.get()](QMenu& menu) {
            quellmir::FontMenu::addTo(menu, *shown);
        });
        QStringList menuClashes;
        QStringList entries;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuClashes = menuMnemonicClashes(*menu);
                for (const QAction* action : menu->actions())
                    entries << action->text();
                menu->close();
            }
        });
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        QVERIFY2(entries.size() > 10, qPrintable(entries.join(QLatin1String(", "))));
        VERIFY_NONE(menuClashes);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), fileContents);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        const QStringList lines = text->text(0, text->characterCount()).split(QLatin1Char('\n'));
        QCOMPARE((QStringList{lines.value(0), lines.value(2), lines.value(4)}), pictures);
    }
};

QUELLMIR_GUI_TEST(TranslationsTest, Program)

// Run with LANGUAGE=ja:pt_BR:de (tests/gui/CMakeLists.txt): the program object takes the first of
// the list that it has, as it starts, and its windows and Qt's buttons speak it.
class TranslationsFromEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void firstLanguageOfTheListThatTheProgramHas()
    {
        QCOMPARE(Translations::language(), QStringLiteral("pt_BR"));
        QTemporaryDir dir;
        TfmMain window({}, dir.filePath(QStringLiteral("Quellmir.ini")));
        QCOMPARE(window.tbtnOpen->text(), QStringLiteral("&Abrir"));
        // Qt's own translation: its standard buttons.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    }
};

QUELLMIR_GUI_TEST(TranslationsFromEnvironmentTest, Program)

#include "TranslationsTest.moc"
