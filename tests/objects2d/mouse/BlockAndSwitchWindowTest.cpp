// In the graph window with a construction: a block dragged with the mouse as
// a rigid group, a block extracted through the context menu, and the picker,
// coordinate-value and object-snap switches of the context menu and the
// option menu.
#include <gtest/gtest.h>

#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/ViewMapping.h"
#include "objects2d/editing/ObjectContextMenu.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/BlockExtraction.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

// Drives the graph window with real mouse and menu events and checks what they do to the points in
// the global store. A test places its points first and then hands a lambda to RunGraphWindow,
// which runs it with the open window. Inside, the helpers turn graph coordinates into mouse
// positions, drag, or right-click a picker and trigger an item of the context menu. The results
// are read from global flags, from the records, from captions and from the settings. These globals
// outlive a test, so SetUp and TearDown set them around each one.
class BlockAndSwitchWindow : public GraphWindowTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so the construction settings below are laid over its state
        // and are not overwritten by it.
        GraphWindowTest::SetUp();
        ClearObjectStore();
        // The last index of an empty kind is -1, since 0 already stands for one object. The undo
        // side is set by hand for every kind, so no test starts with undo objects of an earlier
        // one.
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        TopicFormOpen = 0;
        PickersEnabled = 1;
        GraphMarginLayout = 0;
        GraphMode = kModeObjectConstruction;
        GraphStyleIndex = kStyleObjectConstruction;
        GraphShowText = 0;
        SetLinearScalingForGraph();
        AuxObjectsMode = 0;
        ObjectConstructionMode = 1;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    }
    void TearDown() override {
        // A test may end in the middle of a snap command: the last one leaves ObjectTrapMarking at
        // 1. Without this reset the next window would start in marking mode.
        ObjectTrapMarking = ObjectTrapRangeSet = SingleObjectTrap = 0;
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        // Store and item list are emptied before the base fixture takes down its own part, the
        // reverse of the order in SetUp.
        ClearObjectStore();
        GraphItemList.reset();
        GraphWindowTest::TearDown();
    }
    template <class R>
    static R& Add(std::vector<R>& live, int kind, const char* block) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[i];
        r.Color = 0xFF0000;
        r.PenWidth = 1;
        // The pointer decides and not the text: null gives a free object, while an empty string
        // still gives a block member, one whose block has no name.
        if (block) {
            r.BlockMember = 1;
            r.BlockName.Set(QString::fromLatin1(block));
        }
        return r;
    }
    static void Point(double x, double y, const char* block) {
        TPunkt& p = Add(ObjectsPKT, kKindPKT, block);
        p.Radius = 3;
        // The main point, where the picker sits, and the drawn point start at the same place. The
        // drag test later checks that they are still together.
        p.MainPointX = p.X = x, p.MainPointY = p.Y = y;
    }
    // Pickers and mouse events count x from different origins, 45 pixels apart; y needs no
    // correction. A test that leaves out this offset would press beside the picker.
    static QPoint Mouse(double x, double y) { return {PickerPixelX(x) + 45, PickerPixelY(y)}; }
    static MenuItem* ContextItem(GraphWindow& graph, const char* name) {
        // The result is null for an unknown name. ChooseOn checks for that, whereas the direct
        // uses in the tests rely on the item being there.
        return graph.PopupMenu1->findChild<MenuItem*>(QString::fromLatin1(name));
    }
    static void RightClick(GraphWindow& graph, QPoint at) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::RightButton, Qt::NoModifier, at);
    }
    static void Drag(GraphWindow& graph, QPoint from, QPoint to) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        // Multiplying before dividing makes the last step land exactly on the target: at step 4
        // the full distance times 4 / 4 is added. The steps before it are rounded to whole pixels.
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(graph.Pb_PaintBox1, from + (to - from) * step / 4);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    // A right click on the picker at `at`, then the item chosen as a click does.
    static void ChooseOn(GraphWindow& graph, QPoint at, const char* name) {
        RightClick(graph, at);
        // A failed ASSERT leaves only this helper and not the calling test, so the checks after a
        // ChooseOn still run and may fail as a consequence.
        ASSERT_TRUE(graph.PopupMenu1->isVisible()) << name;
        MenuItem* item = ContextItem(graph, name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->Visible()) << name;
        ASSERT_TRUE(item->Enabled()) << name;
        // The menu is closed by hand because triggering the action does not go through a click on
        // the popup, which would otherwise stay open over the window.
        graph.PopupMenu1->hide();
        item->Action()->trigger();
        // The wait runs the event loop, so that work queued by the command is done before the
        // caller looks at the results.
        QTest::qWait(50);
    }
};

TEST_F(BlockAndSwitchWindow, DraggingABlockMemberMovesTheWholeBlockAndTheMarkedFreeObjects) {
    MessageBoxScript boxes;
    Point(0, 0, "Roof");
    // The two spellings name one block, because block names are compared without regard to case.
    // Index 1 must therefore move along with index 0.
    Point(3, -2, "rOOF");
    Point(-4, 3, "Wall");
    Point(4, 4, nullptr);
    Point(-3, -3, nullptr);
    ObjectsPKT[3].SnapRangeMark = 1;   // marked and free: goes along
    ObjectsPKT[2].SnapRangeMark = 1;   // marked but of another block: stays
    RunGraphWindow([&](GraphWindow& graph) {
        // Collects the four values a drag may change: the main point in graph units and its picker
        // in pixels. As a tuple they can also be compared as a whole.
        auto at = [](int i) {
            const TPunkt& p = ObjectsPKT[static_cast<std::size_t>(i)];
            return std::tuple<double, double, int, int>(test::Copied(p.MainPointX), test::Copied(p.MainPointY),
                                                       test::Copied(p.MainPickerX), test::Copied(p.MainPickerY));
        };
        decltype(at(0)) before[5];
        for (int i = 0; i < 5; ++i) before[i] = at(i);
        Drag(graph, Mouse(0, 0), Mouse(2, 1));
        const auto [x0, y0, px0, py0] = before[0];
        const auto [x1, y1, px1, py1] = at(0);
        const double dx = x1 - x0, dy = y1 - y0;
        const int dpx = px1 - px0, dpy = py1 - py0;
        // The mouse moves in whole pixels, so the dragged point may miss (2/1) slightly, and the
        // tolerance is tied to the view scale. What it really travelled, dx and dy, is the measure
        // for the others.
        EXPECT_NEAR(dx, 2, 1.5 * ViewScaleX);
        EXPECT_NEAR(dy, 1, 1.5 * ViewScaleY);
        // Index 1 is in the dragged block and index 3 is free but marked. Both must travel the
        // same way as the grabbed point to 1e-12, in pixels exactly, which is what makes the group
        // rigid.
        for (int i : {1, 3}) {
            SCOPED_TRACE(i);
            const auto [bx, by, bpx, bpy] = before[i];
            const auto [ax, ay, apx, apy] = at(i);
            EXPECT_NEAR(ax - bx, dx, 1e-12);
            EXPECT_NEAR(ay - by, dy, 1e-12);
            EXPECT_EQ(apx - bpx, dpx);
            EXPECT_EQ(apy - bpy, dpy);
            // The drawn point follows its picker.
            EXPECT_NEAR(test::Copied(ObjectsPKT[static_cast<std::size_t>(i)].X), ax, 1e-12);
        }
        // Index 2 belongs to another block and index 4 is neither marked nor in a block. Their
        // doubles are compared exactly, as nothing may have been added to them.
        for (int i : {2, 4}) EXPECT_EQ(at(i), before[i]) << i;
        Snapshot(graph, QStringLiteral("block-dragged"));
    });
}

TEST_F(BlockAndSwitchWindow, ExtractBlockFreesTheBlockOfThePickedObject) {
    MessageBoxScript boxes;
    Point(0, 0, "Roof");
    Point(3, -2, "rOOF");
    Point(-4, 3, "Wall");
    RunGraphWindow([&](GraphWindow& graph) {
        RightClick(graph, Mouse(0, 0));
        // The press stored the block's drag offsets; the file from here on.
        const QByteArray before = ObjectFileBytes({});
        ASSERT_TRUE(graph.PopupMenu1->isVisible());
        EXPECT_TRUE(ContextItem(graph, "PopMenu25")->Visible());
        // The caption shows the block's name as the clicked object spells it, not the spelling of
        // the other member.
        EXPECT_EQ(ContextItem(graph, "PopMenu26")->Caption(), QStringLiteral("Extract Block [ Roof ]"));
        EXPECT_EQ(ObjectTrapPopupName, QStringLiteral("Roof"));
        Snapshot(graph, QStringLiteral("extract-block-menu"));
        // ChooseOn makes its own right click, so the menu opened for the checks has to be gone
        // first.
        graph.PopupMenu1->hide();
        QTest::qWait(50);
        ChooseOn(graph, Mouse(0, 0), "PopMenu26");
        // The right click grabbed the point in order to offer its menu; the command must let go of
        // it, or later mouse moves could still act on it.
        EXPECT_EQ(GrabbedObjectKind(), -1);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].BlockMember), 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].BlockMember), 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[2].BlockMember), 1);
        EXPECT_EQ(ObjectsPKT[2].BlockName.Value(), QStringLiteral("Wall"));
        // A block remains: the option menu is hidden.
        EXPECT_FALSE(graph.M_Optionen->Visible());
        // The file: 12 switch bytes, the name count and three names of 9 bytes;
        // 18 empty kinds before the points of 4 bytes each, then the points' H
        // and PKT-2, PKT-1, PKT-0 of 406 bytes each.
        // Only the block flag (304) and the name's length byte (305) of PKT-1
        // and PKT-0 change; the names' characters stay.
        const QByteArray after = ObjectFileBytes({});
        // The sizes must agree before the loop below, which uses one index for both byte arrays.
        // On a mismatch ASSERT leaves the lambda.
        ASSERT_EQ(after.size(), before.size());
        // Points are written from the last to the first, so PKT-2 is skipped to reach PKT-1. The
        // sum is 12 + 4 + 27 + 72 + 4 + 406 = 525, and PKT-0 follows at 931.
        const int pkt1 = 12 + 4 + 3 * 9 + 18 * 4 + 4 + 406, pkt0 = pkt1 + 406;
        QList<int> changed;
        for (int i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) changed.append(i);
        // The loop runs upwards, so the list is sorted: 829 and 830 for PKT-1, then 1235 and 1236
        // for PKT-0. Any further change to the file would lengthen it.
        EXPECT_EQ(changed, (QList<int>{pkt1 + 304, pkt1 + 305, pkt0 + 304, pkt0 + 305}));
        EXPECT_EQ(before[pkt0 + 304], 1);
        // The length byte counts the four letters of Roof. Setting it to 0 empties the name, while
        // the letters behind it, from offset 306, are left in the record.
        EXPECT_EQ(before[pkt0 + 305], 4);
        EXPECT_EQ(after.mid(pkt1 + 306, 4), QByteArray("rOOF"));
        // The other block, picked in its turn; with no block left the option menu stays as it is.
        ChooseOn(graph, Mouse(-4, 3), "PopMenu26");
        EXPECT_EQ(test::Copied(ObjectsPKT[2].BlockMember), 0);
        EXPECT_TRUE(ObjectsPKT[2].BlockName.IsEmpty());
        EXPECT_FALSE(graph.M_Optionen->Visible());
        // A free object offers no extraction.
        RightClick(graph, Mouse(-4, 3));
        // The point at this place was a block member until a moment ago, so the menu has to judge
        // the record anew at each right click.
        EXPECT_FALSE(ContextItem(graph, "PopMenu26")->Visible());
        EXPECT_FALSE(ContextItem(graph, "PopMenu25")->Visible());
        graph.PopupMenu1->hide();
        QTest::qWait(50);
    });
}

TEST_F(BlockAndSwitchWindow, BlockMemberWithoutNameAndExtractionByName) {
    MessageBoxScript boxes;
    // The empty string makes this point a block member without a name, not a free point as null
    // would.
    Point(0, 0, "");
    Point(3, -2, "Roof");
    Point(-4, 3, "ROOF");
    RunGraphWindow([&](GraphWindow& graph) {
        RightClick(graph, Mouse(0, 0));
        EXPECT_TRUE(ContextItem(graph, "PopMenu26")->Visible());
        // Without a name the caption has no brackets at all, but the item is still offered, since
        // membership and not the name decides.
        EXPECT_EQ(ContextItem(graph, "PopMenu26")->Caption(), QStringLiteral("Extract Block"));
        graph.PopupMenu1->hide();
        QTest::qWait(50);
        // Extracting with the empty name frees the unnamed member only.
        ChooseOn(graph, Mouse(0, 0), "PopMenu26");
        EXPECT_EQ(test::Copied(ObjectsPKT[0].BlockMember), 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].BlockMember), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[2].BlockMember), 1);
        EXPECT_TRUE(AnyObjectInBlock());
        // Called directly, without a picked object, and in a third spelling: "roof" has to free
        // both "Roof" and "ROOF".
        ExtractBlock(graph, QStringLiteral("roof"));
        EXPECT_EQ(test::Copied(ObjectsPKT[1].BlockMember), 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[2].BlockMember), 0);
        EXPECT_FALSE(AnyObjectInBlock());
    });
}

TEST_F(BlockAndSwitchWindow, PickerSwitches) {
    MessageBoxScript boxes;
    Point(0, 0, nullptr);
    RunGraphWindow([&](GraphWindow& graph) {
        // "Hide mouse pickers" from the context menu also ends the grab.
        ASSERT_EQ(PickersVisible, 1);
        ChooseOn(graph, Mouse(0, 0), "PopMenu27");
        EXPECT_EQ(PickersVisible, 0);
        EXPECT_EQ(GrabbedPickerPKT, -1);
        EXPECT_EQ(GrabbedObjectKind(), -1);
        // Option menu, context menu and speed button offer the same switch, and whichever is used,
        // all three must name the next action.
        for (const QString& caption : {graph.M_Anfasser->Caption(), graph.PopMenu27->Caption(), graph.Btn_Anfasser->Hint()})
            EXPECT_EQ(caption, QStringLiteral("Show mouse pickers"));
        Snapshot(graph, QStringLiteral("pickers-hidden"));
        graph.M_Anfasser->Click();
        EXPECT_EQ(PickersVisible, 1);
        EXPECT_EQ(graph.PopMenu27->Caption(), QStringLiteral("Hide mouse pickers"));
        graph.Btn_Anfasser->Click();
        EXPECT_EQ(PickersVisible, 0);
        // The fourth toggle makes the pickers visible again, so the checks that follow start from
        // the normal state.
        graph.Btn_Anfasser->Click();
        // The picker painter off and on.
        graph.M_AlleAnfasser->Click();
        // The painter has a flag of its own beside PickersVisible. It starts switched on, hence
        // the first click turns it off.
        EXPECT_EQ(ShowAllPickers, 0);
        EXPECT_EQ(graph.M_AlleAnfasser->Caption(), QStringLiteral("Show all mouse pickers"));
        graph.M_AlleAnfasser->Click();
        EXPECT_EQ(ShowAllPickers, 1);
        EXPECT_EQ(graph.M_AlleAnfasser->Caption(), QStringLiteral("Hide all mouse pickers"));
        // Two clicks on the fill switch bring caption, flag and key back.
        const std::uint8_t filled = PickersFilled;
        const QString caption = graph.M_Anfass_Fuell->Caption();
        graph.M_Anfass_Fuell->Click();
        EXPECT_NE(PickersFilled, filled);
        // The setting is written with the click itself, so the key can be read while the window is
        // still open.
        EXPECT_EQ(IniReadBool(GlobalIni.get(), QStringLiteral("Anfasser"), QStringLiteral("Fill")), PickersFilled != 0);
        // The caption tells what the next click will do: filled pickers offer blank ones and the
        // other way round.
        EXPECT_EQ(graph.M_Anfass_Fuell->Caption(),
                  PickersFilled ? QStringLiteral("Mouse pickers blank") : QStringLiteral("Mouse pickers filled"));
        graph.M_Anfass_Fuell->Click();
        EXPECT_EQ(PickersFilled, filled);
        EXPECT_EQ(graph.M_Anfass_Fuell->Caption(), caption);
        EXPECT_EQ(IniReadBool(GlobalIni.get(), QStringLiteral("Anfasser"), QStringLiteral("Fill")), filled != 0);
        // The shape.
        graph.M_AnfasserKreis->Click();
        // Two flags hold one choice, so both are checked after each click: exactly one may be set,
        // and the menu's check marks and the stored key must agree with it.
        EXPECT_EQ(PickerShapeCircle, 1);
        EXPECT_EQ(PickerShapeRect, 0);
        EXPECT_TRUE(graph.M_AnfasserKreis->Checked());
        EXPECT_FALSE(graph.M_AnfasserRechteck->Checked());
        EXPECT_EQ(IniReadString(GlobalIni.get(), QStringLiteral("Anfasser"), QStringLiteral("Art")), QStringLiteral("KR"));
        Snapshot(graph, QStringLiteral("pickers-round"));
        graph.M_AnfasserRechteck->Click();
        EXPECT_EQ(PickerShapeRect, 1);
        EXPECT_EQ(PickerShapeCircle, 0);
        EXPECT_TRUE(graph.M_AnfasserRechteck->Checked());
        EXPECT_EQ(IniReadString(GlobalIni.get(), QStringLiteral("Anfasser"), QStringLiteral("Art")), QStringLiteral("RE"));
    });
}

TEST_F(BlockAndSwitchWindow, CoordinateValueSwitches) {
    MessageBoxScript boxes;
    Point(0, 0, nullptr);
    Point(3, -2, nullptr);
    RunGraphWindow([&](GraphWindow& graph) {
        // One object's values on and off from its context menu.
        ChooseOn(graph, Mouse(0, 0), "PopMenu9");
        // Only the picked point may change; the second one shows that the command does not reach
        // the whole store.
        EXPECT_EQ(test::Copied(ObjectsPKT[0].ShowCoordinates), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].ShowCoordinates), 0);
        EXPECT_EQ(GrabbedObjectKind(), -1);
        RightClick(graph, Mouse(0, 0));
        EXPECT_EQ(ContextItem(graph, "PopMenu9")->Caption(), QStringLiteral("Hide coordinate values"));
        graph.PopupMenu1->hide();
        QTest::qWait(50);
        ChooseOn(graph, Mouse(0, 0), "PopMenu9");
        EXPECT_EQ(test::Copied(ObjectsPKT[0].ShowCoordinates), 0);
        // One single setting is switched on before the command for all values, so that its being
        // forgotten can be seen below.
        ChooseOn(graph, Mouse(3, -2), "PopMenu9");
        EXPECT_EQ(test::Copied(ObjectsPKT[1].ShowCoordinates), 1);
        // All values on: the single item goes, the single settings are forgotten.
        graph.M_Koord->Click();
        EXPECT_EQ(ShowAllCoordinates, 1);
        EXPECT_EQ(graph.M_Koord->Caption(), QStringLiteral("Hide all coordinate values"));
        EXPECT_EQ(test::Copied(ObjectsPKT[1].ShowCoordinates), 0);
        RightClick(graph, Mouse(0, 0));
        EXPECT_FALSE(ContextItem(graph, "PopMenu9")->Visible());
        graph.PopupMenu1->hide();
        QTest::qWait(50);
        Snapshot(graph, QStringLiteral("all-coordinates"));
        graph.M_Koord->Click();
        EXPECT_EQ(ShowAllCoordinates, 0);
        EXPECT_EQ(graph.M_Koord->Caption(), QStringLiteral("Show all coordinate values"));
        // Switching all values off does not bring the earlier single setting back. A sum of 0
        // means that both flags are clear.
        EXPECT_EQ(ObjectsPKT[0].ShowCoordinates + ObjectsPKT[1].ShowCoordinates, 0);
        RightClick(graph, Mouse(0, 0));
        EXPECT_TRUE(ContextItem(graph, "PopMenu9")->Visible());
        graph.PopupMenu1->hide();
        QTest::qWait(50);
    });
}

TEST_F(BlockAndSwitchWindow, SnapRangeAndSingleSnapSwitches) {
    MessageBoxScript boxes;
    Point(0, 0, nullptr);
    Point(3, -2, nullptr);
    Point(-4, 3, nullptr);
    RunGraphWindow([&](GraphWindow& graph) {
        // Mark a range from the context menu, then drag the rectangle around two points.
        ChooseOn(graph, Mouse(0, 0), "P_Objektfangbereich");
        EXPECT_EQ(ObjectTrapMarking, 1);
        EXPECT_EQ(GrabbedObjectKind(), -1);
        // The rectangle spans -1 to 4 in X and 1 to -3 in Y. It holds (0/0) and (3/-2), while
        // (-4/3) lies outside and stays unmarked.
        Drag(graph, Mouse(-1, 1), Mouse(4, -3));
        EXPECT_EQ(ObjectTrapRangeSet, 1);
        EXPECT_EQ(ObjectTrapMarking, 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].SnapRangeMark), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].SnapRangeMark), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[2].SnapRangeMark), 0);
        EXPECT_EQ(graph.M_Objektfangbereich->Caption(), QStringLiteral("Object snap - Dismantle range"));
        EXPECT_EQ(ContextItem(graph, "P_Objektfangbereich")->Caption(), QStringLiteral("Object snap - Dismantle range"));
        // Range and single snap exclude each other: while a range is in force, the command for
        // single snap is disabled, and further down the reverse holds.
        EXPECT_FALSE(graph.M_Objektfang2->Enabled());
        Snapshot(graph, QStringLiteral("snap-range-marked"));
        // The same command while the range is in force dismantles it and starts no marking.
        ChooseOn(graph, Mouse(0, 0), "P_Objektfangbereich");
        EXPECT_EQ(ObjectTrapMarking, 0);
        EXPECT_EQ(ObjectTrapRangeSet, 0);
        EXPECT_EQ(ObjectsPKT[0].SnapRangeMark + ObjectsPKT[1].SnapRangeMark, 0);
        EXPECT_EQ(graph.M_Objektfangbereich->Caption(), QStringLiteral("Object snap - Mark range"));
        EXPECT_TRUE(graph.M_Objektfang2->Enabled());
        // Single snap on from the context menu: the range commands go off.
        ChooseOn(graph, Mouse(0, 0), "P_Objektfang2");
        EXPECT_EQ(SingleObjectTrap, 1);
        EXPECT_EQ(graph.M_Objektfang2->Caption(), QStringLiteral("Turn off single object snap"));
        EXPECT_EQ(ContextItem(graph, "P_Objektfang2")->Caption(), QStringLiteral("Turn off single object snap"));
        EXPECT_EQ(graph.Btn_Fang->Hint(), QStringLiteral("Turn off single object snap"));
        EXPECT_FALSE(graph.M_Objektfangbereich->Enabled());
        // The button's hint names the single snap although the button itself is disabled, so hint
        // and enabled state are checked apart.
        EXPECT_FALSE(graph.Btn_Fang->Enabled());
        RightClick(graph, Mouse(0, 0));
        EXPECT_FALSE(ContextItem(graph, "P_Objektfangbereich")->Enabled());
        graph.PopupMenu1->hide();
        QTest::qWait(50);
        // A drag with single snap on marks what it encloses.
        Drag(graph, Mouse(2, -1), Mouse(4, -3));
        EXPECT_EQ(test::Copied(ObjectsPKT[1].SnapRangeMark), 1);
        // Off again from the option menu: the range commands return and nothing stays marked.
        graph.M_Objektfang2->Click();
        EXPECT_EQ(SingleObjectTrap, 0);
        // Leaving single snap must also drop the range that its drag has set, or the menu would
        // offer to dismantle a range without marks.
        EXPECT_EQ(ObjectTrapRangeSet, 0);
        EXPECT_EQ(graph.M_Objektfang2->Caption(), QStringLiteral("Turn on single object snap"));
        EXPECT_TRUE(graph.M_Objektfangbereich->Enabled());
        EXPECT_TRUE(graph.Btn_Fang->Enabled());
        EXPECT_EQ(graph.M_Objektfangbereich->Caption(), QStringLiteral("Object snap - Mark range"));
        for (const TPunkt& p : ObjectsPKT) EXPECT_EQ(test::Copied(p.SnapRangeMark), 0);
        // The speed button marks a range as the menu item does.
        graph.Btn_Fang->Click();
        EXPECT_EQ(ObjectTrapMarking, 1);
    });
}

}  // namespace
}  // namespace kv::test
