// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/FileChooser.h"

namespace quellmir {

// The file chooser of the XDG desktop portal, asked over the session bus: OpenFile or SaveFile,
// whose answer comes later as the Response signal of a Request object. Outside a sandbox it is
// asked only where the portal on the bus says it has a file chooser (its version property);
// inside a Flatpak or Snap sandbox always. No bus, no portal or an error reply is NotOffered; a
// portal that leaves the bus before it answers is Cancelled.
class PortalFileChooser {
public:
    static FileChooser::Answer run(QWidget* parent, const FileChooser::Request& request, bool save);
};

} // namespace quellmir
