// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/RegistryAssociations.h"

#include "base/Error.h"
#include "settings/Registry.h"

namespace quellmir {

namespace {

constexpr const char* kClassKeyPrefix = "Quellmir";
constexpr const char* kFileDescription = "Quellmir file";
constexpr const char* kPreviousOwner = "old";
constexpr const char* kDefault = "";

std::string classKeyOf(const std::string& extension)
{
    return kClassKeyPrefix + extension;
}

// Closes the key a routine left current, also when the routine ends with an error, so the next
// routine starts with no key current.
class CurrentKeyCloser {
public:
    explicit CurrentKeyCloser(Registry& registry) : m_registry(registry) {}
    ~CurrentKeyCloser() { m_registry.closeKey(); }
    CurrentKeyCloser(const CurrentKeyCloser&) = delete;
    CurrentKeyCloser& operator=(const CurrentKeyCloser&) = delete;

private:
    Registry& m_registry;
};

} // namespace

RegistryAssociations::RegistryAssociations(Registry& registry, std::string executablePath)
    : m_registry(registry), m_executablePath(std::move(executablePath))
{}

bool RegistryAssociations::isAssociated(const std::string& extension)
{
    if (!m_registry.keyExists(extension))
        return false;
    const CurrentKeyCloser closer(m_registry);
    // A key that cannot be opened leaves no key current, and the read gives "".
    m_registry.openKeyReadOnly(extension);
    const std::string owner = m_registry.readString(kDefault);
    m_registry.closeKey();
    return owner == classKeyOf(extension);
}

void RegistryAssociations::makeAssociation(const std::string& extension)
{
    const std::string classKey = classKeyOf(extension);
    const CurrentKeyCloser closer(m_registry);
    m_registry.createKey(classKey + "\\DefaultIcon");
    m_registry.createKey(classKey + "\\shell\\open\\command");
    // Every class key written below must open for writing before the extension is pointed at the
    // class: a key that refuses (its permissions set apart) would otherwise leave an extension
    // that opens with a half-made command.
    for (const char* subKey :
         {"", "\\DefaultIcon", "\\shell", "\\shell\\open", "\\shell\\open\\command"}) {
        openForWriting(classKey + subKey, false);
        m_registry.closeKey();
    }

    openForWriting(extension, true);
    const std::string owner = m_registry.readString(kDefault);
    if (owner != classKey && !owner.empty())
        m_registry.writeString(kPreviousOwner, owner);
    m_registry.writeString(kDefault, classKey);
    m_registry.closeKey();

    writeDefault(classKey, kFileDescription);
    // Explorer's icon location: the path without quotes, a blank, then the icon's number in the
    // program file (1 the NFO icon, 2 the DIZ icon).
    writeDefault(classKey + "\\DefaultIcon",
                 m_executablePath + (extension == ".nfo" ? " ,1" : " ,2"));
    writeDefault(classKey + "\\shell", "open");
    writeDefault(classKey + "\\shell\\open", "&Open");
    // %1 stands without quotes: the shell then splits a path with blanks into several
    // parameters, and the start-up rejoins them.
    writeDefault(classKey + "\\shell\\open\\command", "\"" + m_executablePath + "\" %1");
}

void RegistryAssociations::removeAssociation(const std::string& extension)
{
    const std::string classKey = classKeyOf(extension);
    const CurrentKeyCloser closer(m_registry);
    if (m_registry.openKey(extension, false)) {
        if (m_registry.valueExists(kPreviousOwner)) {
            m_registry.writeString(kDefault, m_registry.readString(kPreviousOwner));
            deleteValue(kPreviousOwner);
        } else {
            if (m_registry.valueExists(kDefault))
                deleteValue(kDefault);
            const auto info = m_registry.keyInfo();
            if (info && info->subKeys == 0 && info->values == 0) {
                m_registry.closeKey();
                deleteKey(extension);
            }
        }
    } else if (m_registry.keyExists(extension)) {
        throw Error("Failed to open key " + extension);
    }
    m_registry.closeKey();
    if (m_registry.keyExists(classKey))
        deleteKey(classKey);
}

void RegistryAssociations::openForWriting(const std::string& key, bool canCreate)
{
    if (!m_registry.openKey(key, canCreate))
        throw Error("Failed to open key " + key);
}

void RegistryAssociations::writeDefault(const std::string& key, const std::string& data)
{
    openForWriting(key, true);
    m_registry.writeString(kDefault, data);
    m_registry.closeKey();
}

void RegistryAssociations::deleteValue(const std::string& name)
{
    if (!m_registry.deleteValue(name))
        throw Error("Failed to delete value '" + name + "'");
}

void RegistryAssociations::deleteKey(const std::string& key)
{
    if (!m_registry.deleteKey(key))
        throw Error("Failed to delete key " + key);
}

} // namespace quellmir
