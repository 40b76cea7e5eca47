// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The associations' edits of mimeapps.list: a fuzzed file, then a few settings and removals of a
// type's default applications, checked against a plain reading of the file:
// - the edited type then reads as what was set, or as nothing after a removal;
// - every other entry of every group reads as before, and every other line is still there in
//   its place: an edit only changes, adds or takes away the type's own lines (and the header of
//   a default group that a removal leaves empty);
// - through the freedesktop back end on a real file, associating ".nfo" and removing it again
//   gives the type back its earlier default and keeps every other entry.
//
// Layout of an input: the choices are taken from its end, the file is what is left at its front.

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "settings/FreedesktopAssociations.h"
#include "settings/MimeAppsList.h"
#include "settings/XdgFolders.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using quellmir::MimeAppsList;
namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDefaultGroup = "Default Applications";
constexpr std::size_t npos = std::string_view::npos;

std::string_view trim(std::string_view text)
{
    return trimBlanks(text, kBlanks);
}

// One line of the file as a key file reads it.
struct Line {
    std::string text; // without its line break
    enum class Kind { Other, Group, Entry } kind = Kind::Other;
    std::string group; // the group the line is in (its own name for a header)
    std::string key;
    std::string value;
};

std::vector<Line> parse(std::string_view contents)
{
    std::vector<Line> lines;
    std::string group;
    while (!contents.empty()) {
        const std::size_t lf = contents.find('\n');
        std::string_view text = contents.substr(0, lf);
        contents.remove_prefix(lf == npos ? contents.size() : lf + 1);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        Line line{std::string(text)};
        const std::string_view content = trim(text);
        if (content.empty() || content.front() == '#') {
        } else if (content.front() == '[' && content.back() == ']') {
            line.kind = Line::Kind::Group;
            group = content.substr(1, content.size() - 2);
        } else if (const std::size_t equals = text.find('='); equals != npos) {
            line.kind = Line::Kind::Entry;
            line.key = trim(text.substr(0, equals));
            line.value = trim(text.substr(equals + 1));
        }
        line.group = group;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool isTypesDefault(const Line& line, std::string_view type)
{
    return line.kind == Line::Kind::Entry && line.group == kDefaultGroup && line.key == type;
}

// The type's default as GLib reads it: the last entry of the type in any default group.
std::optional<std::string> defaultOf(const std::vector<Line>& lines, std::string_view type)
{
    std::optional<std::string> value;
    for (const Line& line : lines) {
        if (isTypesDefault(line, type))
            value = line.value;
    }
    return value;
}

std::vector<std::string> textsWithout(const std::vector<Line>& lines, std::string_view type)
{
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if (!isTypesDefault(line, type))
            texts.push_back(line.text);
    }
    return texts;
}

// The lines a removal leaves: the type's own go, and so does the header of a default group that
// held nothing else.
std::vector<std::string> textsAfterRemoval(const std::vector<Line>& lines, std::string_view type)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (isTypesDefault(line, type))
            continue;
        if (line.kind == Line::Kind::Group && line.group == kDefaultGroup) {
            bool removed = false;
            bool kept = false;
            for (std::size_t j = i + 1; j < lines.size() && lines[j].kind != Line::Kind::Group; ++j)
                (isTypesDefault(lines[j], type) ? removed : kept) = true;
            if (removed && !kept)
                continue;
        }
        texts.push_back(line.text);
    }
    return texts;
}

// A type as the back end names one: no blanks around it, and none of the bytes that would make
// its line a comment, a header or a different key.
std::string chooseType(FuzzedDataProvider& data, const std::vector<Line>& lines)
{
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return "text/x-nfo";
    case 1:
        return "text/x-diz";
    case 2: {
        std::vector<std::string> keys;
        for (const Line& line : lines) {
            if (line.kind == Line::Kind::Entry && !line.key.empty() && line.key.front() != '[')
                keys.push_back(line.key);
        }
        if (!keys.empty())
            return keys[data.ConsumeIntegral<std::uint16_t>() % keys.size()];
        return "text/plain";
    }
    default: {
        std::string type = data.ConsumeRandomLengthString(16);
        std::erase_if(type, [](char c) {
            return c == '=' || c == '\n' || c == '\r' || c == '[' || c == '#' || c == ' ' ||
                   c == '\t';
        });
        return type.empty() ? "x/y" : type;
    }
    }
}

// Each entry of every group but the type's defaults, in file order.
std::vector<std::pair<std::string, std::string>> otherEntries(const std::vector<Line>& lines,
                                                              std::string_view type)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Entry && !isTypesDefault(line, type))
            entries.emplace_back(line.group + "\n" + line.key, line.value);
    }
    return entries;
}

// Folders for the back end's files, in memory where there is one, removed when the run ends.
class BackEndFolders : public ScratchFolder {
public:
    BackEndFolders() : ScratchFolder("quellmir-mimeapps-fuzz")
    {
        std::filesystem::create_directories(path() / "config");
        std::filesystem::create_directories(path() / "data");
    }
};

void roundTrip(const std::string& contents)
{
    static const BackEndFolders folder;
    const fs::path list = folder.path() / "config" / "mimeapps.list";
    fs::remove_all(folder.path() / "data");
    std::ofstream(list, std::ios::binary | std::ios::trunc)
        .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    quellmir::FreedesktopAssociations associations(
        {(folder.path() / "config").string(), (folder.path() / "data").string()},
        "/usr/bin/quellmir");

    const std::vector<Line> before = parse(contents);
    const std::optional<std::string> earlier = defaultOf(before, "text/x-nfo");
    associations.makeAssociation(".nfo");
    FUZZ_CHECK(associations.isAssociated(".nfo"));
    const std::vector<Line> associated = parse(fileBytes(list));
    FUZZ_CHECK(otherEntries(associated, "text/x-nfo") == otherEntries(before, "text/x-nfo"));

    associations.removeAssociation(".nfo");
    FUZZ_CHECK(!associations.isAssociated(".nfo"));
    const std::vector<Line> after = parse(fs::exists(list) ? fileBytes(list) : std::string());
    FUZZ_CHECK(otherEntries(after, "text/x-nfo") == otherEntries(before, "text/x-nfo"));
    // The earlier default comes back, unless it was the program's own or named nothing. The
    // desktop entry keeps it exactly meanwhile; written back as a line of mimeapps.list, a value
    // ending in CR loses that CR to the line break, as in any key file.
    const bool wasOurs = earlier && MimeAppsList::firstApplication(*earlier) == "quellmir.desktop";
    if (earlier && !earlier->empty() && !wasOurs) {
        const std::optional<std::string> back = defaultOf(after, "text/x-nfo");
        FUZZ_CHECK(back == earlier || (earlier->ends_with('\r') && back &&
                                       *back == earlier->substr(0, earlier->size() - 1)));
    } else
        FUZZ_CHECK(!defaultOf(after, "text/x-nfo"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool throughBackEnd = data.ConsumeIntegral<std::uint8_t>() < 16;
    std::vector<std::uint8_t> choices(64);
    for (std::uint8_t& choice : choices)
        choice = data.ConsumeIntegral<std::uint8_t>();
    const std::string contents = data.ConsumeRemainingBytesAsString();

    FuzzedDataProvider choose(choices.data(), choices.size());
    MimeAppsList list(contents);
    const int edits = choose.ConsumeIntegralInRange<int>(1, 4);
    for (int edit = 0; edit < edits; ++edit) {
        const std::vector<Line> before = parse(list.contents());
        const std::string type = chooseType(choose, before);
        FUZZ_CHECK(list.defaultApplications(type) == defaultOf(before, type));
        if (choose.ConsumeBool()) {
            std::string value = choose.ConsumeBool() ? std::string("quellmir.desktop;")
                                                     : choose.ConsumeRandomLengthString(24);
            std::erase_if(value, [](char c) { return c == '\n' || c == '\r'; });
            list.setDefaultApplications(type, value);
            const std::vector<Line> after = parse(list.contents());
            FUZZ_CHECK(list.defaultApplications(type) == std::string(trim(value)));
            FUZZ_CHECK(defaultOf(after, type) == std::string(trim(value)));
            std::vector<std::string> kept = textsWithout(after, type);
            // A file without a default group gets one at its end.
            if (!kept.empty() && kept.back() == "[Default Applications]" &&
                kept.size() == textsWithout(before, type).size() + 1)
                kept.pop_back();
            FUZZ_CHECK(kept == textsWithout(before, type));
            FUZZ_CHECK(otherEntries(after, type) == otherEntries(before, type));
        } else {
            list.removeDefaultApplications(type);
            const std::vector<Line> after = parse(list.contents());
            FUZZ_CHECK(!list.defaultApplications(type));
            FUZZ_CHECK(textsWithout(after, type) == textsAfterRemoval(before, type));
            FUZZ_CHECK(otherEntries(after, type) == otherEntries(before, type));
        }
    }

    if (throughBackEnd)
        roundTrip(contents);
    return 0;
}
