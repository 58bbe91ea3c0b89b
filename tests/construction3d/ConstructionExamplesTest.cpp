// The shipped example constructions and blocks of the spatial construction:
// each example scene is loaded by the first picture when the construction
// opens for it, each example block through the tools window's "Load block",
// and a damaged example is refused with its message.
#include <gtest/gtest.h>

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
        ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/") + file));
        SelfbuildExample3D = static_cast<std::uint8_t>(c.example);
        Run([&](View3DWindow&) {
            ASSERT_TRUE(test::WaitFor([] { return SelfbuildExample3D == 100; }));
            EXPECT_EQ(ObjectNames3D.size(), c.objects);
            EXPECT_EQ(ObjectFileName3D, QLatin1Char('[') + file + QLatin1Char(']'));
            EXPECT_EQ(ListedBlocks3D(), c.blocks);
            EXPECT_FALSE(SolidsSceneSegments.empty());
            EXPECT_TRUE(gView3DPictureWindow->Caption().contains(file));
            EXPECT_EQ(gSpaceToolsWindow->Btn_BlockOP->isEnabled(), !c.blocks.isEmpty());
            test::Snapshot(*gView3DPictureWindow, file);
        });
    }
}

TEST_F(ConstructionExamples, EachExampleBlockIsLoadedAsOneBlock) {
    const char* const blocks[] = {"Stuhl1", "Stuhl2", "Tisch", "Haus", "Bett", "Lampe"};
    for (const char* b : blocks) ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/%1.blo").arg(QLatin1String(b))));
    Run([&](View3DWindow&) {
        QStringList expected;
        for (const char* b : blocks) {
            SCOPED_TRACE(b);
            const qsizetype before = ObjectNames3D.size();
            test::DialogScript dialogs;
            dialogs.Open(folder.Path() + QStringLiteral("/Graph3D/%1.blo").arg(QLatin1String(b)));
            test::MessageBoxScript boxes;
            Tool("SpeedButton3");
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_GT(ObjectNames3D.size(), before);
            expected.append(QString::fromLatin1(b));
            EXPECT_EQ(ListedBlocks3D(), expected);
        }
        EXPECT_TRUE(gSpaceToolsWindow->Btn_BlockLoeschen->isEnabled());
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("all-blocks"));
    });
}

TEST_F(ConstructionExamples, ADamagedExampleIsRefusedWithItsMessage) {
    folder.WriteFile(QStringLiteral("Graph3D/Beispiel2.ddo"), QByteArray("\x02\x00\x00\x00\x05KUG-0", 10));
    SelfbuildExample3D = 2;
    test::MessageBoxScript boxes;
    Run([&](View3DWindow&) {
        ASSERT_TRUE(test::WaitFor([] { return SelfbuildExample3D == 100; }));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 187);
        EXPECT_TRUE(ObjectNames3D.isEmpty());
        EXPECT_TRUE(ObjectFileName3D.isEmpty());
    });
}

TEST_F(ConstructionExamples, TheMenuOpensEachExample) {
    for (int example = 1; example <= 3; ++example) {
        SCOPED_TRACE(example);
        const QString file = QStringLiteral("Beispiel%1.ddo").arg(example);
        ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/") + file));
        test::ModalScript modal;
        bool shown = false;
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            shown = true;
            ASSERT_TRUE(test::WaitFor([] { return SelfbuildExample3D == 100; }));
            EXPECT_EQ(ObjectFileName3D, QLatin1Char('[') + file + QLatin1Char(']'));
            static_cast<View3DWindow&>(form).BitBtn14Click(nullptr);
        });
        test::Trigger(*gMainWindow, QByteArray("M_3DKonstrBsp" + QByteArray::number(example)).constData());
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        EXPECT_EQ(gSpaceToolsWindow, nullptr);
    }
}

}  // namespace
}  // namespace kv
