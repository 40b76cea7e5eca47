// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Sauce.h"

namespace quellmir {

namespace {

constexpr std::size_t kRecord = 128;
constexpr std::size_t kCommentLine = 64;
constexpr std::uint8_t kLastDataType = 8; // Executable

std::string field(std::string_view record, std::size_t at, std::size_t size)
{
    std::string_view text = record.substr(at, size);
    // TInfoS ends at its NUL; the fixed fields are padded with blanks, by some tools with NULs.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos && size == 22)
        text = text.substr(0, nul);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return std::string(text);
}

std::uint16_t word(std::string_view record, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(record[at]) |
                                      static_cast<unsigned char>(record[at + 1]) << 8);
}

std::uint32_t doubleWord(std::string_view record, std::size_t at)
{
    return std::uint32_t{word(record, at)} | std::uint32_t{word(record, at + 2)} << 16;
}

} // namespace

std::optional<SauceRecord> readSauce(std::string_view bytes)
{
    if (bytes.size() < kRecord)
        return std::nullopt;
    const std::string_view record = bytes.substr(bytes.size() - kRecord);
    if (!record.starts_with("SAUCE00"))
        return std::nullopt;
    SauceRecord sauce;
    sauce.dataType = static_cast<std::uint8_t>(record[94]);
    if (sauce.dataType > kLastDataType)
        return std::nullopt;
    sauce.title = field(record, 7, 35);
    sauce.author = field(record, 42, 20);
    sauce.group = field(record, 62, 20);
    sauce.date = field(record, 82, 8);
    sauce.fileSize = doubleWord(record, 90);
    sauce.fileType = static_cast<std::uint8_t>(record[95]);
    sauce.tInfo1 = word(record, 96);
    sauce.tInfo2 = word(record, 98);
    sauce.tInfo3 = word(record, 100);
    sauce.tInfo4 = word(record, 102);
    const auto lines = static_cast<unsigned char>(record[104]);
    sauce.tFlags = static_cast<std::uint8_t>(record[105]);
    sauce.fontName = field(record, 106, 22);
    sauce.length = kRecord;

    const std::size_t block = 5 + std::size_t{lines} * kCommentLine;
    if (lines > 0 && bytes.size() >= kRecord + block) {
        const std::string_view comments = bytes.substr(bytes.size() - kRecord - block, block);
        if (comments.starts_with("COMNT")) {
            for (std::size_t line = 0; line < lines; ++line)
                sauce.comments.push_back(field(comments, 5 + line * kCommentLine, kCommentLine));
            sauce.length += block;
        }
    }
    if (bytes.size() > sauce.length && bytes[bytes.size() - sauce.length - 1] == '\x1a')
        ++sauce.length;
    return sauce;
}

std::size_t sauceRecordLength(std::string_view tail)
{
    constexpr std::size_t kRecord = 128;
    if (tail.size() < kRecord || !tail.substr(tail.size() - kRecord).starts_with("SAUCE"))
        return 0;
    std::size_t length = kRecord;
    const auto lines = static_cast<unsigned char>(tail[tail.size() - kRecord + 104]);
    const std::size_t comments = 5 + std::size_t{lines} * 64;
    if (lines > 0 && tail.size() >= kRecord + comments &&
        tail.substr(tail.size() - kRecord - comments).starts_with("COMNT"))
        length += comments;
    if (tail.size() > length && tail[tail.size() - length - 1] == '\x1a')
        ++length;
    return length;
}

} // namespace quellmir
