// main() of every test executable: an offscreen application, the program's
// fonts and style, and a message box handler that fails on any unexpected box.
#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/FontSubstitutions.h"
#include "platform/ui/Application.h"
#include "support/TestHooks.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    kv::InstallFontSubstitutions();
    kv::FormatSettings = kv::TFormatSettings{};
    kv::test::InstallFailingHooks();
    return RUN_ALL_TESTS();
}
