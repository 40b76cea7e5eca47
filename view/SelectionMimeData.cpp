// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/SelectionMimeData.h"

#include "base/HugePages.h"
#include "base/Unicode.h"
#include "text/AnsiText.h"
#include "text/Cp437.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quellmir {

namespace {

// The copies that still read their document's text.
std::vector<SelectionMimeData*>& reading()
{
    static std::vector<SelectionMimeData*> copies;
    return copies;
}

const QString& textPlain()
{
    static const QString name = QStringLiteral("text/plain");
    return name;
}

const QString& textHtml()
{
    static const QString name = QStringLiteral("text/html");
    return name;
}

// A character as the clipboard can hold it: a code point, never a lone surrogate.
char32_t valid(char32_t character)
{
    return (character >= 0xD800 && character < 0xE000) || character > 0x10FFFF ? U'\uFFFD'
                                                                               : character;
}

// Each byte's glyph as the clipboard shows it (cp437::toUtf16: TAB itself, NUL a blank, CR and
// LF a line feed each) in UTF-8, one to three bytes.
struct Utf8Glyphs {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<unsigned char, 256> length{};
};

const Utf8Glyphs& utf8Glyphs()
{
    static const Utf8Glyphs glyphs = [] {
        Utf8Glyphs table;
        for (int value = 0; value < 256; ++value) {
            const char byte = static_cast<char>(value);
            char16_t unit = 0;
            cp437::toUtf16(std::string_view(&byte, 1), &unit);
            table.length[std::size_t(value)] = static_cast<unsigned char>(
                unicode::encodeUtf8(unit, table.bytes[std::size_t(value)].data()));
        }
        return table;
    }();
    return glyphs;
}

// Whether eight bytes are all printable ASCII (0x20 to 0x7E), which is itself in UTF-8; below it
// are the DOS pictures, above it the house and the rest of code page 437.
bool printableAscii(const unsigned char* bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    // A high bit set, or set by adding 1 (0x7F), or by taking 0x20 from a byte below it.
    return ((word | (word + kOnes) | ((word - 0x20 * kOnes) & ~word)) & kHigh) == 0;
}

// A code page 437 selection as UTF-8, measured first so that it is written once into memory of
// its own size.
QByteArray cp437Utf8(std::string_view bytes)
{
    const Utf8Glyphs& glyphs = utf8Glyphs();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t total = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (i + 8 <= size && printableAscii(data + i)) {
            total += 8;
            i += 7;
            continue;
        }
        total += glyphs.length[data[i]];
        // A CR LF is one line feed.
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
    }
    QByteArray out(static_cast<qsizetype>(total), Qt::Uninitialized);
    adviseHugePages(out.data(), total);
    char* to = out.data();
    const char* const end = to + total;
    for (std::size_t i = 0; i < size; ++i) {
        if (i + 8 <= size && printableAscii(data + i)) {
            std::memcpy(to, data + i, 8);
            to += 8;
            i += 7;
            continue;
        }
        const unsigned char byte = data[i];
        if (byte >= 0x20 && byte < 0x7F) {
            *to++ = static_cast<char>(byte);
            continue;
        }
        // Four bytes at once where they fit, the glyph's own and what the next ones overwrite.
        if (end - to >= 4)
            std::memcpy(to, glyphs.bytes[byte].data(), 4);
        else
            std::memcpy(to, glyphs.bytes[byte].data(), glyphs.length[byte]);
        to += glyphs.length[byte];
        if (byte == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
    }
    return out;
}

// The characters of a decoded selection as shown, one call each: a line feed for each line
// break, a blank for a NUL of the file.
template <typename Sink>
void forEachShown(std::string_view text, const WideChars& wide, Encoding encoding, std::size_t from,
                  std::size_t length, Sink sink)
{
    const std::size_t end = from + length;
    for (std::size_t i = from; i < end; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            sink(U'\n');
            if (c == '\r' && i + 1 < end && text[i + 1] == '\n')
                ++i;
            continue;
        }
        const char32_t shown = shownCharacter(text, wide, encoding, i);
        sink(shown == 0 ? U' ' : valid(shown));
    }
}

} // namespace

SelectionMimeData::SelectionMimeData(const TextDocument& document, std::size_t from,
                                     std::size_t length, const char* rawMimeType)
    : m_document(document.screen() ? nullptr : &document), m_from(from), m_length(length),
      m_encoding(document.encoding()), m_rawMimeType(QString::fromLatin1(rawMimeType)),
      m_cells(document.screen())
{
    // The screen is the copy's own: it outlives the document's text.
    if (m_document)
        reading().push_back(this);
}

SelectionMimeData::~SelectionMimeData()
{
    std::erase(reading(), this);
}

void SelectionMimeData::keepSelections(const TextDocument& document)
{
    const std::vector<SelectionMimeData*> copies = reading();
    for (SelectionMimeData* copy : copies) {
        if (copy->m_document == &document)
            copy->keep();
    }
}

void SelectionMimeData::keep()
{
    const std::string_view bytes = std::string_view(m_document->text()).substr(m_from, m_length);
    m_kept = QByteArray(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    adviseHugePages(m_kept.data(), bytes.size());
    std::memcpy(m_kept.data(), bytes.data(), bytes.size());
    const WideChars& wide = m_document->wide();
    const auto at = [&wide](std::size_t offset) {
        return std::lower_bound(wide.begin(), wide.end(), offset,
                                [](const WideChar& w, std::size_t o) { return w.offset < o; });
    };
    for (auto w = at(m_from), end = at(m_from + m_length); w != end; ++w)
        m_keptWide.push_back({static_cast<std::uint32_t>(w->offset - m_from), w->character});
    m_document = nullptr;
    std::erase(reading(), this);
}

SelectionMimeData::Source SelectionMimeData::source() const
{
    if (m_document)
        return {m_document->text(), m_document->wide(), m_from};
    return {std::string_view(m_kept.constData(), static_cast<std::size_t>(m_kept.size())),
            m_keptWide, 0};
}

QStringList SelectionMimeData::formats() const
{
    if (m_cells)
        return {textPlain(), m_rawMimeType, textHtml()};
    return {textPlain(), m_rawMimeType};
}

bool SelectionMimeData::hasFormat(const QString& mimeType) const
{
    return mimeType == textPlain() || mimeType == m_rawMimeType ||
           (m_cells && mimeType == textHtml());
}

QVariant SelectionMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    if (m_cells)
        return retrieveCells(mimeType, type);
    const Source from = source();
    const std::string_view bytes = from.text.substr(from.from, m_length);
    if (mimeType == m_rawMimeType) {
        if (m_encoding != Encoding::Cp437)
            return QByteArray::fromStdString(
                encodeShown(from.text, from.wide, m_encoding, from.from, m_length));
        // The bytes kept are handed out as they are, shared.
        if (!m_document)
            return m_kept;
        QByteArray raw(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
        adviseHugePages(raw.data(), bytes.size());
        std::memcpy(raw.data(), bytes.data(), bytes.size());
        return raw;
    }
    if (mimeType != textPlain())
        return {};

    // Bytes are asked for by programs pasting through the window system (UTF-8 there), the
    // characters by this program and by systems whose clipboard holds UTF-16.
    const bool utf8 = type.id() == QMetaType::QByteArray;
    if (m_encoding == Encoding::Cp437) {
        if (utf8)
            return cp437Utf8(bytes);
        // Straight into UTF-16, which holds each glyph in one unit.
        QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
        adviseHugePages(text.data(), bytes.size() * sizeof(char16_t));
        text.truncate(static_cast<qsizetype>(
            cp437::toUtf16(bytes, reinterpret_cast<char16_t*>(text.data()))));
        return text;
    }
    if (utf8) {
        QByteArray out;
        out.reserve(static_cast<qsizetype>(m_length));
        forEachShown(from.text, from.wide, m_encoding, from.from, m_length, [&out](char32_t c) {
            char units[4];
            out.append(units, static_cast<qsizetype>(unicode::encodeUtf8(c, units)));
        });
        return out;
    }
    QString out;
    out.reserve(static_cast<qsizetype>(m_length));
    forEachShown(from.text, from.wide, m_encoding, from.from, m_length, [&out](char32_t c) {
        if (c < 0x10000) {
            out.append(QChar(static_cast<char16_t>(c)));
        } else {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        }
    });
    return out;
}

QVariant SelectionMimeData::retrieveCells(const QString& mimeType, QMetaType type) const
{
    const bool utf8 = type.id() == QMetaType::QByteArray;
    if (mimeType == textHtml()) {
        const std::string html = screenSelectionHtml(*m_cells, m_from, m_length);
        if (utf8)
            return QByteArray::fromStdString(html);
        return QString::fromStdString(html);
    }
    const std::string bytes = screenSelectionBytes(*m_cells, m_from, m_length);
    if (mimeType == m_rawMimeType)
        return QByteArray::fromStdString(bytes);
    if (mimeType != textPlain())
        return {};
    if (utf8)
        return cp437Utf8(bytes);
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    text.truncate(
        static_cast<qsizetype>(cp437::toUtf16(bytes, reinterpret_cast<char16_t*>(text.data()))));
    return text;
}

} // namespace quellmir
