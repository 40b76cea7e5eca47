// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifdef _WIN32

#include "settings/WindowsRegistry.h"

#include "base/Error.h"

#include <vector>

namespace quellmir {

namespace {

// Reading and writing values, and the subkeys below: all a key is opened for. Less than
// KEY_ALL_ACCESS, which asks for the rights to change the key's permissions and owner too and so
// fails for users who may well write the values.
constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;

} // namespace

WindowsRegistry::~WindowsRegistry()
{
    closeKey();
}

bool WindowsRegistry::keyExists(const std::string& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(m_root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool WindowsRegistry::openKey(const std::string& key, bool canCreate)
{
    closeKey();
    HKEY handle = nullptr;
    const LONG result =
        canCreate ? RegCreateKeyExA(m_root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    kReadWrite, nullptr, &handle, nullptr)
                  : RegOpenKeyExA(m_root, key.c_str(), 0, kReadWrite, &handle);
    if (result != ERROR_SUCCESS)
        return false;
    m_current = handle;
    return true;
}

bool WindowsRegistry::openKeyReadOnly(const std::string& key)
{
    closeKey();
    HKEY handle = nullptr;
    if (RegOpenKeyExA(m_root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    m_current = handle;
    return true;
}

void WindowsRegistry::createKey(const std::string& key)
{
    HKEY handle = nullptr;
    if (RegCreateKeyExA(m_root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, kReadWrite,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS)
        throw Error("Failed to create key " + key);
    RegCloseKey(handle);
}

void WindowsRegistry::closeKey()
{
    if (m_current) {
        RegCloseKey(m_current);
        m_current = nullptr;
    }
}

std::string WindowsRegistry::readString(const std::string& name)
{
    if (!m_current)
        return {};
    // The size may change between asking and reading when another program writes the value, so
    // ask again until the value fits.
    std::vector<char> buffer;
    for (;;) {
        DWORD type = 0;
        DWORD size = static_cast<DWORD>(buffer.size());
        const LONG result = RegQueryValueExA(
            m_current, name.c_str(), nullptr, &type,
            buffer.empty() ? nullptr : reinterpret_cast<BYTE*>(buffer.data()), &size);
        if (result == ERROR_MORE_DATA || (result == ERROR_SUCCESS && buffer.size() < size + 1)) {
            // One byte more than asked for, so a string stored without its NUL still ends.
            buffer.assign(size + 1, '\0');
            continue;
        }
        if (result != ERROR_SUCCESS)
            return {};
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            throw Error("Invalid data type for '" + name + "'");
        buffer.resize(size);
        // The data ends at the first NUL, whether it holds one or not.
        std::string value(buffer.begin(), buffer.end());
        return value.substr(0, value.find('\0'));
    }
}

void WindowsRegistry::writeString(const std::string& name, const std::string& value)
{
    // The size counts the terminating NUL.
    if (!m_current || RegSetValueExA(m_current, name.c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
        throw Error("Failed to set data for '" + name + "'");
}

bool WindowsRegistry::valueExists(const std::string& name)
{
    return m_current && RegQueryValueExA(m_current, name.c_str(), nullptr, nullptr, nullptr,
                                         nullptr) == ERROR_SUCCESS;
}

bool WindowsRegistry::deleteValue(const std::string& name)
{
    return m_current && RegDeleteValueA(m_current, name.c_str()) == ERROR_SUCCESS;
}

bool WindowsRegistry::deleteKey(const std::string& key)
{
    // An empty name would name the root itself: RegDeleteTree would empty all of it.
    if (key.empty())
        return false;
    return RegDeleteTreeA(m_root, key.c_str()) == ERROR_SUCCESS;
}

std::optional<Registry::KeyInfo> WindowsRegistry::keyInfo()
{
    if (!m_current)
        return std::nullopt;
    DWORD subKeys = 0;
    DWORD values = 0;
    if (RegQueryInfoKeyA(m_current, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return KeyInfo{subKeys, values};
}

} // namespace quellmir

#endif
