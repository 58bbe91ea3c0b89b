// KVText: starts the text editor's frame window and runs until it closes.
#include "platform/ui/Application.h"
#include "texteditor/TextEditorWindow.h"

int main(int argc, char** argv) {
    kv::Application app(argc, argv);
    app.Title = QStringLiteral("KVText");
    kv::CreateFormIfNeeded(kv::texteditor::gTextEditorWindow);
    kv::texteditor::gTextEditorWindow->Show();
    return app.exec();
}
