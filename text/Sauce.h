// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// The SAUCE record some files carry at their end: 128 bytes starting "SAUCE00", after an optional
// comment block ("COMNT" and 64 bytes a line) and, before both, usually the 0x1A end-of-file mark.
// Text fields are the file's own bytes (code page 437 as a rule), trailing blanks and NULs dropped.
struct SauceRecord {
    // TFlags of character data, as the format defines them.
    enum class LetterSpacing : std::uint8_t { Legacy, EightPixels, NinePixels, Invalid };
    enum class AspectRatio : std::uint8_t { Legacy, Stretch, Square, Invalid };

    static constexpr std::uint8_t kCharacterData = 1;
    static constexpr std::uint8_t kAnsiFile = 1;

    std::string title;          // 35 bytes
    std::string author;         // 20
    std::string group;          // 20
    std::string date;           // 8, CCYYMMDD as written (not checked: tools write blanks or junk)
    std::uint32_t fileSize = 0; // the size the record says the data has, unchecked
    std::uint8_t dataType = 0;
    std::uint8_t fileType = 0;
    std::uint16_t tInfo1 = 0; // for character data the width in columns, 0 when not given
    std::uint16_t tInfo2 = 0; // for character data the height in lines
    std::uint16_t tInfo3 = 0;
    std::uint16_t tInfo4 = 0;
    std::uint8_t tFlags = 0;
    std::string fontName; // TInfoS, 22 bytes, NUL-terminated ("IBM VGA", "Amiga Topaz 2+")
    std::vector<std::string> comments; // each line's 64 bytes, trailing blanks and NULs dropped
    // How many bytes at the end of the file the record takes, with its comments and the 0x1A
    // before them when it is there.
    std::size_t length = 0;

    bool isAnsi() const { return dataType == kCharacterData && fileType == kAnsiFile; }
    // For character data: bit 0 of TFlags, blink shown as a bright background.
    bool iceColours() const { return dataType == kCharacterData && (tFlags & 1) != 0; }
    LetterSpacing letterSpacing() const { return static_cast<LetterSpacing>((tFlags >> 1) & 3); }
    AspectRatio aspectRatio() const { return static_cast<AspectRatio>((tFlags >> 3) & 3); }
};

// The most bytes a record with the most comment lines takes: 255 lines of 64 bytes behind "COMNT",
// the record and the 0x1A before them. Reading the file's last kSauceTail bytes is always enough.
inline constexpr std::size_t kSauceTail = 1 + 5 + 255 * 64 + 128;

// The record at the end of bytes (the whole file, or at least its last kSauceTail bytes). Nothing
// when there is none, or when it is damaged: "SAUCE" not 128 bytes from the end, a version other
// than "00", or a data type the format does not define. A comment count whose block is missing or
// cut short leaves the record without comments rather than reading into the art.
std::optional<SauceRecord> readSauce(std::string_view bytes);

// How many bytes at the end of tail (a file's last bytes) are a SAUCE record, with its comment
// block and the 0x1A end-of-file mark before them, if they are there; 0 when there is no record.
// This is what a text leaves out, and it asks less than readSauce(): any record that starts
// "SAUCE" 128 bytes from the end, whatever its version, so that no damaged record is shown.
std::size_t sauceRecordLength(std::string_view tail);

} // namespace quellmir
