// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiText.h"

#include "base/Unicode.h"
#include "text/AnsiInterpreter.h"
#include "text/Cp437.h"

#include <algorithm>
#include <cstdio>

namespace quellmir {

namespace {

// A cell's character as HTML text: its code page 437 glyph in UTF-8, an empty cell a blank.
void appendHtmlCharacter(std::string& html, std::uint8_t byte)
{
    switch (byte) {
    case '&':
        html += "&amp;";
        return;
    case '<':
        html += "&lt;";
        return;
    case '>':
        html += "&gt;";
        return;
    case 0:
        html += ' ';
        return;
    default:
        char units[4];
        html.append(units, unicode::encodeUtf8(cp437::toUnicode(byte), units));
    }
}

} // namespace

bool paintsColours(const AnsiScreen& screen)
{
    const std::uint32_t plain = AnsiScreen::kBlank & ~0xFFu;
    for (std::size_t row = 0; row < screen.rows(); ++row) {
        for (std::size_t column = 0; column < screen.width(); ++column) {
            if ((screen.cell(row, column) & ~0xFFu) != plain)
                return true;
        }
    }
    return false;
}

AnsiText ansiText(std::shared_ptr<const AnsiScreen> screen)
{
    AnsiText made;
    made.form = {screen->width(), screen->iceColours(), paintsColours(*screen)};
    const std::size_t rows = screen->rows();
    std::string& text = made.text;
    made.lineStarts.reserve(rows + 1);
    made.lineStarts.push_back(0);
    if (made.form.coloured)
        text.reserve(rows * (screen->width() + 2));
    for (std::size_t row = 0; row < rows; ++row) {
        if (row > 0) {
            text += "\r\n";
            made.lineStarts.push_back(static_cast<std::uint32_t>(text.size()));
        }
        if (made.form.coloured) {
            for (std::size_t column = 0; column < screen->width(); ++column)
                text += static_cast<char>(screen->byte(row, column));
        } else {
            text += screen->rowText(row);
        }
    }
    if (made.form.coloured)
        made.cells = std::move(screen);
    return made;
}

AnsiText interpretAnsiText(std::string_view art, const std::optional<SauceRecord>& sauce)
{
    return ansiText(std::make_shared<const AnsiScreen>(interpretAnsi(art, ansiOptions(sauce))));
}

std::string screenSelectionBytes(const AnsiScreen& screen, std::size_t from, std::size_t length)
{
    std::string bytes;
    forEachSelectedRow(screen, from, length,
                       [&](std::size_t row, std::size_t first, std::size_t last, bool lineBreak) {
                           if (lineBreak)
                               bytes += "\r\n";
                           for (std::size_t column = first; column < last; ++column)
                               bytes += static_cast<char>(screen.byte(row, column));
                       });
    return bytes;
}

std::string screenSelectionHtml(const AnsiScreen& screen, std::size_t from, std::size_t length)
{
    std::string html = "<pre style=\"font-family: monospace\">";
    forEachSelectedRow(
        screen, from, length,
        [&](std::size_t row, std::size_t first, std::size_t last, bool lineBreak) {
            if (lineBreak)
                html += '\n';
            for (std::size_t column = first; column < last;) {
                const std::uint32_t text = screen.textColour(row, column);
                const std::uint32_t background = screen.backgroundColour(row, column);
                char style[64];
                std::snprintf(style, sizeof style, "<span style=\"color:#%06X;background:#%06X\">",
                              static_cast<unsigned>(text), static_cast<unsigned>(background));
                html += style;
                for (; column < last && screen.textColour(row, column) == text &&
                       screen.backgroundColour(row, column) == background;
                     ++column)
                    appendHtmlCharacter(html, screen.byte(row, column));
                html += "</span>";
            }
        });
    html += "</pre>";
    return html;
}

} // namespace quellmir
