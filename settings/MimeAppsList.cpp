// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/MimeAppsList.h"

#include <algorithm>

namespace quellmir {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

std::vector<MimeAppsList::Line> MimeAppsList::lines() const
{
    const std::string_view contents = m_contents;
    std::vector<Line> result;
    bool inDefaultGroup = false;
    for (std::size_t at = 0; at < contents.size();) {
        Line line;
        line.begin = at;
        const std::size_t lf = contents.find('\n', at);
        line.next = lf == std::string_view::npos ? contents.size() : lf + 1;
        line.end = lf == std::string_view::npos ? contents.size() : lf;
        if (line.end > line.begin && contents[line.end - 1] == '\r')
            --line.end;
        at = line.next;

        const std::string_view text = contents.substr(line.begin, line.end - line.begin);
        const std::string_view content = trimmed(text);
        if (content.empty() || content.front() == '#') {
            line.kind = Kind::Other;
        } else if (content.front() == '[' && content.back() == ']') {
            line.kind = Kind::Group;
            line.name = content.substr(1, content.size() - 2);
            inDefaultGroup = line.name == kDefaultGroup;
        } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
            line.kind = Kind::Entry;
            line.name = trimmed(text.substr(0, equals));
            const std::size_t valueStart = text.find_first_not_of(kBlanks, equals + 1);
            line.valueBegin =
                line.begin + (valueStart == std::string_view::npos ? text.size() : valueStart);
        }
        line.inDefaultGroup = inDefaultGroup;
        result.push_back(line);
    }
    return result;
}

std::string_view MimeAppsList::lineBreak() const
{
    const std::size_t lf = m_contents.find('\n');
    return lf != std::string::npos && lf > 0 && m_contents[lf - 1] == '\r' ? "\r\n" : "\n";
}

std::optional<std::string> MimeAppsList::defaultApplications(std::string_view mimeType) const
{
    std::optional<std::string> value;
    for (const Line& line : lines()) {
        if (line.kind == Kind::Entry && line.inDefaultGroup && line.name == mimeType)
            value = trimmed(
                std::string_view(m_contents).substr(line.valueBegin, line.end - line.valueBegin));
    }
    return value;
}

void MimeAppsList::setDefaultApplications(std::string_view mimeType, std::string_view value)
{
    const std::vector<Line> all = lines();
    // The lines' names look into the contents, so every match is found before anything changes;
    // then the values are replaced from the end, which keeps the earlier offsets valid.
    std::vector<const Line*> matches;
    for (const Line& line : all) {
        if (line.kind == Kind::Entry && line.inDefaultGroup && line.name == mimeType)
            matches.push_back(&line);
    }
    for (auto line = matches.rbegin(); line != matches.rend(); ++line)
        m_contents.replace((*line)->valueBegin, (*line)->end - (*line)->valueBegin, value);
    if (!matches.empty())
        return;

    const std::string entry = std::string(mimeType) + "=" + std::string(value);
    const std::string_view lineBreak = this->lineBreak();
    // The line the new entry follows: the first default group's last entry, else its header.
    // Comments and blank lines after that entry usually introduce the next group.
    const Line* anchor = nullptr;
    for (const Line& line : all) {
        if (line.kind == Kind::Group) {
            if (anchor)
                break;
            if (line.inDefaultGroup)
                anchor = &line;
        } else if (anchor && line.kind == Kind::Entry) {
            anchor = &line;
        }
    }
    // A last line may end in a CR with no LF after it; an LF alone then completes its break, so
    // that the CR stays out of the line's text and nothing joins it.
    const std::string_view lastLineBreak =
        !m_contents.empty() && m_contents.back() == '\r' ? std::string_view("\n") : lineBreak;
    if (anchor) {
        // The anchor may be the last line, without a line break of its own.
        const bool hasBreak = m_contents[anchor->next - 1] == '\n';
        const std::string insertion =
            hasBreak ? entry + std::string(lineBreak) : std::string(lastLineBreak) + entry;
        m_contents.insert(anchor->next, insertion);
        return;
    }
    if (!m_contents.empty() && m_contents.back() != '\n')
        m_contents += lastLineBreak;
    m_contents += "[" + std::string(kDefaultGroup) + "]" + std::string(lineBreak) + entry +
                  std::string(lineBreak);
}

void MimeAppsList::removeDefaultApplications(std::string_view mimeType)
{
    const std::vector<Line> all = lines();
    // What to cut, as [begin, end) ranges in file order: each entry of the type with its line
    // break, and the header of a group that has nothing else left.
    std::vector<std::pair<std::size_t, std::size_t>> cuts;
    std::size_t header = 0;
    bool removedInGroup = false;
    bool keptInGroup = false;
    const auto closeGroup = [&](bool inDefaultGroup) {
        if (inDefaultGroup && removedInGroup && !keptInGroup)
            cuts.emplace_back(all[header].begin, all[header].next);
    };
    bool inDefaultGroup = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Line& line = all[i];
        if (line.kind == Kind::Group) {
            closeGroup(inDefaultGroup);
            inDefaultGroup = line.inDefaultGroup;
            header = i;
            removedInGroup = keptInGroup = false;
        } else if (line.inDefaultGroup && line.kind == Kind::Entry && line.name == mimeType) {
            // A last line without a line break takes the break before it along, so that the
            // line before becomes the last one as it was before the entry was added. A CR that
            // ends the text of the line before stays with it, and an empty line keeps its break:
            // without one it would be no line at all.
            std::size_t from = line.begin;
            if (line.next == line.end && i > 0 && all[i - 1].end > all[i - 1].begin)
                from =
                    m_contents[all[i - 1].end - 1] == '\r' ? all[i - 1].next - 1 : all[i - 1].end;
            cuts.emplace_back(from, line.next);
            removedInGroup = true;
        } else {
            keptInGroup = true;
        }
    }
    closeGroup(inDefaultGroup);

    // The ranges may overlap where a header and its group's last line both go.
    std::sort(cuts.begin(), cuts.end());
    std::string kept;
    std::size_t from = 0;
    for (const auto& [begin, end] : cuts) {
        if (begin > from)
            kept.append(m_contents, from, begin - from);
        from = std::max(from, end);
    }
    kept.append(m_contents, from);
    m_contents = std::move(kept);
}

bool MimeAppsList::namesApplication(std::string_view id) const
{
    bool removedGroup = false;
    for (const Line& line : lines()) {
        if (line.kind == Kind::Group)
            removedGroup = line.name == "Removed Associations";
        if (line.kind != Kind::Entry || removedGroup)
            continue;
        std::string_view value =
            std::string_view(m_contents).substr(line.valueBegin, line.end - line.valueBegin);
        while (!value.empty()) {
            if (firstApplication(value) == id)
                return true;
            const std::size_t semicolon = value.find(';');
            value.remove_prefix(semicolon == std::string_view::npos ? value.size() : semicolon + 1);
        }
    }
    return false;
}

std::string_view MimeAppsList::firstApplication(std::string_view value)
{
    return trimmed(value.substr(0, value.find(';')));
}

} // namespace quellmir
