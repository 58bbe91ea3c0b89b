// The standard commands of the angle measure, intersecting lines and
// calendar windows, each opened from its main menu item: copy to clipboard,
// print window, help with the window's context, and "&Close".
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "platform/print/Printer.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/CalendarWindow.h"
#include "topics/numbers/AngleMeasureWindow.h"
#include "topics/numbers/InterceptTheoremWindow.h"

namespace kv {
namespace {

// Runs the same four menu commands in three windows, driven by a table of menu item, form name,
// help context and status text. The print hook, the help recorder and the modal script are set up
// afresh in each pass before the main menu opens the window. What the commands did is mostly
// checked after the window has closed, when the status panel must be empty again.
class NumberToolWindows : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(NumberToolWindows, CopyPrintHelpAndClose) {
    const struct {
        const char* menuItem;
        const char* form;
        int help;
        const char* status;
    } windows[] = {
        {"M_Bogenmass", "Form73", 3100, " Degree measure - Radian measure"},
        {"M_Strahlensatz", "Form95", 3300, " Theorem on intersecting lines"},
        {"M_Kalender", "Form229", 8100, " Calendar"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.form);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
        // Sends print output to this pass's file and keeps the earlier hook for restoring.
        const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
        test::HelpRecorder help;
        QString status;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(w.form), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            QCoreApplication::processEvents();
            form.Repaint();
            // Read while the window is open, since closing it clears the panel.
            status = Panel(1);
            test::Trigger(form, "InZwischenablagekopieren1");
            // The copied picture has the size of the client area, without the window frame.
            EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(form.ClientWidth(), form.ClientHeight()));
            test::Trigger(form, "Fensterausdrucken1");
            test::Trigger(form, "Hilfe1");
            test::Trigger(form, "Beenden1");
        });
        test::Trigger(*gMainWindow, w.menuItem);
        // Restored before the assertion below, which could leave the test early and skip this
        // step.
        SetPrintOutputHook(previous);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(w.form)});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(status, QString::fromLatin1(w.status));
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        ASSERT_EQ(help.Requests().size(), 1u);
        EXPECT_EQ(help.Requests()[0].Context, w.help);
        EXPECT_EQ(Panel(1), QString());
    }
    // The global pointers must be null again once the windows are deleted.
    EXPECT_EQ(gAngleMeasureWindow, nullptr);
    EXPECT_EQ(gInterceptTheoremWindow, nullptr);
    EXPECT_EQ(gCalendarWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
