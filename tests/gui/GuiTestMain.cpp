// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// gui_tests CLASS [Qt Test arguments]: runs one registered test class.

#include "GuiTest.h"
#include "ModalWatcher.h"
#include "shell/Application.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    const auto& classes = quellmir::test::guiTestClasses();
    // Without an argument, or with a name no class registered, found is end(), and the usage text
    // lists the map's names in sorted order.
    const auto found = argc > 1 ? classes.find(argv[1]) : classes.end();
    if (found == classes.end()) {
        std::fprintf(stderr, "usage: %s CLASS [Qt Test arguments]; classes:", argv[0]);
        for (const auto& [name, unused] : classes)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Qt Test reads the arguments after the class name as its own.
    std::vector<char*> arguments{argv[0]};
    // A found class means argc is at least 2, so argv + 2 is at most the end: "gui_tests
    // PicturesTest -v2" leaves the program name and "-v2", count 2.
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    // QApplication keeps a reference to this count and may lower it as it takes out its own
    // options, so it must outlive app.
    int count = int(arguments.size());
    using quellmir::test::GuiTestSetUp;
    const GuiTestSetUp setUp = found->second.setUp;
    std::unique_ptr<QApplication> app;
    if (setUp == GuiTestSetUp::PlainQt)
        app = std::make_unique<QApplication>(count, arguments.data());
    else
        app = std::make_unique<quellmir::Application>(count, arguments.data());
    std::unique_ptr<quellmir::test::ModalWatcher> safetyNet;
    if (setUp == GuiTestSetUp::ProgramWithSafetyNet)
        safetyNet = quellmir::test::ModalWatcher::safetyNet();
    // Made after the application object, which widgets need, and destroyed before it.
    const std::unique_ptr<QObject> test = found->second.make();
    return QTest::qExec(test.get(), count, arguments.data());
}
