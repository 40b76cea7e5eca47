// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/ArtLines.h"

#include "TestFiles.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace quellmir {
namespace {

TextDocument loaded(const std::string& name)
{
    LoadedText text = loadText(test::fixture(name));
    TextDocument buffer;
    buffer.setDecodedText(std::move(text.text), std::move(text.lineStarts), std::move(text.wide),
                          text.encoding);
    return buffer;
}

TEST(ArtLines, LineKindFollowsTheRule)
{
    struct Case {
        const char* name;
        std::string line; // code page 437 bytes
        LineKind kind;
    };
    const Case cases[] = {
        {"empty", "", LineKind::Blank},
        {"blanks, TAB, NUL and 0xFF", " \t\0\xFF "s, LineKind::Blank},
        {"prose", "Hello, world", LineKind::Prose},
        {"blocks", "\xDB\xDB\xDC\xDF", LineKind::Picture},
        {"shades and frames", "\xB0\xB1\xB2 \xC9\xCD\xBB", LineKind::Picture},
        {"the DOS pictures that fill their cell", "\x10\x11\x1E\x1F\x16\xFE\x08",
         LineKind::Picture},
        {"two picture characters are too few", "\xDB\xDB", LineKind::Prose},
        {"exactly two thirds",
         "\xDB\xDB"
         "a",
         LineKind::Picture},
        {"less than two thirds",
         "\xDB\xDB"
         "ab",
         LineKind::Prose},
        {"a framed line of text", "\xBA Group: Night Owls \xBA", LineKind::Prose},
        {"an address in a rule",
         "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD www.a.org \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD",
         LineKind::Prose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDocument buffer;
        buffer.setText(c.line);
        EXPECT_EQ(lineKind(buffer, 0), c.kind);
    }
}

TEST(ArtLines, PicturesOfTheFixtures)
{
    struct Case {
        const char* file;
        std::vector<PictureRun> pictures;
    };
    const Case cases[] = {
        // The logo; the address and the title keep their lines; an empty line between two
        // pictures joins them, one before prose does not.
        {"reading.nfo", {{0, 3}, {8, 3}}},
        // The frames around the facts are pictures, their lines of text between are prose.
        {"blocks-frames.nfo", {{0, 5}, {6, 1}, {8, 5}}},
        // Decoded, the same picture gives the same runs.
        {"utf8.nfo", {{0, 5}, {6, 1}, {8, 5}}},
        {"cp1252.txt", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(findPictures(loaded(c.file)), c.pictures);
    }
}

} // namespace
} // namespace quellmir
