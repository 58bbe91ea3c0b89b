// The two details sheets as a user opens them from the sphere windows: the
// client area below the menu bar holds the top panel and the bottom panel
// whole, so that "&OK" stands wholly inside the window, and the window's frame
// stays on the screen. Run on the usual screen, and once more on screens of
// 1600 x 1000 and 1024 x 768 pixels (WideScreen.cmake).
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/forms/DetailsSheet.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "support/ControlGeometry.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

struct SheetSize {
    int Width, TopHeight;   // the client area is TopHeight + 55 high
};

// What the user sees of a shown sheet: the menu bar above the client area,
// both panels and "&OK" inside it, the frame on the screen.
void ExpectSheetWhole(Form& form, SheetSize size) {
    auto& sheet = static_cast<DetailsSheet&>(form);
    SCOPED_TRACE(sheet.objectName().toStdString());
    test::Snapshot(sheet, sheet.objectName() + QStringLiteral("-whole"));
    QWidget* client = sheet.Client();
    ASSERT_NE(sheet.Menu(), nullptr);
    EXPECT_TRUE(sheet.Menu()->isVisible());
    EXPECT_EQ(client->y(), sheet.Menu()->height());
    EXPECT_EQ(client->width(), size.Width);
    EXPECT_EQ(client->height(), size.TopHeight + 55);
    EXPECT_EQ(sheet.height(), sheet.Menu()->height() + size.TopHeight + 55);
    EXPECT_TRUE(sheet.rect().contains(client->geometry())) << test::Box(*client).toStdString();

    const QRect ok(sheet.Btn_Fertig->mapTo(client, QPoint(0, 0)), sheet.Btn_Fertig->size());
    EXPECT_TRUE(client->rect().contains(ok))
        << "OK at " << ok.x() << "," << ok.y() << " " << ok.width() << "x" << ok.height() << " in a client area of "
        << client->width() << "x" << client->height();
    // 14 pixels below the top of the bottom panel, which ends with the client area
    EXPECT_EQ(ok.top(), size.TopHeight + 14);
    for (const QWidget* part : {static_cast<QWidget*>(sheet.Pan_Unten), static_cast<QWidget*>(sheet.Btn_Fertig)}) {
        const QStringList hidden = test::HiddenParts(*part);
        EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QStringLiteral("; ")).toStdString();
    }
    const QRect screen = sheet.screen()->availableGeometry();
    if (screen.width() >= 1024 && screen.height() >= 768) {
        EXPECT_TRUE(screen.contains(sheet.frameGeometry()))
            << "frame " << sheet.frameGeometry().width() << "x" << sheet.frameGeometry().height() << " on a screen of "
            << screen.width() << "x" << screen.height();
    }
}

class DetailsSheetsLayout : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetScreenOverride(std::nullopt);   // the screen the windows are shown on
        Start(false);
    }

    // Opens the topic window of the menu command, runs its "Example Details"
    // item and checks the sheet it shows.
    void OpenSheet(const char* command, const char* topicName, const char* exampleItem, const char* sheetName,
                   SheetSize size) {
        bool seen = false;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(topicName), [&](Form& topic) {
            test::Trigger(topic, exampleItem);
            topic.Close();
        });
        modal.Expect(QString::fromLatin1(sheetName), [&](Form& sheet) {
            seen = true;
            ExpectSheetWhole(sheet, size);
            sheet.Close();
        });
        test::Trigger(*gMainWindow, command);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(seen) << sheetName;
    }
};

TEST_F(DetailsSheetsLayout, TheOkButtonOfThePlaneSheetStandsWhole) {
    OpenSheet("M_KugelEbene", "Form101", "BeispielDetailsEbene1", "Form65", {757, 425});
}

TEST_F(DetailsSheetsLayout, TheOkButtonOfTheLineSheetStandsWhole) {
    OpenSheet("M_KugelGerade", "Form119", "BeispielDetailsGerade1", "Form180", {726, 380});
}

}  // namespace
}  // namespace kv
