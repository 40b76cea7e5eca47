// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/FileInfoDialog.h"

#include "base/FileNames.h"
#include "text/Sauce.h"
#include "view/Cp437.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <string_view>

namespace quellmir {
namespace {

// A record's text field: code page 437 bytes, as the art tools wrote them.
QString fromCp437(std::string_view bytes)
{
    QString text;
    for (const char byte : bytes) {
        const char32_t glyph = cp437::toUnicode(static_cast<unsigned char>(byte));
        text += glyph == 0 ? QChar(u' ') : QChar(static_cast<char16_t>(glyph));
    }
    return text;
}

QString dataTypeName(const SauceRecord& sauce)
{
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "None"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "Character"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "Bitmap"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "Vector"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "Audio"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "Binary text"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "XBin"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "Archive"),
        QT_TRANSLATE_NOOP("quellmir::FileInfoDialog", "Executable"),
    };
    // The formats of character data keep the names their tools gave them.
    static const char* const kCharacterFormats[] = {"ASCII",     "ANSi",    "ANSiMation",
                                                    "RIPScript", "PCBoard", "Avatar",
                                                    "HTML",      "Source",  "TundraDraw"};
    const QString data = sauce.dataType < std::size(kNames)
                             ? FileInfoDialog::tr(kNames[sauce.dataType])
                             : QString::number(sauce.dataType);
    const QString file = sauce.dataType == SauceRecord::kCharacterData &&
                                 sauce.fileType < std::size(kCharacterFormats)
                             ? QLatin1String(kCharacterFormats[sauce.fileType])
                             : QString::number(sauce.fileType);
    return QStringLiteral("%1 / %2").arg(data, file);
}

// CCYYMMDD as a date when it is one; tools also write blanks or junk, shown as written.
QString dateText(const std::string& date)
{
    const QString written = fromCp437(date);
    if (written.size() != 8 ||
        !std::all_of(written.begin(), written.end(), [](QChar c) { return c.isDigit(); }))
        return written;
    return QStringLiteral("%1-%2-%3").arg(written.left(4), written.mid(4, 2), written.mid(6, 2));
}

QString letterSpacingText(SauceRecord::LetterSpacing spacing)
{
    switch (spacing) {
    case SauceRecord::LetterSpacing::Legacy:
        return FileInfoDialog::tr("not given");
    case SauceRecord::LetterSpacing::EightPixels:
        return FileInfoDialog::tr("8 pixels");
    case SauceRecord::LetterSpacing::NinePixels:
        return FileInfoDialog::tr("9 pixels");
    default:
        return FileInfoDialog::tr("invalid");
    }
}

QString aspectRatioText(SauceRecord::AspectRatio ratio)
{
    switch (ratio) {
    case SauceRecord::AspectRatio::Legacy:
        return FileInfoDialog::tr("not given");
    case SauceRecord::AspectRatio::Stretch:
        return FileInfoDialog::tr("stretched as on a CRT");
    case SauceRecord::AspectRatio::Square:
        return FileInfoDialog::tr("square pixels");
    default:
        return FileInfoDialog::tr("invalid");
    }
}

} // namespace

FileInfoDialog::FileInfoDialog(const FileInformation& file, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("File Information"));
    auto* form = new QFormLayout;
    // Values are the file's own texts: plain text, never markup, and selectable for copying.
    const auto add = [this, form](const QString& label, const QString& value) {
        auto* shown = new QLabel(value, this);
        shown->setTextFormat(Qt::PlainText);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, shown);
    };
    const QLocale locale;
    // The name as the caption shows it, held bytes as U+FFFD.
    add(tr("Name:"), fileNames::displayed(fileNames::fromNative(file.fileName)));
    add(tr("Size:"), tr("%1 bytes").arg(locale.toString(static_cast<qulonglong>(file.size))));
    add(tr("Lines:"), locale.toString(static_cast<qulonglong>(file.lines)));
    add(tr("Widest line:"),
        tr("%1 columns").arg(locale.toString(static_cast<qulonglong>(file.widestLine))));
    QString encoding = QLatin1String(encodingName(file.encoding));
    if (file.encodingChosen)
        encoding = tr("%1, chosen by you").arg(encoding);
    add(tr("Encoding:"), encoding);
    add(tr("Font in use:"), file.font);

    if (const std::optional<SauceRecord>& sauce = file.sauce) {
        add(tr("Title:"), fromCp437(sauce->title));
        add(tr("Author:"), fromCp437(sauce->author));
        add(tr("Group:"), fromCp437(sauce->group));
        add(tr("Date:"), dateText(sauce->date));
        add(tr("Type:"), dataTypeName(*sauce));
        add(tr("Width:"), sauce->tInfo1 == 0
                              ? tr("not given")
                              : tr("%1 columns").arg(locale.toString(sauce->tInfo1)));
        add(tr("iCE colours:"), sauce->iceColours() ? tr("yes") : tr("no"));
        add(tr("Letter spacing:"), letterSpacingText(sauce->letterSpacing()));
        add(tr("Aspect ratio:"), aspectRatioText(sauce->aspectRatio()));
        add(tr("Font:"), fromCp437(sauce->fontName));
        if (!sauce->comments.empty()) {
            QStringList lines;
            for (const std::string& line : sauce->comments)
                lines += fromCp437(line);
            add(tr("Comments:"), lines.join(QLatin1Char('\n')));
        }
    } else {
        auto* none = new QLabel(tr("No SAUCE record"), this);
        none->setObjectName(QStringLiteral("lblNoSauce"));
        form->addRow(none);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quellmir
