// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FileChooser.h"

#include "view/SuggestedFolder.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quellmir {

namespace {

std::string folderOf(const std::string& file)
{
    if (file.empty())
        return {};
    std::error_code error;
    return std::filesystem::absolute(std::filesystem::path(file), error).parent_path().string();
}

} // namespace

QList<FileChooser::Filter> FileChooser::filtersOf(const QStringList& filters)
{
    static const QRegularExpression wildcards(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    QList<Filter> list;
    for (const QString& filter : filters) {
        const QRegularExpressionMatch match = wildcards.match(filter);
        const QString patterns = match.hasMatch() ? match.captured(1) : filter;
        list.append({filter, patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return list;
}

std::optional<std::string> chooseSaveFile(QWidget* parent, const QString& caption,
                                          const std::string& file, const QString& name,
                                          const QStringList& filters, QString* selectedFilter)
{
    FileChooser::Request request;
    request.caption = caption;
    request.filters = FileChooser::filtersOf(filters);
    request.filter = selectedFilter ? std::max<int>(0, filters.indexOf(*selectedFilter)) : 0;
    request.folder = folderOf(file);
    request.name = name;
    const FileChooser::Answer answer = FileChooser::save(parent, request);
    switch (answer.outcome) {
    case FileChooser::Outcome::Cancelled:
        return std::nullopt;
    case FileChooser::Outcome::Chosen:
        if (selectedFilter && answer.filter >= 0 && answer.filter < filters.size())
            *selectedFilter = filters[answer.filter];
        return answer.file;
    case FileChooser::Outcome::NotOffered:
        break;
    }
    const SuggestedFolder folder(file);
    const QString shown = file.empty() ? name : folder.shown() + QLatin1Char('/') + name;
    const QString chosen = QFileDialog::getSaveFileName(
        parent, caption, shown, filters.join(QStringLiteral(";;")), selectedFilter);
    if (chosen.isEmpty())
        return std::nullopt;
    return folder.native(chosen);
}

} // namespace quellmir
