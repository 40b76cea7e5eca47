// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quellmir {

// A store of keys and named values below one root, the way the Windows registry is seen from
// HKEY_CLASSES_ROOT. Key names are paths from the root with "\" between the parts
// ("Quellmir.nfo\shell\open"); names of keys and values match without regard to ASCII case; the
// value named "" is a key's default value. At most one key is current at a time, and the value
// operations work on it.
class Registry {
public:
    struct KeyInfo {
        std::size_t subKeys = 0;
        std::size_t values = 0;
    };

    virtual ~Registry() = default;

    // Whether the key can be opened for reading. The current key stays as it is.
    virtual bool keyExists(const std::string& key) = 0;
    // Closes the current key, then opens key for reading and writing; with canCreate the key and
    // any missing keys on the way are created. The opened key becomes the current key; on failure
    // no key is current.
    virtual bool openKey(const std::string& key, bool canCreate) = 0;
    // As openKey without creating, for reading only: writes and deletions on it fail.
    virtual bool openKeyReadOnly(const std::string& key) = 0;
    // Creates the key and any missing keys on the way (an existing key is fine) and leaves the
    // current key as it is. Throws Error "Failed to create key <key>".
    virtual void createKey(const std::string& key) = 0;
    // Closes the current key, if any.
    virtual void closeKey() = 0;

    // The current key's string value. A missing value, or no current key, reads as "". Throws
    // Error "Invalid data type for '<name>'" when the value is not a string.
    virtual std::string readString(const std::string& name) = 0;
    // Sets a plain string value of the current key. Throws Error "Failed to set data for
    // '<name>'" on failure, also when no key is current.
    virtual void writeString(const std::string& name, const std::string& value) = 0;
    // Whether the current key has the value; false when no key is current.
    virtual bool valueExists(const std::string& name) = 0;
    // Removes a value of the current key; false when it is missing, cannot be removed, or no key
    // is current.
    virtual bool deleteValue(const std::string& name) = 0;
    // Removes the key with all its subkeys; false when it is missing or cannot be removed.
    virtual bool deleteKey(const std::string& key) = 0;
    // How many subkeys and values the current key holds (an unset default value does not count);
    // nullopt when no key is current or the count cannot be had.
    virtual std::optional<KeyInfo> keyInfo() = 0;
};

} // namespace quellmir
