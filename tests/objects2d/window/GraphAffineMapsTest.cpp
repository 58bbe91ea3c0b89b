// The stretching, similarity and shearing dialogs reached as a user reaches
// them in the graph window: through "Select operation for objects" and the
// operations hub's buttons and menu, and through the context menu of a
// picked object; the images and mapped objects against hand-computed
// points, and the repainted construction.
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
#include "graph2d/state/ViewMapping.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectContextMenu.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/StretchingDialog.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

// Runs the mapping dialogs in an open graph window and checks both the records and the painted
// layer. A test puts objects straight into the global lists, tells the window with
// UpdateObjectCommands, queues the dialog answers in a ModalScript and only then triggers the menu
// item or right-clicks a picker, since the dialogs are answered while the command runs. Results
// are read from the same lists, where an image follows its source at index 1, and from pixels near
// chosen world points. The objects are all drawn in this blue, which TColor keeps in its high
// colour byte, so BlueNear can tell them from the background.
constexpr TColor kBlue = 0xFF0000;

// Puts the shared graph state into object construction before each test and takes the main parts
// of it back afterwards, because these globals outlive the window.
class GraphAffineMapsTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        // Index -1 lies before the first record, so no kind starts with an undo entry left by an
        // earlier test.
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        TopicFormOpen = 0;
        // The context menu tests pick objects by clicking on their pickers, so these have to be
        // on.
        PickersEnabled = 1;
        GraphMarginLayout = 0;
        GraphMode = kModeObjectConstruction;
        GraphStyleIndex = kStyleObjectConstruction;
        GraphShowText = 0;
        SetLinearScalingForGraph();
        AuxObjectsMode = 0;
        ObjectConstructionMode = 1;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
        // Both flags start at 0, so that a 1 found after a command was set by that command.
        TransformDone = 0;
        ObjectsModified = 0;
    }
    void TearDown() override {
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        ClearObjectStore();
        GraphItemList.reset();
        GraphWindowTest::TearDown();
    }
    // Makes a live record with its name entered, in the colour BlueNear looks for; the geometry is
    // left to the caller. R needs the fields Color and PenWidth, and kind must be the kind held in
    // live. The reference is good until that vector grows, so it must not be kept across a command
    // that adds an image.
    template <class R>
    static R& Add(std::vector<R>& live, int kind) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        r.Color = kBlue;
        r.PenWidth = 1;
        return r;
    }
    // A point at (3; 4) and the segment from (2; 0) to (4; 1), pickers on their points.
    static void MakeFigure() {
        // The order matters: the point becomes entry 0 and the segment entry 1 of ObjectNames, and
        // the hub's list is ticked by these positions.
        TPunkt& p = Add(ObjectsPKT, kKindPKT);
        // Filled in the same blue, since the tests look for colour at the point's centre.
        p.X = p.MainPointX = 3, p.Y = p.MainPointY = 4, p.Radius = 6, p.FillColor = kBlue, p.Filled = 1;
        TPfeil& s = Add(ObjectsSTR, kKindSTR);
        s.X1 = s.PickerX[0] = 2, s.Y1 = s.PickerY[0] = 0, s.X2 = s.PickerX[1] = 4, s.Y2 = s.PickerY[1] = 1;
    }
    // Turns a world point into a position in the paint box: the picker's pixel, with 45 added to x
    // only. A click hits an object only where one of its pickers stands, so the tests pass picker
    // coordinates.
    static QPoint Mouse(double x, double y) { return {PickerPixelX(x) + 45, PickerPixelY(y)}; }
    static void RightClick(GraphWindow& graph, QPoint at) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::RightButton, Qt::NoModifier, at);
    }
    // Runs an entry of the context menu that a right click has prepared. The action is triggered
    // directly and not by a click on the entry, so visibility and enabled state are checked
    // separately. A missing entry ends only this helper; the caller goes on and then finds that no
    // dialog was shown.
    static void Choose(GraphWindow& graph, const char* name) {
        MenuItem* item = graph.PopupMenu1->findChild<MenuItem*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->Visible()) << name;
        EXPECT_TRUE(item->Enabled()) << name;
        // The popup is closed before the command runs, as it is when a user picks an entry.
        graph.PopupMenu1->hide();
        item->Action()->trigger();
        // Keeps the event loop running for a moment, so that events posted by the command are
        // handled before the caller checks.
        QTest::qWait(50);
    }
    // Looks at the pixel of the world point and its eight neighbours, because rounding can put a
    // thin line one pixel beside the computed place. The mask drops the byte above the three
    // colour bytes before comparing.
    static bool BlueNear(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x))), py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) == kBlue) return true;
        return false;
    }
    // The cast is unchecked, so the form has to be the operations hub. Reading the list anew each
    // time shows the entries added while the hub is open.
    static CheckListBox& List(Form& hub) { return *static_cast<CheckListBox*>(FindControl(hub, "CheckLb_Objekte")); }
};

TEST_F(GraphAffineMapsTest, TheHubsButtonAndMenuStretchAndShearTheTickedObjects) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        // The records went into the lists without the window knowing; it is given the position of
        // the last entry, here 1.
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        // The stretching dialog opens inside this handler, at the click on Btn_Streck, and is
        // answered by the second expectation. The click returns only when that dialog is closed,
        // so the list already holds the images in the next check.
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            Click(hub, "BitBtn1");   // both
            Click(hub, "Btn_Streck");
            // The two images stand unticked behind the ticked originals.
            ASSERT_EQ(List(hub).Items().Count(), 4);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(List(hub).Checked(i), i < 2) << i;
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form171"), [](Form& f) {
            Snapshot(f, QStringLiteral("stretching-several"));
            // Ticked, the images become new records and the sources stay as they are. The shearing
            // further down leaves the box alone and changes its object in place.
            static_cast<StretchingDialog&>(f).Chb_Objekt_Neu->SetChecked(true);
            // Centre (1; 0) and factor 0.5: a point P goes to (1; 0) + 0.5 (P - (1; 0)), so (4; 1)
            // becomes (1 + 1.5; 0 + 0.5).
            SetText(f, "Ed_A", QStringLiteral("1"));
            SetText(f, "Ed_B", QStringLiteral("0"));
            SetText(f, "Ed_C", QStringLiteral("0.5"));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 2u);
        EXPECT_EQ(TransformDone, 1);
        EXPECT_EQ(ObjectsModified, 1);
        // The first two names are the sources; the images follow in the same order, each with the
        // next index of its own kind.
        EXPECT_EQ(ObjectNames->mid(2), (QStringList{QStringLiteral("PKT-1"), QStringLiteral("STR-1")}));
        // From (1; 0) by 0.5: (3; 4) -> (2; 2); (2; 0) - (4; 1) -> (1.5; 0) - (2.5; 0.5).
        EXPECT_EQ(Copied(ObjectsPKT[1].X), 2.0);
        EXPECT_EQ(Copied(ObjectsPKT[1].Y), 2.0);
        EXPECT_EQ(Copied(ObjectsSTR[1].X1), 1.5);
        EXPECT_EQ(Copied(ObjectsSTR[1].Y1), 0.0);
        EXPECT_EQ(Copied(ObjectsSTR[1].X2), 2.5);
        EXPECT_EQ(Copied(ObjectsSTR[1].Y2), 0.5);
        // The record keeps a code for the mapping applied to it. These tests expect S for
        // stretching, DS for similarity, and SX and SY for shearing along x and y.
        EXPECT_EQ(ObjectsSTR[1].OperationCode.Value(), QStringLiteral("S"));
        EXPECT_TRUE(BlueNear(2, 2));
        EXPECT_TRUE(BlueNear(2, 0.25));  // the middle of the image segment
        // The source, between the picker squares of its end and of the image's end.
        EXPECT_TRUE(BlueNear(3.2, 0.6));
        Snapshot(graph, QStringLiteral("stretched-figure"));

        // The hub's menu: the source segment alone sheared along x by 1, in place.
        ModalScript again;
        again.Expect(QStringLiteral("Form168"), [](Form& hub) {
            // The list now follows ObjectNames with PKT-0, STR-0, PKT-1, STR-1, so position 1 is
            // the source segment and not its image.
            List(hub).SetChecked(1, true);   // STR-0
            Trigger(hub, "ScherungXAchse1");
            Click(hub, "Btn_Ok");
        });
        again.Expect(QStringLiteral("Form173"), [](Form& f) {
            // Factor 1 adds y to x: (4; 1) goes to (5; 1), while (2; 0) lies on the x axis and
            // stays.
            SetText(f, "Ed_A", QStringLiteral("1"));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(again.Shown().size(), 2u);
        // Still 1 after the second operation: the shearing has made no further record.
        EXPECT_EQ(LastIndexSTR, 1);
        // x + y: (2; 0) - (5; 1).
        EXPECT_EQ(Copied(ObjectsSTR[0].X1), 2.0);
        EXPECT_EQ(Copied(ObjectsSTR[0].X2), 5.0);
        EXPECT_EQ(Copied(ObjectsSTR[0].Y2), 1.0);
        EXPECT_EQ(ObjectsSTR[0].OperationCode.Value(), QStringLiteral("SX"));
        // The middle of the sheared segment, ((2 + 5) / 2; (0 + 1) / 2).
        EXPECT_TRUE(BlueNear(3.5, 0.5));
    });
}

TEST_F(GraphAffineMapsTest, TheContextMenuMapsThePickedObjectBySimilarityAndShearing) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure();
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        {
            // The script lives only in this block, so the one for the shearing starts with its own
            // expectations and its own record of shown dialogs.
            ModalScript modal;
            modal.Expect(QStringLiteral("Form172"), [](Form& f) {
                Snapshot(f, QStringLiteral("similarity-from-menu"));
                static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(true);
                // The first two edits are the centre (3; 2), the third the angle in degrees and
                // the fourth the factor.
                SetText(f, "Ed_A", QStringLiteral("3"));
                SetText(f, "Ed_B", QStringLiteral("2"));
                SetText(f, "Ed_C", QStringLiteral("90"));
                SetText(f, "Ed_D", QStringLiteral("1.5"));
                Click(f, "Btn_Ok");
            });
            // The answer has to be queued by now, because choosing the entry leads into the modal
            // dialog.
            RightClick(graph, Mouse(3, 4));
            Snapshot(*graph.PopupMenu1, QStringLiteral("context-menu-point"));
            Choose(graph, "PopMenu16");
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 1u);
        }
        // (3; 4) about (3; 2): P + (0; 2) turned by 90 is P + (-2; 0), by 1.5 P + (-3; 0) = (0; 2).
        ASSERT_EQ(LastIndexPKT, 1);
        // The turn goes through sine and cosine, which do not give exact zeros at 90 degrees,
        // hence a tolerance where the other mappings are compared exactly.
        EXPECT_NEAR(Copied(ObjectsPKT[1].X), 0, 1e-12);
        EXPECT_NEAR(Copied(ObjectsPKT[1].Y), 2, 1e-12);
        EXPECT_EQ(ObjectsPKT[1].OperationCode.Value(), QStringLiteral("DS"));
        // The object picked for the context menu must not stay selected once its command is done.
        EXPECT_TRUE(ObjectSelectionKinds.isEmpty());
        EXPECT_TRUE(BlueNear(0, 2));
        EXPECT_TRUE(BlueNear(3, 4));
        // The segment's end picker, shearing along y by -1 in place: (2; -2) - (4; -3).
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form174"), [](Form& f) {
                SetText(f, "Ed_A", QStringLiteral("-1"));
                Click(f, "Btn_Ok");
            });
            // A click on the end's picker alone is enough: the whole segment is sheared, including
            // the start at (2; 0).
            RightClick(graph, Mouse(4, 1));
            Choose(graph, "PopMenu18");
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 1u);
        }
        // The box for a new object was not ticked here, so the segment keeps index 0 as the only
        // one of its kind.
        EXPECT_EQ(LastIndexSTR, 0);
        EXPECT_EQ(Copied(ObjectsSTR[0].Y1), -2.0);
        EXPECT_EQ(Copied(ObjectsSTR[0].Y2), -3.0);
        // The picker has to follow its end, or the next click on the drawn end would miss the
        // object.
        EXPECT_EQ(Copied(ObjectsSTR[0].PickerY[1]), -3.0);
        EXPECT_EQ(ObjectsSTR[0].OperationCode.Value(), QStringLiteral("SY"));
        EXPECT_TRUE(BlueNear(3, -2.5));
        Snapshot(graph, QStringLiteral("mapped-from-menu"));
    });
}

TEST_F(GraphAffineMapsTest, TheHubStretchesALineThroughPointsAndAPolygonAndShearsThePolygonInPlace) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        // The line through (1; 3) and (2; 5), and the triangle (1; 1), (3; 1), (2; 4).
        TGerade& g = Add(ObjectsGSE, kKindGSE);
        // Points and pickers are stored separately, so both are set; the expectations below read
        // one or the other to see that both are mapped.
        g.X1 = g.PickerX[0] = 1, g.Y1 = g.PickerY[0] = 3, g.X2 = g.PickerX[1] = 2, g.Y2 = g.PickerY[1] = 5;
        TPolygon& p = Add(ObjectsPLY, kKindPLY);
        p.CountOfPoints = 3;
        const double px[3] = {1, 3, 2}, py[3] = {1, 1, 4};
        for (int i = 0; i < 3; ++i)
            p.PointsX[i] = p.PointPickerX[i] = px[i], p.PointsY[i] = p.PointPickerY[i] = py[i];
        p.MainPointX = 1, p.MainPointY = 1;
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) {
            Click(hub, "BitBtn1");   // both
            Click(hub, "Btn_Streck");
            ASSERT_EQ(List(hub).Items().Count(), 4);
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form171"), [](Form& f) {
            static_cast<StretchingDialog&>(f).Chb_Objekt_Neu->SetChecked(true);
            SetText(f, "Ed_A", QStringLiteral("0"));
            SetText(f, "Ed_B", QStringLiteral("0"));
            // The factor may be negative: -1 from the origin turns every (x; y) into (-x; -y).
            SetText(f, "Ed_C", QStringLiteral("-1"));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 2u);
        EXPECT_EQ(TransformDone, 1);
        EXPECT_EQ(ObjectNames->mid(2), (QStringList{QStringLiteral("GSE-1"), QStringLiteral("PLY-1")}));
        // Through the origin by -1: the line through (-1; -3) and (-2; -5), y = 2x - 1;
        // the triangle (-1; -1), (-3; -1), (-2; -4).
        ASSERT_EQ(LastIndexGSE, 1);
        EXPECT_EQ(Copied(ObjectsGSE[1].X2), -2.0);
        EXPECT_EQ(Copied(ObjectsGSE[1].Y2), -5.0);
        // The picker of the first point (1; 3) is mapped along with it.
        EXPECT_EQ(Copied(ObjectsGSE[1].PickerY[0]), -3.0);
        EXPECT_EQ(ObjectsGSE[1].OperationCode.Value(), QStringLiteral("S"));
        ASSERT_EQ(LastIndexPLY, 1);
        EXPECT_EQ(Copied(ObjectsPLY[1].PointsX[1]), -3.0);
        EXPECT_EQ(Copied(ObjectsPLY[1].PointsY[2]), -4.0);
        EXPECT_EQ(ObjectsPLY[1].OperationCode.Value(), QStringLiteral("S"));
        // Halfway between (-1; -3) and (-2; -5), so away from the pickers at both points.
        EXPECT_TRUE(BlueNear(-1.5, -4));   // the middle of the image line's points
        EXPECT_TRUE(BlueNear(-2, -1));   // the middle of the image triangle's first edge
        EXPECT_TRUE(BlueNear(2, 1));     // the source triangle's
        Snapshot(graph, QStringLiteral("stretched-line-and-polygon"));

        // The hub's menu: the source triangle alone sheared along y by 1, in place.
        ModalScript again;
        again.Expect(QStringLiteral("Form168"), [](Form& hub) {
            // The order is now GSE-0, PLY-0, GSE-1, PLY-1, so position 1 is the source triangle.
            List(hub).SetChecked(1, true);   // PLY-0
            Trigger(hub, "ScherungYAchse1");
            Click(hub, "Btn_Ok");
        });
        again.Expect(QStringLiteral("Form174"), [](Form& f) {
            SetText(f, "Ed_A", QStringLiteral("1"));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(again.Shown().size(), 2u);
        EXPECT_EQ(LastIndexPLY, 1);
        // y + x: (1; 2), (3; 4), (2; 6).
        EXPECT_EQ(Copied(ObjectsPLY[0].PointsY[0]), 2.0);
        EXPECT_EQ(Copied(ObjectsPLY[0].PointsY[1]), 4.0);
        // The third corner (2; 4) goes to y = 4 + 2 = 6, and its picker with it.
        EXPECT_EQ(Copied(ObjectsPLY[0].PointPickerY[2]), 6.0);
        EXPECT_EQ(ObjectsPLY[0].OperationCode.Value(), QStringLiteral("SY"));
        // Halfway between the moved corners (1; 2) and (3; 4).
        EXPECT_TRUE(BlueNear(2, 3));   // the middle of the sheared first edge
        Snapshot(graph, QStringLiteral("sheared-polygon"));
    });
}

TEST_F(GraphAffineMapsTest, TheContextMenuShearsALineInSlopeFormThroughItsPicker) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        // y = 2x + 1 through (1; 3) and (2; 5).
        TGerade& g = Add(ObjectsGTE, kKindGTE);
        g.X1 = g.PickerX[0] = 1, g.Y1 = g.PickerY[0] = 3, g.X2 = g.PickerX[1] = 2, g.Y2 = g.PickerY[1] = 5;
        // This kind keeps slope and intercept beside its two points, so they have to agree with
        // them: (5 - 3) / (2 - 1) = 2 and 3 - 2 * 1 = 1.
        g.Slope = 2, g.Intercept = 1;
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form174"), [](Form& f) {
            // A new object is asked for, so that source and image can both be looked for on the
            // layer.
            static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(true);
            SetText(f, "Ed_A", QStringLiteral("-1"));
            Click(f, "Btn_Ok");
        });
        RightClick(graph, Mouse(1, 3));
        Choose(graph, "PopMenu18");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 1u);
        // y - x: (1; 2) and (2; 3), the line y = x + 1.
        ASSERT_EQ(LastIndexGTE, 1);
        EXPECT_EQ(Copied(ObjectsGTE[1].Y1), 2.0);
        EXPECT_EQ(Copied(ObjectsGTE[1].PickerY[1]), 3.0);
        // Taken from the mapped points: (3 - 2) / (2 - 1) = 1. The intercept stays 1, because
        // shearing along y leaves points with x = 0 where they are.
        EXPECT_EQ(Copied(ObjectsGTE[1].Slope), 1.0);
        EXPECT_EQ(Copied(ObjectsGTE[1].Intercept), 1.0);
        // At x = -3 the image has y = -3 + 1 = -2 and the source y = 2 * -3 + 1 = -5. Ink there
        // also shows that the lines are drawn beyond their two points.
        EXPECT_TRUE(BlueNear(-3, -2));   // on the image line, far from both pickers
        EXPECT_TRUE(BlueNear(-3, -5));   // on the source
        Snapshot(graph, QStringLiteral("sheared-slope-line"));
    });
}

}  // namespace
}  // namespace kv::test
