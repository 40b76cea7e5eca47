// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/FileNames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QUrl>

namespace quellmir::fileNames {

namespace {

constexpr char16_t kHeldByteBase = 0xDC00;

// How many bytes the UTF-8 sequence a lead byte starts takes; 0 for a byte that starts none.
qsizetype sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    return (lead & 0xF8) == 0xF0 ? 4 : 0;
}

// Whether the character at i is half a surrogate pair without the other half.
bool isLoneSurrogate(const QString& name, qsizetype i)
{
    const QChar c = name[i];
    if (c.isHighSurrogate())
        return i + 1 == name.size() || !name[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !name[i - 1].isHighSurrogate();
    return false;
}

bool isHeldByte(const QString& name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    return c >= kHeldByteBase + 0x80 && c <= kHeldByteBase + 0xFF && isLoneSurrogate(name, i);
}

} // namespace

QString fromNative(std::string_view bytes)
{
    const QByteArrayView all(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (all.isValidUtf8())
        return QString::fromUtf8(all);
    // Valid runs are decoded by Qt, which also refuses overlong forms, surrogates and values past
    // U+10FFFF; each byte between them is held.
    QString name;
    qsizetype run = 0;
    qsizetype at = 0;
    while (at < all.size()) {
        const qsizetype length = sequenceLength(static_cast<unsigned char>(all[at]));
        if (length != 0 && at + length <= all.size() && all.sliced(at, length).isValidUtf8()) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(all.sliced(run, at - run));
        name += QChar(static_cast<char16_t>(kHeldByteBase + static_cast<unsigned char>(all[at])));
        run = ++at;
    }
    name += QString::fromUtf8(all.sliced(run));
    return name;
}

std::string toNative(const QString& name)
{
    std::string bytes;
    qsizetype run = 0;
    auto appendRun = [&](qsizetype end) {
        const QByteArray utf8 = QStringView(name).sliced(run, end - run).toUtf8();
        bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isHeldByte(name, i))
            continue;
        appendRun(i);
        bytes += static_cast<char>(name[i].unicode() - kHeldByteBase);
        run = i + 1;
    }
    appendRun(name.size());
    return bytes;
}

QString displayed(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isLoneSurrogate(name, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

bool isPlain(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isLoneSurrogate(name, i))
            return false;
    }
    return true;
}

QString fromUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
#ifdef Q_OS_WIN
    return url.toLocalFile();
#else
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return fromNative(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
}

} // namespace quellmir::fileNames
