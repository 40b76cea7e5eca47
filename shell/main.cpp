#include "shell/Application.h"
#include "shell/TfmMain.h"

#include <memory>

int main(int argc, char** argv)
{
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
