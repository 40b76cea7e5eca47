#include "shell/Application.h"
#include "shell/ExportCommand.h"
#include "shell/TfmMain.h"

#include <memory>

int main(int argc, char** argv)
{
    // The command-line renderer runs without a window.
    if (const std::optional<int> status = quellmir::runExportCommand(argc, argv))
        return *status;
    quellmir::Application app(argc, argv);
    QStringList parameters = app.arguments();
    parameters.removeFirst();

    int result = 0;
    {
        auto fmMain = std::make_unique<quellmir::TfmMain>(parameters);
        fmMain->show();
        result = app.exec();
    }
    return result;
}
