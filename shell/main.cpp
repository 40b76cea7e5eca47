// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Application.h"
#include "shell/CommandLine.h"
#include "shell/ExportCommand.h"
#include "shell/TfmMain.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // The command-line renderer runs without a window.
    if (const std::optional<int> status = quellmir::runExportCommand(argc, argv))
        return *status;
    using quellmir::Application;
    const quellmir::CommandLine line =
        quellmir::parseCommandLine(Application::commandLineArguments(argc, argv));
    switch (line.action) {
    case quellmir::CommandLine::Action::Help: {
        // The font is looked for beside the program, which the application object knows.
        int count = 1;
        const QCoreApplication core(count, argv);
        std::fputs(quellmir::helpText(quellmir::rasterFontLine()).c_str(), stdout);
        return 0;
    }
    case quellmir::CommandLine::Action::Version:
        std::fputs(quellmir::versionText().c_str(), stdout);
        return 0;
    case quellmir::CommandLine::Action::Open:
        break;
    }

    // Qt sees the program's name alone: every argument names the file, and Qt's own settings come
    // from its environment variables.
    int qtArgc = 1;
    Application app(qtArgc, argv, line.parameters);
    int result = 0;
    {
        auto fmMain = std::make_unique<quellmir::TfmMain>(Application::parameters());
        fmMain->show();
        result = app.exec();
    }
    return result;
}
