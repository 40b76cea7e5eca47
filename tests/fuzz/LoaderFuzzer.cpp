// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads the input as a file, then runs the view's selection, caret and line operations at fuzzed
// offsets, each checked against a plain model of the text: byte-at-a-time line-break
// normalisation, a line table built by splitting at LF, and an anchor and a caret.
//
// Layout of an input: the operations are taken from its end, the file is what is left at its
// front, so a sample file as seed is loaded nearly whole.

#include "../core/ReferenceText.h"
#include "FuzzCheck.h"
#include "base/Error.h"
#include "text/AnsiRecognition.h"
#include "text/TextDocument.h"
#include "text/TextLoader.h"
#include "view/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using quellmir::TextBuffer;
using Move = TextBuffer::Move;

constexpr std::size_t npos = std::string::npos;
// The file's bytes as they are, escape sequences and all.
constexpr auto kBytes = quellmir::AnsiChoice::Off;

using quellmir::test::referenceText;

// A file in memory: each input goes through the real open-and-read path without touching a disk.
class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("quellmir-loader-fuzz", MFD_CLOEXEC))
    {
        FUZZ_CHECK(m_fd >= 0);
        m_name = "/proc/self/fd/" + std::to_string(m_fd);
    }

    const std::string& write(std::string_view bytes)
    {
        FUZZ_CHECK(::ftruncate(m_fd, 0) == 0);
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t written =
                ::pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            FUZZ_CHECK(written > 0);
            done += static_cast<std::size_t>(written);
        }
        return m_name;
    }

private:
    int m_fd;
    std::string m_name;
};

bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

bool isSeparator(char c)
{
    return isSpaceOrTab(c) || c == '\r' || c == '\n';
}

// The text with its lines, anchor, caret and the column Up and Down aim at, kept the plain way.
struct Model {
    static constexpr std::size_t kNoColumn = npos;

    std::string text;
    std::vector<std::size_t> starts;
    std::size_t anchor = 0;
    std::size_t caret = 0;
    std::size_t desired = kNoColumn;

    explicit Model(std::string t) : text(std::move(t))
    {
        starts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n')
                starts.push_back(i + 1);
        }
    }

    std::size_t size() const { return text.size(); }
    std::size_t lines() const { return starts.size(); }
    std::size_t start(std::size_t line) const { return starts[line]; }
    // Without the line break: the CR before a LF does not count.
    std::size_t length(std::size_t line) const
    {
        if (line + 1 == starts.size())
            return text.size() - starts[line];
        std::size_t end = starts[line + 1] - 1;
        if (end > starts[line] && text[end - 1] == '\r')
            --end;
        return end - starts[line];
    }
    std::size_t lineOf(std::size_t offset) const
    {
        std::size_t line = 0;
        while (line + 1 < starts.size() && starts[line + 1] <= offset)
            ++line;
        return line;
    }
    std::size_t display(std::size_t line, std::size_t column) const
    {
        column = std::min(column, length(line));
        std::size_t cells = 0;
        for (std::size_t i = 0; i < column; ++i)
            cells = text[starts[line] + i] == '\t' ? cells - cells % 8 + 8 : cells + 1;
        return cells;
    }
    // The first character whose cells reach past target, or the line's length.
    std::size_t columnAt(std::size_t line, std::size_t target) const
    {
        std::size_t cells = 0;
        for (std::size_t column = 0; column < length(line); ++column) {
            cells = text[starts[line] + column] == '\t' ? cells - cells % 8 + 8 : cells + 1;
            if (cells > target)
                return column;
        }
        return length(line);
    }
    std::size_t offsetOf(std::size_t line, std::size_t column) const
    {
        line = std::min(line, lines() - 1);
        return starts[line] + std::min(column, length(line));
    }
    std::size_t selStart() const { return std::min(anchor, caret); }
    std::size_t selLength() const { return std::max(anchor, caret) - selStart(); }
};

void checkSelection(const TextBuffer& buffer, const Model& model)
{
    FUZZ_CHECK(buffer.anchor() == model.anchor);
    FUZZ_CHECK(buffer.caret() == model.caret);
    FUZZ_CHECK(buffer.selStart() == model.selStart());
    FUZZ_CHECK(buffer.selLength() == model.selLength());
    FUZZ_CHECK(buffer.topLine() <= buffer.maxTopLine());
}

void checkCaretShown(const TextBuffer& buffer, const Model& model)
{
    const std::size_t line = model.lineOf(model.caret);
    FUZZ_CHECK(line >= buffer.topLine() && line < buffer.topLine() + buffer.visibleLines());
    const std::size_t cells = model.display(line, model.caret - model.start(line));
    FUZZ_CHECK(cells >= buffer.leftColumn() &&
               cells < buffer.leftColumn() + buffer.visibleColumns());
}

std::size_t moveTarget(Model& model, Move move, bool extend, const TextBuffer& buffer,
                       bool& keepsColumn)
{
    const std::string& text = model.text;
    const std::size_t caret = model.caret;
    const std::size_t line = model.lineOf(caret);
    keepsColumn = false;
    auto vertical = [&](std::size_t to) {
        if (model.desired == Model::kNoColumn)
            model.desired = model.display(line, caret - model.start(line));
        keepsColumn = true;
        return model.offsetOf(to, model.columnAt(to, model.desired));
    };
    // CR LF is one step for the caret: no boundary falls between its two bytes.
    auto insidePair = [&](std::size_t at) {
        return at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n';
    };
    const std::size_t page = buffer.visibleLines() > 1 ? buffer.visibleLines() - 1 : 1;

    switch (move) {
    case Move::Left:
        if (!extend && model.selLength() > 0)
            return model.selStart();
        if (caret == 0)
            return 0;
        {
            std::size_t to = caret - 1;
            while (insidePair(to))
                --to;
            return to;
        }
    case Move::Right:
        if (!extend && model.selLength() > 0)
            return model.selStart() + model.selLength();
        if (caret == text.size())
            return caret;
        {
            std::size_t to = caret + 1;
            while (insidePair(to))
                ++to;
            return to;
        }
    case Move::WordLeft: {
        std::size_t to = caret;
        while (to > 0 && isSeparator(text[to - 1]))
            --to;
        while (to > 0 && !isSeparator(text[to - 1]))
            --to;
        return to;
    }
    case Move::WordRight: {
        std::size_t to = caret;
        while (to < text.size() && !isSeparator(text[to]))
            ++to;
        while (to < text.size() && isSeparator(text[to]))
            ++to;
        return to;
    }
    case Move::Up:
        return line > 0 ? vertical(line - 1) : 0;
    case Move::Down:
        return line + 1 < model.lines() ? vertical(line + 1) : text.size();
    case Move::LineStart:
        return model.start(line);
    case Move::LineEnd:
        return model.start(line) + model.length(line);
    case Move::PageUp:
        return vertical(line > page ? line - page : 0);
    case Move::PageDown:
        return vertical(std::min(line + page, model.lines() - 1));
    case Move::DocumentStart:
        return 0;
    case Move::DocumentEnd:
        return text.size();
    }
    return caret;
}

// The word or run of blanks wordAt gives lies within one line, holds bytes of one kind, cannot
// grow on either side, and covers the offset (or, at a line's end, the byte before it).
void checkWord(const TextBuffer& buffer, const Model& model, std::size_t offset)
{
    const auto [first, last] = buffer.document().wordAt(offset);
    const std::size_t at = std::min(offset, model.size());
    const std::size_t line = model.lineOf(at);
    const std::size_t begin = model.start(line);
    const std::size_t end = begin + model.length(line);
    FUZZ_CHECK(begin <= first && first <= last && last <= end);
    if (begin == end) {
        FUZZ_CHECK(first == begin && last == begin);
        return;
    }
    const std::size_t inside = std::min(at, end - 1);
    FUZZ_CHECK(first <= inside && inside < last);
    const bool blank = isSpaceOrTab(model.text[first]);
    for (std::size_t i = first; i < last; ++i)
        FUZZ_CHECK(isSpaceOrTab(model.text[i]) == blank);
    FUZZ_CHECK(first == begin || isSpaceOrTab(model.text[first - 1]) != blank);
    FUZZ_CHECK(last == end || isSpaceOrTab(model.text[last]) != blank);
}

void checkLines(const TextBuffer& buffer, const Model& model)
{
    FUZZ_CHECK(buffer.document().lineCount() == model.lines());
    FUZZ_CHECK(buffer.document().size() == model.size());
    std::size_t widest = 0;
    for (std::size_t line = 0; line < model.lines(); ++line) {
        FUZZ_CHECK(buffer.document().lineStart(line) == model.start(line));
        FUZZ_CHECK(buffer.document().lineLength(line) == model.length(line));
        widest = std::max(widest, model.display(line, model.length(line)));
    }
    FUZZ_CHECK(buffer.document().maxDisplayWidth() == widest);
}

std::size_t offsetFrom(std::uint32_t raw, std::size_t size)
{
    // Now and then far past the end, where everything has to clamp.
    if (raw >= 0xFFFFFF00u)
        return npos - (raw & 0xFF);
    return raw % (size + 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static MemoryFile file;
    FuzzedDataProvider data(bytes, size);

    struct Operation {
        std::uint8_t kind;
        std::uint32_t first;
        std::uint32_t second;
    };
    const bool smallCapacity = data.ConsumeIntegral<std::uint8_t>() < 32;
    const std::size_t capacity = data.ConsumeIntegralInRange<std::size_t>(0, 4096);
    std::vector<Operation> operations(data.ConsumeIntegralInRange<std::size_t>(0, 48));
    for (Operation& operation : operations) {
        operation.kind = data.ConsumeIntegral<std::uint8_t>();
        operation.first = data.ConsumeIntegral<std::uint32_t>();
        operation.second = data.ConsumeIntegral<std::uint32_t>();
    }
    const std::string fileBytes = data.ConsumeRemainingBytesAsString();

    const std::string expected = referenceText(std::string_view(fileBytes).substr(
        0, fileBytes.size() - quellmir::sauceRecordLength(fileBytes)));
    const std::string& name = file.write(fileBytes);
    std::string loaded;
    quellmir::LineStarts lineStarts;
    if (smallCapacity) {
        try {
            quellmir::LoadedText file =
                quellmir::loadText(name, quellmir::EncodingChoice::Cp437, capacity, kBytes);
            loaded = std::move(file.text);
            lineStarts = std::move(file.lineStarts);
            FUZZ_CHECK(expected.size() <= capacity);
        } catch (const quellmir::Error& error) {
            // Refused from the file's size, or from the text's.
            FUZZ_CHECK(fileBytes.size() > capacity || expected.size() > capacity);
            FUZZ_CHECK(std::string_view(error.what()) == "Text exceeds memo capacity");
            return 0;
        }
    } else {
        quellmir::LoadedText file = quellmir::loadText(name, quellmir::EncodingChoice::Cp437,
                                                       quellmir::kTextCapacity, kBytes);
        loaded = std::move(file.text);
        lineStarts = std::move(file.lineStarts);
    }
    FUZZ_CHECK(loaded == expected);
    FUZZ_CHECK(quellmir::prepareText(fileBytes) == expected);

    // With ANSI Automatic, bytes that are not art load as they are; art loads as its screen, one
    // row a line, no byte of a sequence in it.
    if (!smallCapacity) {
        const quellmir::LoadedText automatic = quellmir::loadText(name);
        // Recognised from the bytes before the SAUCE record, as the loader reads them.
        const bool art =
            quellmir::isAnsiArt(std::string_view(fileBytes).substr(
                                    0, fileBytes.size() - quellmir::sauceRecordLength(fileBytes)),
                                quellmir::readSauce(fileBytes));
        const bool marked = fileBytes.starts_with("\xEF\xBB\xBF") ||
                            fileBytes.starts_with("\xFF\xFE") || fileBytes.starts_with("\xFE\xFF");
        FUZZ_CHECK(automatic.ansi.has_value() == (art && !marked));
        if (!automatic.ansi) {
            const quellmir::LoadedText off = quellmir::loadText(
                name, quellmir::EncodingChoice::Automatic, quellmir::kTextCapacity, kBytes);
            FUZZ_CHECK(automatic.text == off.text && automatic.lineStarts == off.lineStarts &&
                       automatic.wide == off.wide && automatic.encoding == off.encoding);
        } else {
            FUZZ_CHECK(automatic.text.find('\x1B') == npos);
            FUZZ_CHECK(automatic.lineStarts.front() == 0);
            for (std::size_t line = 1; line < automatic.lineStarts.size(); ++line) {
                const std::size_t start = automatic.lineStarts[line];
                FUZZ_CHECK(start >= 2 && automatic.text.compare(start - 2, 2, "\r\n") == 0);
                if (automatic.cells)
                    FUZZ_CHECK(start == line * (automatic.cells->width() + 2));
            }
        }
    }
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        FUZZ_CHECK(loaded[i] != '\r' || (i + 1 < loaded.size() && loaded[i + 1] == '\n'));
        FUZZ_CHECK(loaded[i] != '\n' || (i > 0 && loaded[i - 1] == '\r'));
    }

    // Every encoding decodes any bytes: each character kept beside the text stands on a NUL of
    // its own and each run of stray bytes on bytes that are no NUL, in order and apart, the line
    // index made while decoding is the text's, and the text copies back without a fault. Bytes
    // read as UTF-8, found so or chosen, copy back as the very bytes of the file, stray bytes
    // and all.
    for (const auto choice :
         {quellmir::EncodingChoice::Automatic, quellmir::EncodingChoice::Utf8,
          quellmir::EncodingChoice::Utf16, quellmir::EncodingChoice::Windows1252}) {
        const quellmir::LoadedText decoded =
            quellmir::loadText(name, choice, quellmir::kTextCapacity, kBytes);
        std::size_t end = 0;
        for (const quellmir::WideChar& wide : decoded.wide) {
            FUZZ_CHECK(wide.offset >= end && wide.offset < decoded.text.size());
            if ((wide.character & quellmir::kRawBytes) == 0) {
                FUZZ_CHECK(decoded.text[wide.offset] == '\0');
                end = wide.offset + 1;
                continue;
            }
            const std::size_t length = wide.character & ~quellmir::kRawBytes;
            FUZZ_CHECK(length > 0 && length <= decoded.text.size() - wide.offset);
            FUZZ_CHECK(decoded.text.find('\0', wide.offset) >= wide.offset + length);
            end = wide.offset + length;
        }
        if (!decoded.lineStarts.empty()) {
            const Model lines(decoded.text);
            FUZZ_CHECK(std::equal(decoded.lineStarts.begin(), decoded.lineStarts.end(),
                                  lines.starts.begin(), lines.starts.end()));
        }
        const std::string copied = quellmir::encodeShown(decoded.text, decoded.wide,
                                                         decoded.encoding, 0, decoded.text.size());
        if (decoded.encoding == quellmir::Encoding::Utf8 &&
            choice != quellmir::EncodingChoice::Utf16) {
            const bool marked = fileBytes.starts_with("\xEF\xBB\xBF");
            FUZZ_CHECK(copied == std::string_view(expected).substr(marked ? 3 : 0));
        }
    }

    quellmir::TextDocument document;
    TextBuffer buffer(document);
    // The line index made while loading, as the view takes it: checkLines holds it to the model.
    FUZZ_CHECK(document.replaceDecodedText(loaded, lineStarts, {}, quellmir::Encoding::Cp437) ==
               !loaded.empty());
    Model model(loaded);
    checkLines(buffer, model);
    checkSelection(buffer, model);

    for (const Operation& operation : operations) {
        const std::size_t a = offsetFrom(operation.first, model.size());
        const std::size_t b = offsetFrom(operation.second, model.size());
        const std::size_t top = buffer.topLine();
        const std::size_t left = buffer.leftColumn();
        bool scrolls = false;
        switch (operation.kind % 10) {
        case 0:
            buffer.setSelStart(a);
            model.anchor = model.caret = std::min(a, model.size());
            model.desired = Model::kNoColumn;
            break;
        case 1:
            buffer.setSelLength(a);
            model.anchor = model.selStart();
            model.caret = model.anchor + std::min(a, model.size() - model.anchor);
            model.desired = Model::kNoColumn;
            scrolls = true;
            break;
        case 2:
            buffer.selectAll();
            model.anchor = 0;
            model.caret = model.size();
            model.desired = Model::kNoColumn;
            break;
        case 3:
            buffer.select(a, b);
            model.anchor = std::min(a, model.size());
            model.caret = std::min(b, model.size());
            model.desired = Model::kNoColumn;
            break;
        case 4:
        case 5: {
            const auto move = static_cast<Move>(a % (static_cast<int>(Move::DocumentEnd) + 1));
            const bool extend = b % 2 == 1;
            buffer.moveCaret(move, extend);
            bool keepsColumn = false;
            const std::size_t target = moveTarget(model, move, extend, buffer, keepsColumn);
            model.caret = target;
            if (!extend)
                model.anchor = target;
            if (!keepsColumn)
                model.desired = Model::kNoColumn;
            scrolls = true;
            break;
        }
        case 6:
            checkWord(buffer, model, a);
            break;
        case 7: {
            const std::size_t offset = std::min(a, model.size());
            const std::size_t line = model.lineOf(offset);
            FUZZ_CHECK(buffer.document().lineOf(offset) == line);
            const quellmir::TextDocument::Position at = buffer.document().position(a);
            FUZZ_CHECK(at.line == line && at.column == offset - model.start(line));
            FUZZ_CHECK(buffer.document().offsetOf(a, b) == model.offsetOf(a, b));
            const std::size_t clamped = std::min(a, model.lines() - 1);
            FUZZ_CHECK(
                buffer.document().line(a) ==
                std::string_view(model.text).substr(model.start(clamped), model.length(clamped)));
            FUZZ_CHECK(buffer.document().displayColumn(line, b) == model.display(line, b));
            FUZZ_CHECK(buffer.document().columnAtDisplay(line, b) == model.columnAt(line, b));
            break;
        }
        case 8:
            // The view's size in lines and columns, and scrolling by the scroll bar and the
            // mouse wheel; none of them touches the selection.
            if (b % 2 == 0) {
                buffer.setViewport(a % 64, b % 200);
                FUZZ_CHECK(buffer.visibleLines() == std::max<std::size_t>(a % 64, 1));
                FUZZ_CHECK(buffer.visibleColumns() == std::max<std::size_t>(b % 200, 1));
            } else {
                buffer.setTopLine(a);
                buffer.setLeftColumn(b % 1024);
                FUZZ_CHECK(buffer.topLine() == std::min(a, buffer.maxTopLine()));
                FUZZ_CHECK(buffer.leftColumn() == b % 1024);
            }
            break;
        case 9:
            // Loading the same file again changes nothing, not even the scroll position.
            FUZZ_CHECK(
                !document.replaceText(quellmir::loadText(name, quellmir::EncodingChoice::Cp437,
                                                         quellmir::kTextCapacity, kBytes)
                                          .text));
            FUZZ_CHECK(buffer.topLine() == top && buffer.leftColumn() == left);
            break;
        }
        checkSelection(buffer, model);
        if (scrolls)
            checkCaretShown(buffer, model);
        else if (operation.kind % 10 != 8)
            FUZZ_CHECK(buffer.topLine() == top && buffer.leftColumn() == left);
    }
    return 0;
}
