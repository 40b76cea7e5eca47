// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QMenu;

namespace quellmir {

class TextView;

// The submenus of the view's context menu that change how the file is read and drawn: Encoding,
// which reads the file again in the encoding chosen (a failure shows in the error box and leaves
// the text as it was), and Text Look. Each is a section the view asks for as its menu opens; a
// new submenu is one more function here, added in the constructor.
class ViewMenus : public QObject {
    Q_OBJECT

public:
    // A child of the view.
    explicit ViewMenus(TextView* view);

private:
    void addEncodingMenu(QMenu& menu);
    void addLookMenu(QMenu& menu);

    TextView* m_view;
};

} // namespace quellmir
