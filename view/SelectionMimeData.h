// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/AnsiScreen.h"
#include "text/TextDocument.h"

#include <QByteArray>
#include <QMimeData>
#include <cstddef>
#include <memory>

namespace quellmir {

// A copied selection as the clipboard holds it: the characters as shown (text/plain) and the
// file's own bytes (rawMimeType), each made only when a program asks for it and given back once
// it has it, so that a copy holds no encoded form of the selection and a paste makes one at a
// time.
//
// It reads the text of the document it was copied from for as long as that text stays. Whoever
// changes or drops the document's text calls keepSelections() first, and each copy still reading it
// keeps the selection's own bytes from then on.
class SelectionMimeData : public QMimeData {
public:
    // The selection [from, from + length) of document, whose raw bytes go under rawMimeType.
    //
    // Of ANSI art with the cells of its screen (TextDocument::screen()), the forms come from the
    // screen, which the copy holds on to: each line's trailing blanks left out, and an HTML form
    // (text/html) with the cells' colours beside the other two.
    SelectionMimeData(const TextDocument& document, std::size_t from, std::size_t length,
                      const char* rawMimeType);
    ~SelectionMimeData() override;

    // Before document's text changes or goes: each copy reading it keeps its own.
    static void keepSelections(const TextDocument& document);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    // Where the selection is: the document's text while it lasts, then the bytes kept here (the
    // wide characters by their offset in those).
    struct Source {
        std::string_view text;
        const WideChars& wide;
        std::size_t from;
    };
    Source source() const;
    // The forms of a selection of ANSI art's cells.
    QVariant retrieveCells(const QString& mimeType, QMetaType type) const;
    void keep();

    const TextDocument* m_document;
    std::size_t m_from;
    std::size_t m_length;
    Encoding m_encoding;
    QString m_rawMimeType;
    std::shared_ptr<const AnsiScreen> m_cells;
    QByteArray m_kept;
    WideChars m_keptWide;
};

} // namespace quellmir
