// Program start: the screen width test, the main window and message form, the
// title; and every way of closing the main window ends the run cleanly.
#include <QTest>

#include "app/MainWindowFixture.h"
#include <QDir>
#include <QFileInfo>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "support/RecordValues.h"
#include "support/SmallFileSystem.h"

namespace kv::test {
namespace {

using ProgramStart = MainWindowTest;

TEST_F(ProgramStart, RefusesScreensNarrowerThan800Pixels) {
    struct Case { int width; bool starts; };
    constexpr Case cases[] = {{799, false}, {800, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SetScreen(c.width, 600);
        MessageBoxScript script;
        EXPECT_EQ(StartKalvoria(), c.starts);
        EXPECT_EQ(gMainWindow != nullptr, c.starts);
        EXPECT_EQ(FoMeldung != nullptr, c.starts);
        if (c.starts) {
            EXPECT_TRUE(script.Shown().empty());
        } else {
            ASSERT_EQ(script.Shown().size(), 1u);
            const MessageBoxRequest& box = script.Shown()[0];
            EXPECT_EQ(box.Text, QStringLiteral("KALVORIA needs a 800 x 600 pixel resolution or higher !"));
            EXPECT_EQ(box.Type, MsgDlgType::Information);
            EXPECT_EQ(box.Buttons, mbOK);
            EXPECT_EQ(box.HelpContext, 0);
        }
        Stop();
    }
}

TEST_F(ProgramStart, CreatesTheMainWindowBeforeTheMessageForm) {
    Start();
    EXPECT_EQ(gMainWindow->Caption(), QStringLiteral("Kalvoria"));
    EXPECT_TRUE(gMainWindow->KeyPreview);
    ASSERT_NE(FoMeldung, nullptr);
    EXPECT_EQ(FoMeldung->Look.TextFontName, QStringLiteral("Arial"));
    EXPECT_EQ(FoMeldung->Look.TextFontPixels, 14);
    EXPECT_TRUE(FoMeldung->Look.TextFontBold);
    EXPECT_FALSE(FoMeldung->Look.ButtonFontBold);
    EXPECT_FALSE(FoMeldung->isVisible());
    // The settings load ran inside the creation: the catalogue exists.
    ASSERT_NE(MessageCatalogue, nullptr);
    EXPECT_EQ(MessageCatalogue->size(), 244);
    // ... and left the working folders and the settings files in the program folder,
    for (const char* dir : {"IniFiles", "Formulas", "Lists", "Files", "Bitmaps", "WMF", "Examples", "Objects",
                            "Graphics", "Graph3D"}) {
        EXPECT_TRUE(QFileInfo(folder.Path() + u'/' + QString::fromLatin1(dir)).isDir()) << dir;
    }
    for (const char* file : {"IniFiles/Global.ini", "IniFiles/Col.ini", "IniFiles/Graph.ini", "Files/fordgl.fdd"}) {
        EXPECT_TRUE(QFileInfo::exists(folder.Path() + u'/' + QString::fromLatin1(file))) << file;
    }
    // which the creation then read: the graph colours and the style records.
    EXPECT_EQ(GraphMainColor, 0xFFFFFF);
    EXPECT_EQ(GraphAxisColor, 0x0000FF);
    EXPECT_EQ(test::Copied(GraphStyles[0].Colors[0]), 16711680);
    EXPECT_EQ(GraphStyles[120].RasterZeig, 1);
}

// A program folder the user may not write, with no settings yet (a shared
// installation in a school lab): one box says that the settings folder and
// the working folders cannot be made and why, the main window comes up, and
// its closing, which saves settings, says nothing more.
TEST_F(ProgramStart, AReadOnlyProgramFolderIsToldOnce) {
    ScopedReadOnlyFolder readOnly(folder.Path());
    if (QDir().mkdir(folder.Path() + "/probe")) {
        QDir().rmdir(folder.Path() + "/probe");
        GTEST_SKIP() << "this process writes into a read-only folder (root whose privileges cannot be set aside)";
    }
    Start(false);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const MessageBoxRequest& box = boxes.Shown()[0];
    EXPECT_TRUE(box.Text.startsWith("The settings folder\r\n" + folder.Path() +
                                    "/IniFiles\r\ncannot be made: Permission denied.\r\n"))
        << box.Text.toStdString();
    EXPECT_TRUE(box.Text.contains("\r\n\r\nThe working folders\r\n" + folder.Path() + "/Formulas\r\n" +
                                  folder.Path() + "/Lists\r\n"))
        << box.Text.toStdString();
    EXPECT_TRUE(box.Text.endsWith(folder.Path() + "/Graph3D\r\ncannot be made: Permission denied.\r\n"
                                  "The windows that keep their files there start from their defaults, and nothing "
                                  "can be saved there."))
        << box.Text.toStdString();
    EXPECT_EQ(box.Type, MsgDlgType::Warning);
    EXPECT_EQ(gMainWindow->Caption(), QStringLiteral("Kalvoria"));
    Stop();
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(ProgramStart, EveryWayOfClosingReleasesTheSharedObjects) {
    enum class Way { ExitItem, EscapeKey, WindowClose };
    for (Way way : {Way::ExitItem, Way::EscapeKey, Way::WindowClose}) {
        SCOPED_TRACE(static_cast<int>(way));
        Start();
        gMainWindow->Show();
        ASSERT_NE(ObjectNames, nullptr);
        ASSERT_NE(GraphPicture, nullptr);
        switch (way) {
        case Way::ExitItem: Trigger(*gMainWindow, "M_Beenden"); break;
        case Way::EscapeKey:
            boxes.Answer(mrYes);   // Esc asks before it ends the program
            QTest::keyClick(gMainWindow, Qt::Key_Escape);
            break;
        case Way::WindowClose: gMainWindow->close(); break;
        }
        EXPECT_EQ(gMainWindow, nullptr);
        ProcessDeferredDeletes();
        EXPECT_EQ(ObjectNames, nullptr);
        EXPECT_EQ(MessageCatalogue, nullptr);
        EXPECT_EQ(GraphPicture, nullptr);
        EXPECT_EQ(GraphComposite, nullptr);
        EXPECT_EQ(GraphObjectLayer, nullptr);
        EXPECT_EQ(GraphCurveLayer, nullptr);
        EXPECT_EQ(GraphAuxLayer, nullptr);
        EXPECT_EQ(PrintBitmap, nullptr);
        Stop();
    }
}

}  // namespace
}  // namespace kv::test
