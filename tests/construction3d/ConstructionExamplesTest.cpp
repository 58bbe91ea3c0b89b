// The shipped example constructions and blocks of the spatial construction:
// each example scene is loaded by the first picture when the construction
// opens for it, each example block through the tools window's "Load block",
// and a damaged example is refused with its message.
#include <gtest/gtest.h>

#include <QFile>
#include <optional>
#include <utility>
#include <vector>

#include "ConstructionFixture.h"
#include "construction3d/BlockStore3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/SpaceToolsWindow.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/TestHooks.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/window/View3DPictureWindow.h"

namespace kv {
namespace {

class ConstructionExamples : public test::ConstructionTest {};

// The example number is stored before the construction opens, the first picture loads the file and
// then sets the number to 100. The test waits for that value and looks at the store, the captions
// and the buttons.
TEST_F(ConstructionExamples, EachExampleSceneOpensWithTheConstruction) {
    struct Case {
        int example;
        qsizetype objects;
        QStringList blocks;
    };
    const Case cases[] = {
        {1, 12, {}},
        {2, 8, {}},
        {3, 18, {QStringLiteral("Tisch"), QStringLiteral("Stuhl1"), QStringLiteral("Stuhl2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const QString file = QStringLiteral("Beispiel%1.ddo").arg(c.example);
        // The file has to be in the test's own folder before Run, since the load happens while the
        // window comes up.
        ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/") + file));
        SelfbuildExample3D = static_cast<std::uint8_t>(c.example);
        Run([&](View3DWindow&) {
            // 100 means that the request was dealt with, not that it succeeded: a damaged or
            // missing example ends with the same value. The object count and the file name below
            // tell the difference.
            ASSERT_TRUE(test::WaitFor([] { return SelfbuildExample3D == 100; }));
            EXPECT_EQ(ObjectNames3D.size(), c.objects);
            // An example's name is kept in square brackets, for instance "[Beispiel1.ddo]".
            EXPECT_EQ(ObjectFileName3D, QLatin1Char('[') + file + QLatin1Char(']'));
            EXPECT_EQ(ListedBlocks3D(), c.blocks);
            EXPECT_FALSE(SolidsSceneSegments.empty());
            EXPECT_TRUE(gView3DPictureWindow->Caption().contains(file));
            // Of the three cases only example 3 brings blocks, so the command is enabled there and
            // disabled for the other two.
            EXPECT_EQ(gSpaceToolsWindow->Btn_BlockOP->isEnabled(), !c.blocks.isEmpty());
            test::Snapshot(*gView3DPictureWindow, file);
        });
    }
}

TEST_F(ConstructionExamples, EachExampleBlockIsLoadedAsOneBlock) {
    // The order matters: all six are loaded into one construction, and the blocks are later
    // expected in exactly this order.
    const char* const blocks[] = {"Stuhl1", "Stuhl2", "Tisch", "Haus", "Bett", "Lampe"};
    for (const char* b : blocks) ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/%1.blo").arg(QLatin1String(b))));
    Run([&](View3DWindow&) {
        QStringList expected;
        for (const char* b : blocks) {
            SCOPED_TRACE(b);
            const qsizetype before = ObjectNames3D.size();
            // The file name is queued before the button is pressed, because the open dialog is
            // answered during the press. Fresh scripts for each block keep the messages of one
            // load apart from the next.
            test::DialogScript dialogs;
            dialogs.Open(folder.Path() + QStringLiteral("/Graph3D/%1.blo").arg(QLatin1String(b)));
            test::MessageBoxScript boxes;
            Tool("SpeedButton3");
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_GT(ObjectNames3D.size(), before);
            // Each loaded block is listed behind the earlier ones under its file's name without
            // the ending. After the third load the list is Stuhl1, Stuhl2, Tisch.
            expected.append(QString::fromLatin1(b));
            EXPECT_EQ(ListedBlocks3D(), expected);
        }
        EXPECT_TRUE(gSpaceToolsWindow->Btn_BlockLoeschen->isEnabled());
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("all-blocks"));
    });
}

// A damaged or missing example: its message names the file as the program
// looked for it, while the picture already names the construction's scene;
// the construction opens empty.
TEST_F(ConstructionExamples, ADamagedOrMissingExampleIsToldByName) {
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes;   // none: the file is missing
        int message;
        const char* text;
    };
    // The length 10 is passed along because the bytes contain zeros, and a plain C string would
    // end at the first of them. The %1 in the texts is filled with the full path when they are
    // compared.
    const Case cases[] = {
        {"damaged", QByteArray("\x02\x00\x00\x00\x05KUG-0", 10), 187,
         "\rError while Load file. File could not be loaded: \"%1\" !"},
        {"missing", std::nullopt, 199,
         "Example file could not be found. Construction will be opened in the normal mode.\n\"%1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.Path() + QStringLiteral("/Graph3D/Beispiel2.ddo");
        // Both cases use the same folder, so the file written by the first has to be removed for
        // the second to find it missing.
        if (c.bytes) folder.WriteFile(QStringLiteral("Graph3D/Beispiel2.ddo"), *c.bytes);
        else QFile::remove(path);
        std::vector<std::pair<MessageBoxRequest, QString>> shown;   // each box with the picture's caption then
        // A handler of its own is needed because the caption must be read while the box is
        // showing; by the end of the run it may have changed.
        MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
            shown.emplace_back(request, gView3DPictureWindow ? gView3DPictureWindow->Caption() : QString());
            return mrOk;
        });
        SelfbuildExample3D = 2;
        Run([&](View3DWindow&) {
            // The message comes once the paint that loaded the example is over.
            ASSERT_TRUE(test::WaitFor([&] { return SelfbuildExample3D == 100 && !shown.empty(); }));
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].first.CatalogueIndex, c.message);
            EXPECT_EQ(shown[0].first.Type, MsgDlgType::Error);
            EXPECT_EQ(shown[0].first.Text, QString::fromLatin1(c.text).arg(path));
            EXPECT_TRUE(shown[0].second.startsWith(QStringLiteral("3D - Objects in space")))
                << shown[0].second.toStdString();
            EXPECT_TRUE(ObjectNames3D.isEmpty());
            EXPECT_TRUE(ObjectFileName3D.isEmpty());
        });
        // The handler refers to shown, which ends with this pass of the loop, so it must be
        // replaced before then. A failed assertion above leaves only the lambda it stands in, so
        // this line is still reached.
        SetMessageBoxHandler(std::move(previous));
    }
}

// Loading a damaged block into a construction without blocks leaves the
// block commands and "To block" as they were; a sound block enables them.
TEST_F(ConstructionExamples, ARefusedBlockLeavesTheBlockCommandsAsTheyWere) {
    folder.WriteFile(QStringLiteral("Graph3D/damaged.blo"), QByteArray("\x01\x00\x00\x00", 4));
    ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/Tisch.blo")));
    Run([&](View3DWindow&) {
        SpaceToolsWindow& tools = *gSpaceToolsWindow;
        // Reads the buttons anew at each call, so the same expression gives the state before and
        // after a load.
        const auto states = [&] {
            std::vector<bool> enabled;
            for (QWidget* b : std::initializer_list<QWidget*>{tools.SpeedButton4, tools.Btn_Blockloesen,
                                                              tools.Btn_BlockLoeschen, tools.Btn_BlockOP})
                enabled.push_back(b->isEnabled());
            return enabled;
        };
        ASSERT_EQ(states(), (std::vector<bool>{false, false, false, false}));
        {
            // The braces end both scripts before the second load sets up its own.
            test::DialogScript dialogs;
            dialogs.Open(folder.Path() + QStringLiteral("/Graph3D/damaged.blo"));
            test::MessageBoxScript boxes;
            Tool("SpeedButton3");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 187);
        }
        EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
        EXPECT_TRUE(ObjectNames3D.isEmpty());
        test::DialogScript dialogs;
        dialogs.Open(folder.Path() + QStringLiteral("/Graph3D/Tisch.blo"));
        Tool("SpeedButton3");
        EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
    });
}

// Takes the way through the main window's menu, where the 3D window runs modally: the trigger
// returns once the callback has closed it.
TEST_F(ConstructionExamples, TheMenuOpensEachExample) {
    for (int example = 1; example <= 3; ++example) {
        SCOPED_TRACE(example);
        const QString file = QStringLiteral("Beispiel%1.ddo").arg(example);
        ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/") + file));
        test::ModalScript modal;
        // The checks in the callback prove nothing if it never runs, so the flag is looked at
        // after the trigger.
        bool shown = false;
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            shown = true;
            ASSERT_TRUE(test::WaitFor([] { return SelfbuildExample3D == 100; }));
            EXPECT_EQ(ObjectFileName3D, QLatin1Char('[') + file + QLatin1Char(']'));
            // The window has to be closed from within the callback, or the trigger below would not
            // return.
            static_cast<View3DWindow&>(form).BitBtn14Click(nullptr);
        });
        // The items are named M_3DKonstrBsp1 to M_3DKonstrBsp3. The temporary byte array lives
        // until the call is over, so the pointer stays valid for it.
        test::Trigger(*gMainWindow, QByteArray("M_3DKonstrBsp" + QByteArray::number(example)).constData());
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        // The tools window must go together with the 3D window, so the next example starts without
        // one left over.
        EXPECT_EQ(gSpaceToolsWindow, nullptr);
    }
}

}  // namespace
}  // namespace kv
