// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <string_view>

class QUrl;

namespace quellmir::fileNames {

// File names as text that gives their bytes back. On Linux a name is bytes, and a file written by
// an older program or copied from another system may be named in Latin-1 ("caf\xE9.nfo"): as Qt
// decodes it, each such byte becomes U+FFFD and the text names no file any more. Here the bytes
// of valid UTF-8 become their characters, and every other byte b is held as the lone surrogate
// U+DC00 + b (0x80 to 0xFF), which no decoded text holds. On Windows the program's bytes are
// UTF-8 (its manifest asks for that code page), so the same holds there.
QString fromNative(std::string_view bytes);
std::string toNative(const QString& name);

// The name as a user sees it: every held byte shown as U+FFFD, as file managers show it.
QString displayed(const QString& name);

// Whether the name holds no held byte, so that Qt's own file classes, which encode names as
// UTF-8, reach the same file.
bool isPlain(const QString& name);

// The local file a file:// URL names (a drop, a desktop portal's answer), its bytes percent-decoded
// one for one; empty for a URL that names none. QUrl's own toLocalFile decodes the path as UTF-8,
// which loses a Latin-1 byte. On Windows the URL's text is the name.
QString fromUrl(const QUrl& url);

} // namespace quellmir::fileNames
