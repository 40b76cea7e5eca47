// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/AssociationBackend.h"

#include <string>

namespace quellmir {

class Registry;

// The associations as Windows Explorer reads them from HKEY_CLASSES_ROOT. For an extension E
// (".nfo") the program owns the class key "Quellmir" + E, with its description, icon and open
// command, and points E's default value at it; E's earlier owner waits in E's value "old" until
// the association is removed.
class RegistryAssociations : public AssociationBackend {
public:
    // The registry is not owned; executablePath is the full path of the program file the
    // association starts and takes its icons from.
    RegistryAssociations(Registry& registry, std::string executablePath);

    // True exactly when E exists and its default value is the class key's name. Reads only, so
    // a user who may not write still sees the true state.
    bool isAssociated(const std::string& extension) override;
    // Writes the class key and points E at it. Throws Error "Failed to create key <key>" or
    // "Failed to open key <key>" before anything is written when a key cannot be written, and
    // "Failed to set data for '<name>'" or "Invalid data type for '<name>'" from the registry.
    void makeAssociation(const std::string& extension) override;
    // Gives E back to its earlier owner, or removes E when nothing else is left in it, and
    // deletes the class key. Throws Error "Failed to open key <key>", "Failed to delete value
    // '<name>'" or "Failed to delete key <key>" when it cannot do that.
    void removeAssociation(const std::string& extension) override;

private:
    void openForWriting(const std::string& key, bool canCreate);
    void writeDefault(const std::string& key, const std::string& data);
    void deleteValue(const std::string& name);
    void deleteKey(const std::string& key);

    Registry& m_registry;
    std::string m_executablePath;
};

} // namespace quellmir
