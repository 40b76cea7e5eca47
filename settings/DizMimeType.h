// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The MIME type of ".diz" files. shared-mime-info knows ".nfo" (text/x-nfo) but has nothing for
// "*.diz", so the program brings its own definition: a shared-mime-info package, installed into
// the user's MIME database when ".diz" is associated, and by an install. This is the one copy of
// it.
namespace quellmir::diz {

inline constexpr std::string_view kMimeType = "text/x-diz";
inline constexpr std::string_view kPackageFileName = "quellmir-diz.xml";

// Globs match without regard to case, so FILE_ID.DIZ, the usual name, is found too.
inline constexpr std::string_view kPackage = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-diz">
    <comment>DIZ description</comment>
    <sub-class-of type="text/plain"/>
    <generic-icon name="text-x-generic"/>
    <glob pattern="*.diz"/>
  </mime-type>
</mime-info>
)";

// The package as an association writes it: the same definition with a comment that marks it, so
// that only a package an association wrote is ever replaced or removed by one. An install's is
// kPackage as it stands.
inline constexpr std::string_view kAssociationMark =
    "<!-- X-Quellmir-Associations: written when .diz was associated, removed with it -->";

inline std::string associationPackage()
{
    std::string package(kPackage);
    package.insert(package.find('\n') + 1, std::string(kAssociationMark) + "\n");
    return package;
}

inline bool isAssociationPackage(std::string_view text)
{
    return text.find(kAssociationMark) != std::string_view::npos;
}

// The name the association's package takes when quellmir-diz.xml is a file of someone else's.
inline constexpr std::string_view kSparePackageFileName = "quellmir-diz-associations.xml";

} // namespace quellmir::diz
