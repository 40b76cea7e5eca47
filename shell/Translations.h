// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace quellmir {

// The program speaks English, its texts' source language, and the languages of translations/,
// which the build compiles into the program (:/i18n/quellmir_<language>.qm). Qt's own texts (the
// buttons of its boxes, its print dialogs) come from Qt's translations, qtbase_<language>.qm in
// QLibraryInfo's translations folder (the system's, or translations/ beside a Windows program).
class Translations {
public:
    // Puts in the translations of the first of locale's languages that is English or has ours,
    // and takes out any put in before. The language is chosen once, before any window is made: a
    // window keeps the texts it was made with.
    static void install(const QLocale& locale);
    // The language chosen ("de", "pt_BR"), or "en" for the source texts.
    static QString language();
    // A message of the Qt-free core, which is English text made from one of a few templates
    // ("Cannot open file " + name), in the language chosen. A message no template makes is shown
    // as it is.
    static QString message(const QString& english);
};

} // namespace quellmir
