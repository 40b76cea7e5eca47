// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/SuggestedFolder.h"

#include "base/FileNames.h"

#include <filesystem>
#include <system_error>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quellmir {

SuggestedFolder::SuggestedFolder(const std::string& file)
{
    if (file.empty())
        return;
    std::error_code error;
    m_folder = std::filesystem::absolute(std::filesystem::path(file), error).parent_path().string();
    m_shown = fileNames::fromNative(m_folder);
#ifdef Q_OS_LINUX
    if (fileNames::isPlain(m_shown))
        return;
    m_descriptor = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor >= 0)
        m_shown = QStringLiteral("/proc/self/fd/%1").arg(m_descriptor);
#endif
}

SuggestedFolder::~SuggestedFolder()
{
#ifdef Q_OS_LINUX
    if (m_descriptor >= 0)
        ::close(m_descriptor);
#endif
}

std::string SuggestedFolder::native(const QString& chosen) const
{
    const QString prefix = m_shown + QLatin1Char('/');
    if (m_descriptor >= 0 && chosen.startsWith(prefix))
        return m_folder + '/' + fileNames::toNative(chosen.mid(prefix.size()));
    return fileNames::toNative(chosen);
}

} // namespace quellmir
