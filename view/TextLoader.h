#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// The most text the view holds, in bytes after line-break normalisation. Line starts are kept in
// 32 bits, and 2 GiB leaves room for a 1 GiB file whose lines all end in a lone LF.
inline constexpr std::size_t kTextCapacity = std::size_t{1} << 31;

// What the view holds for a file's bytes: the bytes up to the first NUL, each line break made
// CR LF (CR LF stays; a lone CR and a lone LF each become CR LF, so LF CR and CR CR LF give two
// line breaks). Throws Error("Text exceeds memo capacity") when the result is larger than the
// capacity.
std::string prepareText(std::string_view bytes, std::size_t capacity = kTextCapacity);

// Reads the named file and prepares its text, in pieces, so that the file is never held twice.
// Reading stops at the first NUL, or once more bytes than the capacity have arrived, so that a
// huge or endless file costs no more than the capacity. With lineStarts, the text's line index
// (the offset of every line's first byte, as TextBuffer keeps it) is made in the same pass, so
// that loading a file reads its bytes once. Throws Error("Cannot open file " + name), with the
// name exactly as passed, when the file cannot be opened or read.
std::string loadTextFile(const std::string& name, std::size_t capacity = kTextCapacity,
                         std::vector<std::uint32_t>* lineStarts = nullptr);

// Whether loading may use the processor's wider vector instructions (AVX2) where it has them; it
// may unless told otherwise. Returns whether they are used from now on. Both ways give the same
// text, which is what the tests check.
bool allowWideScanning(bool allowed);

} // namespace quellmir
