# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing and packaging the program: `cmake --install` puts the executable in bin and, on Linux
# and the BSDs, what the desktop needs to list it in its menus and "Open with" lists: the desktop
# entry, the AppStream metainfo, the ".diz" MIME type and the hicolor icons; and the manual page,
# the copyright and the changelog. CPack makes a .deb of the same files. On Windows the executable
# carries its icons and version information, and Qt's libraries are installed beside it.

# On Windows the program's folder is the prefix itself: quellmir.exe at its top, as in the zip.
if(WIN32)
  set(CMAKE_INSTALL_BINDIR .)
endif()
include(GNUInstallDirs)

if(WIN32)
  # quellmir.rc finds the .ico files and its version header through the include path. The program
  # is a window program: Windows opens no console for it.
  set(script ${PROJECT_SOURCE_DIR}/resources/quellmir.rc)
  set(made ${QUELLMIR_ICONS_DIR}/windows)
  target_sources(quellmir PRIVATE ${script})
  target_include_directories(quellmir PRIVATE ${made})
  add_dependencies(quellmir quellmir_icons)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS
    "${made}/mainicon.ico;${made}/nfo.ico;${made}/odiz.ico;${made}/quellmir-version.h;${made}/quellmir.manifest")
  set_target_properties(quellmir PROPERTIES WIN32_EXECUTABLE ON)
endif()

# Every rule names the component quellmir, which is what CPack installs: its staging install then
# writes install_manifest_quellmir.txt, and the install_manifest.txt of a real install, which
# uninstalling reads, is left alone.
install(TARGETS quellmir RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT quellmir)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsDeploy.cmake)
elseif(UNIX AND NOT APPLE)
  # The desktop entry keeps the id of the one the program writes for a user who associates a type
  # (quellmir.desktop): the user's entry then stands in for this one instead of listing the
  # program twice, and goes again when the user takes the associations back.
  install(FILES ${QUELLMIR_FREEDESKTOP_DIR}/quellmir.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT quellmir)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.quellmir.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT quellmir)
  install(FILES ${QUELLMIR_FREEDESKTOP_DIR}/quellmir-diz.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT quellmir)
  # File managers that read freedesktop .thumbnailer files run `quellmir --thumbnail` for both
  # types.
  install(FILES ${QUELLMIR_FREEDESKTOP_DIR}/quellmir.thumbnailer
          DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers COMPONENT quellmir)
  install(DIRECTORY ${QUELLMIR_ICONS_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          COMPONENT quellmir)

  # An install straight into its prefix brings the desktop's caches up to date, so that ".diz" has
  # its type and the program is offered for both types at once. A staged install (DESTDIR, which
  # CPack uses too) leaves that to the target system: Debian's shared-mime-info,
  # desktop-file-utils and hicolor-icon-theme watch their folders with dpkg triggers. The icon
  # cache is only kept true where there is one: without one the theme reads the folders.
  string(CONFIGURE [[
    set(data "@CMAKE_INSTALL_DATADIR@")
    if(NOT IS_ABSOLUTE "${data}")
      set(data "${CMAKE_INSTALL_PREFIX}/${data}")
    endif()
    if("$ENV{DESTDIR}" STREQUAL "")
      find_program(update_mime update-mime-database)
      find_program(update_desktop update-desktop-database)
      find_program(update_icons gtk-update-icon-cache)
      if(update_mime)
        execute_process(COMMAND "${update_mime}" "${data}/mime")
      endif()
      if(update_desktop)
        execute_process(COMMAND "${update_desktop}" -q "${data}/applications")
      endif()
      if(update_icons AND EXISTS "${data}/icons/hicolor/icon-theme.cache")
        execute_process(COMMAND "${update_icons}" -q -t -f "${data}/icons/hicolor")
      endif()
    endif()
  ]] update_caches @ONLY)
  install(CODE "${update_caches}" COMPONENT quellmir)

  # The manual page, and the package's copyright (Debian's machine-readable form) and changelog
  # where Debian's policy puts them. Compressed as Debian's tools compress them, with gzip -9n: no
  # name and no time in the header, so that the same sources make the same package.
  set(doc ${PROJECT_BINARY_DIR}/doc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/quellmir.1 ${doc}/quellmir.1 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/changelog ${doc}/changelog COPYONLY)
  find_program(QUELLMIR_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${doc}/quellmir.1.gz ${doc}/changelog.gz
    COMMAND ${QUELLMIR_GZIP} -9nkf ${doc}/quellmir.1 ${doc}/changelog
    DEPENDS ${doc}/quellmir.1 ${doc}/changelog
    COMMENT "Compressing the manual page and the changelog"
    VERBATIM)
  add_custom_target(quellmir_docs ALL DEPENDS ${doc}/quellmir.1.gz ${doc}/changelog.gz)
  install(FILES ${doc}/quellmir.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT quellmir)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/copyright ${doc}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quellmir COMPONENT quellmir)
endif()

set(CPACK_PACKAGE_NAME quellmir)
set(CPACK_PACKAGE_VENDOR "Ivo Lind")
set(CPACK_PACKAGE_CONTACT "Ivo Lind <ivo.lind@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quellmir.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for NFO and DIZ files with DOS block-character art")
set(CPACK_PACKAGE_DESCRIPTION "\
Quellmir shows .nfo and .diz files, the release notes and descriptions whose
pictures are drawn with the block, shade and frame characters of DOS code page
437, exactly as drawn. It can make itself the program that opens both types.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};quellmir;/")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

# quellmir_1.4_amd64.deb. dpkg-shlibdeps (package dpkg-dev) finds the libraries the executable
# links, Qt's among them. What it cannot see is added by hand. Depends: the fixed-pitch outline
# font, which draws the outline look, every glyph the bitmap font lacks and all text when that font
# is missing; and Qt's SVG plugins, without which the file dialog shows none of the icon theme's SVG
# pictures (the program's own come rendered). Recommends: fonts-pc, the IBM PC ROM fonts (no
# question when installed), which the raster look is to read next; qt6-translations-l10n, Qt's
# own translations, for the buttons of its boxes and dialogs in the program's languages (the
# program's translations are inside it). Suggests: console-data, whose
# default8x16 the raster look reads today: it asks a keymap question when installed, at debconf's
# high priority, so the package never pulls it in; without it the text is drawn in the outline
# look. The desktop's caches need no maintainer scripts (see the install step above).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-pc, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "console-data")
# Modes as dpkg-deb would give them (lintian checks them): control files 644, folders 755.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
