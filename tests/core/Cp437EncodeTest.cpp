// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Cp437Encode.h"

#include "text/Cp437.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quellmir {
namespace {

using namespace std::string_literals;

TEST(Cp437Encode, EveryShownCharacterMapsBackToItsByte)
{
    for (int byte = 1; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        SCOPED_TRACE(byte);
        EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(b)), b);
    }
    EXPECT_EQ(cp437::fromUnicode(U'\t'), '\t');
    for (const char32_t none : {U'\0', U'\r', U'\n', U'\x1B', U'\x7F', U'\u20AC', U'\u00C0'}) {
        SCOPED_TRACE(static_cast<unsigned>(none));
        EXPECT_EQ(cp437::fromUnicode(none), std::nullopt);
    }
    EXPECT_EQ(cp437::fromUnicode(U"A \u2588\u00ff"), "A \xDB\x98"s);
    EXPECT_EQ(cp437::fromUnicode(U"ok\u20AC"), std::nullopt);
}

} // namespace
} // namespace quellmir
