// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace quellmir {

// One entry of a folder. Names and paths are text as fileNames gives it, so that every name the
// file system holds is listed and opened, whatever its bytes.
struct FolderEntry {
    enum class Kind {
        Folder,
        File,
        // A FIFO, socket or device: listed as a file manager lists it; opening it is refused.
        Other,
    };

    QString name;
    Kind kind = Kind::File;
    qint64 size = 0;
    QDateTime modified;
    bool hidden = false;
};

struct FolderListing {
    std::vector<FolderEntry> entries;
    // Why the folder could not be read or entered ("Permission denied"); empty when it could.
    QString error;
};

// The folder's entries but "." and "..", in no order. A symbolic link is listed as what it
// points to; a link that points nowhere as a file.
FolderListing listFolder(const QString& folder);

// Whether the path names a folder (or a link to one).
bool isFolder(const QString& path);

// The folder part of a path and its last name; "/" (or "C:/") is its own folder.
QString folderOf(const QString& path);
QString nameOf(const QString& path);
QString joinPath(const QString& folder, const QString& name);

// The order a file manager lists names in: runs of digits by their value ("a2" before "a10"), the
// rest without regard to case; names equal so still keep one order.
bool namesInOrder(const QString& a, const QString& b);

// Wildcard patterns ("*.nfo", "*") as a file dialog matches them: against the whole name, case
// aside, a leading dot no different from any other character.
class NamePatterns {
public:
    NamePatterns() = default;
    explicit NamePatterns(const QStringList& patterns);

    // With no patterns every name matches.
    bool matches(const QString& name) const;

private:
    QList<QRegularExpression> m_patterns;
};

} // namespace quellmir
