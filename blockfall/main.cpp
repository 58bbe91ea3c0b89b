// KVBlockfall: the falling-blocks game, a program of its own.
#include "blockfall/BlockfallWindow.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    kv::Application app(argc, argv);
    app.Title = QStringLiteral("Kalvoria - Blockfall");
    kv::CreateFormIfNeeded(kv::blockfall::gBlockfallWindow);
    kv::blockfall::gBlockfallWindow->Show();
    return kv::Application::exec();
}
