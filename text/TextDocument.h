// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/AnsiScreen.h"
#include "text/AnsiText.h"
#include "text/Sauce.h"
#include "text/TextDecoding.h"
#include "text/TextLoader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quellmir {

// A text as it is shown, free of any toolkit: 8-bit bytes (line breaks are CR LF), one per
// character (a decoded text keeps the characters code page 437 lacks beside it, see WideChars),
// its line index, and where it came from: the file's name, the encoding asked for and the one
// found with the reason, the SAUCE record and the file's size.
//
// Offsets count bytes over the whole text, each CR LF counting 2. Columns come in two kinds: a
// character column is a byte offset within a line, a display column counts cells, where a TAB
// advances to the next multiple of kTabWidth.
//
// A load replaces the text and everything about it at once, or on an error changes nothing.
// Observers hear of every change; a copy of a document has none.
class TextDocument {
public:
    static constexpr std::size_t kTabWidth = 8;

    struct Position {
        std::size_t line = 0;
        std::size_t column = 0; // character column
        bool operator==(const Position&) const = default;
    };

    using LineStarts = quellmir::LineStarts;

    class Observer {
    public:
        // Before the text is replaced, while the old one still stands: whatever reads it by
        // reference keeps its own copy now.
        virtual void textAboutToBeReplaced() {}
        // After every change. textReplaced is false when the new text was byte for byte the old
        // one (a reload of an unchanged file), so that what stands on the text may stay.
        virtual void documentChanged(bool textReplaced) = 0;

    protected:
        ~Observer() = default;
    };

    TextDocument();

    // The observer stays registered until it is removed; it must be removed before it goes.
    // Observing changes nothing of the document, so a reader with a const one may observe it.
    void addObserver(Observer* observer) const;
    void removeObserver(Observer* observer) const;

    // Reads the named file (loadText()) and replaces the text with it. The name is kept as the
    // bytes given. Throws the loader's errors; then nothing of the document has changed.
    void load(const std::string& name, EncodingChoice choice = EncodingChoice::Automatic,
              AnsiChoice ansi = AnsiChoice::Automatic);
    // Loads the file shown once more, as it is now, in the encoding and with the ANSI choice asked
    // for last; nothing without a file.
    void reload();
    // Loads the file shown once more in the chosen encoding; nothing without a file.
    void reloadAs(EncodingChoice choice);
    // Loads the file shown once more, drawn as ANSI art or not as chosen; nothing without a file.
    void reloadAsAnsi(AnsiChoice choice);

    // A text from no file (the banner), taken as it is (already normalised) in code page 437.
    // setText() always replaces it; replaceText() leaves a text byte for byte the same in place.
    void setText(std::string text);
    bool replaceText(std::string text);
    // A decoded text from no file: its characters outside code page 437, its encoding and its
    // line index when the loader made it (empty lineStarts are made here).
    void setDecodedText(std::string text, LineStarts lineStarts, WideChars wide, Encoding encoding);
    bool replaceDecodedText(std::string text, LineStarts lineStarts, WideChars wide,
                            Encoding encoding);

    // The file shown, as the bytes of its name; empty for text that came from no file.
    const std::string& fileName() const { return m_fileName; }
    // The encoding asked for (Automatic unless the user chose one), the one the text is in, and
    // why.
    EncodingChoice encodingChoice() const { return m_encodingChoice; }
    Encoding encoding() const { return m_encoding; }
    EncodingReason encodingReason() const { return m_encodingReason; }
    // The file's size in bytes as read, SAUCE record included; 0 without a file.
    std::uint64_t fileSize() const { return m_fileSize; }
    // The SAUCE record at the file's end, when it has a sound one.
    const std::optional<SauceRecord>& sauce() const { return m_sauce; }
    // Whether the file is drawn as ANSI art (Automatic unless the user chose), and how it is when
    // it is.
    AnsiChoice ansiChoice() const { return m_ansiChoice; }
    const std::optional<AnsiForm>& ansi() const { return m_ansi; }
    // ANSI art's screen, when the text is one that sets colours: line l is screen row l at full
    // width, character column c screen column c, with the colours of each cell. Null for every
    // other text, art without colours too (see AnsiText).
    const std::shared_ptr<const AnsiScreen>& screen() const { return m_screen; }

    const std::string& text() const { return m_text; }
    std::size_t size() const { return m_text.size(); }
    const WideChars& wide() const { return m_wide; }
    // The character shown at offset; 0 for a NUL of the file, which shows as an empty cell.
    char32_t shownAt(std::size_t offset) const
    {
        return shownCharacter(m_text, m_wide, m_encoding, offset);
    }

    // Line index. There is always at least one line; a text ending in CR LF has an empty last line.
    std::size_t lineCount() const { return m_lineStarts.size(); }
    std::size_t lineStart(std::size_t line) const;
    // Length of the line without its line break.
    std::size_t lineLength(std::size_t line) const;
    std::string_view line(std::size_t line) const;
    std::size_t lineOf(std::size_t offset) const;
    Position position(std::size_t offset) const;
    // The offset of a character column, clamped to the line's length; line clamped to the text.
    std::size_t offsetOf(std::size_t line, std::size_t column) const;

    // Tab expansion within one line.
    std::size_t displayColumn(std::size_t line, std::size_t column) const;
    // The character column whose cell covers displayColumn; the line's length past its end.
    std::size_t columnAtDisplay(std::size_t line, std::size_t displayColumn) const;
    // Width in cells of the widest line; computed lazily and cached until the text changes.
    std::size_t maxDisplayWidth() const;

    // The word (a run of bytes other than blank, TAB, CR and LF) or the run of blanks at offset,
    // as [first, second).
    std::pair<std::size_t, std::size_t> wordAt(std::size_t offset) const;

private:
    // Everything a load replaces, made whole before anything of the document changes.
    struct Origin {
        std::string fileName;
        EncodingChoice choice = EncodingChoice::Automatic;
        EncodingReason reason = EncodingReason::Cp437Default;
        std::uint64_t fileSize = 0;
        std::optional<SauceRecord> sauce;
        std::shared_ptr<const AnsiScreen> screen;
        AnsiChoice ansiChoice = AnsiChoice::Automatic;
        std::optional<AnsiForm> ansi;
    };
    // Puts the text and its origin in place; replaces the text unless keepSame finds it byte for
    // byte the current one, and returns whether it did. Nothing changes before the line index
    // is made, the one step here that may run out of memory.
    bool replace(std::string text, LineStarts lineStarts, WideChars wide, Encoding encoding,
                 Origin origin, bool keepSame);
    void notify(bool textReplaced) const;

    // Where column sums on a line of kLongLine bytes or more (text) start walking: the display
    // column of every kCheckpointEvery-th byte, so that no sum walks further however long the
    // line. They are made as far along the line as sums have gone, at least to checkpoint `mark`
    // and, unless it is kNoColumn, past display column `display` (or to the line's end), and kept
    // until the text changes.
    // Shorter lines are walked from their start.
    const std::vector<std::size_t>& checkpoints(std::size_t line, std::string_view text,
                                                std::size_t mark, std::size_t display) const;

    static constexpr std::size_t kLongLine = 16384;
    static constexpr std::size_t kCheckpointEvery = 4096;

    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    // A copy of the document starts with no observers, and assigning one keeps them.
    struct Observers {
        std::vector<Observer*> list;
        Observers() = default;
        Observers(const Observers&) {}
        Observers& operator=(const Observers&) { return *this; }
    };

    std::string m_text;
    LineStarts m_lineStarts;
    WideChars m_wide;
    Encoding m_encoding = Encoding::Cp437;
    std::string m_fileName;
    EncodingChoice m_encodingChoice = EncodingChoice::Automatic;
    EncodingReason m_encodingReason = EncodingReason::Cp437Default;
    std::uint64_t m_fileSize = 0;
    std::optional<SauceRecord> m_sauce;
    std::shared_ptr<const AnsiScreen> m_screen;
    AnsiChoice m_ansiChoice = AnsiChoice::Automatic;
    std::optional<AnsiForm> m_ansi;
    mutable std::size_t m_maxDisplayWidth = kNoColumn;
    // Line -> checkpoints() of the long lines asked about: a word per kCheckpointEvery bytes.
    mutable std::unordered_map<std::size_t, std::vector<std::size_t>> m_checkpoints;
    mutable Observers m_observers;
};

} // namespace quellmir
