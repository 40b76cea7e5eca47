// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/AnsiText.h"
#include "text/Sauce.h"
#include "text/TextDecoding.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// The most text the view holds, in bytes after line-break normalisation. Line starts are kept in
// 32 bits, and 2 GiB leaves room for a 1 GiB file whose lines all end in a lone LF.
inline constexpr std::size_t kTextCapacity = std::size_t{1} << 31;

// The line index: the offset of the first byte of every line, the first line's 0 included.
// 32 bits are enough: the loader refuses texts larger than kTextCapacity (2 GiB).
using LineStarts = std::vector<std::uint32_t>;

// Reserves room in starts for the lines of a text of about textSize bytes.
void reserveLineStarts(LineStarts& starts, std::size_t textSize);

// What the view holds for a file's bytes: the bytes, NUL included, without a SAUCE record at
// their end, each line break made CR LF (CR LF stays; a lone CR and a lone LF each become CR LF,
// so LF CR and CR CR LF give two line breaks). Throws Error("Text exceeds memo capacity") when
// the bytes or the result are larger than the capacity.
std::string prepareText(std::string_view bytes, std::size_t capacity = kTextCapacity);

// A file's text as the view shows it, one byte per character (see WideChars).
struct LoadedText {
    std::string text;
    // Made while loading; empty when the text still has to be indexed, as one that stopped being
    // UTF-8 late in the file does.
    LineStarts lineStarts;
    WideChars wide;
    Encoding encoding = Encoding::Cp437;
    EncodingReason reason = EncodingReason::Cp437Default;
    // The SAUCE record at the file's end, when it has a sound one. A damaged record gives none
    // here, yet its bytes are left out of the text all the same (see sauceRecordLength()).
    std::optional<SauceRecord> sauce;
    // The file's size in bytes, SAUCE record included; 0 for a stream.
    std::uint64_t fileSize = 0;
    // Set when the file is shown as ANSI art: the text is then the screen the art draws (see
    // ansiText()), in code page 437.
    std::optional<AnsiForm> ansi;
    // The screen behind the text, for its colours; null for plain text and for art that set none.
    std::shared_ptr<const AnsiScreen> cells;
};

// Reads the named file and prepares its text as prepareText() does, in pieces, so that the file
// is never held twice, and decodes it: with Automatic in the encoding EncodingDetector finds
// while the bytes are read, otherwise in the one chosen. A UTF-8 or UTF-16 byte-order mark is not
// part of the text. The text's line index is made in the same pass, so that loading a file reads
// its bytes once. Only a regular file is read: a FIFO or a device is refused at once. A file
// larger than the capacity is refused from its size, before it is read; one whose size is not
// known (those of /proc) stops once more bytes than the capacity have arrived. Throws
// Error("Cannot open file " + name), with the name exactly as passed, when the file cannot be
// opened or read, and Error("Not enough memory to open " + name) when memory runs out.
//
// With the ANSI choice Automatic a file whose first bytes isAnsiArt() takes for art is drawn as
// ANSI art (with the SAUCE record's width and iCE flag), unless a byte-order mark or an encoding
// chosen other than code page 437 says it is text; with On every file is, with Off none. Every
// other file is read exactly as it would be without.
LoadedText loadText(const std::string& name, EncodingChoice choice = EncodingChoice::Automatic,
                    std::size_t capacity = kTextCapacity, AnsiChoice ansi = AnsiChoice::Automatic);

// The same from an open descriptor, from where it stands to its end, which may be a pipe (it
// waits for the writer) or any other stream: reading stops once more bytes than the capacity
// have arrived, and an endless stream holds no more than the capacity. The descriptor stays open;
// the name is for the messages.
LoadedText loadText(int descriptor, const std::string& name,
                    EncodingChoice choice = EncodingChoice::Automatic,
                    std::size_t capacity = kTextCapacity, AnsiChoice ansi = AnsiChoice::Automatic);

} // namespace quellmir
