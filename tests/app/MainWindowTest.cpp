// The main window: start screen, status bar, background switch and the start
// values its creation sets.

#include <QFile>

#include "app/MainWindowFixture.h"
#include "app/Mylabel.h"
#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ConstructionState.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/FormatSettings.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Surface.h"
#include "platform/ui/Timer.h"
#include "support/BaseScripts.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv::test {
namespace {

using MainWindowFixture = MainWindowTest;

TEST_F(MainWindowFixture, LaysOutTheStartScreenForTheScreenSize) {
    // The screen size is set before Start() because the captions are placed when the window is
    // created; a size set later would leave them where the earlier screen put them.
    SetScreen(1024, 768);
    Start();
    // T = R(384 - 164.5) - 95 = 125
    EXPECT_EQ(gMainWindow->myLabel3d1->Top(), 260);
    // 219.5 is an exact half and goes to the even neighbour 220, which makes T 125. The second and
    // third captions then stand 90 and 60 pixels below the one before.
    EXPECT_EQ(gMainWindow->myLabel3d2->Top(), 350);
    EXPECT_EQ(gMainWindow->myLabel3d3->Top(), 410);
    for (TmyLabel3d* label : {gMainWindow->myLabel3d1, gMainWindow->myLabel3d2, gMainWindow->myLabel3d3}) {
        SCOPED_TRACE(label->Caption().toStdString());
        // centred on the screen; an exact half goes to the even neighbour
        const int twice = 1024 - label->Width();
        // Working with the doubled left edge keeps the check in whole numbers. A label 301 wide
        // gives twice = 723, so the exact place is 361.5. Both 361 and 362 are one away from it
        // when doubled, and the test for evenness then accepts 362 alone.
        if (twice % 2 == 0) {
            EXPECT_EQ(label->Left(), twice / 2);
        } else {
            EXPECT_EQ(std::abs(2 * label->Left() - twice), 1);
            EXPECT_EQ(label->Left() % 2, 0);
        }
    }
    EXPECT_EQ(gMainWindow->myLabel3d1->Caption(), QStringLiteral("Kalvoria"));
    EXPECT_EQ(gMainWindow->myLabel3d2->Caption(), QStringLiteral("4.0"));
    EXPECT_EQ(gMainWindow->myLabel3d3->Caption(), QStringLiteral("Mathematics interactive and dynamic"));
    EXPECT_EQ(gMainWindow->myLabel3d1->AStyle3D(), T3DEffect::Raised3d);
}

TEST_F(MainWindowFixture, StatusBarShowsVersionTopicAndClockPanels) {
    SetScreen(1280, 1024);
    Start();
    EXPECT_EQ(Panel(0), QStringLiteral(" Kalvoria V 4.0"));
    EXPECT_EQ(gMainWindow->StatusBar1->Panels(0).Width(), 110);
    // The topic panel takes what the 110 of the version, the 50 of the clock and a further 30
    // leave of the screen width, here 1090.
    EXPECT_EQ(gMainWindow->StatusBar1->Panels(1).Width(), 1280 - 110 - 50 - 30);
    EXPECT_EQ(gMainWindow->StatusBar1->Panels(2).Width(), 50);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(MainWindowFixture, ClockShowsTheTimeAfterThreeBlanks) {
    Start();
    EXPECT_EQ(gMainWindow->Timer1->Interval(), 999);
    EXPECT_TRUE(gMainWindow->Timer1->Enabled());
    // The format is fixed here so that the expected text does not depend on the regional settings
    // of the machine.
    FormatSettings.LongTimeFormat = QStringLiteral("HH:mm:ss");
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9)));
    // The handler is called directly, so the test neither waits for a real timer event nor depends
    // on the interval of 999 ms.
    gMainWindow->Timer1Timer();
    EXPECT_EQ(Panel(2), QStringLiteral("   14:05:09"));
    // 14:05:09.999 still shows second 9, and one millisecond more shows second 10: the time is cut
    // to whole seconds, not rounded.
    clock.Advance(999);
    gMainWindow->Timer1Timer();
    EXPECT_EQ(Panel(2), QStringLiteral("   14:05:09"));
    clock.Advance(1);
    gMainWindow->Timer1Timer();
    EXPECT_EQ(Panel(2), QStringLiteral("   14:05:10"));
}

TEST_F(MainWindowFixture, CreationSetsTheStartValues) {
    // These globals get values other than the ones expected after Start(). Otherwise a value left
    // by an earlier test or by static initialisation could pass for one set by the creation.
    LastIndexKRE = 5;
    LastIndexPFEUndo = 3;
    Graph3DBackColor1 = 0;
    RotationStep3D = 0;
    GraphShowAxes = 0;
    TransformMultiSelect = 0;
    RadianMode = 1;
    Start();
    for (const ObjectKindIndex& kind : kObjectKindIndices) {
        EXPECT_EQ(*kind.last, -1);
        EXPECT_EQ(*kind.undo, -1);
    }
    EXPECT_EQ(Graph3DBackColor1, 0x800000);
    EXPECT_EQ(Graph3DBackColor2, 0x800000);
    EXPECT_EQ(RotationStep3D, 1);
    EXPECT_EQ(GraphShowAxes, 1);
    EXPECT_EQ(TransformMultiSelect, 1);
    EXPECT_EQ(RadianMode, 0);
    EXPECT_EQ(ProgramFolder, folder.Path());
    ASSERT_NE(ObjectNames, nullptr);
    EXPECT_TRUE(ObjectNames->isEmpty());
}

TEST_F(MainWindowFixture, WarnsAboutScreenResolutionAbove96Dpi) {
    SetScreen(1024, 768, 120);
    Start();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The message separates its lines with "\n\r", in this order; the usual "\r\n" would not
    // compare equal.
    const QString b = QStringLiteral("\n\r");
    EXPECT_EQ(boxes.Shown()[0].Text,
              QStringLiteral("An error free running of this program is only possible with   ") + b + "  " + b +
                  "font size configuration of 96 dpi! Please read in the help file  " + b + "  " + b +
                  "under the item <Using notes> how this problem can be handled.  " + b + "  " + b +
                  "You can ran this menu item by pressing F1 after starting the program. ");
    // The message is a warning only: the window exists after it.
    EXPECT_NE(gMainWindow, nullptr);
}

TEST_F(MainWindowFixture, BackgroundSwitchShowsHidesAndRemembers) {
    Start();
    RestartWith(QStringLiteral("Image"), QStringLiteral("Show"), QStringLiteral("0"));
    // With the stored value 0 the captions are hidden together with the picture, and the menu item
    // offers the opposite action.
    EXPECT_FALSE(gMainWindow->Pb_Hintergrund->Visible());
    EXPECT_FALSE(gMainWindow->myLabel3d1->Visible());
    EXPECT_EQ(Caption(*gMainWindow, "M_Hintergrund"), QStringLiteral("Show &background image"));

    Trigger(*gMainWindow, "M_Hintergrund");
    EXPECT_TRUE(gMainWindow->Pb_Hintergrund->Visible());
    EXPECT_TRUE(gMainWindow->myLabel3d2->Visible());
    EXPECT_TRUE(gMainWindow->myLabel3d3->Visible());
    EXPECT_EQ(Caption(*gMainWindow, "M_Hintergrund"), QStringLiteral("&Hide background image"));
    // The setting is read back after each switch, since the next start depends on the stored value
    // and not on what is visible now.
    EXPECT_TRUE(IniReadBool(GlobalIni, QStringLiteral("Image"), QStringLiteral("Show")));

    Trigger(*gMainWindow, "M_Hintergrund");
    EXPECT_FALSE(gMainWindow->Pb_Hintergrund->Visible());
    EXPECT_EQ(Caption(*gMainWindow, "M_Hintergrund"), QStringLiteral("Show &background image"));
    EXPECT_FALSE(IniReadBool(GlobalIni, QStringLiteral("Image"), QStringLiteral("Show")));
}

TEST_F(MainWindowFixture, PaintsThePictureOnlyWhileItIsShown) {
    Start();
    gMainWindow->resize(640, 480);
    gMainWindow->Show();
    // Without a loaded picture the pixel checks below would say nothing about painting, so the
    // test stops here.
    ASSERT_FALSE(gMainWindow->BackgroundBitmap->Empty());
    Snapshot(*gMainWindow, QStringLiteral("main-window"));
    const QPoint probe(600, 300);   // right of the captions, inside the client area
    gMainWindow->ClientSurface()->RefillNow();
    const QRgb shown = gMainWindow->ClientSurface()->Image().pixel(probe);
    // The picture is a dark blue field.
    EXPECT_LT(qRed(shown), 80);
    EXPECT_GT(qBlue(shown), qRed(shown));

    Trigger(*gMainWindow, "M_Hintergrund");
    // The surface is filled again before its image is read, else the probe could still hold the
    // picture. The expected grey has 171 in each channel, so it could not have passed the check
    // for red below 80 above.
    gMainWindow->ClientSurface()->RefillNow();
    EXPECT_EQ(gMainWindow->ClientSurface()->Image().pixel(probe), qRgb(0xAB, 0xAB, 0xAB));
}

TEST_F(MainWindowFixture, MissingPictureLeavesTheStartScreenEmpty) {
    Start(false);
    gMainWindow->Show();
    // Without a picture the bitmap object still exists and is merely empty, so other code may ask
    // it for Empty() without a null check.
    ASSERT_NE(gMainWindow->BackgroundBitmap, nullptr);
    EXPECT_TRUE(gMainWindow->BackgroundBitmap->Empty());
    gMainWindow->ClientSurface()->RefillNow();
    EXPECT_EQ(gMainWindow->ClientSurface()->Image().pixel(600, 300), qRgb(0xAB, 0xAB, 0xAB));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(MainWindowFixture, DamagedPictureLeavesTheStartScreenEmpty) {
    // The bytes start with the JPEG marker, so a look at the signature alone would accept the
    // file. The blank after \xE0 also ends that escape; a hex digit in its place would be read as
    // part of it.
    folder.WriteFile(QStringLiteral("Lists/WMScreen.jpg"), QByteArray("\xFF\xD8\xFF\xE0 not a picture"));
    Start(false);
    EXPECT_TRUE(gMainWindow->BackgroundBitmap->Empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

// A 302-byte file declaring 65030 x 32770 pixels once took gigabytes at start.
TEST_F(MainWindowFixture, OversizedPictureLeavesTheStartScreenEmpty) {
    // The folder macro is a string literal that the compiler joins with the rest of the path. The
    // declared size is about 2.1 thousand million pixels, some 8.5 GB at four bytes each.
    QFile crafted(QStringLiteral(KV_FUZZ_CORPUS_DIR "/jpeg_decoder/jpeg-oom-1.jpg"));
    // If the file could not be opened, an empty picture would be written and the test would pass
    // for the wrong reason.
    ASSERT_TRUE(crafted.open(QIODevice::ReadOnly));
    folder.WriteFile(QStringLiteral("Lists/WMScreen.jpg"), crafted.readAll());
    Start(false);
    EXPECT_TRUE(gMainWindow->BackgroundBitmap->Empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv::test
