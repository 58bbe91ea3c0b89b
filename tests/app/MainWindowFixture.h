// A started main window on a temporary program folder, with a fixed screen
// and every message box recorded.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <optional>

#include "app/ProgramStart.h"
#include "app/MainWindow.h"
#include "core/forms/Meldung.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/StatusBar.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousScreen_ = SetScreenOverride(ScreenMetrics{1024, 768, 32, 96});
        styles_ = GraphStyles;
        fills_ = FillColours;
    }
    // The start reads the style records and fill colours of the settings
    // (Col.ini): the tests after this one in the process find them as they
    // were before it, not with the defaults' grid and pens.
    void TearDown() override {
        Stop();
        SetScreenOverride(previousScreen_);
        GraphStyles = styles_;
        FillColours = fills_;
    }

    void SetScreen(int width, int height, int ppi = 96) { SetScreenOverride(ScreenMetrics{width, height, 32, ppi}); }

    // Starts the main window as the program does, without the message loop.
    void Start(bool withPicture = true) {
        if (withPicture) folder.CopyData(QStringLiteral("Lists/WMScreen.jpg"));
        ASSERT_TRUE(StartKalvoria());
        ASSERT_NE(gMainWindow, nullptr);
    }

    // Closes the main window the way a user does and lets it go.
    void Stop() {
        if (gMainWindow) gMainWindow->Close();
        ProcessDeferredDeletes();
        delete FoMeldung;
        FoMeldung = nullptr;
    }

    // Writes a Global.ini value and starts anew, so the start reads it.
    void RestartWith(const QString& section, const QString& key, const QString& value) {
        ASSERT_NE(GlobalIni, nullptr);
        GlobalIni->WriteString(section, key, value);
        Stop();
        Start(false);
    }

    QString Panel(int index) const { return gMainWindow->StatusBar1->Panels(index).Text(); }

    // Runs a graph command of the main menu: `drive` works the graph window,
    // which is closed afterwards.
    void RunGraphCommand(const char* item, const std::function<void(Form&)>& drive) {
        bool shown = false;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            drive(form);
            form.Close();
        });
        Trigger(*gMainWindow, item);
        ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }

    TempProgramFolder folder;
    MessageBoxScript boxes;

private:
    std::optional<ScreenMetrics> previousScreen_;
    decltype(GraphStyles) styles_{};
    decltype(FillColours) fills_{};
};

}  // namespace kv::test
