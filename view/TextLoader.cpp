#include "view/TextLoader.h"

#include "shell/Error.h"

namespace quellmir {

std::string normaliseLineBreaks(std::string_view bytes)
{
    return std::string(bytes);
}

std::string prepareText(std::string_view bytes)
{
    return normaliseLineBreaks(bytes);
}

std::string loadTextFile(const std::string& name)
{
    throw Error("Cannot open file " + name);
}

} // namespace quellmir
