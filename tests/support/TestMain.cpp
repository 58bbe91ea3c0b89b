// main() of every test executable: an offscreen application, the program's
// fonts and style, a message box handler that fails on any unexpected box,
// and every test started with no mouse button held.
#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include "core/messages/NumberTooBigMessage.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/FontSubstitutions.h"
#include "platform/ui/Application.h"
#include "support/TestHooks.h"

namespace {

// The simulated mouse keeps the buttons a test pressed and did not release
// (the tangram board takes and drops a piece on a press alone), and the
// press of a later test's click then arrives with that button still down,
// which a scroll bar ignores. A user's mouse holds no button when a window
// opens: every test starts so, whichever tests ran before it in the process.
class EachTestStartsAfresh : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        // A test is a command of its own: a number too big for its field is
        // told there, whatever the test before told.
        kv::EndNumberTooBigCommand();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    kv::InstallFontSubstitutions();
    kv::FormatSettings = kv::TFormatSettings{};
    kv::test::InstallFailingHooks();
    kv::InstallNumberTooBigMessage();
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachTestStartsAfresh);
    return RUN_ALL_TESTS();
}
