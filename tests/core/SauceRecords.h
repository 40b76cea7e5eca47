// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// SAUCE records laid out byte for byte, for the tests of their reader and of the art they describe.

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir::test {

inline std::string padded(std::string_view text, std::size_t size, char pad = ' ')
{
    std::string field(text.substr(0, size));
    field.resize(size, pad);
    return field;
}

inline std::string le16(unsigned value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// A record as the format lays it out, its fields given.
struct RecordFields {
    std::string version = "00";
    std::uint8_t dataType = 1;
    std::uint8_t fileType = 1;
    unsigned width = 80;
    unsigned height = 25;
    std::uint8_t commentLines = 0;
    std::uint8_t flags = 0;
    std::string font = "IBM VGA";
};

inline std::string record(const RecordFields& f)
{
    std::string r = "SAUCE" + f.version + padded("Night Owls intro", 35) + padded("Quellmir", 20) +
                    padded("Night Owls", 20, '\0') + "20261215" + le16(1234) + le16(0) +
                    static_cast<char>(f.dataType) + static_cast<char>(f.fileType) + le16(f.width) +
                    le16(f.height) + le16(7) + le16(0xBEEF) + static_cast<char>(f.commentLines) +
                    static_cast<char>(f.flags) + padded(f.font, 22, '\0');
    EXPECT_EQ(r.size(), 128u);
    return r;
}

inline std::string comments(const std::vector<std::string>& lines)
{
    std::string block = "COMNT";
    for (const std::string& line : lines)
        block += padded(line, 64);
    return block;
}

} // namespace quellmir::test
