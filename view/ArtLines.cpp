#include "view/ArtLines.h"

#include "view/Links.h"
#include "view/TextBuffer.h"

namespace quellmir {

namespace {

constexpr std::size_t kLeastNonBlank = 3;

bool isBlank(char32_t character)
{
    return character == 0 || character == U' ' || character == U'\t' || character == 0xA0;
}

} // namespace

bool isPictureCharacter(char32_t c)
{
    switch (c) {
    case U'■':
    case U'▬':
    case U'▲':
    case U'►':
    case U'▼':
    case U'◄':
    case U'◘':
    case U'◙':
        return true;
    default:
        return c >= 0x2500 && c <= 0x259F;
    }
}

LineKind lineKind(const TextBuffer& buffer, std::size_t line)
{
    const std::size_t start = buffer.lineStart(line);
    const std::size_t length = buffer.lineLength(line);
    std::size_t nonBlank = 0;
    std::size_t picture = 0;
    for (std::size_t i = start; i < start + length; ++i) {
        // A TAB shows as the blanks it advances over, not as its DOS picture.
        const char32_t shown = buffer.text()[i] == '\t' ? U'\t' : buffer.shownAt(i);
        if (isBlank(shown))
            continue;
        ++nonBlank;
        if (isPictureCharacter(shown))
            ++picture;
    }
    if (nonBlank == 0)
        return LineKind::Blank;
    if (nonBlank < kLeastNonBlank || 3 * picture < 2 * nonBlank)
        return LineKind::Prose;
    // Only a line that is a picture by its characters is searched for an address.
    return findLinks(buffer.line(line)).empty() ? LineKind::Picture : LineKind::Prose;
}

std::vector<PictureRun> findPictures(const TextBuffer& buffer)
{
    std::vector<PictureRun> runs;
    // A picture is under way; blank lines after it join it only once another picture line
    // follows.
    bool open = false;
    for (std::size_t line = 0; line < buffer.lineCount(); ++line) {
        switch (lineKind(buffer, line)) {
        case LineKind::Picture:
            if (!open)
                runs.push_back({line, 0});
            open = true;
            runs.back().lineCount = line - runs.back().firstLine + 1;
            break;
        case LineKind::Prose:
            open = false;
            break;
        case LineKind::Blank:
            break;
        }
    }
    return runs;
}

} // namespace quellmir
