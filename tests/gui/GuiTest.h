// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widget tests are one program: each test class registers itself here, and the program runs
// the one class its first argument names, in a process of its own (as ctest starts it), so no
// class sees what another left behind.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quellmir::test {

enum class GuiTestSetUp {
    // The program's own application object, as the program runs.
    Program,
    // That, and a box the test leaves open is closed after a while, so the test fails rather
    // than hangs (the tests of how boxes come and go watch for themselves).
    ProgramWithSafetyNet,
    // A plain QApplication: for the widgets alone, with Qt's own style and nothing of ours.
    PlainQt,
};

struct GuiTestClass {
    std::function<std::unique_ptr<QObject>()> make;
    GuiTestSetUp setUp;
};

inline std::map<std::string, GuiTestClass>& guiTestClasses()
{
    static std::map<std::string, GuiTestClass> classes;
    return classes;
}

template <typename Test> bool registerGuiTest(const char* name, GuiTestSetUp setUp)
{
    guiTestClasses()[name] = {[] { return std::make_unique<Test>(); }, setUp};
    return true;
}

} // namespace quellmir::test

// At namespace scope after the class, at the start of a line, where the build looks for it to give
// the class a test of its own: QUELLMIR_GUI_TEST(TfmMainTest, ProgramWithSafetyNet)
#define QUELLMIR_GUI_TEST(Class, setUp)                                                            \
    namespace {                                                                                    \
    [[maybe_unused]] const bool registered##Class =                                                \
        quellmir::test::registerGuiTest<Class>(#Class, quellmir::test::GuiTestSetUp::setUp);       \
    }
