// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FolderModel.h"

#include "base/FileNames.h"

#include <QLocale>
#include <algorithm>

namespace quellmir {

FolderModel::FolderModel(QObject* parent) : QAbstractTableModel(parent) {}

FolderModel::~FolderModel() = default;

QString FolderModel::setFolder(const QString& folder)
{
    FolderListing listing = listFolder(folder);
    beginResetModel();
    m_folder = folder;
    m_entries = std::move(listing.entries);
    m_types.clear();
    m_types.reserve(m_entries.size());
    for (const FolderEntry& entry : m_entries)
        m_types.push_back(typeOf(entry));
    arrange();
    endResetModel();
    return listing.error;
}

void FolderModel::setNamePatterns(const QStringList& patterns)
{
    beginResetModel();
    m_patterns = NamePatterns(patterns);
    arrange();
    endResetModel();
}

void FolderModel::setShowHidden(bool show)
{
    if (show == m_showHidden)
        return;
    beginResetModel();
    m_showHidden = show;
    arrange();
    endResetModel();
}

const FolderEntry& FolderModel::entry(int row) const
{
    return m_entries[m_rows[static_cast<std::size_t>(row)]];
}

QString FolderModel::filePath(int row) const
{
    return joinPath(m_folder, entry(row).name);
}

int FolderModel::rowOf(const QString& name) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_entries[m_rows[row]].name == name)
            return static_cast<int>(row);
    }
    return -1;
}

int FolderModel::rowShown(const QString& shownName) const
{
    int found = -1;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (fileNames::displayed(m_entries[m_rows[row]].name) != shownName)
            continue;
        // Two names that differ only in bytes shown alike are told apart by nothing shown.
        if (found >= 0)
            return -1;
        found = static_cast<int>(row);
    }
    return found;
}

QStringList FolderModel::shownNames() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_rows.size()));
    for (std::size_t index : m_rows)
        names.append(fileNames::displayed(m_entries[index].name));
    return names;
}

int FolderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int FolderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FolderEntry& shown = entry(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Name:
            return fileNames::displayed(shown.name);
        case Size:
            if (shown.kind != FolderEntry::Kind::File)
                return {};
            return QLocale().formattedDataSize(shown.size, 1, QLocale::DataSizeTraditionalFormat);
        case Type:
            return m_types[m_rows[static_cast<std::size_t>(index.row())]];
        case Modified:
            return QLocale().toString(shown.modified, QLocale::ShortFormat);
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == Name) {
        if (!m_icons)
            m_icons = std::make_unique<QFileIconProvider>();
        return m_icons->icon(shown.kind == FolderEntry::Kind::Folder ? QFileIconProvider::Folder
                                                                     : QFileIconProvider::File);
    }
    if (role == Qt::TextAlignmentRole && index.column() == Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Name");
    case Size:
        return tr("Size");
    case Type:
        return tr("Type");
    case Modified:
        return tr("Date Modified");
    default:
        return {};
    }
}

void FolderModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged();
    m_sortColumn = column;
    m_sortOrder = order;
    arrange();
    emit layoutChanged();
}

void FolderModel::arrange()
{
    m_rows.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const FolderEntry& candidate = m_entries[i];
        if (candidate.hidden && !m_showHidden)
            continue;
        // Folders are always listed, whatever the patterns: they are where the files are.
        if (candidate.kind != FolderEntry::Kind::Folder && !m_patterns.matches(candidate.name))
            continue;
        m_rows.push_back(i);
    }
    std::sort(m_rows.begin(), m_rows.end(),
              [this](std::size_t a, std::size_t b) { return inOrder(a, b); });
}

bool FolderModel::inOrder(std::size_t first, std::size_t second) const
{
    const FolderEntry& a = m_entries[first];
    const FolderEntry& b = m_entries[second];
    const bool folderA = a.kind == FolderEntry::Kind::Folder;
    const bool folderB = b.kind == FolderEntry::Kind::Folder;
    // Folders first in either order.
    if (folderA != folderB)
        return folderA;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    auto byName = [&] {
        return descending ? namesInOrder(b.name, a.name) : namesInOrder(a.name, b.name);
    };
    switch (m_sortColumn) {
    case Size:
        if (a.size != b.size)
            return descending ? a.size > b.size : a.size < b.size;
        return byName();
    case Type: {
        const int order = QString::compare(m_types[first], m_types[second], Qt::CaseInsensitive);
        if (order != 0)
            return descending ? order > 0 : order < 0;
        return byName();
    }
    case Modified:
        if (a.modified != b.modified)
            return descending ? a.modified > b.modified : a.modified < b.modified;
        return byName();
    default:
        return byName();
    }
}

QString FolderModel::typeOf(const FolderEntry& entry)
{
    switch (entry.kind) {
    case FolderEntry::Kind::Folder:
        return tr("Folder");
    case FolderEntry::Kind::Other:
        return tr("Special File");
    case FolderEntry::Kind::File:
        break;
    }
    const QString shown = fileNames::displayed(entry.name);
    const qsizetype dot = shown.lastIndexOf(QLatin1Char('.'));
    // "nfo File", as Qt's own dialog names types; a name without an extension is a "File".
    if (dot <= 0 || dot == shown.size() - 1)
        return tr("File");
    return tr("%1 File").arg(shown.mid(dot + 1));
}

} // namespace quellmir
