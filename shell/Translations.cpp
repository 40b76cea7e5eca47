// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <vector>

namespace quellmir {

namespace {

constexpr const char* kContext = "quellmir::Translations";

// Every message the core puts together, with a %1 (and %2) where it puts a name or a number. The
// core's texts are these with the names put in, so a message is matched against each in turn.
constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("quellmir::Translations", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Unable to write to %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Unable to delete %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Failed to create key %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Failed to open key %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Failed to delete key %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Invalid data type for '%1'"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Failed to set data for '%1'"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Failed to delete value '%1'"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Text exceeds memo capacity"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Not enough memory to open %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Not enough memory"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Unknown error"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "No file type is known for %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "The program's path %1 is not UTF-8"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Cannot print %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Not enough memory to export %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Not enough memory to print %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "Not a usable pixel font: %1"),
    QT_TRANSLATE_NOOP("quellmir::Translations",
                      "Only a font 8 pixels wide is widened to 9-dot cells"),
    QT_TRANSLATE_NOOP("quellmir::Translations",
                      "Not enough memory for a picture of %1 x %2 pixels"),
    QT_TRANSLATE_NOOP("quellmir::Translations",
                      "The text is too large for a picture: %1 x %2 pixels"),
    QT_TRANSLATE_NOOP("quellmir::Translations",
                      "A PNG picture is at most 1000000 pixels on a side; this text needs %1 x %2"),
    QT_TRANSLATE_NOOP("quellmir::Translations", "String \"%1\" not found"),
};

struct Installed {
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

Installed& installed()
{
    static Installed translations;
    return translations;
}

// The template as a pattern that matches the whole message, each %n a group.
QRegularExpression patternOf(const QString& templateText)
{
    // The words between the places escaped one by one: escape() would escape the places' "%" too.
    const QStringList words = templateText.split(QRegularExpression(QStringLiteral("%[12]")));
    QStringList escaped;
    for (const QString& piece : words)
        escaped << QRegularExpression::escape(piece);
    const QString pattern = escaped.join(QStringLiteral("(.*)"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

void Translations::install(const QLocale& locale)
{
    Installed& now = installed();
    for (auto* translator : {now.ours.get(), now.qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    now = Installed();
    // uiLanguages: the LANGUAGE list first (de_DE:fr), then the locale's own; "de-DE" is tried
    // as de_DE, then de. The first that is English, or that we have, wins: English before German
    // in the list gives English, though German has a translation.
    for (QString tag : locale.uiLanguages()) {
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (tag == QLatin1String("C") || tag == QLatin1String("POSIX") ||
            tag == QLatin1String("en") || tag.startsWith(QLatin1String("en_")))
            return;
        auto ours = std::make_unique<QTranslator>();
        if (!ours->load(QStringLiteral("quellmir_") + tag, QStringLiteral(":/i18n")))
            continue;
        now.language = ours->language();
        QCoreApplication::installTranslator(ours.get());
        now.ours = std::move(ours);
        // Qt's own, where the system has them, or translations/ beside the program (QLibraryInfo's
        // folder too for a Windows program whose Qt lies beside it, but not for every build):
        // without them its buttons stay English beside our texts.
        auto qt = std::make_unique<QTranslator>();
        for (const QString& folder :
             {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
            if (qt->load(QStringLiteral("qtbase_") + tag, folder)) {
                QCoreApplication::installTranslator(qt.get());
                now.qt = std::move(qt);
                break;
            }
        }
        return;
    }
}

QString Translations::language()
{
    return installed().language;
}

QString Translations::message(const QString& english)
{
    static const auto patterns = [] {
        std::vector<QRegularExpression> list;
        for (const char* text : kCoreMessages)
            list.push_back(patternOf(QString::fromLatin1(text)));
        return list;
    }();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch match = patterns[i].match(english);
        if (!match.hasMatch())
            continue;
        const QString translated = QCoreApplication::translate(kContext, kCoreMessages[i]);
        // All names at once: a name that holds "%2" is not taken for the second place.
        switch (match.lastCapturedIndex()) {
        case 2:
            return translated.arg(match.captured(1), match.captured(2));
        case 1:
            return translated.arg(match.captured(1));
        default:
            return translated;
        }
    }
    return english;
}

} // namespace quellmir
