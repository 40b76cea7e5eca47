// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryRegistry.h"

#include "base/Ascii.h"
#include "base/Error.h"

#include <algorithm>

namespace quellmir {

namespace {

const char* typeName(MemoryRegistry::ValueType type)
{
    switch (type) {
    case MemoryRegistry::ValueType::String:
        return "String";
    case MemoryRegistry::ValueType::ExpandString:
        return "ExpandString";
    case MemoryRegistry::ValueType::Integer:
        return "Integer";
    case MemoryRegistry::ValueType::Binary:
        return "Binary";
    }
    return "";
}

} // namespace

bool MemoryRegistry::NameLess::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return asciiLower(x) < asciiLower(y);
    });
}

std::optional<std::vector<std::string>> MemoryRegistry::split(const std::string& key)
{
    std::vector<std::string> parts;
    if (key.empty())
        return parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = key.find('\\', begin);
        std::string part = key.substr(begin, end == std::string::npos ? end : end - begin);
        if (part.empty())
            return std::nullopt;
        parts.push_back(std::move(part));
        if (end == std::string::npos)
            return parts;
        begin = end + 1;
    }
}

MemoryRegistry::Node* MemoryRegistry::find(const std::string& key)
{
    const auto parts = split(key);
    if (!parts)
        return nullptr;
    Node* node = &m_root;
    for (const std::string& part : *parts) {
        const auto found = node->subKeys.find(part);
        if (found == node->subKeys.end())
            return nullptr;
        node = found->second.get();
    }
    return node;
}

MemoryRegistry::Node* MemoryRegistry::create(const std::string& key, bool force)
{
    const auto parts = split(key);
    if (!parts || (!force && m_readOnly))
        return nullptr;
    Node* node = &m_root;
    for (const std::string& part : *parts) {
        auto found = node->subKeys.find(part);
        if (found == node->subKeys.end()) {
            // Adding a subkey is a write to its parent.
            if (!force && node->isProtected)
                return nullptr;
            found = node->subKeys.emplace(part, std::make_unique<Node>()).first;
        }
        node = found->second.get();
    }
    return force || !node->isProtected ? node : nullptr;
}

MemoryRegistry::Node* MemoryRegistry::current()
{
    return m_currentKey ? find(*m_currentKey) : nullptr;
}

MemoryRegistry::Node* MemoryRegistry::writableCurrent()
{
    return m_currentWritable && !m_readOnly ? current() : nullptr;
}

void MemoryRegistry::setValue(const std::string& key, const std::string& name, Value value)
{
    if (Node* node = create(key, true))
        node->values[name] = std::move(value);
}

void MemoryRegistry::protectKey(const std::string& key)
{
    if (Node* node = create(key, true))
        node->isProtected = true;
}

bool MemoryRegistry::keyExists(const std::string& key)
{
    return find(key) != nullptr;
}

bool MemoryRegistry::openKey(const std::string& key, bool canCreate)
{
    closeKey();
    Node* node = canCreate ? create(key, false) : find(key);
    if (!node || node->isProtected || m_readOnly)
        return false;
    m_currentKey = key;
    m_currentWritable = true;
    return true;
}

bool MemoryRegistry::openKeyReadOnly(const std::string& key)
{
    closeKey();
    if (!find(key))
        return false;
    m_currentKey = key;
    m_currentWritable = false;
    return true;
}

void MemoryRegistry::createKey(const std::string& key)
{
    if (!create(key, false))
        throw Error("Failed to create key " + key);
}

void MemoryRegistry::closeKey()
{
    m_currentKey.reset();
    m_currentWritable = false;
}

std::string MemoryRegistry::readString(const std::string& name)
{
    const Node* node = current();
    if (!node)
        return {};
    const auto found = node->values.find(name);
    if (found == node->values.end())
        return {};
    if (found->second.type != ValueType::String && found->second.type != ValueType::ExpandString)
        throw Error("Invalid data type for '" + name + "'");
    return found->second.data;
}

void MemoryRegistry::writeString(const std::string& name, const std::string& value)
{
    Node* node = writableCurrent();
    if (!node)
        throw Error("Failed to set data for '" + name + "'");
    // A value keeps the spelling of its name when it is rewritten, as in the registry.
    const auto found = node->values.find(name);
    if (found != node->values.end())
        found->second = {ValueType::String, value};
    else
        node->values.emplace(name, Value{ValueType::String, value});
}

bool MemoryRegistry::valueExists(const std::string& name)
{
    const Node* node = current();
    return node && node->values.contains(name);
}

bool MemoryRegistry::deleteValue(const std::string& name)
{
    Node* node = writableCurrent();
    return node && node->values.erase(name) > 0;
}

bool MemoryRegistry::deleteKey(const std::string& key)
{
    const auto parts = split(key);
    if (!parts || parts->empty() || m_readOnly)
        return false;
    Node* parent = &m_root;
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        const auto found = parent->subKeys.find((*parts)[i]);
        if (found == parent->subKeys.end())
            return false;
        parent = found->second.get();
    }
    const auto found = parent->subKeys.find(parts->back());
    if (found == parent->subKeys.end() || found->second->isProtected)
        return false;
    parent->subKeys.erase(found);
    return true;
}

std::optional<Registry::KeyInfo> MemoryRegistry::keyInfo()
{
    const Node* node = current();
    if (!node)
        return std::nullopt;
    return KeyInfo{node->subKeys.size(), node->values.size()};
}

std::string MemoryRegistry::dump() const
{
    std::string out;
    for (const auto& [name, node] : m_root.subKeys)
        dump(*node, name, out);
    return out;
}

void MemoryRegistry::dump(const Node& node, const std::string& path, std::string& out)
{
    out += "[" + path + "]\n";
    for (const auto& [name, value] : node.values)
        out += "  \"" + name + "\" = " + typeName(value.type) + ":" + value.data + "\n";
    for (const auto& [name, subKey] : node.subKeys)
        dump(*subKey, path + "\\" + name, out);
}

} // namespace quellmir
