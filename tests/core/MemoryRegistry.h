// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/Registry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellmir {

// A registry held in memory, for tests: it behaves as the Windows registry does for a user, and
// can be set up with what a real one may hold and a user may meet: values that are not strings,
// and keys, or a whole registry, that may be read but not written.
class MemoryRegistry : public Registry {
public:
    enum class ValueType { String, ExpandString, Integer, Binary };

    struct Value {
        ValueType type = ValueType::String;
        std::string data;
    };

    // Sets a value of any type, creating the key and the keys on the way. Set-up for tests: it
    // works whatever is refused.
    void setValue(const std::string& key, const std::string& name, Value value);
    // While on, everything that would change the registry fails: creating keys, opening a key for
    // writing, setting and deleting values and keys.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // The key (created when missing) may be read but not opened for writing; nothing can be
    // created below it and it cannot be deleted. Its subkeys are not affected.
    void protectKey(const std::string& key);
    // Everything the registry holds, one line per key ("[Quellmir.nfo\shell]") followed by one
    // line per value ("  "" = String:open"), names in the order the registry sorts them, for
    // comparing two states.
    std::string dump() const;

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
    // Orders names as the registry compares them: without regard to ASCII case.
    struct NameLess {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    struct Node {
        std::map<std::string, Value, NameLess> values;
        std::map<std::string, std::unique_ptr<Node>, NameLess> subKeys;
        bool isProtected = false;
    };

    // The parts of a key path; nullopt for a name the registry refuses (an empty part).
    static std::optional<std::vector<std::string>> split(const std::string& key);
    Node* find(const std::string& key);
    // The key, created with the keys on the way as far as permissions allow; nullptr on failure.
    Node* create(const std::string& key, bool force);
    Node* current();
    Node* writableCurrent();
    static void dump(const Node& node, const std::string& path, std::string& out);

    Node m_root;
    std::optional<std::string> m_currentKey;
    bool m_currentWritable = false;
    bool m_readOnly = false;
};

} // namespace quellmir
