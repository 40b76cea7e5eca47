// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// <windows.h> as every Windows source here wants it: no min and max macros to break the standard
// library, none of its rarely used parts, and the API of Windows 7 and later (RegDeleteTree needs
// Vista or later).
#ifdef _WIN32
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef NOMINMAX // mingw-w64's C++ headers define it already
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
