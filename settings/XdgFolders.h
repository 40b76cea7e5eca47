// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quellmir {

// The XDG Base Directory folders the program reads and writes: the one resolver for all of them,
// so that every part of the program takes a variable the same way.
struct XdgFolders {
    // $XDG_CONFIG_HOME, where mimeapps.list and the settings of an installed copy live;
    // $HOME/.config by default.
    std::string configHome;
    // $XDG_DATA_HOME, where desktop entries and MIME packages live; $HOME/.local/share by default.
    std::string dataHome;
    // $XDG_DATA_DIRS, the most important first, where installed desktop entries are found;
    // /usr/local/share and /usr/share by default.
    std::vector<std::string> dataDirs{};

    // A variable's value by its name, nullptr for an unset one.
    using Variables = std::function<const char*(const char* name)>;

    // From this process's environment; without HOME, the home folder of the user's account.
    static XdgFolders fromEnvironment();
    // From the variables given. As XDG Base Directory asks, a value that is empty or not an
    // absolute path counts as unset, and so does each such folder of a list.
    static XdgFolders resolve(const Variables& variables, const std::string& home);
};

} // namespace quellmir
