// KVText: starts the text editor's frame window and runs until it closes.
#include "platform/ui/Application.h"
#include "texteditor/Unit1.h"

int main(int argc, char** argv) {
    kv::Application app(argc, argv);
    app.Title = QStringLiteral("KVText");
    kv::CreateFormIfNeeded(kv::texteditor::Form1);
    kv::texteditor::Form1->Show();
    return app.exec();
}
