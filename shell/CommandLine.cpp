#include "shell/CommandLine.h"

namespace quellmir {

std::string joinParameters(const std::vector<std::string>& parameters)
{
    std::string joined;
    for (const std::string& parameter : parameters)
        joined += ' ' + parameter;
    return joined.empty() ? joined : joined.substr(1);
}

} // namespace quellmir
