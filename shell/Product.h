// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quellmir::product {

// Who made the program. The welcome banner spells the same name and addresses in its picture;
// a test keeps the two in step.
inline constexpr const char* kName = "Quellmir";
inline constexpr const char* kVersion = "v1.4";
inline constexpr const char* kAuthor = "Ivo Lind";
inline constexpr const char* kHomePage = "quellmir.example.org";
inline constexpr const char* kEmail = "ivo.lind@example.org";

} // namespace quellmir::product
