// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextDocument.h"

#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quellmir {
namespace {

using namespace std::string_literals;
using test::errorOf;
using test::fixture;
using test::TestFolder;
using test::writeBytes;

// What observers of a document heard, in order, with the text as it stood at the time.
struct Recorder : TextDocument::Observer {
    explicit Recorder(const TextDocument& document) : document(document)
    {
        document.addObserver(this);
    }
    ~Recorder() { document.removeObserver(this); }
    void textAboutToBeReplaced() override { heard.push_back("about to go: " + document.text()); }
    void documentChanged(bool textReplaced) override
    {
        heard.push_back((textReplaced ? "replaced: " : "kept: ") + document.text());
    }
    const TextDocument& document;
    std::vector<std::string> heard;
};

// Everything a load sets, to compare a document before and after.
struct Snapshot {
    std::string text;
    std::size_t lines;
    std::string fileName;
    EncodingChoice choice;
    Encoding encoding;
    EncodingReason reason;
    std::uint64_t fileSize;
    std::optional<std::string> sauceTitle;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TextDocument& document)
{
    std::optional<std::string> title;
    if (document.sauce())
        title = document.sauce()->title;
    return {document.text(),           document.lineCount(), document.fileName(),
            document.encodingChoice(), document.encoding(),  document.encodingReason(),
            document.fileSize(),       std::move(title)};
}

TEST(TextDocument, LoadSaysWhichEncodingAndWhy)
{
    struct Case {
        const char* name;
        std::string bytes;
        EncodingChoice choice;
        Encoding encoding;
        EncodingReason reason;
    };
    const Case cases[] = {
        {"UTF-8 mark", "\xef\xbb\xbfplain", EncodingChoice::Automatic, Encoding::Utf8,
         EncodingReason::ByteOrderMark},
        {"UTF-16LE mark",
         "\xff\xfe"
         "a\0"s,
         EncodingChoice::Automatic, Encoding::Utf16Le, EncodingReason::ByteOrderMark},
        {"UTF-8 sequences",
         "gr\xc3\xb6\xc3\x9f"
         "e \xe2\x96\x88",
         EncodingChoice::Automatic, Encoding::Utf8, EncodingReason::Utf8Sequences},
        {"Windows-1252 letters",
         "Gr\xf6\xdf"
         "e, \xc4nderung, f\xfcr, Stra\xdf"
         "e",
         EncodingChoice::Automatic, Encoding::Windows1252, EncodingReason::Windows1252Letters},
        {"Windows-1252 apostrophes", "the world\x92s, it\x92s, don\x92t", EncodingChoice::Automatic,
         Encoding::Windows1252, EncodingReason::Windows1252Punctuation},
        {"one apostrophe", "Now it\x92s out.\r\n", EncodingChoice::Automatic, Encoding::Windows1252,
         EncodingReason::Windows1252Punctuation},
        {"art", "\xdb\xdb\xb2\xb1\xb0 Group \xb0\xb1\xb2\xdb\xdb\r\n\xc9\xcd\xbb",
         EncodingChoice::Automatic, Encoding::Cp437, EncodingReason::Cp437Default},
        {"ASCII", "plain text\r\n", EncodingChoice::Automatic, Encoding::Cp437,
         EncodingReason::Cp437Default},
        {"UTF-8 with too many stray bytes", "gr\xc3\xb6\xdb\xdb", EncodingChoice::Automatic,
         Encoding::Cp437, EncodingReason::Cp437Default},
        {"chosen against its bytes", "gr\xc3\xb6\xc3\x9f", EncodingChoice::Windows1252,
         Encoding::Windows1252, EncodingReason::Chosen},
        {"UTF-8 chosen", "\xef\xbb\xbfplain", EncodingChoice::Utf8, Encoding::Utf8,
         EncodingReason::Chosen},
        {"UTF-16 chosen", "a\0b\0"s, EncodingChoice::Utf16, Encoding::Utf16Le,
         EncodingReason::Chosen},
    };
    TestFolder folder("quellmir-document");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = (folder.path() / "file.nfo").string();
        writeBytes(name, c.bytes);
        TextDocument document;
        document.load(name, c.choice);
        EXPECT_EQ(document.encoding(), c.encoding);
        EXPECT_EQ(document.encodingReason(), c.reason);
        EXPECT_EQ(document.encodingChoice(), c.choice);
    }
}

TEST(TextDocument, LoadReplacesEverythingOrNothing)
{
    TestFolder folder("quellmir-document");
    const std::string copy = (folder.path() / "copy.nfo").string();
    std::filesystem::copy_file(fixture("sauce.nfo"), copy);

    TextDocument document;
    Recorder recorder(document);
    document.load(copy);
    EXPECT_EQ(document.fileName(), copy);
    EXPECT_EQ(document.fileSize(), std::filesystem::file_size(copy));
    ASSERT_TRUE(document.sauce());
    EXPECT_EQ(document.sauce()->title, "Quellmir fixture");
    EXPECT_EQ(document.encodingChoice(), EncodingChoice::Automatic);
    EXPECT_EQ(document.screen(), nullptr);
    document.reloadAs(EncodingChoice::Windows1252);
    EXPECT_EQ(document.encodingChoice(), EncodingChoice::Windows1252);
    EXPECT_EQ(document.encodingReason(), EncodingReason::Chosen);
    const Snapshot loaded = snapshot(document);
    recorder.heard.clear();

    // Each failure throws the loader's own message and leaves the document as it stood.
    const std::string missing = (folder.path() / "missing.nfo").string();
    EXPECT_EQ(errorOf([&] { document.load(missing); }), "Cannot open file " + missing);
    EXPECT_EQ(snapshot(document), loaded);
    std::filesystem::remove(copy);
    EXPECT_EQ(errorOf([&] { document.reload(); }), "Cannot open file " + copy);
    EXPECT_EQ(errorOf([&] { document.reloadAs(EncodingChoice::Automatic); }),
              "Cannot open file " + copy);
    EXPECT_EQ(snapshot(document), loaded);
    EXPECT_TRUE(recorder.heard.empty());

    // Text from no file forgets the file, and with no file a reload has nothing to read.
    document.setText("banner");
    EXPECT_EQ(snapshot(document),
              (Snapshot{"banner", 1, "", EncodingChoice::Automatic, Encoding::Cp437,
                        EncodingReason::Cp437Default, 0, std::nullopt}));
    EXPECT_NO_THROW(document.reload());
    EXPECT_EQ(document.text(), "banner");
}

TEST(TextDocument, ObserversHearTheTextGoAndComeOrStay)
{
    TestFolder folder("quellmir-document");
    const std::string name = (folder.path() / "changing.nfo").string();
    writeBytes(name, "first");
    TextDocument document;
    document.setText("banner");
    Recorder recorder(document);

    document.load(name);
    // Reloaded unchanged, or as the same text from no file: the text stays, its origin is new.
    document.reload();
    writeBytes(name, "second");
    document.reload();
    EXPECT_FALSE(document.replaceText("second"));
    EXPECT_EQ(document.fileName(), "");
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"about to go: banner", "replaced: first", "kept: first",
                                        "about to go: first", "replaced: second", "kept: second"}));

    // A copy is a document of its own: its changes reach no observer of the original.
    TextDocument copy = document;
    recorder.heard.clear();
    copy.setText("copy");
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_EQ(document.text(), "second");
}

#ifndef _WIN32
// A name is the bytes it was given, never decoded: a Latin-1 name on a UTF-8 system stays as it
// is, and a reload finds the same file.
TEST(TextDocument, KeepsTheNameAsItsBytes)
{
    TestFolder folder("quellmir-document");
    const std::string name = (folder.path() / "caf\xe9.nfo").string();
    writeBytes(name, "latin");
    TextDocument document;
    document.load(name);
    EXPECT_EQ(document.fileName(), name);
    writeBytes(name, "again");
    document.reload();
    EXPECT_EQ(document.text(), "again");
}
#endif

} // namespace
} // namespace quellmir
