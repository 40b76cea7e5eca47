# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening build flags (dpkg-buildflags with hardening=+all), on every build of the
# program for Linux and the BSDs, whatever the preset: the stack protector on functions with
# arrays or addresses taken, _FORTIFY_SOURCE's checked string and memory functions, and a
# read-only relocation table bound at start (full RELRO, BIND_NOW). Executables are position
# independent already, as Debian's compilers make them by default and Qt asks.
#
# _FORTIFY_SOURCE needs optimisation (glibc warns without it), so it is left out of builds that
# have none and taken back by the test programs built at -O0 (TestBuild.cmake); and it is left
# out under the sanitizers, whose own checks it would bypass. The Windows build has none of these:
# mingw-w64 would need libssp linked for the first two, and PE files have no RELRO.
option(QUELLMIR_HARDENING "Build with Debian's hardening flags" ON)

if(QUELLMIR_HARDENING AND NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  # The fuzzers' build sets its sanitizers on the folder above this project's.
  get_property(inherited DIRECTORY PROPERTY COMPILE_OPTIONS)
  if(NOT QUELLMIR_SANITIZE AND NOT "${inherited}" MATCHES "-fsanitize")
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
endif()
