// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <fstream>
#include <string>

namespace quellmir::test {

// One of the small files the tests are written against (tests/fixtures).
inline QString fixture(const QString& name)
{
    return QStringLiteral(QUELLMIR_SOURCE_DIR "/tests/fixtures/%1").arg(name);
}

// A file's bytes, or none when it cannot be read.
inline std::string bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file named by the file system's bytes, whatever they spell: Qt's own file classes would name
// it in UTF-8.
inline void writeNativeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    QVERIFY(file.good());
}

} // namespace quellmir::test
