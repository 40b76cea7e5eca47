// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/PixelFont.h"

#include "base/Error.h"
#include "text/Cp437.h"
#include "text/Cp437Encode.h"
#include "view/PsfFont.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

namespace quellmir {

namespace {

// A pixel font is some tens of kilobytes; this leaves room for fonts of every script.
constexpr std::size_t kMaxFileSize = 16 << 20;

[[noreturn]] void refuse(const std::string& why)
{
    throw Error("Not a usable pixel font: " + why);
}

// One table of the font: its bytes, every read checked against them, so that an offset or a
// count from a damaged file ends in an error rather than a read outside the file.
class Table {
public:
    Table(std::string name, std::string_view bytes) : m_name(std::move(name)), m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    std::uint8_t u8(std::size_t at) const
    {
        need(at, 1);
        return static_cast<std::uint8_t>(m_bytes[at]);
    }
    std::uint16_t u16(std::size_t at) const
    {
        need(at, 2);
        return static_cast<std::uint16_t>(byte(at) << 8 | byte(at + 1));
    }
    std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const
    {
        need(at, 4);
        return std::uint32_t(byte(at)) << 24 | std::uint32_t(byte(at + 1)) << 16 |
               std::uint32_t(byte(at + 2)) << 8 | std::uint32_t(byte(at + 3));
    }
    // Bytes of this table as a table of the given name.
    Table part(std::string name, std::size_t at, std::size_t size) const
    {
        need(at, size);
        return {std::move(name), m_bytes.substr(at, size)};
    }
    Table part(std::size_t at, std::size_t size) const { return part(m_name, at, size); }
    [[noreturn]] void damaged() const { refuse("its " + m_name + " is damaged"); }

private:
    void need(std::size_t at, std::size_t size) const
    {
        if (at > m_bytes.size() || size > m_bytes.size() - at)
            damaged();
    }
    unsigned byte(std::size_t at) const { return static_cast<unsigned char>(m_bytes[at]); }

    std::string m_name;
    std::string_view m_bytes;
};

std::uint32_t tagValue(std::string_view tag)
{
    std::uint32_t value = 0;
    for (char c : tag)
        value = value << 8 | static_cast<unsigned char>(c);
    return value;
}

Table findTable(const Table& file, const char* tag)
{
    const std::uint16_t count = file.u16(4);
    file.part(0, 12 + 16 * std::size_t(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (file.u32(record) != tagValue(tag))
            continue;
        const std::uint32_t offset = file.u32(record + 8);
        const std::uint32_t length = file.u32(record + 12);
        if (offset > file.size() || length > file.size() - offset)
            refuse(std::string("its ") + tag + " table lies past the end of the file");
        return file.part(std::string(tag) + " table", offset, length);
    }
    refuse(std::string("it has no ") + tag + " table");
}

// The glyph a character maps to in a format 4 subtable (16-bit characters, in segments); 0,
// the missing glyph, when it has none.
std::uint16_t lookUp(const Table& map, char32_t character)
{
    if (character > 0xFFFF)
        return 0;
    const std::size_t twiceSegments = map.u16(6);
    if (twiceSegments == 0 || twiceSegments % 2 != 0)
        map.damaged();
    const std::size_t ends = 14;
    const std::size_t starts = ends + twiceSegments + 2;
    const std::size_t deltas = starts + twiceSegments;
    const std::size_t ranges = deltas + twiceSegments;
    for (std::size_t segment = 0; segment < twiceSegments; segment += 2) {
        if (map.u16(ends + segment) < character)
            continue;
        const std::uint16_t start = map.u16(starts + segment);
        if (start > character)
            return 0;
        const std::uint16_t delta = map.u16(deltas + segment);
        const std::uint16_t range = map.u16(ranges + segment);
        if (range == 0)
            return static_cast<std::uint16_t>(character + delta);
        // The offset counts from the range entry itself into the glyph array that follows.
        const std::uint16_t glyph = map.u16(ranges + segment + range + 2 * (character - start));
        return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
    }
    return 0;
}

// The Unicode subtable in format 4 that Windows or any Unicode platform reads.
Table characterMap(const Table& cmap)
{
    const std::uint16_t count = cmap.u16(2);
    std::optional<Table> chosen;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 4 + 8 * i;
        const std::uint16_t platform = cmap.u16(record);
        const std::uint16_t encoding = cmap.u16(record + 2);
        if (!(platform == 0 || (platform == 3 && encoding == 1)))
            continue;
        const std::uint32_t offset = cmap.u32(record + 4);
        if (cmap.u16(offset) != 4)
            continue;
        // Some fonts give a format 4 subtable a length that wraps past 64 KiB: its arrays are
        // read up to the table's end instead.
        const Table map = cmap.part(offset, cmap.size() - offset);
        if (!chosen || platform == 3)
            chosen = map;
    }
    if (!chosen)
        refuse("it has no Unicode character map");
    return *chosen;
}

struct Point {
    std::int64_t x;
    std::int64_t y;
};
using Contour = std::vector<Point>;

// A pixel outline has at most the corners of a grid of the largest glyph's size.
constexpr std::size_t kMaxPoints =
    4 * std::size_t(PixelFont::kMaxWidth + 1) * std::size_t(PixelFont::kMaxHeight + 1);

// The contours of a simple glyph, in font units. A pixel font's outlines are straight lines
// between on-curve points; a composite glyph or a curve is refused.
std::vector<Contour> readGlyph(const Table& glyph)
{
    if (glyph.size() == 0)
        return {};
    const std::int16_t contours = glyph.i16(0);
    if (contours < 0)
        refuse("its glyphs are made of other glyphs");
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < std::size_t(contours); ++i) {
        const std::size_t end = glyph.u16(10 + 2 * i);
        if (!ends.empty() && end <= ends.back())
            glyph.damaged();
        ends.push_back(end);
    }
    const std::size_t points = ends.empty() ? 0 : ends.back() + 1;
    if (points > kMaxPoints)
        refuse("its glyphs have more points than a pixel font's");
    std::size_t at = 10 + 2 * std::size_t(contours);
    at += 2 + glyph.u16(at);

    constexpr std::uint8_t kOnCurve = 0x01, kShortX = 0x02, kShortY = 0x04, kRepeat = 0x08,
                           kSameX = 0x10, kSameY = 0x20;
    std::vector<std::uint8_t> flags;
    flags.reserve(points);
    while (flags.size() < points) {
        const std::uint8_t flag = glyph.u8(at++);
        const std::size_t times = flag & kRepeat ? 1 + std::size_t(glyph.u8(at++)) : 1;
        if (times > points - flags.size())
            glyph.damaged();
        if (!(flag & kOnCurve))
            refuse("its outlines have curves");
        flags.insert(flags.end(), times, flag);
    }
    // Coordinates are deltas from the point before: a byte with its sign in the flags, or a
    // 16-bit value, or none (the same as before).
    const auto readAxis = [&](std::uint8_t shortBit, std::uint8_t sameBit) {
        std::vector<std::int64_t> values;
        values.reserve(points);
        std::int64_t value = 0;
        for (const std::uint8_t flag : flags) {
            if (flag & shortBit) {
                const std::int64_t delta = glyph.u8(at++);
                value += flag & sameBit ? delta : -delta;
            } else if (!(flag & sameBit)) {
                value += glyph.i16(at);
                at += 2;
            }
            values.push_back(value);
        }
        return values;
    };
    const std::vector<std::int64_t> xs = readAxis(kShortX, kSameX);
    const std::vector<std::int64_t> ys = readAxis(kShortY, kSameY);

    std::vector<Contour> outline;
    std::size_t first = 0;
    for (const std::size_t end : ends) {
        Contour contour;
        for (std::size_t i = first; i <= end; ++i)
            contour.push_back({xs[i], ys[i]});
        outline.push_back(std::move(contour));
        first = end + 1;
    }
    return outline;
}

// Sets the pixels of a glyph whose centres the outline winds around. Coordinates are in half
// pixels from the cell's top left corner, y downwards: outline points fall on even values and
// pixel centres on odd ones, so a centre never meets a point, and the ray from a centre to the
// right crosses each edge cleanly or not at all.
void fill(const std::vector<Contour>& outline, int width, int height, std::uint32_t* rows)
{
    std::vector<int> winding(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y) {
        const std::int64_t centreY = 2 * y + 1;
        std::fill(winding.begin(), winding.end(), 0);
        for (const Contour& contour : outline) {
            for (std::size_t i = 0; i < contour.size(); ++i) {
                Point from = contour[i];
                Point to = contour[(i + 1) % contour.size()];
                if ((from.y < centreY) == (to.y < centreY))
                    continue;
                const int direction = from.y < to.y ? 1 : -1;
                if (from.y > to.y)
                    std::swap(from, to);
                // The crossing lies at x = numerator / rise. Every centre left of it (at 2c + 1
                // for column c) is wound around once more: the columns c < (x - 1) / 2.
                const std::int64_t rise = to.y - from.y;
                const std::int64_t numerator =
                    from.x * rise + (centreY - from.y) * (to.x - from.x) - rise;
                std::int64_t columns = 0;
                if (numerator > 0)
                    columns =
                        std::min<std::int64_t>((numerator + 2 * rise - 1) / (2 * rise), width);
                winding[0] += direction;
                winding[static_cast<std::size_t>(columns)] -= direction;
            }
        }
        std::uint32_t bits = 0;
        int wound = 0;
        for (int x = 0; x < width; ++x) {
            wound += winding[static_cast<std::size_t>(x)];
            if (wound != 0)
                bits |= 1U << x;
        }
        rows[y] = bits;
    }
}

} // namespace

PixelFont::PixelFont(int width, int height)
    : m_width(width), m_height(height), m_rows(256 * static_cast<std::size_t>(height))
{}

PixelFont PixelFont::parse(std::string_view bytes)
{
    if (bytes.size() > kMaxFileSize)
        refuse("the file is too large for a font");
    const Table file("table directory", bytes);
    if (bytes.size() < 12 || (file.u32(0) != 0x00010000 && file.u32(0) != tagValue("true")))
        refuse("it is no TrueType font");
    const Table head = findTable(file, "head");
    const Table hhea = findTable(file, "hhea");
    const Table maxp = findTable(file, "maxp");
    const Table hmtx = findTable(file, "hmtx");
    const Table loca = findTable(file, "loca");
    const Table glyf = findTable(file, "glyf");
    const Table cmap = findTable(file, "cmap");

    const std::int64_t unitsPerEm = head.u16(18);
    const std::int16_t locaFormat = head.i16(50);
    if (unitsPerEm == 0 || (locaFormat != 0 && locaFormat != 1))
        head.damaged();
    const std::int64_t ascender = hhea.i16(4);
    const std::int64_t descender = hhea.i16(6);
    const std::size_t metrics = hhea.u16(34);
    if (ascender <= descender || metrics == 0)
        hhea.damaged();
    const std::size_t glyphCount = maxp.u16(4);

    const auto glyphBytes = [&](std::size_t glyph) {
        const auto offset = [&](std::size_t index) -> std::size_t {
            return locaFormat == 0 ? 2 * std::size_t(loca.u16(2 * index)) : loca.u32(4 * index);
        };
        const std::size_t start = offset(glyph);
        const std::size_t end = offset(glyph + 1);
        if (start > end || end > glyf.size())
            loca.damaged();
        return glyf.part(start, end - start);
    };

    // Each byte's outline and advance, and the grid they share: the greatest common divisor of
    // every coordinate, the advance and the line height is the size of one pixel in font units.
    const Table map = characterMap(cmap);
    std::array<std::vector<Contour>, 256> outlines;
    std::array<bool, 256> present{};
    std::int64_t advance = -1;
    std::int64_t grid = ascender - descender;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const std::uint16_t glyph = lookUp(map, cp437::toUnicode(static_cast<unsigned char>(byte)));
        if (glyph == 0)
            continue;
        if (glyph >= glyphCount)
            map.damaged();
        present[byte] = true;
        const std::int64_t own = hmtx.u16(4 * std::min(std::size_t(glyph), metrics - 1));
        if (advance >= 0 && own != advance)
            refuse("its glyphs differ in width");
        advance = own;
        grid = std::gcd(grid, advance);
        outlines[byte] = readGlyph(glyphBytes(glyph));
        for (Contour& contour : outlines[byte])
            for (Point& point : contour) {
                point.y = ascender - point.y;
                grid = std::gcd(grid, std::gcd(point.x, point.y));
            }
    }
    if (advance < 0)
        refuse("it has none of code page 437's characters");
    if (advance == 0)
        hmtx.damaged();
    if (unitsPerEm % grid != 0)
        refuse("its outlines are not drawn on a grid of whole pixels");
    const std::int64_t width = advance / grid;
    const std::int64_t height = (ascender - descender) / grid;
    // An outline font comes here too, its grid a single font unit.
    if (width > kMaxWidth || height > kMaxHeight)
        refuse("its outlines are not drawn on a grid of at most " + std::to_string(kMaxWidth) +
               " x " + std::to_string(kMaxHeight) + " pixels");

    PixelFont font(static_cast<int>(width), static_cast<int>(height));
    font.m_pixelsPerEm = static_cast<int>(unitsPerEm / grid);
    font.m_present = present;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        for (Contour& contour : outlines[byte])
            for (Point& point : contour)
                point = {2 * point.x / grid, 2 * point.y / grid};
        fill(outlines[byte], font.m_width, font.m_height,
             &font.m_rows[byte * font.m_rows.size() / 256]);
    }
    return font;
}

PixelFont PixelFont::fromPsf(const PsfFont& psf)
{
    if (psf.width() > kMaxWidth || psf.height() > kMaxHeight)
        refuse("its glyphs are larger than " + std::to_string(kMaxWidth) + " x " +
               std::to_string(kMaxHeight) + " pixels");
    PixelFont font(psf.width(), psf.height());
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const int glyph = psf.glyphFor(cp437::toUnicode(static_cast<unsigned char>(byte)));
        if (glyph < 0)
            continue;
        font.m_present[byte] = true;
        for (int y = 0; y < font.m_height; ++y) {
            std::uint32_t bits = 0;
            for (int x = 0; x < font.m_width; ++x)
                if (psf.pixel(static_cast<std::size_t>(glyph), x, y))
                    bits |= 1U << x;
            font.m_rows[byte * static_cast<std::size_t>(font.m_height) +
                        static_cast<std::size_t>(y)] = bits;
        }
    }
    return font;
}

PixelFont PixelFont::withNinthDot(const PixelFont& eightDots)
{
    if (eightDots.m_width != 8)
        throw Error("Only a font 8 pixels wide is widened to 9-dot cells");
    PixelFont font = eightDots;
    font.m_width = 9;
    // The VGA repeats the 8th dot into the 9th for the character codes 0xC0-0xDF only.
    for (std::size_t byte = 0xC0; byte <= 0xDF; ++byte)
        for (int y = 0; y < font.m_height; ++y) {
            std::uint32_t& bits = font.m_rows[byte * static_cast<std::size_t>(font.m_height) +
                                              static_cast<std::size_t>(y)];
            bits |= (bits >> 7 & 1U) << 8;
        }
    return font;
}

int PixelFont::glyphFor(char32_t character) const
{
    if (character == 0)
        return m_present[0] ? 0 : -1;
    const unsigned char byte = character <= cp437::kLastGlyph ? cp437::glyphBytes()[character] : 0;
    if (byte == 0 || !m_present[byte])
        return -1;
    return byte;
}

} // namespace quellmir
