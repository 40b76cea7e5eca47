// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quellmir {

class TextDocument;

// The text of a buffer as assistive technology reads it, free of any toolkit.
//
// Its characters are the buffer's as shown, in UTF-16 as Qt's accessibility counts them: one unit
// per byte of the buffer, two for a character beyond U+FFFF, and one LF for each CR LF line
// break. With pictures read as such, each picture (ArtLines) is one line of its own that reads
// "Picture, N lines" in place of its lines.
//
// An index is an offset in that text; an offset is the buffer's. Both ways go through the
// buffer's line index and a list of the pictures and of the characters beyond U+FFFF, made once
// per text on the first question, so that nothing about one line reads the text around it.
class AccessibleText {
public:
    enum class Boundary { Character, Word, Sentence, Line, Whole };

    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool operator==(const Range&) const = default;
    };

    // A line of the accessible text: a line of the buffer, or a whole picture.
    struct Row {
        std::size_t firstLine = 0;
        std::size_t lineCount = 1;
        bool picture = false;
        // Its characters, the line break after them not counted.
        std::size_t begin = 0;
        std::size_t end = 0;
        bool lineBreak = false;
    };

    explicit AccessibleText(const TextDocument& buffer) : m_buffer(buffer) {}

    bool readsPictures() const { return m_readPictures; }
    void setReadPictures(bool on);
    // The buffer's text changed.
    void invalidate() { m_built = false; }

    std::size_t length() const;
    std::size_t indexOf(std::size_t offset) const;
    // An index inside a picture's words, or within a character beyond U+FFFF, gives the offset
    // where it starts.
    std::size_t offsetOf(std::size_t index) const;

    std::u16string text(std::size_t from, std::size_t to) const;
    Row rowAt(std::size_t index) const;
    // The word (with the blanks after it), sentence or line around an index; an index at the end
    // gives an empty range there.
    Range rangeAt(std::size_t index, Boundary boundary) const;

    // What a picture of so many lines reads as: "Picture, N lines" unless the toolkit side puts
    // in its own words (a translation), which must give the same text for the same count.
    using PictureLabel = std::u16string (*)(std::size_t lines);
    static std::u16string pictureLabel(std::size_t lines);
    void setPictureLabel(PictureLabel label);

private:
    struct Picture {
        std::size_t firstLine;
        std::size_t lineCount;
        std::size_t byteBegin;
        std::size_t byteEnd;
        std::size_t begin; // index of its label
        std::size_t end;   // past its label and the line break after it
    };

    void build() const;
    // The last picture that starts at or before a line; null for none.
    const Picture* pictureBefore(std::size_t line) const;
    // The picture holding a line; null for none.
    const Picture* pictureHolding(std::size_t line) const;
    std::size_t astralBetween(std::size_t from, std::size_t to) const;
    // The index of the first character of a line that no picture holds.
    std::size_t lineIndex(std::size_t line) const;
    std::size_t rowLength(std::size_t line) const;
    Row lineRow(std::size_t line) const;
    Range wordRange(const Row& row, std::size_t index) const;
    Range sentenceRange(const Row& row, std::size_t index) const;

    const TextDocument& m_buffer;
    bool m_readPictures = true;
    PictureLabel m_pictureLabel = &AccessibleText::pictureLabel;
    mutable bool m_built = false;
    mutable std::vector<Picture> m_pictures;
    // Offsets of the characters beyond U+FFFF, in order.
    mutable std::vector<std::uint32_t> m_astral;
};

} // namespace quellmir
