#include "view/Cp437Encode.h"

#include "view/Cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quellmir::cp437 {

namespace {

using Entry = std::pair<char32_t, unsigned char>;

// The glyph table turned round and sorted by character. Every glyph belongs to exactly one byte.
const std::array<Entry, 256>& reverseTable()
{
    static const std::array<Entry, 256> table = [] {
        std::array<Entry, 256> entries{};
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<unsigned char>(byte);
            entries[b] = {toUnicode(b), b};
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    return table;
}

} // namespace

std::optional<unsigned char> fromUnicode(char32_t character)
{
    if (character >= 0x20 && character <= 0x7E)
        return static_cast<unsigned char>(character);
    if (character == U'\t')
        return static_cast<unsigned char>('\t');
    // The other C0 controls show nowhere: their bytes are drawn as pictures, and it is the
    // pictures that map back to them. NUL never occurs in the view's text.
    if (character < 0x20)
        return std::nullopt;
    const auto& table = reverseTable();
    const auto it = std::lower_bound(table.begin(), table.end(), character,
                                     [](const Entry& e, char32_t c) { return e.first < c; });
    if (it == table.end() || it->first != character)
        return std::nullopt;
    return it->second;
}

std::optional<std::string> fromUnicode(std::u32string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        const std::optional<unsigned char> byte = fromUnicode(character);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace quellmir::cp437
