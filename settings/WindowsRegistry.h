// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#ifdef _WIN32

#include "base/Win32.h"
#include "settings/Registry.h"

#include <string>

namespace quellmir {

// The Win32 registry below one root key, HKEY_CLASSES_ROOT unless told otherwise (tests use a
// key of their own below HKEY_CURRENT_USER). Names are 8-bit strings in the ANSI code page, as
// the program's paths are.
class WindowsRegistry : public Registry {
public:
    explicit WindowsRegistry(HKEY root = HKEY_CLASSES_ROOT) : m_root(root) {}
    ~WindowsRegistry() override;
    WindowsRegistry(const WindowsRegistry&) = delete;
    WindowsRegistry& operator=(const WindowsRegistry&) = delete;

    bool keyExists(const std::string& key) override;
    bool openKey(const std::string& key, bool canCreate) override;
    bool openKeyReadOnly(const std::string& key) override;
    void createKey(const std::string& key) override;
    void closeKey() override;
    std::string readString(const std::string& name) override;
    void writeString(const std::string& name, const std::string& value) override;
    bool valueExists(const std::string& name) override;
    bool deleteValue(const std::string& name) override;
    bool deleteKey(const std::string& key) override;
    std::optional<KeyInfo> keyInfo() override;

private:
    HKEY m_root;
    HKEY m_current = nullptr;
};

} // namespace quellmir

#endif
