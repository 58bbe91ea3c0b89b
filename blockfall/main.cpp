// KVBlockfall: the falling-blocks game, a program of its own.
#include "blockfall/Unit1.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    kv::Application app(argc, argv);
    app.Title = QStringLiteral("Kalvoria - Blockfall");
    kv::CreateFormIfNeeded(kv::blockfall::Form1);
    kv::blockfall::Form1->Show();
    return kv::Application::exec();
}
