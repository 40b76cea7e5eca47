#pragma once

#include <string_view>

// The MIME type of ".diz" files. shared-mime-info knows ".nfo" (text/x-nfo) but has nothing for
// "*.diz", so the program brings its own definition: a shared-mime-info package, installed into
// the user's MIME database when ".diz" is associated. This is the one copy of it.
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

} // namespace quellmir::diz
