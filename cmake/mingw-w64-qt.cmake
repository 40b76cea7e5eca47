# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles the whole program for 64-bit Windows with mingw-w64 and a Qt 6 built for it (a
# kit holding lib/cmake/Qt6/qt.toolchain.cmake, which loads the kit's own mingw-w64 toolchain and
# finds Qt there). The host's Qt tools of the same version (moc, rcc, uic) make the generated code.
#
# The kit is QUELLMIR_QT_MINGW (a cache or environment variable): either an unpacked kit or its
# .tar.xz archive. By default it is the archive in ../shared/toolkits beside the checkout. An
# archive is unpacked once into the build tree (qt6-mingw/), so no two trees share or spoil one.

set(QUELLMIR_QT_MINGW_DEFAULT_ARCHIVE qt6-mingw-6.4.2.tar.xz)

if(NOT QUELLMIR_QT_MINGW_DIR)
  if(NOT QUELLMIR_QT_MINGW)
    if(DEFINED ENV{QUELLMIR_QT_MINGW} AND NOT "$ENV{QUELLMIR_QT_MINGW}" STREQUAL "")
      set(QUELLMIR_QT_MINGW "$ENV{QUELLMIR_QT_MINGW}")
    else()
      cmake_path(SET QUELLMIR_QT_MINGW NORMALIZE
                 "${CMAKE_CURRENT_LIST_DIR}/../../shared/toolkits/${QUELLMIR_QT_MINGW_DEFAULT_ARCHIVE}")
    endif()
    set(QUELLMIR_QT_MINGW "${QUELLMIR_QT_MINGW}" CACHE FILEPATH
        "The Qt for mingw-w64 kit: an unpacked folder or its .tar.xz archive")
  endif()
  if(IS_DIRECTORY "${QUELLMIR_QT_MINGW}")
    set(QUELLMIR_QT_MINGW_DIR "${QUELLMIR_QT_MINGW}")
  elseif(EXISTS "${QUELLMIR_QT_MINGW}")
    set(QUELLMIR_QT_MINGW_DIR "${CMAKE_BINARY_DIR}/qt6-mingw")
    set(stamp "${CMAKE_BINARY_DIR}/qt6-mingw.unpacked")
    # Unpacked again when the archive changes; the stamp names the archive and its time.
    file(TIMESTAMP "${QUELLMIR_QT_MINGW}" archive_time "%s" UTC)
    set(wanted "${QUELLMIR_QT_MINGW} ${archive_time}")
    set(unpacked "")
    if(EXISTS "${stamp}")
      file(READ "${stamp}" unpacked)
    endif()
    if(NOT unpacked STREQUAL wanted)
      message(STATUS "Unpacking ${QUELLMIR_QT_MINGW} into ${CMAKE_BINARY_DIR}")
      file(REMOVE_RECURSE "${QUELLMIR_QT_MINGW_DIR}")
      file(ARCHIVE_EXTRACT INPUT "${QUELLMIR_QT_MINGW}" DESTINATION "${CMAKE_BINARY_DIR}")
      if(NOT EXISTS "${QUELLMIR_QT_MINGW_DIR}/lib/cmake/Qt6/qt.toolchain.cmake")
        message(FATAL_ERROR "${QUELLMIR_QT_MINGW} holds no qt6-mingw/lib/cmake/Qt6")
      endif()
      file(WRITE "${stamp}" "${wanted}")
    endif()
  else()
    message(FATAL_ERROR "No Qt for mingw-w64 at ${QUELLMIR_QT_MINGW}: set QUELLMIR_QT_MINGW to "
                        "the kit's folder or archive (README, Windows)")
  endif()
endif()

# The checks CMake compiles in projects of their own read the kit's place from here rather than
# unpacking it again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUELLMIR_QT_MINGW_DIR)
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools generate code")
include("${QUELLMIR_QT_MINGW_DIR}/lib/cmake/Qt6/qt.toolchain.cmake")
