#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quellmir {

// Whole-file reads and all-or-nothing writes of the user's files (POSIX).
class AtomicFile {
public:
    // The file's bytes; nullopt when there is no file. Throws Error "Cannot open file <path>"
    // when it is there but cannot be read whole, so that nobody writes it back with less.
    static std::optional<std::string> read(const std::string& path);
    // Replaces the file with contents in one step: a temporary file beside it is written, flushed
    // to disk and renamed over it, so readers see the old file or the new one and a failure
    // leaves the old one whole. Missing folders are made, private to the user (0700) as XDG Base
    // Directory asks. A symbolic link is written through, and the file keeps its
    // permissions. Throws Error "Unable to write to <path>".
    static void write(const std::string& path, std::string_view contents);
    // Removes the file; there being none is fine. Throws Error "Unable to delete <path>".
    static void remove(const std::string& path);
};

} // namespace quellmir
