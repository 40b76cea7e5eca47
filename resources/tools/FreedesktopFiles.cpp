// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: writes the program's system-wide files for freedesktop desktops into a folder.
//
//   quellmir_freedesktopfiles folder
//
// quellmir.desktop is the entry the association routines write for one user, with the program
// started by its bare name from PATH instead of by the running program's path, without the
// associations' mark (so that they never take it for theirs), and listed in the menus among the
// viewers; quellmir-diz.xml is the ".diz" MIME package they install. Both come
// from the same code, so the installed files cannot drift from the per-user ones.
// quellmir.thumbnailer lets file managers that read freedesktop .thumbnailer files show the top
// of a file of those types, drawn by the program's command-line renderer.

#include "settings/DesktopEntry.h"
#include "settings/DizMimeType.h"
#include "settings/FreedesktopAssociations.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool writeFile(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace quellmir;
    if (argc != 2) {
        std::fprintf(stderr, "usage: quellmir_freedesktopfiles folder\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    std::vector<std::string> mimeTypes;
    for (const char* extension : {".nfo", ".diz"})
        mimeTypes.push_back(*FreedesktopAssociations::mimeTypeOf(extension));
    const DesktopEntry entry("quellmir", mimeTypes, DesktopEntry::Kind::Installed);

    const std::string entryText = entry.text();
    std::string thumbnailer = "[Thumbnailer Entry]\n"
                              "TryExec=quellmir\n"
                              "Exec=quellmir --thumbnail %s %i %o\n"
                              "MimeType=";
    for (const std::string& type : mimeTypes)
        thumbnailer += type + ';';
    thumbnailer += '\n';

    const std::filesystem::path entryPath = folder / DesktopEntry::kId;
    const std::filesystem::path packagePath = folder / diz::kPackageFileName;
    if (!writeFile(entryPath, entryText) || !writeFile(packagePath, diz::kPackage) ||
        !writeFile(folder / "quellmir.thumbnailer", thumbnailer)) {
        std::fprintf(stderr, "quellmir_freedesktopfiles: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
