// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/AnsiText.h"

#include "TestFiles.h"
#include "text/AnsiInterpreter.h"
#include "text/AnsiRecognition.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using namespace test;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

void expectSameLoad(const LoadedText& a, const LoadedText& b)
{
    EXPECT_TRUE(a.text == b.text);
    EXPECT_EQ(a.lineStarts, b.lineStarts);
    EXPECT_EQ(a.wide, b.wide);
    EXPECT_EQ(a.encoding, b.encoding);
    EXPECT_EQ(a.sauce.has_value(), b.sauce.has_value());
    EXPECT_EQ(a.fileSize, b.fileSize);
    EXPECT_FALSE(a.ansi || b.ansi || a.cells || b.cells);
}

// A file that is not ANSI art loads with the ANSI choice Automatic exactly as with Off, in every
// encoding choice; art loads as its screen.
TEST(AnsiLoading, FilesThatAreNotArtLoadAsWithoutAnsi)
{
    std::size_t plain = 0;
    for (const auto& entry : fs::directory_iterator(kFixtures)) {
        const std::string name = entry.path().string();
        if (entry.path().extension() == ".py")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const LoadedText off =
            loadText(name, EncodingChoice::Automatic, kTextCapacity, AnsiChoice::Off);
        const std::string bytes = readBytes(entry.path());
        if (isAnsiArt(bytes, readSauce(bytes))) {
            EXPECT_TRUE(loadText(name).ansi.has_value());
            continue;
        }
        ++plain;
        expectSameLoad(loadText(name), off);
        for (const EncodingChoice choice : {EncodingChoice::Cp437, EncodingChoice::Utf8,
                                            EncodingChoice::Utf16, EncodingChoice::Windows1252})
            expectSameLoad(loadText(name, choice),
                           loadText(name, choice, kTextCapacity, AnsiChoice::Off));
    }
    EXPECT_GT(plain, 10u);
}

TEST(AnsiLoading, ArtIsItsScreenRowsAtFullWidthWithTheCellsBehind)
{
    const LoadedText loaded = loadText(fixture("ansi-wrap.ans"));
    ASSERT_TRUE(loaded.ansi);
    EXPECT_EQ(loaded.ansi->width, 80u);
    EXPECT_TRUE(loaded.ansi->iceColours);
    EXPECT_TRUE(loaded.ansi->coloured);
    ASSERT_TRUE(loaded.cells);
    EXPECT_EQ(loaded.encoding, Encoding::Cp437);
    ASSERT_TRUE(loaded.sauce);
    EXPECT_EQ(loaded.sauce->title, "Wrap and iCE");
    const std::vector<std::string> lines = linesOf(loaded.text);
    ASSERT_EQ(lines.size(), loaded.cells->rows());
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(lines[0], std::string(80, '\xDB'));
    EXPECT_EQ(lines[3], "24x" + std::string(77, ' '));
    // Each line starts at its row's offset.
    ASSERT_EQ(loaded.lineStarts.size(), 4u);
    for (std::size_t row = 0; row < 4; ++row)
        EXPECT_EQ(loaded.lineStarts[row], row * 82);
    EXPECT_EQ(loaded.cells->textColour(0, 0), 0xFFFFFFu);
    EXPECT_EQ(loaded.cells->backgroundColour(0, 79), 0x0000AAu);
}

struct ChoiceCase {
    const char* name;
    const char* file;
    EncodingChoice encoding;
    AnsiChoice ansi;
    bool shownAsAnsi;
};

const ChoiceCase kChoiceCases[] = {
    {"art, Automatic", "ansi-wrap.ans", EncodingChoice::Automatic, AnsiChoice::Automatic, true},
    {"art, Off", "ansi-wrap.ans", EncodingChoice::Automatic, AnsiChoice::Off, false},
    {"art in CP437 chosen", "ansi-wrap.ans", EncodingChoice::Cp437, AnsiChoice::Automatic, true},
    {"art in UTF-8 chosen is text", "ansi-wrap.ans", EncodingChoice::Utf8, AnsiChoice::Automatic,
     false},
    {"art in UTF-8 chosen, On", "ansi-wrap.ans", EncodingChoice::Utf8, AnsiChoice::On, true},
    {"one stray ESC [ S, Automatic", "ansi-stray.nfo", EncodingChoice::Automatic,
     AnsiChoice::Automatic, false},
    {"one stray ESC [ S, On", "ansi-stray.nfo", EncodingChoice::Automatic, AnsiChoice::On, true},
    {"plain picture, On", "blocks-frames.nfo", EncodingChoice::Automatic, AnsiChoice::On, true},
    {"a byte-order mark says text", "utf8-bom.nfo", EncodingChoice::Automatic,
     AnsiChoice::Automatic, false},
};

TEST(AnsiLoading, TheChoicesDecide)
{
    for (const ChoiceCase& c : kChoiceCases) {
        SCOPED_TRACE(c.name);
        const LoadedText loaded = loadText(fixture(c.file), c.encoding, kTextCapacity, c.ansi);
        EXPECT_EQ(loaded.ansi.has_value(), c.shownAsAnsi);
        if (c.shownAsAnsi)
            EXPECT_EQ(loaded.text.find('\x1B'), std::string::npos);
    }
    // On draws 994-column junk on an 80-column screen, where Automatic leaves its lines whole.
    EXPECT_EQ(loadText(fixture("ansi-stray.nfo")).text.find("\r\n"), 994u);
    EXPECT_LE(loadText(fixture("ansi-stray.nfo"), EncodingChoice::Automatic, kTextCapacity,
                       AnsiChoice::On)
                  .text.find("\r\n"),
              80u);
}

// Art of cursor moves alone is plain text in the view's colours: its rows without their trailing
// blanks, no cells.
TEST(AnsiLoading, ArtWithoutColoursIsTheTextItStandsFor)
{
    const LoadedText loaded = loadText(fixture("ansi-moves.nfo"));
    ASSERT_TRUE(loaded.ansi);
    EXPECT_FALSE(loaded.ansi->coloured);
    EXPECT_FALSE(loaded.cells);
    EXPECT_EQ(loaded.text + "\r\n", readBytes(kFixtures / "blocks-frames.nfo"));
    EXPECT_EQ(loaded.lineStarts.size(), linesOf(loaded.text).size());
    // Colours set to the defaults are no colours either; one cell of another colour is.
    EXPECT_FALSE(ansiText(std::make_shared<AnsiScreen>(interpretAnsi("\x1b[37;40mab\x1b[0m")))
                     .form.coloured);
    EXPECT_TRUE(
        ansiText(std::make_shared<AnsiScreen>(interpretAnsi("a\x1b[41m \x1b[0mb"))).form.coloured);
}

// The document keeps the ANSI choice for its file, through reloads and encoding choices, until
// another file is loaded; the screen goes with the text.
TEST(AnsiLoading, TheDocumentKeepsTheChoiceForItsFile)
{
    TextDocument document;
    document.load(fixture("ansi-wrap.ans"));
    ASSERT_TRUE(document.screen());
    EXPECT_TRUE(document.ansi().has_value());
    EXPECT_EQ(document.lineCount(), 4u);
    document.reloadAsAnsi(AnsiChoice::Off);
    EXPECT_EQ(document.ansiChoice(), AnsiChoice::Off);
    EXPECT_FALSE(document.screen());
    EXPECT_FALSE(document.ansi());
    EXPECT_NE(document.text().find('\x1B'), std::string::npos);
    document.reloadAs(EncodingChoice::Cp437);
    document.reload();
    EXPECT_EQ(document.ansiChoice(), AnsiChoice::Off);
    EXPECT_FALSE(document.screen());
    document.reloadAsAnsi(AnsiChoice::On);
    EXPECT_TRUE(document.screen());
    EXPECT_EQ(document.encodingChoice(), EncodingChoice::Cp437);
    document.load(fixture("blocks-frames.nfo"));
    EXPECT_EQ(document.ansiChoice(), AnsiChoice::Automatic);
    EXPECT_FALSE(document.ansi());
    EXPECT_FALSE(document.screen());
}

#ifndef _WIN32
// A pipe's art, its SAUCE record found at its end.
TEST(AnsiLoading, ArtFromAStream)
{
    const std::string bytes = readBytes(kFixtures / "ansi-wrap.ans");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fds[1]);
    const LoadedText loaded = loadText(fds[0], "-");
    ::close(fds[0]);
    ASSERT_TRUE(loaded.ansi);
    ASSERT_TRUE(loaded.sauce);
    EXPECT_TRUE(loaded.ansi->iceColours);
    EXPECT_TRUE(loaded.text == loadText(fixture("ansi-wrap.ans")).text);
}
#endif

// What a copy of a screen's selection gives: each line's trailing blanks dropped, as bytes and as
// HTML with a span for each run of one colour pair.
struct SelectionCase {
    const char* name;
    std::size_t from;
    std::size_t length;
    std::string bytes;
    std::string html;
};

TEST(AnsiSelection, TrailingBlanksAreLeftOutAndColoursKept)
{
    const AnsiText art = interpretAnsiText(readBytes(kFixtures / "ansi-colours.ans"), {});
    ASSERT_TRUE(art.cells);
    const AnsiScreen& screen = *art.cells;
    const std::size_t row1 = 82;
    const std::string red = "<span style=\"color:#AA0000;background:#0000AA\">";
    const std::string plain = "<span style=\"color:#AAAAAA;background:#000000\">";
    const std::string gold = "<span style=\"color:#FFFF55;background:#000000\">";
    const std::string green = "<span style=\"color:#00AA00;background:#00AA00\">";
    const SelectionCase cases[] = {
        {"all", 0, art.text.size(), "Red & <gold>\r\n\xDB\xDB\xB0\xB1\xB2",
         red + "Red</span>" + plain + " &amp; </span>" + gold + "&lt;gold&gt;</span>\n" + green +
             "\u2588\u2588\u2591\u2592\u2593</span>"},
        {"within a line", 1, 4, "ed &", red + "ed</span>" + plain + " &amp;</span>"},
        {"from the blanks at a line's end into the next", 20, row1 + 2 - 20, "\r\n\xDB\xDB",
         "\n" + green + "\u2588\u2588</span>"},
        {"up to the next line's start", 0, row1, "Red & <gold>\r\n",
         red + "Red</span>" + plain + " &amp; </span>" + gold + "&lt;gold&gt;</span>\n"},
        {"blanks only", 14, 10, "", ""},
        {"nothing", 5, 0, "", ""},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(screenSelectionBytes(screen, c.from, c.length), c.bytes);
        EXPECT_EQ(screenSelectionHtml(screen, c.from, c.length),
                  "<pre style=\"font-family: monospace\">" + c.html + "</pre>");
    }
}

} // namespace
} // namespace quellmir
