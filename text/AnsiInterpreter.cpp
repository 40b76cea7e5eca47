// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiInterpreter.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quellmir {

namespace {

constexpr std::uint32_t kMaxParameter = 65535;
constexpr std::size_t kMaxParameters = 16;
constexpr std::size_t kTabStop = 8;
constexpr std::size_t kScreenRows = AnsiScreen::kScreenRows;

// A colour as the SGR state holds it: below 256 an xterm palette index (0-15 the VGA's), else
// kRgb and 0xRRGGBB.
constexpr std::uint32_t kRgb = 1u << 24;
constexpr std::uint32_t kDefaultText = 7;
constexpr std::uint32_t kDefaultBackground = 0;

constexpr std::uint8_t ESC = 0x1B;

// The bytes that are not drawn: control functions, the escape, and DOS's end-of-file mark.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : {0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1A, 0x1B})
        special[c] = true;
    return special;
}();

bool isParameterByte(unsigned char c)
{
    return c >= 0x30 && c <= 0x3F;
}

bool isIntermediateByte(unsigned char c)
{
    return c >= 0x20 && c <= 0x2F;
}

bool isFinalByte(unsigned char c)
{
    return c >= 0x40 && c <= 0x7E;
}

struct Sequence {
    unsigned char marker = 0; // '?', '=', '<' or '>' before the parameters, 0 when none
    // Only the first count are set: a sequence is made for every ESC [ of the art, and clearing
    // them all took a tenth of the time.
    std::array<std::uint32_t, kMaxParameters> values;
    std::size_t count = 0; // the parameters written, empty ones included
    unsigned char final = 0;

    // A count of 0 (or none given) means 1, as for cursor moves.
    std::uint32_t count1(std::size_t index) const
    {
        return index < count && values[index] > 0 ? values[index] : 1;
    }
    std::uint32_t value(std::size_t index) const { return index < count ? values[index] : 0; }
};

class Interpreter {
public:
    Interpreter(std::size_t size, const AnsiOptions& options)
        : m_screen(options.width, options.iceColours,
                   AnsiScreen::maxRows(
                       size, std::clamp<std::size_t>(options.width, 1, AnsiScreen::kMaxWidth))),
          m_width(m_screen.width()), m_lastRow(m_screen.maxRows() - 1), m_ice(options.iceColours)
    {
        updateAttributes();
        // Art takes some 2 bytes a cell; room for a cell a byte spares the copies of a growing
        // screen and costs only address space where the art takes less.
        m_screen.reserve(size);
    }

    AnsiScreen run(std::string_view art);

private:
    using Byte = const unsigned char*;

    Byte escape(Byte at, Byte end);
    Byte controlSequence(Byte at, Byte end);
    void perform(const Sequence& sequence);
    void selectGraphicRendition(const Sequence& sequence);
    void setMode(const Sequence& sequence, bool on);
    void eraseInDisplay(std::uint32_t how);
    void eraseInLine(std::uint32_t how);
    Byte print(Byte at, Byte end);

    void moveTo(std::size_t row, std::size_t column)
    {
        m_row = std::min(row, m_lastRow);
        m_column = std::min(column, m_width - 1);
        m_justWrapped = false;
    }
    void newLine() { moveTo(m_row + 1, 0); }
    // A move the art asks for goes no further down than a DOS screen's height below the lowest
    // row written or reached (from an empty screen, to its 25th row, as on DOS). So every
    // sequence makes at most 25 rows, and the work stays linear in the bytes even where 2J
    // clears the screen again and again.
    void jumpTo(std::size_t row, std::size_t column)
    {
        const std::size_t lowest = std::max(m_screen.rows(), m_row + 1) - 1;
        moveTo(std::min(row, lowest + kScreenRows - 1), column);
    }
    std::uint32_t paletteIndex(std::uint32_t colour)
    {
        return colour & kRgb ? m_screen.colourIndex(colour) : colour;
    }
    void updateAttributes();
    void resetAttributes()
    {
        m_text = kDefaultText;
        m_background = kDefaultBackground;
        m_bold = m_blink = m_reverse = m_concealed = false;
    }

    AnsiScreen m_screen;
    const std::size_t m_width;
    const std::size_t m_lastRow;
    std::size_t m_row = 0;
    std::size_t m_column = 0;
    // A character in the last column takes the cursor to the start of the next row at once, as
    // on DOS, so that a cursor move after it starts from there (art made for BBSes writes 80
    // cells, ESC [ A and CR LF). But the art tools end such a row with its CR LF too, which
    // would add a blank row: a LF while the cursor has only wrapped (CR, colours and modes in
    // between) is taken as the wrap's own. So 80 cells and CR LF make one row, not two.
    bool m_justWrapped = false;
    std::size_t m_savedRow = 0;
    std::size_t m_savedColumn = 0;
    bool m_wrap = true;
    bool m_ice;

    std::uint32_t m_text = kDefaultText;
    std::uint32_t m_background = kDefaultBackground;
    bool m_bold = false;
    bool m_blink = false;
    bool m_reverse = false;
    bool m_concealed = false;
    // The packed colours of the cells written now (the byte's bits left 0).
    std::uint32_t m_attributes = 0;
};

AnsiScreen Interpreter::run(std::string_view art)
{
    auto at = reinterpret_cast<Byte>(art.data());
    const Byte end = at + art.size();
    while (at < end) {
        if (!kSpecial[*at]) {
            at = print(at, end);
            continue;
        }
        switch (*at) {
        case 0x1A:
            return std::move(m_screen);
        case ESC:
            at = escape(at + 1, end);
            continue;
        case '\r':
            m_column = 0;
            break;
        case '\n':
            if (m_justWrapped)
                m_justWrapped = false;
            else
                newLine();
            break;
        case '\t':
            moveTo(m_row, (m_column / kTabStop + 1) * kTabStop);
            break;
        case '\b':
            moveTo(m_row, m_column > 0 ? m_column - 1 : 0);
            break;
        default:
            // BEL: DOS beeps and draws nothing.
            break;
        }
        ++at;
    }
    return std::move(m_screen);
}

// Draws the bytes from at up to the first one that is not drawn, and returns where that is. One
// pass: each byte is looked at once and written to its cell.
Interpreter::Byte Interpreter::print(Byte at, Byte end)
{
    while (at < end && !kSpecial[*at]) {
        m_justWrapped = false;
        std::uint32_t* cells = m_screen.row(m_row);
        const std::uint32_t attributes = m_attributes;
        std::size_t column = m_column;
        const Byte stop = at + std::min<std::size_t>(m_width - column, end - at);
        while (at < stop && !kSpecial[*at])
            cells[column++] = *at++ | attributes;
        if (column < m_width) {
            m_column = column;
            return at;
        }
        if (m_wrap) {
            newLine();
            m_justWrapped = true;
        } else {
            m_column = m_width - 1;
            // Without wrapping every further character lands in the last column.
            while (at < end && !kSpecial[*at])
                cells[m_column] = *at++ | attributes;
        }
    }
    return at;
}

// at is just past the ESC.
Interpreter::Byte Interpreter::escape(Byte at, Byte end)
{
    if (at == end)
        return end;
    if (*at == '[')
        return controlSequence(at + 1, end);
    if (*at == '7') {
        m_savedRow = m_row;
        m_savedColumn = m_column;
        return at + 1;
    }
    if (*at == '8') {
        jumpTo(m_savedRow, m_savedColumn);
        return at + 1;
    }
    // Any other escape sequence: intermediates and a final byte, none of them drawn. A byte that
    // cannot be a final one ends the sequence and is drawn.
    while (at < end && isIntermediateByte(*at))
        ++at;
    if (at < end && *at >= 0x30 && *at <= 0x7E)
        ++at;
    return at;
}

// at is just past the ESC [. Parameters, intermediates, a final byte; a byte of none of those
// ends the sequence unperformed and is itself taken as it comes.
Interpreter::Byte Interpreter::controlSequence(Byte at, Byte end)
{
    Sequence sequence;
    if (at < end && *at >= 0x3C && *at <= 0x3F)
        sequence.marker = *at++;
    std::uint32_t value = 0;
    bool any = false;
    for (; at < end && isParameterByte(*at); ++at) {
        any = true;
        if (*at <= '9') {
            value = std::min(value * 10 + (*at - '0'), kMaxParameter);
        } else if (*at == ';' || *at == ':') {
            if (sequence.count < kMaxParameters)
                sequence.values[sequence.count++] = value;
            value = 0;
        }
    }
    if (any && sequence.count < kMaxParameters)
        sequence.values[sequence.count++] = value;
    bool intermediates = false;
    for (; at < end && isIntermediateByte(*at); ++at)
        intermediates = true;
    if (at == end || !isFinalByte(*at))
        return at;
    sequence.final = *at;
    if (!intermediates)
        perform(sequence);
    return at + 1;
}

void Interpreter::perform(const Sequence& s)
{
    if (s.marker == '?') {
        if (s.final == 'h' || s.final == 'l')
            setMode(s, s.final == 'h');
        return;
    }
    if (s.marker != 0)
        return;
    switch (s.final) {
    case 'A':
        moveTo(m_row - std::min<std::size_t>(m_row, s.count1(0)), m_column);
        break;
    case 'B':
        jumpTo(m_row + s.count1(0), m_column);
        break;
    case 'C':
        moveTo(m_row, m_column + s.count1(0));
        break;
    case 'D':
        moveTo(m_row, m_column - std::min<std::size_t>(m_column, s.count1(0)));
        break;
    case 'H':
    case 'f':
        jumpTo(s.count1(0) - 1, s.count1(1) - 1);
        break;
    case 'J':
        eraseInDisplay(s.value(0));
        break;
    case 'K':
        eraseInLine(s.value(0));
        break;
    case 's':
        m_savedRow = m_row;
        m_savedColumn = m_column;
        break;
    case 'u':
        jumpTo(m_savedRow, m_savedColumn);
        break;
    case 'm':
        selectGraphicRendition(s);
        break;
    case 't':
        // PabloDraw's 24-bit colours: 0 the background, 1 the text, then red, green and blue.
        if (s.count == 4 && s.values[0] <= 1) {
            const std::uint32_t rgb = kRgb | std::min(s.values[1], 255u) << 16 |
                                      std::min(s.values[2], 255u) << 8 |
                                      std::min(s.values[3], 255u);
            (s.values[0] == 0 ? m_background : m_text) = rgb;
            updateAttributes();
        }
        break;
    default:
        break;
    }
}

void Interpreter::setMode(const Sequence& s, bool on)
{
    for (std::size_t i = 0; i < s.count; ++i) {
        if (s.values[i] == 7) {
            m_wrap = on;
        } else if (s.values[i] == 33) {
            m_ice = on;
            if (on)
                m_screen.setIceColours();
            updateAttributes();
        }
    }
}

void Interpreter::selectGraphicRendition(const Sequence& s)
{
    if (s.count == 0)
        resetAttributes();
    // One switch over every value, a jump table rather than a chain of comparisons: art changes
    // colours every few cells.
    for (std::size_t i = 0; i < s.count; ++i) {
        const std::uint32_t v = s.values[i];
        switch (v) {
        case 0:
            resetAttributes();
            break;
        case 1:
            m_bold = true;
            break;
        case 2: // faint: DOS had no such intensity, it shows as normal
        case 22:
            m_bold = false;
            break;
        case 5:
        case 6:
            m_blink = true;
            break;
        case 25:
            m_blink = false;
            break;
        case 7:
            m_reverse = true;
            break;
        case 27:
            m_reverse = false;
            break;
        case 8:
            m_concealed = true;
            break;
        case 28:
            m_concealed = false;
            break;
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
            m_text = v - 30;
            break;
        case 40:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47:
            m_background = v - 40;
            break;
        case 90:
        case 91:
        case 92:
        case 93:
        case 94:
        case 95:
        case 96:
        case 97:
            m_text = v - 90 + 8;
            break;
        case 100:
        case 101:
        case 102:
        case 103:
        case 104:
        case 105:
        case 106:
        case 107:
            m_background = v - 100 + 8;
            break;
        case 39:
            m_text = kDefaultText;
            break;
        case 49:
            m_background = kDefaultBackground;
            break;
        case 38:
        case 48: {
            std::uint32_t& colour = v == 38 ? m_text : m_background;
            if (s.value(i + 1) == 5 && i + 2 < s.count) {
                if (s.values[i + 2] < 256)
                    colour = s.values[i + 2];
                i += 2;
            } else if (s.value(i + 1) == 2 && i + 4 < s.count) {
                colour = kRgb | std::min(s.values[i + 2], 255u) << 16 |
                         std::min(s.values[i + 3], 255u) << 8 | std::min(s.values[i + 4], 255u);
                i += 4;
            } else {
                // Without a colour the rest of the list cannot be told apart from it.
                i = s.count;
            }
            break;
        }
        default:
            break;
        }
    }
    updateAttributes();
}

// Bold brightens the eight normal text colours, as the VGA's intensity bit did; blink with iCE
// colours brightens the background the same way, and without them shows steady. Reverse swaps
// the two after that; concealed text takes the background's colour.
void Interpreter::updateAttributes()
{
    std::uint32_t text = m_bold && m_text < 8 ? m_text + 8 : m_text;
    std::uint32_t background =
        m_ice && m_blink && m_background < 8 ? m_background + 8 : m_background;
    if (m_reverse)
        std::swap(text, background);
    if (m_concealed)
        text = background;
    m_attributes = AnsiScreen::pack(0, paletteIndex(text), paletteIndex(background));
}

// 0 from the cursor to the end, 1 from the start to the cursor, 2 all (and home, as ANSI.SYS
// did). The screen has no end, so "the end" and "the start" are those of the DOS screen the
// cursor is on: the written rows of the 25 from the cursor's down, or of the 25 up to it. Erased
// cells are blanks in the colours set now.
void Interpreter::eraseInDisplay(std::uint32_t how)
{
    if (how == 2) {
        m_screen.clear();
        moveTo(0, 0);
        return;
    }
    const std::uint32_t blank = ' ' | m_attributes;
    if (how == 0) {
        eraseInLine(0);
        const std::size_t end = std::min(m_screen.rows(), m_row + kScreenRows);
        for (std::size_t row = m_row + 1; row < end; ++row)
            std::fill_n(m_screen.row(row), m_width, blank);
    } else if (how == 1) {
        const std::size_t end = std::min(m_row, m_screen.rows());
        for (std::size_t row = m_row >= kScreenRows ? m_row - kScreenRows + 1 : 0; row < end; ++row)
            std::fill_n(m_screen.row(row), m_width, blank);
        eraseInLine(1);
    }
}

void Interpreter::eraseInLine(std::uint32_t how)
{
    if (how > 2)
        return;
    std::uint32_t* cells = m_screen.row(m_row);
    const std::size_t from = how == 0 ? m_column : 0;
    const std::size_t to = how == 1 ? m_column + 1 : m_width;
    std::fill(cells + from, cells + to, ' ' | m_attributes);
}

} // namespace

AnsiOptions ansiOptions(const std::optional<SauceRecord>& sauce)
{
    AnsiOptions options;
    if (sauce && sauce->dataType == SauceRecord::kCharacterData) {
        if (sauce->tInfo1 > 0)
            options.width = std::min<std::size_t>(sauce->tInfo1, AnsiScreen::kMaxWidth);
        options.iceColours = sauce->iceColours();
    }
    return options;
}

AnsiScreen interpretAnsi(std::string_view art, const AnsiOptions& options)
{
    return Interpreter(art.size(), options).run(art);
}

AnsiScreen interpretAnsiFile(std::string_view bytes)
{
    const std::optional<SauceRecord> sauce = readSauce(bytes);
    if (sauce)
        bytes.remove_suffix(sauce->length);
    return interpretAnsi(bytes, ansiOptions(sauce));
}

} // namespace quellmir
