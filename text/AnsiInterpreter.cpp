// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiInterpreter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr std::uint64_t byteSwapped(std::uint64_t word)
{
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i, word >>= 8)
        swapped = swapped << 8 | (word & 0xFF);
    return swapped;
}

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

// Attributes other than the colours, as bits.
constexpr std::uint8_t kBold = 1;
constexpr std::uint8_t kBlink = 2;
constexpr std::uint8_t kReverse = 4;
constexpr std::uint8_t kConcealed = 8;

// What one SGR value does to the state: each part is kept under its mask, then the value's own
// bits are set. Art changes colours every few cells; a table spares a branch per value that the
// processor could not foresee.
struct SgrEffect {
    std::uint32_t keepText = ~0u;
    std::uint32_t text = 0;
    std::uint32_t keepBackground = ~0u;
    std::uint32_t background = 0;
    std::uint8_t keepFlags = 0xFF;
    std::uint8_t flags = 0;
    // 38 and 48: a colour follows in the next values.
    bool extended = false;
};

// Values from this one on do nothing.
constexpr std::uint32_t kSgrNone = 108;

constexpr std::array<SgrEffect, kSgrNone + 1> kSgrEffects = [] {
    std::array<SgrEffect, kSgrNone + 1> effects{};
    const auto setText = [&](std::uint32_t v, std::uint32_t colour) {
        effects[v].keepText = 0;
        effects[v].text = colour;
    };
    const auto setBackground = [&](std::uint32_t v, std::uint32_t colour) {
        effects[v].keepBackground = 0;
        effects[v].background = colour;
    };
    const auto setFlag = [&](std::uint32_t v, std::uint8_t flag) { effects[v].flags = flag; };
    const auto clearFlag = [&](std::uint32_t v, std::uint8_t flag) {
        effects[v].keepFlags = static_cast<std::uint8_t>(~flag);
    };
    setText(0, kDefaultText);
    setBackground(0, kDefaultBackground);
    effects[0].keepFlags = 0;
    setFlag(1, kBold);
    // Faint: DOS had no such intensity, it shows as normal.
    clearFlag(2, kBold);
    clearFlag(22, kBold);
    setFlag(5, kBlink);
    setFlag(6, kBlink);
    clearFlag(25, kBlink);
    setFlag(7, kReverse);
    clearFlag(27, kReverse);
    setFlag(8, kConcealed);
    clearFlag(28, kConcealed);
    for (std::uint32_t colour = 0; colour < 8; ++colour) {
        setText(30 + colour, colour);
        setBackground(40 + colour, colour);
        setText(90 + colour, colour + 8);
        setBackground(100 + colour, colour + 8);
    }
    setText(39, kDefaultText);
    setBackground(49, kDefaultBackground);
    effects[38].extended = true;
    effects[48].extended = true;
    return effects;
}();

// effect, then next: what the two values of one sequence do together.
constexpr SgrEffect composed(const SgrEffect& effect, const SgrEffect& next)
{
    SgrEffect both;
    both.keepText = effect.keepText & next.keepText;
    both.text = (effect.text & next.keepText) | next.text;
    both.keepBackground = effect.keepBackground & next.keepBackground;
    both.background = (effect.background & next.keepBackground) | next.background;
    both.keepFlags = effect.keepFlags & next.keepFlags;
    both.flags = static_cast<std::uint8_t>((effect.flags & next.keepFlags) | next.flags);
    return both;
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

// A control sequence of at most 8 bytes (its parameters and its final byte, as they stand after
// the ESC [) and what it does once read. Art uses a few dozen different ones over and over, so
// each is read once and then known by its bytes.
struct KnownSequence {
    // The bytes, the first in the lowest bits; 0 for a slot not yet taken, since a final byte is
    // never 0.
    std::uint64_t key = 0;
    // For SGR the values' effect together; otherwise the sequence itself, its first 4 values.
    bool sgr = false;
    SgrEffect effect;
    unsigned char final = 0;
    std::uint8_t count = 0;
    std::array<std::uint32_t, 4> values{};
};

constexpr std::size_t kKnownSequences = 1024;

// Fibonacci hashing: the top bits of the key times 2^64 over the golden ratio. Art has a hundred
// or so different sequences; in 256 slots enough of them fell on one another to cost a tenth of
// the time, reading them again and again.
constexpr std::size_t knownSlot(std::uint64_t key)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >>
                                    (64 - std::countr_zero(kKnownSequences)));
}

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
    void learn(std::uint64_t key, const Sequence& sequence);
    void applySgr(const SgrEffect& effect)
    {
        m_text = (m_text & effect.keepText) | effect.text;
        m_background = (m_background & effect.keepBackground) | effect.background;
        m_flags = (m_flags & effect.keepFlags) | effect.flags;
    }
    void perform(const Sequence& sequence);
    void selectGraphicRendition(const Sequence& sequence);
    void setMode(const Sequence& sequence, bool on);
    void eraseInDisplay(std::uint32_t how);
    void eraseInLine(std::uint32_t how);
    Byte print(Byte at, Byte end);
#if defined(__SSE2__)
    static std::size_t writeRun16(Byte at, std::uint32_t* cells, std::uint32_t attributes);
#endif

    void moveTo(std::size_t row, std::size_t column)
    {
        m_row = std::min(row, m_lastRow);
        m_column = std::min(column, m_width - 1);
        m_justWrapped = false;
    }
    void newLine()
    {
        moveTo(m_row + 1, 0);
    }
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
        m_flags = 0;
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
    std::uint8_t m_flags = 0;
    // The packed colours of the cells written now (the byte's bits left 0).
    std::uint32_t m_attributes = 0;
    std::array<KnownSequence, kKnownSequences> m_known{};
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
#if defined(__SSE2__)
        // Sixteen bytes at a time while they fit in the row: art changes colour every few cells,
        // so a loop that stops at each run's end would mostly be the branch that ends it.
        while (stop - at >= 16) {
            const std::size_t run = writeRun16(at, cells + column, attributes);
            at += run;
            column += run;
            if (run < 16)
                break;
        }
#endif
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

#if defined(__SSE2__)
// Writes the cells of the leading bytes of at[0..16) that are drawn, the rest of the 16 cells kept
// as they are, and returns how many it wrote.
std::size_t Interpreter::writeRun16(Byte at, std::uint32_t* cells, std::uint32_t attributes)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // The bytes not drawn are BEL, BS, TAB, LF (07 to 0A), CR, 0x1A and ESC.
    const __m128i low = _mm_sub_epi8(bytes, _mm_set1_epi8(0x07));
    __m128i special = _mm_cmpeq_epi8(_mm_min_epu8(low, _mm_set1_epi8(3)), low);
    special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x0D)));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x1A)));
    special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x1B)));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special)) | 0x10000u;
    const auto run = static_cast<unsigned>(std::countr_zero(mask));

    const __m128i zero = _mm_setzero_si128();
    const __m128i colours = _mm_set1_epi32(static_cast<int>(attributes));
    const __m128i count = _mm_set1_epi32(static_cast<int>(run));
    const __m128i halves[2] = {_mm_unpacklo_epi8(bytes, zero), _mm_unpackhi_epi8(bytes, zero)};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const __m128i half = halves[quarter / 2];
        const __m128i widened =
            quarter % 2 ? _mm_unpackhi_epi16(half, zero) : _mm_unpacklo_epi16(half, zero);
        const __m128i index = _mm_add_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(quarter * 4));
        const __m128i written = _mm_cmplt_epi32(index, count);
        auto* target = reinterpret_cast<__m128i*>(cells + quarter * 4);
        const __m128i old = _mm_loadu_si128(target);
        _mm_storeu_si128(target,
                         _mm_or_si128(_mm_and_si128(written, _mm_or_si128(widened, colours)),
                                      _mm_andnot_si128(written, old)));
    }
    return run;
}
#endif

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
    std::uint64_t key = 0;
    if (end - at >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = byteSwapped(word);
        // A byte of the parameters (0x30 to 0x3F) gives a zero byte here; the first other byte is
        // the one that ends them.
        const std::uint64_t outside = (word & 0xF0F0F0F0F0F0F0F0u) ^ 0x3030303030303030u;
        if (outside != 0) {
            const auto length = static_cast<unsigned>(std::countr_zero(outside)) / 8;
            if (isFinalByte(at[length])) {
                key = length == 7 ? word : word & ((std::uint64_t{1} << (8 * length + 8)) - 1);
                const KnownSequence& known = m_known[knownSlot(key)];
                if (known.key == key) {
                    if (known.sgr) {
                        applySgr(known.effect);
                        updateAttributes();
                    } else {
                        Sequence sequence;
                        sequence.final = known.final;
                        sequence.count = known.count;
                        std::copy(known.values.begin(), known.values.end(),
                                  sequence.values.begin());
                        perform(sequence);
                    }
                    return at + length + 1;
                }
            }
        }
    }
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
    if (!intermediates) {
        perform(sequence);
        if (key != 0)
            learn(key, sequence);
    }
    return at + 1;
}

void Interpreter::learn(std::uint64_t key, const Sequence& sequence)
{
    if (sequence.marker != 0)
        return;
    KnownSequence known;
    known.key = key;
    if (sequence.final == 'm') {
        known.sgr = true;
        known.effect = sequence.count == 0 ? kSgrEffects[0] : SgrEffect{};
        for (std::size_t i = 0; i < sequence.count; ++i) {
            const SgrEffect& effect =
                kSgrEffects[std::min<std::uint32_t>(sequence.values[i], kSgrNone)];
            // Colours by number are rare: read them each time.
            if (effect.extended)
                return;
            known.effect = composed(known.effect, effect);
        }
    } else {
        if (sequence.count > known.values.size())
            return;
        known.final = sequence.final;
        known.count = static_cast<std::uint8_t>(sequence.count);
        std::copy_n(sequence.values.begin(), sequence.count, known.values.begin());
    }
    m_known[knownSlot(key)] = known;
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
    for (std::size_t i = 0; i < s.count; ++i) {
        const std::uint32_t v = s.values[i];
        const SgrEffect& effect = kSgrEffects[std::min<std::uint32_t>(v, kSgrNone)];
        if (effect.extended) {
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
            continue;
        }
        applySgr(effect);
    }
    updateAttributes();
}

// Bold brightens the eight normal text colours, as the VGA's intensity bit did; blink with iCE
// colours brightens the background the same way, and without them shows steady. Reverse swaps
// the two after that; concealed text takes the background's colour.
inline void Interpreter::updateAttributes()
{
    // In arithmetic rather than branches: this runs after every SGR, and each flag is as likely
    // set as not.
    const std::uint32_t bright = (m_flags & kBold) / kBold & static_cast<std::uint32_t>(m_text < 8);
    const std::uint32_t brightBackground = static_cast<std::uint32_t>(m_ice) &
                                           (m_flags & kBlink) / kBlink &
                                           static_cast<std::uint32_t>(m_background < 8);
    const std::uint32_t text = m_text + 8 * bright;
    const std::uint32_t background = m_background + 8 * brightBackground;
    const bool reverse = (m_flags & kReverse) != 0;
    const std::uint32_t shownBackground = reverse ? text : background;
    std::uint32_t shownText = reverse ? background : text;
    shownText = (m_flags & kConcealed) != 0 ? shownBackground : shownText;
    if (((shownText | shownBackground) & kRgb) == 0) [[likely]] {
        m_attributes = AnsiScreen::pack(0, shownText, shownBackground);
        return;
    }
    m_attributes = AnsiScreen::pack(0, paletteIndex(shownText), paletteIndex(shownBackground));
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
