// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FolderListing.h"

#include "base/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quellmir {

namespace {

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifndef Q_OS_WIN
QDateTime modifiedAt(const struct stat& status)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 +
                                          status.st_mtim.tv_nsec / 1000000);
}

FolderEntry::Kind kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FolderEntry::Kind::Folder;
    return S_ISREG(mode) ? FolderEntry::Kind::File : FolderEntry::Kind::Other;
}
#endif

// The length of the path's root: "/" on Unix, "C:/" or "//server/share/" on Windows; 0 for a
// relative path.
qsizetype rootLength(const QString& path)
{
#ifdef Q_OS_WIN
    if (path.size() >= 3 && path[1] == QLatin1Char(':') && path[2] == QLatin1Char('/'))
        return 3;
    if (path.startsWith(QLatin1String("//"))) {
        const qsizetype server = path.indexOf(QLatin1Char('/'), 2);
        const qsizetype share = server < 0 ? -1 : path.indexOf(QLatin1Char('/'), server + 1);
        return share < 0 ? path.size() : share + 1;
    }
#endif
    return path.startsWith(QLatin1Char('/')) ? 1 : 0;
}

} // namespace

FolderListing listFolder(const QString& folder)
{
    FolderListing listing;
#ifdef Q_OS_WIN
    // Windows names are UTF-16, which Qt's own listing keeps whole.
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        listing.error = QCoreApplication::translate("quellmir::FolderListing", "Access is denied");
        return listing;
    }
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : infos) {
        FolderEntry entry;
        entry.name = info.fileName();
        entry.kind = info.isDir()    ? FolderEntry::Kind::Folder
                     : info.isFile() ? FolderEntry::Kind::File
                                     : FolderEntry::Kind::Other;
        entry.size = entry.kind == FolderEntry::Kind::File ? info.size() : 0;
        entry.modified = info.lastModified();
        entry.hidden = info.isHidden();
        listing.entries.push_back(entry);
    }
#else
    // Read here with the system's own calls: Qt's listing leaves out every name that is not valid
    // UTF-8.
    const std::string native = fileNames::toNative(folder);
    // A folder that may be read but not entered gives its names and nothing about them (not
    // even which are folders), and none of them could be opened: it is not listed at all.
    if (::faccessat(AT_FDCWD, native.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES) {
        listing.error = errorText(EACCES);
        return listing;
    }
    DIR* dir = ::opendir(native.c_str());
    if (!dir) {
        listing.error = errorText(errno);
        return listing;
    }
    const int fd = ::dirfd(dir);
    while (const dirent* found = ::readdir(dir)) {
        const char* name = found->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat status;
        // A link that points nowhere is listed as itself.
        if (::fstatat(fd, name, &status, 0) != 0 &&
            ::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        FolderEntry entry;
        entry.name = fileNames::fromNative(name);
        entry.kind = S_ISLNK(status.st_mode) ? FolderEntry::Kind::File : kindOf(status.st_mode);
        entry.size = entry.kind == FolderEntry::Kind::File ? qint64(status.st_size) : 0;
        entry.modified = modifiedAt(status);
        entry.hidden = name[0] == '.';
        listing.entries.push_back(std::move(entry));
    }
    ::closedir(dir);
#endif
    return listing;
}

bool isFolder(const QString& path)
{
#ifdef Q_OS_WIN
    return QFileInfo(path).isDir();
#else
    struct stat status;
    return ::stat(fileNames::toNative(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
#endif
}

QString folderOf(const QString& path)
{
    const qsizetype root = rootLength(path);
    qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash == path.size() - 1 && slash >= root)
        slash = path.lastIndexOf(QLatin1Char('/'), slash - 1);
    if (slash < root)
        return path.left(root);
    return path.left(slash);
}

QString nameOf(const QString& path)
{
    const qsizetype root = rootLength(path);
    if (path.size() <= root)
        return {};
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool namesInOrder(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            // By value: without leading zeros the longer run is the larger number.
            QStringView runA = QStringView(a).mid(startA, i - startA);
            QStringView runB = QStringView(b).mid(startB, j - startB);
            while (runA.size() > 1 && runA.front() == QLatin1Char('0'))
                runA = runA.mid(1);
            while (runB.size() > 1 && runB.front() == QLatin1Char('0'))
                runB = runB.mid(1);
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            if (const int order = runA.compare(runB); order != 0)
                return order < 0;
            continue;
        }
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[j].toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b;
}

NamePatterns::NamePatterns(const QStringList& patterns)
{
    for (const QString& pattern : patterns)
        m_patterns.append(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
}

bool NamePatterns::matches(const QString& name) const
{
    if (m_patterns.isEmpty())
        return true;
    // Matched as shown: a held byte is no character the expression could read.
    const QString shown = fileNames::displayed(name);
    for (const QRegularExpression& pattern : m_patterns) {
        if (pattern.match(shown).hasMatch())
            return true;
    }
    return false;
}

} // namespace quellmir
