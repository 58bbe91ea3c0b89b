// main() of the model tests: they link the widget-free library alone, so an
// offscreen application without widgets, the default number formats, and a
// message box handler that fails on any box; the faces mapped as the
// application maps them.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/base/FormatSettings.h"
#include "platform/gfx/FontSubstitutions.h"
#include "platform/base/MessageBox.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    kv::InstallFontSubstitutions();
    kv::FormatSettings = kv::TFormatSettings{};
    kv::SetMessageBoxHandler([](const kv::MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.Text.toStdString();
        return static_cast<int>(kv::mrCancel);
    });
    return RUN_ALL_TESTS();
}
