#pragma once

#include <string>
#include <vector>

namespace quellmir {

// Rebuilds the file name from the command-line parameters (without the program itself): each
// parameter preceded by one space, then the first character dropped, so that the pieces of an
// unquoted path with blanks come back joined by single blanks. No parameters give "".
std::string joinParameters(const std::vector<std::string>& parameters);

} // namespace quellmir
