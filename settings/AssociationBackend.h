// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quellmir {

// Makes the program the one that opens files of an extension (".nfo", ".diz", dot included), or
// gives the extension back. Each platform has its own way: the registry on Windows, the
// freedesktop MIME defaults on Linux; tests hand in their own.
class AssociationBackend {
public:
    virtual ~AssociationBackend() = default;

    virtual bool isAssociated(const std::string& extension) = 0;
    virtual void makeAssociation(const std::string& extension) = 0;
    virtual void removeAssociation(const std::string& extension) = 0;
};

} // namespace quellmir
