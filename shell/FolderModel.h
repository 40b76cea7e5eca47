// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/FolderListing.h"

#include <QAbstractTableModel>
#include <QFileIconProvider>
#include <memory>
#include <vector>

namespace quellmir {

// One folder's entries as the open dialog lists them: folders first, then the files the name
// patterns let through, hidden entries only when asked for, sorted by the column chosen (names as
// a file manager orders them). Names are shown as fileNames displays them; each row keeps the
// exact name, so the dialog opens the very file listed.
class FolderModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Size, Type, Modified, ColumnCount };

    explicit FolderModel(QObject* parent = nullptr);
    ~FolderModel() override;

    // Lists the folder anew. Returns why it could not be read; empty when it could.
    QString setFolder(const QString& folder);
    const QString& folder() const { return m_folder; }

    void setNamePatterns(const QStringList& patterns);
    void setShowHidden(bool show);
    bool showsHidden() const { return m_showHidden; }

    const FolderEntry& entry(int row) const;
    QString filePath(int row) const;
    // The row of the entry with this exact name, or of the only one shown by this text; -1 when
    // there is none.
    int rowOf(const QString& name) const;
    int rowShown(const QString& shownName) const;
    // The names shown, in their order: what the name box completes.
    QStringList shownNames() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void arrange();
    // Whether entry first comes before entry second.
    bool inOrder(std::size_t first, std::size_t second) const;
    static QString typeOf(const FolderEntry& entry);

    QString m_folder;
    std::vector<FolderEntry> m_entries;
    // Each entry's Type column, made once as the folder is read rather than at every comparison
    // of a sort by type.
    std::vector<QString> m_types;
    // Indexes into m_entries of the rows shown, in their order.
    std::vector<std::size_t> m_rows;
    NamePatterns m_patterns;
    bool m_showHidden = false;
    int m_sortColumn = Name;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // Made when the first row is drawn: the icon theme is read then, not at start-up.
    mutable std::unique_ptr<QFileIconProvider> m_icons;
};

} // namespace quellmir
