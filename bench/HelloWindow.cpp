// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own first program, a "Hello world!" button, at the main window's design size: the
// smallest Qt Widgets window that shows text, and so loads fonts as any window with text must.
// A second yardstick for our start-up beside the bare window.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPushButton hello(QStringLiteral("Hello world!"));
    hello.setWindowTitle(QStringLiteral("Hello"));
    hello.resize(590, 470);
    hello.show();
    return app.exec();
}
