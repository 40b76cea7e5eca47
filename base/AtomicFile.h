// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quellmir {

// Whole-file reads and all-or-nothing writes of the user's files: the settings file, the desktop
// entries and MIME lists of the associations, and exported pictures, pages and text.
class AtomicFile {
public:
    enum class Folders {
        MustExist,
        // Missing folders are made, private to the user (0700), as the XDG base directories ask.
        Create,
    };

    // The file's bytes; nullopt when there is no file. Throws Error "Cannot open file <path>"
    // when it is there but cannot be read whole, so that nobody writes it back with less, and
    // when it is no regular file (a FIFO, a device), without waiting on it.
    static std::optional<std::string> read(const std::string& path);
    // Replaces the file with contents in one step: a temporary file beside it (so the rename
    // cannot cross file systems) is written, flushed to disk and renamed over it, so readers see
    // the old file or the new one and a failure leaves the old one whole. A symbolic link is
    // written through, and the file keeps its permissions (and owner, where root writes it). Only
    // a regular file is replaced: a device, FIFO or folder under the name (or at the link's end)
    // is refused. A writable file in a folder that takes no new file is rewritten in place.
    // Throws Error "Unable to write to <path>".
    static void write(const std::string& path, std::string_view contents,
                      Folders folders = Folders::Create);
    // Writes contents into the file under the name itself, for a caller that made the file and
    // reads it back through the descriptor it holds (a thumbnail service): the file is truncated
    // and written where it stands, never replaced by another. A missing file is made (0666 less
    // the umask). Only a regular file the user may write is written: a device, FIFO, folder or a
    // read-only file under the name (or at a link's end) is refused before anything changes.
    // A failure leaves no part behind: a file made here is removed, one that was there is left
    // empty. Throws Error "Unable to write to <path>".
    static void overwrite(const std::string& path, std::string_view contents);
    // Removes the file; there being none is fine. Throws Error "Unable to delete <path>".
    static void remove(const std::string& path);
};

} // namespace quellmir
