# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows copy of the program needs beside quellmir.exe, installed into the same folder (the
# portable zip is that folder): Qt's libraries and plugins, the compiler's run-time libraries, and
# in fonts/ the fonts the view draws with that Windows does not have, with their licences.

# A stripped install (the zip's, `cmake --install --strip`) strips the libraries beside the program
# as it strips the program: the compiler's come with their debugging information, ten times their
# size.
function(quellmir_install_stripped file folder)
  install(FILES ${file} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder} COMPONENT quellmir)
  get_filename_component(name ${file} NAME)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${folder}/${name}\")
    endif()" COMPONENT quellmir)
endfunction()

if(CMAKE_CROSSCOMPILING)
  # No windeployqt runs here (it is a Windows program), so the files are named: the Qt libraries
  # the program links (Print Support for printing and PDF), the windows platform plugin and the
  # native style.
  foreach(item Core=. Gui=. Widgets=. PrintSupport=. QWindowsIntegrationPlugin=platforms
               QWindowsVistaStylePlugin=styles)
    string(REPLACE "=" ";" item ${item})
    list(GET item 0 library)
    list(GET item 1 folder)
    set(library Qt6::${library})
    get_target_property(location ${library} IMPORTED_LOCATION_RELEASE)
    if(NOT location)
      message(FATAL_ERROR "The Qt kit has no ${library}")
    endif()
    quellmir_install_stripped(${location} ${folder})
  endforeach()
else()
  # Qt's libraries and plugins beside the executable, found by windeployqt.
  qt_generate_deploy_app_script(TARGET quellmir FILENAME_VARIABLE deploy_script
                                NO_UNSUPPORTED_PLATFORM_ERROR)
  install(SCRIPT ${deploy_script} COMPONENT quellmir)
endif()

# MinGW's C++ and thread run-time libraries, from the compiler's own folders. MSVC's come with
# Windows' own redistributable instead.
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    # The compiler prints the bare name when it does not find the file.
    if(NOT IS_ABSOLUTE "${found}")
      message(FATAL_ERROR "The compiler does not find ${dll}")
    endif()
    cmake_path(NORMAL_PATH found)
    quellmir_install_stripped(${found} .)
  endforeach()
endif()

# Qt's own translations (its message boxes' buttons, its print dialogs) for the languages the
# program has, in translations/ beside the program: QLibraryInfo's translations folder for a
# program whose Qt libraries lie beside it. The Qt kit has none; the .qm files are the same on
# every platform, so the host's (Debian's qt6-translations-l10n) travel. windeployqt puts them
# there itself.
if(CMAKE_CROSSCOMPILING)
  find_path(QUELLMIR_QT_TRANSLATIONS qtbase_de.qm PATHS /usr/share/qt6/translations
    NO_CMAKE_FIND_ROOT_PATH DOC "Qt's translations (qtbase_*.qm), which the Windows program carries")
  if(QUELLMIR_QT_TRANSLATIONS)
    set(qt_translations)
    foreach(language IN LISTS QUELLMIR_LANGUAGES)
      if(EXISTS ${QUELLMIR_QT_TRANSLATIONS}/qtbase_${language}.qm)
        list(APPEND qt_translations ${QUELLMIR_QT_TRANSLATIONS}/qtbase_${language}.qm)
      endif()
    endforeach()
    install(FILES ${qt_translations} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations
            COMPONENT quellmir)
  else()
    # Without them Qt's buttons stay English beside the program's translated texts.
    message(WARNING "qtbase_de.qm not found (Debian: qt6-translations-l10n): set "
                    "QUELLMIR_QT_TRANSLATIONS to the folder of Qt's translations")
  endif()
endif()

# The fonts: Application loads every font file in fonts/ beside the program at start. Windows has
# no DejaVu Sans Mono, the font of every glyph the view does not draw itself (package
# fonts-dejavu-core here; its licence lets it travel with the program, and its terms go beside
# it).
find_file(QUELLMIR_DEJAVU_SANS_MONO DejaVuSansMono.ttf
  PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH
  DOC "DejaVu Sans Mono, which the Windows program carries in fonts/")
if(QUELLMIR_DEJAVU_SANS_MONO)
  list(APPEND QUELLMIR_WINDOWS_FONTS ${QUELLMIR_DEJAVU_SANS_MONO})
else()
  # Without it the view takes the glyphs it does not draw from another fixed-pitch font.
  message(WARNING "DejaVuSansMono.ttf not found (Debian: fonts-dejavu-core): set "
                  "QUELLMIR_DEJAVU_SANS_MONO to the file to put it beside the program")
endif()
if(EXISTS /usr/share/doc/fonts-dejavu-core/copyright)
  list(APPEND QUELLMIR_WINDOWS_FONT_LICENCES /usr/share/doc/fonts-dejavu-core/copyright:DejaVu.txt)
endif()
# The VGA-style console font of the raster look (package console-data, GPL-2: its terms and the
# licence go beside it; its source is Debian's console-data source package). Uncompressed, as a
# build without zlib reads only that.
find_file(QUELLMIR_CONSOLE_FONT default8x16.psf.gz PATHS /usr/share/consolefonts
  NO_CMAKE_FIND_ROOT_PATH DOC "The console font of the raster look, which the Windows program carries")
if(QUELLMIR_CONSOLE_FONT)
  set(console_font ${CMAKE_CURRENT_BINARY_DIR}/default8x16.psf)
  execute_process(COMMAND gzip -dc ${QUELLMIR_CONSOLE_FONT} OUTPUT_FILE ${console_font}
                  RESULT_VARIABLE gunzipped)
  if(gunzipped EQUAL 0)
    list(APPEND QUELLMIR_WINDOWS_FONTS ${console_font})
    list(APPEND QUELLMIR_WINDOWS_FONT_LICENCES
         /usr/share/doc/console-data/copyright:console-data.txt
         /usr/share/common-licenses/GPL-2:GPL-2.txt)
  endif()
else()
  # Without it the view draws its text in the outline look.
  message(WARNING "default8x16.psf.gz not found (Debian: console-data): the Windows program "
                  "will draw its text with the outline font")
endif()
# The IBM PC ROM fonts of the raster look (package fonts-pc, "The Ultimate Oldschool PC Font
# Pack", CC BY-SA 4.0, whose full text its copyright file holds), which the program looks for in
# fonts/ before the system's folder: the five the font menu offers, as their TrueType files.
set(QUELLMIR_PC_FONTS Px_IBM_VGA8.ttf Px_IBM_VGA9.ttf Px_IBM_EGA8.ttf Px_IBM_CGA.ttf
    Px_IBM_MDA.ttf)
set(pc_fonts_found TRUE)
foreach(name IN LISTS QUELLMIR_PC_FONTS)
  string(MAKE_C_IDENTIFIER ${name} variable)
  find_file(QUELLMIR_PC_FONT_${variable} ${name} PATHS /usr/share/fonts/pc NO_CMAKE_FIND_ROOT_PATH
    DOC "A ROM font of the raster look, which the Windows program carries")
  if(QUELLMIR_PC_FONT_${variable})
    list(APPEND QUELLMIR_WINDOWS_FONTS ${QUELLMIR_PC_FONT_${variable}})
  else()
    set(pc_fonts_found FALSE)
  endif()
endforeach()
if(pc_fonts_found AND EXISTS /usr/share/doc/fonts-pc/copyright)
  list(APPEND QUELLMIR_WINDOWS_FONT_LICENCES /usr/share/doc/fonts-pc/copyright:fonts-pc.txt)
elseif(NOT pc_fonts_found)
  # Without them the view draws with console-data's font, or the outline font.
  message(WARNING "The IBM ROM fonts (Debian: fonts-pc) are not all in /usr/share/fonts/pc: the "
                  "Windows program will carry only those found")
endif()
install(FILES ${QUELLMIR_WINDOWS_FONTS} DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts
        COMPONENT quellmir)

# The licences of what travels with the program: its own (the GNU GPL 3), and those of the rest
# from the Debian packages it was built from.
set(licences ${PROJECT_SOURCE_DIR}/LICENSE:Quellmir.txt ${QUELLMIR_WINDOWS_FONT_LICENCES}
    /usr/share/doc/libqt6core6/copyright:Qt.txt
    /usr/share/common-licenses/LGPL-3:LGPL-3.txt
    /usr/share/doc/mingw-w64-common/copyright:mingw-w64.txt
    /usr/share/doc/gcc-mingw-w64-base/copyright:gcc-runtime.txt)
foreach(licence IN LISTS licences)
  string(REPLACE ":" ";" licence ${licence})
  list(GET licence 0 file)
  list(GET licence 1 name)
  if(EXISTS ${file})
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_BINDIR}/licences RENAME ${name}
            COMPONENT quellmir)
  endif()
endforeach()
