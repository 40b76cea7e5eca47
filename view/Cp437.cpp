#include "view/Cp437.h"

namespace quellmir::cp437 {

char32_t toUnicode(unsigned char byte)
{
    return byte; // placeholder until the table lands
}

std::string toUtf8(std::string_view bytes)
{
    return std::string(bytes);
}

} // namespace quellmir::cp437
