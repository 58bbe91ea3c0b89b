// Hiding, showing and deleting construction objects from the graph window's
// "Show" menu and buttons: the commands that act directly on the store, the
// listing of object groups in its hide, show and delete modes, "Delete all
// objects", and the drawing order chosen from the object context menu.
#include <gtest/gtest.h>

#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectContextMenu.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/management/ObjectGroupsChooser.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"

namespace kv::test {
namespace {

// Red is in the low byte and blue in the high byte. The pixel helpers below mask with 0xFFFFFF, so
// only these three bytes are compared.
constexpr TColor kBlue = 0xFF0000, kRed = 0x0000FF, kGreen = 0x00FF00;

// The tests check each command on three sides: the flags in the records, the pixels of the object
// layer and the enabled state of menus and buttons. Records and mode switches are set before
// RunGraphWindow opens the window, so that its first drawing and command state already reflect
// them.
class GraphHideShow : public GraphWindowTest {
protected:
    // Every test starts with an empty store, in object construction and with the auxiliary mode
    // off. A test that needs another mode sets it before it opens the window.
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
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
        ObjectsModified = 0;
    }
    // The kind order is global too. Without the reset, a draw order test that stops halfway could
    // pass its front or back kind on to the next test.
    void TearDown() override {
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        FrontObjectKind = BackObjectKind = 0;
        ClearObjectStore();
        GraphItemList.reset();
        GraphWindowTest::TearDown();
    }
    // BeginNewObject supplies the index and the matching name goes to the end of ObjectNames, so
    // the list records the order of creation across all kinds. The reference points into the
    // vector and must not be kept once another object of the same kind is added.
    template <class R>
    static R& Add(std::vector<R>& live, int kind, TColor colour = kBlue) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        r.Color = colour;
        r.PenWidth = 1;
        return r;
    }
    // The side points are right, top, left and bottom. Circle(4, 0, 1) has its first one at (5,
    // 0), which is where InkC looks for its colour.
    static TKreis& Circle(double cx, double cy, double r, TColor colour = kBlue) {
        TKreis& k = Add(ObjectsKRE, kKindKRE, colour);
        k.CentreX = k.MainPointX = cx, k.CentreY = k.MainPointY = cy, k.Radius = r;
        const double xs[4] = {cx + r, cx, cx - r, cx}, ys[4] = {cy, cy + r, cy, cy - r};
        for (int i = 0; i < 4; ++i) k.SidePointsX[i] = xs[i], k.SidePointsY[i] = ys[i];
        return k;
    }
    // The point is filled in the same blue as its line, so a probe at its centre finds colour and
    // not just an empty ring.
    static TPunkt& Point(double x, double y) {
        TPunkt& p = Add(ObjectsPKT, kKindPKT);
        p.Radius = 3;
        p.Filled = 1;
        p.FillColor = kBlue;
        p.MainPointX = p.X = x, p.MainPointY = p.Y = y;
        return p;
    }
    static QStringList L(std::initializer_list<const char*> items) {
        QStringList list;
        for (const char* item : items) list.append(QString::fromLatin1(item));
        return list;
    }
    // Gives the place for a mouse click on the paint box. The shift of 45 belongs to the mouse
    // position alone: the pixel probes below work with ObjectPixelX and do without it.
    static QPoint Mouse(double x, double y) { return {PickerPixelX(x) + 45, PickerPixelY(y)}; }
    // Searches the 3 by 3 pixels around the place, because a thin rim may lie one pixel beside the
    // rounded coordinates. It reads the object layer, not the screen, so the window's other
    // contents cannot affect the result.
    static bool ColourNear(double x, double y, TColor colour) {
        const int px = static_cast<int>(Round(ObjectPixelX(x))), py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        return false;
    }
    static bool BlueNear(double x, double y) { return ColourNear(x, y, kBlue); }
    // Reads exactly one pixel, without the tolerance of ColourNear. That suits the inside of
    // filled circles, where the question is which colour lies on top.
    static TColor PixelAt(double x, double y) {
        return GraphObjectLayer->Canvas().Pixel(static_cast<int>(Round(ObjectPixelX(x))),
                                                static_cast<int>(Round(ObjectPixelY(y)))) &
               0xFFFFFF;
    }
    // Menu items and buttons can be mixed in one list, since they are looked up as plain QObjects.
    // A missing name ends this helper at once and leaves the remaining names unchecked, but the
    // calling test goes on.
    static void ExpectEnabled(GraphWindow& graph, std::initializer_list<const char*> names, bool on) {
        for (const char* name : names) {
            auto* w = graph.findChild<QObject*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            // Whatever is not a MenuItem is taken for a widget without a further check, so only
            // names of menu items and widgets may be passed.
            if (auto* item = qobject_cast<MenuItem*>(w)) EXPECT_EQ(item->Enabled(), on) << name;
            else EXPECT_EQ(static_cast<QWidget*>(w)->isEnabled(), on) << name;
        }
    }
    // Four commands, each present as a menu item and as a button. Both have to agree, so they are
    // always checked together.
    static void ExpectHideCommands(GraphWindow& graph, bool on) {
        ExpectEnabled(graph,
                      {"M_Loesch_Best", "M_Loesch_Zuletzt", "M_Loesch_Alle_Art", "M_Loesch_Alle", "Btn_Loesch_Best",
                       "Btn_Loesch_Zuletzt", "Btn_Loesch_Alle_Art", "Btn_Loesch_Alle"},
                      on);
    }
    static void ExpectShowCommands(GraphWindow& graph, bool on) {
        ExpectEnabled(graph,
                      {"M_Holen_Best", "M_Holen_Zuletzt", "M_Holen_Alle_Art", "M_Holen_Alle", "Btn_Holen_Best",
                       "Btn_Holen_Zuletzt", "Btn_Holen_Alle_Art", "Btn_Holen_Alle"},
                      on);
    }
    static CheckListBox& Ticks(Form& f) { return *static_cast<CheckListBox*>(FindControl(f, "ChLB_Art")); }
    // Returns the codes from top to bottom. The row of a code here is also its row in the tick
    // list, which Tick relies on.
    static QStringList Groups(Form& f) {
        auto& codes = *static_cast<ListBox*>(FindControl(f, "Lb_Index"));
        QStringList listed;
        for (int i = 0; i < codes.Items().Count(); ++i) listed.append(codes.Items()[i]);
        return listed;
    }
    // With KRE and PKT listed, "PKT" is found in row 1 and the tick is set there. indexOf gives -1
    // for a code that is not listed, and the ASSERT stops before that is used as a row.
    static void Tick(Form& f, const char* code) {
        const auto row = Groups(f).indexOf(QString::fromLatin1(code));
        ASSERT_GE(row, 0) << code;
        Ticks(f).SetChecked(static_cast<int>(row), true);
    }
    // Circle A (KRE-0) round (-4, 0), point B (PKT-0) at (0, -3), circle C
    // (KRE-1) round (4, 0), made in this order, all with their auxiliary
    // lines on; the probes lie on A's and C's rims and on the point.
    static void MakeFigure() {
        // The point is made between the circles on purpose. The names run KRE-0, PKT-0, KRE-1, so
        // the order of the list differs from an order by kind, and the tests can tell the two
        // apart.
        Circle(-4, 0, 1);
        Point(0, -3);
        Circle(4, 0, 1);
        // Switched on for every object so that hiding has something to switch off. The loop stops
        // at LastIndexKRE because the vector can be longer than the number of live circles.
        for (std::int32_t i = 0; i <= LastIndexKRE; ++i) ObjectsKRE[static_cast<std::size_t>(i)].HasAuxLines = 1;
        ObjectsPKT[0].HasAuxLines = 1;
    }
    // The live circles, without the spare record.
    static std::vector<TKreis> Circles() {
        // With LastIndexKRE at 1 this copies records 0 and 1, and with -1 the range is empty. The
        // result is a copy, so it must be fetched again after each command.
        return {ObjectsKRE.begin(), ObjectsKRE.begin() + (LastIndexKRE + 1)};
    }
    // A has its centre at -4 and radius 1, so its rim crosses the axis at -3. C crosses it at 4 +
    // 1 = 5.
    static bool InkA() { return BlueNear(-3, 0); }
    static bool InkB() { return BlueNear(0, -3); }
    static bool InkC() { return BlueNear(5, 0); }
};

// Neither command follows the order in which objects were hidden. Both go by the name list: hiding
// takes the last visible entry, showing takes the first hidden one.
TEST_F(GraphHideShow, HideLastCreatedAndShowTheFirstHiddenInListOrder) {
    MessageBoxScript boxes;
    MakeFigure();
    // C is hidden before the window opens, so the last entry of the list is already out of the
    // running when "M_Loesch_Zuletzt" is triggered.
    ObjectsKRE[1].Hidden = 1;   // C
    RunGraphWindow([](GraphWindow& graph) {
        // A copy of the names, to be compared after all the hiding and showing.
        const QStringList names = *ObjectNames;
        EXPECT_TRUE(InkA());
        EXPECT_TRUE(InkB());
        EXPECT_FALSE(InkC());
        // Case A: something to hide and something to show.
        ExpectHideCommands(graph, true);
        ExpectShowCommands(graph, true);
        // The last visible object in list order is B.
        Trigger(graph, "M_Loesch_Zuletzt");
        EXPECT_EQ(test::Copied(ObjectsPKT[0].Hidden), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].HasAuxLines), 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Hidden), 0);
        // A keeps its auxiliary lines: the command has touched only the object it hides.
        EXPECT_EQ(test::Copied(ObjectsKRE[0].HasAuxLines), 1);
        EXPECT_TRUE(InkA());
        EXPECT_FALSE(InkB());
        // Shown again is the first hidden one in list order: B, not C.
        Click(graph, "Btn_Holen_Zuletzt");
        EXPECT_EQ(test::Copied(ObjectsPKT[0].Hidden), 0);
        // The list holds A, B and C in this order and both B and C are hidden. B comes first,
        // although C was hidden before it.
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Hidden), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].HasAuxLines), 0);   // outside the construction with auxiliary lines
        EXPECT_TRUE(InkB());
        EXPECT_FALSE(InkC());
        // Everything hidden: case B, no ink left.
        Trigger(graph, "M_Loesch_Alle");
        for (const auto& k : Circles()) EXPECT_EQ(test::Copied(k.Hidden), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].Hidden), 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].HasAuxLines), 0);
        EXPECT_FALSE(InkA() || InkB() || InkC());
        ExpectHideCommands(graph, false);
        ExpectShowCommands(graph, true);
        // With nothing visible there is nothing to print or label, so these commands are off.
        ExpectEnabled(graph, {"M_Eigenschaft", "Btn_Beschrift", "M_Drucken", "Sp_Btn_Drucken"}, false);
        // The deleting commands stay on, because hidden objects are still part of the
        // construction.
        ExpectEnabled(graph, {"M_Loeschen_Holen", "M_Best_Objekt_Loeschen", "M_Gruppe_Loeschen", "M_Loesch_Endguelt",
                              "Btn_Loesch_Endguelt", "Btn_Nr_Loeschen", "Btn_Gruppe_Loeschen"},
                      true);
        Snapshot(graph, QStringLiteral("all-hidden"));
        // With all three hidden the first in the list comes back: A.
        Trigger(graph, "M_Holen_Zuletzt");
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Hidden), 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].Hidden), 1);
        EXPECT_TRUE(InkA());
        EXPECT_FALSE(InkB());
        // Show all: every object drawn, the auxiliary-line bytes stay off.
        Click(graph, "Btn_Holen_Alle");
        EXPECT_TRUE(InkA() && InkB() && InkC());
        // Hiding cleared the flags, and outside the auxiliary construction showing does not bring
        // them back.
        for (const auto& k : Circles()) EXPECT_EQ(test::Copied(k.HasAuxLines), 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].HasAuxLines), 0);
        // Case C: nothing to show.
        ExpectHideCommands(graph, true);
        ExpectShowCommands(graph, false);
        ExpectEnabled(graph, {"M_Drucken", "Sp_Btn_Drucken"}, true);
        // Hiding and showing keep the names and their order.
        EXPECT_EQ(*ObjectNames, names);
        // Hiding and showing do not count as a change to the construction, unlike deleting a
        // group.
        EXPECT_EQ(ObjectsModified, 0);
    });
}

TEST_F(GraphHideShow, ShowAllInTheAuxiliaryConstructionSwitchesTheAuxiliaryLinesOn) {
    MessageBoxScript boxes;
    // Has to be set before the window runs, because "Show all" decides by this mode whether the
    // auxiliary lines come back.
    AuxObjectsMode = 1;
    MakeFigure();
    RunGraphWindow([](GraphWindow& graph) {
        Click(graph, "Btn_Loesch_Alle");
        // MakeFigure had switched the flags on. Seeing them at 0 here proves that the 1 found
        // below comes from "Show all" and is not left over.
        for (const auto& k : Circles()) EXPECT_EQ(test::Copied(k.HasAuxLines), 0);
        Trigger(graph, "M_Holen_Alle");
        for (const auto& k : Circles()) {
            EXPECT_EQ(test::Copied(k.Hidden), 0);
            EXPECT_EQ(test::Copied(k.HasAuxLines), 1);
        }
        EXPECT_EQ(test::Copied(ObjectsPKT[0].HasAuxLines), 1);
    });
    // TearDown does not reset this mode, so the test does it itself.
    AuxObjectsMode = 0;
}

TEST_F(GraphHideShow, DeleteAllAsksAndOnlyYesEmptiesTheConstruction) {
    MessageBoxScript boxes;
    // No answers the menu command and Yes the button that follows, so both ways to the question
    // are tried.
    boxes.Answer(mrNo).Answer(mrYes);
    MakeFigure();
    RunGraphWindow([&boxes](GraphWindow& graph) {
        Trigger(graph, "M_Loesch_Endguelt");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 200);
        EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("Do you really want to delete all objects definitely ?"));
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Confirmation);
        EXPECT_EQ(boxes.Shown()[0].Buttons, mbYes | mbNo);
        // After No, all three names and all the ink must still be there. Only then does the second
        // attempt mean anything.
        EXPECT_EQ(ObjectNames->size(), 3);
        EXPECT_TRUE(InkA() && InkB() && InkC());
        Click(graph, "Btn_Loesch_Endguelt");
        EXPECT_TRUE(ObjectNames->isEmpty());
        // Checked for all kinds, including those that never had an object: -1 is the last index of
        // an empty kind.
        ForEachObjectKind([](auto store) { EXPECT_EQ(test::Copied(store.LastIndex), -1); });
        EXPECT_FALSE(InkA() || InkB() || InkC());
        // The no-object command state, printing off in the construction.
        ExpectEnabled(graph, {"M_Loeschen_Holen", "Btn_Loesch_Endguelt", "Btn_Holen_Alle", "M_Objektdateispeichernunter",
                              "M_Drucken", "Sp_Btn_Drucken"},
                      false);
    });
}

// Opens the listing three times: to hide the circles, to show them again and to cancel. Each round
// has its own block, so its ModalScript is gone before the next one is set up.
TEST_F(GraphHideShow, GroupsAreHiddenAndShownThroughTheGroupListing) {
    MessageBoxScript boxes;
    MakeFigure();
    ObjectsModified = 0;
    RunGraphWindow([&boxes](GraphWindow& graph) {
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form159"), [&boxes](Form& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Hide all objects of a group"));
                EXPECT_TRUE(FindControl(f, "ChLB_Art")->isVisible());
                // The listing serves several commands. When hiding it offers the tick list, but
                // not the button that leads to the group properties.
                EXPECT_FALSE(FindControl(f, "Btn_Eigenschaft")->isVisible());
                // The fixed group order: circles before points.
                EXPECT_EQ(Groups(f), L({"KRE", "PKT"}));
                Snapshot(f, QStringLiteral("group-hide"));
                // Nothing ticked: refused, the form stays.
                Click(f, "Btn_Ok");
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 181);
                EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("To hide a group she must be selected !"));
                // The global pointer still names this form, so the refused OK has not closed it.
                // That allows the same handler to tick a group and try again.
                EXPECT_EQ(gObjectGroupsChooser, &f);
                Tick(f, "KRE");
                Click(f, "Btn_Ok");
            });
            Trigger(graph, "M_Loesch_Alle_Art");
            // Lets pending deletions run before the test checks that the pointer to the listing is
            // null.
            ProcessDeferredDeletes();
        }
        EXPECT_EQ(gObjectGroupsChooser, nullptr);
        // The mode flag must be cleared after use, since the same listing also serves the other
        // commands.
        EXPECT_EQ(ChooseForHide, 0);
        for (const auto& k : Circles()) {
            EXPECT_EQ(test::Copied(k.Hidden), 1);
            EXPECT_EQ(test::Copied(k.HasAuxLines), 0);
        }
        EXPECT_EQ(test::Copied(ObjectsPKT[0].Hidden), 0);
        EXPECT_FALSE(InkA() || InkC());
        EXPECT_TRUE(InkB());
        EXPECT_EQ(ObjectsModified, 0);
        ExpectShowCommands(graph, true);
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form159"), [](Form& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Show all objects of a group"));
                // The point was never hidden, so its group is left out here, although the listing
                // for hiding offered it.
                EXPECT_EQ(Groups(f), L({"KRE"}));   // only the circles have something to show
                Tick(f, "KRE");
                Click(f, "Btn_Ok");
            });
            Click(graph, "Btn_Holen_Alle_Art");
            ProcessDeferredDeletes();
        }
        for (const auto& k : Circles()) {
            EXPECT_EQ(test::Copied(k.Hidden), 0);
            // AuxObjectsMode is 0 here too, yet the flags come on. This differs from "Show all"
            // and from showing a single object, which leave them off outside the auxiliary
            // construction.
            EXPECT_EQ(test::Copied(k.HasAuxLines), 1);   // showing a group switches its auxiliary lines on
        }
        EXPECT_TRUE(InkA() && InkB() && InkC());
        ExpectShowCommands(graph, false);
        // Cancel: nothing changes, the flag is cleared again.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form159"), [](Form& f) {
                // A group is ticked before the cancel, so there is a choice that has to be
                // dropped.
                Tick(f, "PKT");
                Click(f, "Btn_Abbruch");
            });
            Click(graph, "Btn_Loesch_Alle_Art");
            ProcessDeferredDeletes();
        }
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(ChooseForHide, 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].Hidden), 0);
        EXPECT_TRUE(InkB());
    });
}

// Deletes the circles from a list in which points and circles alternate, then checks that the
// points keep their names, numbers and data, both in memory and after a trip through the file.
TEST_F(GraphHideShow, DeletingAGroupKeepsTheOtherNamesAndTheSavedFileReadsBack) {
    MessageBoxScript boxes;
    TempProgramFolder folder;
    // PKT-0, KRE-0, PKT-1, KRE-1; the second circle is a block member.
    Point(0, -3);
    // The first object is a point, so the listing's order of KRE before PKT below cannot come from
    // the order of creation.
    Circle(-4, 0, 1);
    Point(0, 3);
    // The reference stays usable because no other circle is added after this one.
    TKreis& member = Circle(4, 0, 1);
    member.BlockMember = 1;
    member.BlockName.Set(QStringLiteral("B1"));
    // The two answers belong to two clicks on OK in the same listing: the first is refused, the
    // second carried out.
    boxes.Answer(mrNo).Answer(mrYes);
    RunGraphWindow([&](GraphWindow& graph) {
        EXPECT_TRUE(BlueNear(-3, 0));
        EXPECT_TRUE(BlueNear(5, 0));
        ModalScript modal;
        modal.Expect(QStringLiteral("Form159"), [&boxes](Form& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Deletion of object groups"));
            EXPECT_EQ(Groups(f), L({"KRE", "PKT"}));
            Tick(f, "KRE");
            // No to the question: the form stays and nothing is deleted.
            Click(f, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 200);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(),
                      QStringLiteral("Do you really want to delete all objects of the chosen groups ?"));
            EXPECT_EQ(gObjectGroupsChooser, &f);
            // A last index of 1 means that both circles are still there after No.
            EXPECT_EQ(LastIndexKRE, 1);
            Snapshot(f, QStringLiteral("group-delete"));
            // The tick on KRE is still set from before the question, so a second OK is enough.
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Gruppe_Loeschen");
        ProcessDeferredDeletes();
        EXPECT_EQ(ChooseGroupForDelete, 0);
        // The entries of the circles are taken out from between the points without any
        // renumbering.
        EXPECT_EQ(*ObjectNames, L({"PKT-0", "PKT-1"}));
        EXPECT_EQ(LastIndexKRE, -1);
        // The vectors themselves are empty, not just marked so by the index. Not even a spare
        // record remains, and the saved copies are gone too.
        EXPECT_TRUE(ObjectsKRE.empty());
        EXPECT_TRUE(ObjectsKRESaved.empty());
        EXPECT_EQ(LastIndexPKT, 1);
        // Record 1 is still the point at y = 3, so the points have not moved within their vector.
        EXPECT_EQ(test::Copied(ObjectsPKT[1].Y), 3.0);
        EXPECT_EQ(ObjectsModified, 1);
        EXPECT_FALSE(BlueNear(-3, 0));
        EXPECT_FALSE(BlueNear(5, 0));   // the block member went with its group
        EXPECT_TRUE(BlueNear(0, 3));
        EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
        EXPECT_TRUE(graph.M_Loeschen_Holen->Enabled());
        // Hide one point, save, clear and read the file back.
        Trigger(graph, "M_Loesch_Zuletzt");
        // PKT-1 is now the last visible entry in the list, so it is the one "M_Loesch_Zuletzt"
        // hides.
        EXPECT_EQ(test::Copied(ObjectsPKT[1].Hidden), 1);
        const QString path = folder.Path() + QStringLiteral("/after-delete.obo");
        ASSERT_TRUE(graph.SaveObjectFile(path));
        // Without this the checks below could pass on the records still in memory.
        ClearObjectStore();
        ObjectFileSwitches switches;
        ASSERT_TRUE(ReadObjectFile(path, switches));
        EXPECT_EQ(*ObjectNames, L({"PKT-0", "PKT-1"}));
        EXPECT_EQ(LastIndexKRE, -1);
        EXPECT_EQ(LastIndexPKT, 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].Hidden), 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].Hidden), 1);
        EXPECT_EQ(test::Copied(ObjectsPKT[1].Y), 3.0);
        ObjectsModified = 0;
    });
}

// Both groups are ticked at once and a single Yes is queued, so one question covers the whole
// choice. The result must match the state after "Delete all objects".
TEST_F(GraphHideShow, DeletingEveryGroupLeavesTheNoObjectState) {
    MessageBoxScript boxes;
    boxes.Answer(mrYes);
    MakeFigure();
    RunGraphWindow([](GraphWindow& graph) {
        ModalScript modal;
        modal.Expect(QStringLiteral("Form159"), [](Form& f) {
            Tick(f, "KRE");
            Tick(f, "PKT");
            Click(f, "Btn_Ok");
        });
        Click(graph, "Btn_Nr_Loeschen");
        ProcessDeferredDeletes();
        EXPECT_TRUE(ObjectNames->isEmpty());
        EXPECT_FALSE(InkA() || InkB() || InkC());
        ExpectEnabled(graph, {"M_Loeschen_Holen", "Btn_Nr_Loeschen", "M_Drucken"}, false);
    });
}

// Tries the button, the menu and the Escape key in turn, each time with a group already ticked. No
// answer is queued for the message boxes, since none of these ways leads to the question about
// deleting.
TEST_F(GraphHideShow, EveryWayOutOfTheGroupListingButOkChangesNothing) {
    MessageBoxScript boxes;
    HelpRecorder help;
    MakeFigure();
    RunGraphWindow([&help](GraphWindow& graph) {
        // Taken once before the first round. Each round must return to this state, so a change
        // left by one of them would also show in those that follow.
        const QByteArray atOpening = ObjectFileBytes(ObjectFileSwitches());
        const QStringList names = *ObjectNames;
        for (const char* close : {"Btn_Abbruch", "Beenden1", "Esc"}) {
            SCOPED_TRACE(close);
            ModalScript modal;
            modal.Expect(QStringLiteral("Form159"), [close](Form& f) {
                Tick(f, "KRE");
                // Help is asked for twice per round, from the menu here and with F1 below, and the
                // listing must stay open both times.
                Trigger(f, "Hilfe1");
                // F1 asks for the page of the mode, as the Help menu does.
                QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F1);
                if (QLatin1String(close) == QLatin1String("Esc")) QTest::keyClick(&f, Qt::Key_Escape);
                else if (QLatin1String(close) == QLatin1String("Beenden1")) Trigger(f, close);
                else Click(f, close);
            });
            Trigger(graph, "M_Gruppe_Loeschen");
            ProcessDeferredDeletes();
            EXPECT_EQ(gObjectGroupsChooser, nullptr);
            EXPECT_EQ(ObjectDialogCancelled, 1);
            EXPECT_EQ(ChooseGroupForDelete, 0);
            EXPECT_EQ(ObjectFileBytes(ObjectFileSwitches()), atOpening);
            EXPECT_EQ(*ObjectNames, names);
            EXPECT_TRUE(InkA() && InkB() && InkC());
            // The recorder lives through all rounds, so it holds 2, 4 and then 6 requests, and
            // only the last two belong to the current round. The size is checked first because
            // size() - 2 is unsigned and would wrap round with fewer entries.
            ASSERT_GE(help.Requests().size(), 2u);
            EXPECT_EQ(help.Requests().back().Context, 1967);
            EXPECT_EQ(help.Requests()[help.Requests().size() - 2].Context, 1967);
        }
    });
}

// Three filled circles of radius 3 round (-2, 0), (0, 0) and (2, 0): red
// KRE-0, green KRE-1, blue KRE-2, picked by their top pickers. At (0.3, 0.5)
// all three overlap, so the colour there is that of the circle drawn last.
class GraphDrawOrder : public GraphHideShow {
protected:
    // The centres come out as -2, 0 and 2. Line and fill share one colour, so a single pixel tells
    // which circle is on top. The point (0.3, 0.5) is about 2.35, 0.58 and 1.77 away from them, in
    // each case less than the radius of 3.
    static void Make() {
        const TColor colours[3] = {kRed, kGreen, kBlue};
        for (int i = 0; i < 3; ++i) {
            TKreis& k = Circle(2.0 * i - 2.0, 0, 3, colours[i]);
            k.Filled = 1;
            k.FillColor = colours[i];
        }
    }
    // The right click prepares the context menu for the object under the mouse, so the place must
    // hit one of its pickers. The item has to be visible and enabled for that object before it is
    // used.
    static void ChooseFor(GraphWindow& graph, QPoint at, const char* item) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::RightButton, Qt::NoModifier, at);
        MenuItem* chosen = graph.PopupMenu1->findChild<MenuItem*>(QString::fromLatin1(item));
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->Visible()) << item;
        EXPECT_TRUE(chosen->Enabled()) << item;
        // The menu is closed and the action triggered directly, so the test does not depend on
        // where the item appears on the screen. The short wait lets the events that follow be
        // handled before the caller reads pixels.
        graph.PopupMenu1->hide();
        chosen->Action()->trigger();
        QTest::qWait(50);
    }
};

// Within a kind the record number is the drawing order, so the highest one lies on top. Moving an
// object therefore means swapping two records and giving the names their new numbers.
TEST_F(GraphDrawOrder, BringInFrontAndSetBehindSwapRecordsAndNames) {
    MessageBoxScript boxes;
    TempProgramFolder folder;
    Make();
    RunGraphWindow([&](GraphWindow& graph) {
        // Blue is record 2 and is drawn last, so it covers the other two at the start.
        EXPECT_EQ(PixelAt(0.3, 0.5), kBlue & 0xFFFFFF);
        // KRE-0 (red) in front: records 0 and 2 swap, so do the numbers of their names.
        ChooseFor(graph, Mouse(-2, 3), "PopMenu21");
        EXPECT_EQ(FrontObjectKind, 19);
        EXPECT_EQ(BackObjectKind, 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[2].Color), kRed);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), kBlue);
        EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreX), -2.0);
        // The places in the list stay with their objects and only the numbers change. Red is still
        // the first entry but is now called KRE-2, and blue, the last entry, is called KRE-0.
        EXPECT_EQ(*ObjectNames, L({"KRE-2", "KRE-1", "KRE-0"}));
        EXPECT_EQ(PixelAt(0.3, 0.5), kRed & 0xFFFFFF);
        Snapshot(graph, QStringLiteral("red-in-front"));
        // The object already last of its kind: nothing but the kind's order changes.
        ChooseFor(graph, Mouse(-2, 3), "PopMenu21");
        // Red is already record 2, the last one, so there is nothing to swap with.
        EXPECT_EQ(*ObjectNames, L({"KRE-2", "KRE-1", "KRE-0"}));
        EXPECT_EQ(test::Copied(ObjectsKRE[2].Color), kRed);
        // The green middle circle behind: records 1 and 0 swap.
        ChooseFor(graph, Mouse(0, 3), "PopMenu22");
        EXPECT_EQ(BackObjectKind, 19);
        // Front and back exclude each other: choosing one sets the other to 0.
        EXPECT_EQ(FrontObjectKind, 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), kGreen);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Color), kBlue);
        // Green was KRE-1 and blue KRE-0. After their swap green, the second entry, is KRE-0 and
        // blue, the third, is KRE-1, while red keeps KRE-2.
        EXPECT_EQ(*ObjectNames, L({"KRE-2", "KRE-0", "KRE-1"}));
        // Red is still record 2, so the swap beneath it does not change the colour at this place.
        EXPECT_EQ(PixelAt(0.3, 0.5), kRed & 0xFFFFFF);
        // Every other context-menu command resets the kinds' order; the swap stays.
        ChooseFor(graph, Mouse(2, 3), "PopMenu5");
        EXPECT_EQ(BackObjectKind, 0);
        EXPECT_EQ(FrontObjectKind, 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Hidden), 1);   // the blue circle, now record 1
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), kGreen);
        // The marks are checked on every live record of all kinds, not just on the circles that
        // were moved.
        ForEachObjectKind([](auto store) {
            for (std::int32_t i = 0; i <= store.LastIndex; ++i) {
                EXPECT_EQ(test::Copied(store.Live[static_cast<std::size_t>(i)].FrontMark), 0);
                EXPECT_EQ(test::Copied(store.Live[static_cast<std::size_t>(i)].BackMark), 0);
            }
        });
        // The new order survives the object file.
        const QString path = folder.Path() + QStringLiteral("/order.obo");
        ASSERT_TRUE(graph.SaveObjectFile(path));
        ClearObjectStore();
        ObjectFileSwitches switches;
        ASSERT_TRUE(ReadObjectFile(path, switches));
        // The file has to keep two orders at once: that of the names in the list and that of the
        // records, which the colours below confirm.
        EXPECT_EQ(*ObjectNames, L({"KRE-2", "KRE-0", "KRE-1"}));
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), kGreen);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Color), kBlue);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Hidden), 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[2].Color), kRed);
        ObjectsModified = 0;
    });
}

}  // namespace
}  // namespace kv::test
