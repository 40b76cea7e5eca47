# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How the test programs are compiled. Every test layer builds them again (the sanitizer build, the
# Windows build), so they are built for a short build rather than for speed or a debugger: no
# optimisation (which at -O1 also wakes GCC 12's false -Warray-bounds alarms in std::string),
# line tables only, which is all a failure's stack trace needs (and so no _FORTIFY_SOURCE, which
# needs optimisation), and the headers every test file of a program includes compiled once, as a
# precompiled header. The code under test keeps the tree's own flags.

# Real files from public archives that the corpus tests run over as well as over tests/fixtures,
# where a checkout has them beside it; without them those tests say they skipped.
set(QUELLMIR_SAMPLES_DIR "${PROJECT_SOURCE_DIR}/../shared/samples" CACHE PATH
    "An optional corpus of real .nfo and .diz files for the corpus tests")

# quellmir_test_build(TARGET HEADERS <header>...) precompiles the headers for the target;
# quellmir_test_build(TARGET REUSE_FROM <other>) takes another target's precompiled headers, which
# needs the two to be compiled alike.
function(quellmir_test_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "HEADERS")
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE
      -O0 -U_FORTIFY_SOURCE $<$<NOT:$<CONFIG:Release,MinSizeRel>>:-g1>)
  endif()
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
  endif()
endfunction()

# What nearly every GoogleTest file of the core includes.
set(QUELLMIR_GTEST_HEADERS
    <gtest/gtest.h> <algorithm> <filesystem> <fstream> <random> <string> <string_view> <vector>)
