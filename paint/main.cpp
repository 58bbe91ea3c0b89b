// KVPaint: a bitmap painter for one picture at a time.
#include "paint/PaintWindow.h"
#include "paint/PaintNewPictureDialog.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    kv::Application app(argc, argv);
    app.Title = QStringLiteral("KALVORIA-Paint");
    kv::CreateFormIfNeeded(kv::paint::Hauptformular);
    kv::CreateFormIfNeeded(kv::paint::DateiNeu);
    kv::paint::Hauptformular->Show();
    return kv::Application::exec();
}
