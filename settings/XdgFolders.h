#pragma once

#include <string>

namespace quellmir {

// The user's XDG Base Directory folders that the associations write to.
struct XdgFolders {
    // $XDG_CONFIG_HOME, where mimeapps.list lives; $HOME/.config by default.
    std::string configHome;
    // $XDG_DATA_HOME, where desktop entries and MIME packages live; $HOME/.local/share by default.
    std::string dataHome;

    // From this process's environment; without HOME, the home folder of the user's account.
    static XdgFolders fromEnvironment();
    // From the variables' values, nullptr for an unset one. A value that is empty or not an
    // absolute path counts as unset, as XDG Base Directory asks.
    static XdgFolders resolve(const char* configHome, const char* dataHome,
                              const std::string& home);
};

} // namespace quellmir
