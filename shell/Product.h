#pragma once

#include <string>

namespace quellmir::product {

// Who made the program. The welcome banner spells the same name and addresses in its picture;
// a test keeps the two in step.
inline constexpr const char* kName = "Quellmir";
inline constexpr const char* kVersion = "v1.4";
inline constexpr const char* kAuthor = "Ivo Lind";
inline constexpr const char* kHomePage = "quellmir.example.org";
inline constexpr const char* kEmail = "ivo.lind@example.org";

// The About message: five lines separated by CR LF.
inline std::string aboutText()
{
    return std::string(kName) + " " + kVersion + "\r\n\r\nProgrammer: " + kAuthor +
           "\r\nHome page: " + kHomePage + "\r\nE-mail: " + kEmail;
}

} // namespace quellmir::product
