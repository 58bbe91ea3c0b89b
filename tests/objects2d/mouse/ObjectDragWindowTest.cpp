// Construction objects dragged by their pickers with the mouse in the graph
// window: the record after press, moves and release, the redrawn object
// layer, a release outside the plot, Esc during a drag, the object snap range
// marked with the mouse, the single-object commands on the object that a
// press picked, and the context menu a right click on a picker opens.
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
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectContextMenu.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/TranslationDialog.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

constexpr TColor kBlue = 0xFF0000;

class ObjectDragWindow : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        // The state the construction command leaves before it opens the window.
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
        ObjectTrapMarking = ObjectTrapRangeSet = SingleObjectTrap = 0;
        // The construction's style and mode go, so later tests start from the default record.
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        ClearObjectStore();
        GraphItemList.reset();
        GraphWindowTest::TearDown();
    }
    template <class R>
    static R& Add(std::vector<R>& live, int kind) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[i];
        r.Color = kBlue;
        r.PenWidth = 1;
        return r;
    }
    static TKreis& Circle(double cx, double cy, double r) {
        TKreis& k = Add(ObjectsKRE, kKindKRE);
        k.CentreX = k.MainPointX = cx, k.CentreY = k.MainPointY = cy, k.Radius = r;
        const double xs[4] = {cx + r, cx, cx - r, cx}, ys[4] = {cy, cy + r, cy, cy - r};
        for (int i = 0; i < 4; ++i) k.SidePointsX[i] = xs[i], k.SidePointsY[i] = ys[i];
        return k;
    }
    // The paint-box pixel under which a world point lies.
    static QPoint Mouse(double x, double y) { return {PickerPixelX(x) + 45, PickerPixelY(y)}; }
    static void Press(GraphWindow& graph, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(graph.Pb_PaintBox1, button, Qt::NoModifier, at);
    }
    // Moves in a few steps, as a hand does.
    static void MoveTo(GraphWindow& graph, QPoint from, QPoint to) {
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(graph.Pb_PaintBox1, from + (to - from) * step / 4);
    }
    static void Release(GraphWindow& graph, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(graph.Pb_PaintBox1, button, Qt::NoModifier, at);
    }
    static void RightClick(GraphWindow& graph, QPoint at) {
        Press(graph, at, Qt::RightButton);
        Release(graph, at, Qt::RightButton);
    }
    static MenuItem* MenuItemNamed(GraphWindow& graph, const char* name) {
        return graph.PopupMenu1->findChild<MenuItem*>(QString::fromLatin1(name));
    }
    static void CloseMenu(GraphWindow& graph) {
        graph.PopupMenu1->hide();
        QTest::qWait(200);   // a real display takes the menu away asynchronously
    }
    // Chooses an item of the open menu as a click does: the menu closes, then
    // the item's action fires (a disabled action does nothing).
    static void Choose(GraphWindow& graph, const char* name) {
        MenuItem* item = MenuItemNamed(graph, name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->Visible()) << name;
        EXPECT_TRUE(item->Enabled()) << name;
        graph.PopupMenu1->hide();
        item->Action()->trigger();
        QTest::qWait(50);
    }
    static void Drag(GraphWindow& graph, QPoint from, QPoint to) {
        Press(graph, from);
        MoveTo(graph, from, to);
        Release(graph, to);
    }
    // True when the object layer has the colour within one pixel of the world point.
    static bool BlueNear(double x, double y) { return ColourNear(x, y, kBlue); }
    static bool ColourNear(double x, double y, TColor colour) {
        const int px = static_cast<int>(Round(ObjectPixelX(x))), py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        return false;
    }
};

TEST_F(ObjectDragWindow, CircleFollowsItsCentreAndRim) {
    MessageBoxScript boxes;
    Circle(0, 0, 2);
    RunGraphWindow([](GraphWindow& graph) {
        TKreis& k = ObjectsKRE[0];
        ASSERT_TRUE(BlueNear(2, 0));
        const QPoint centre(k.MainPickerX + 45, k.MainPickerY), target = Mouse(3, 1);
        Press(graph, centre);
        EXPECT_EQ(GrabbedCentreKRE, 0);
        MoveTo(graph, centre, target);
        Snapshot(graph, QStringLiteral("circle-during-drag"));
        Release(graph, target);
        Snapshot(graph, QStringLiteral("circle-after-drag"));
        EXPECT_EQ(GrabbedCentreKRE, -1);
        EXPECT_EQ(GrabbedObjectKRE, 0);
        // The centre lies at the world point of the release pixel, within a pixel of (3, 1).
        EXPECT_EQ(test::Copied(k.CentreX), PaintBoxToWorldX(target.x()));
        EXPECT_EQ(test::Copied(k.CentreY), PaintBoxToWorldY(target.y()));
        EXPECT_NEAR(k.CentreX, 3, 1.5 * ViewScaleX);
        EXPECT_NEAR(k.CentreY, 1, 1.5 * ViewScaleY);
        EXPECT_EQ(test::Copied(k.Radius), 2);
        EXPECT_EQ(test::Copied(k.MainPointX), PickerWorldX(k.MainPickerX));
        // The layer shows the circle at its new place only.
        EXPECT_TRUE(BlueNear(k.CentreX + 2, k.CentreY));
        EXPECT_TRUE(BlueNear(k.CentreX, k.CentreY - 2));
        EXPECT_FALSE(BlueNear(-2, 0));
        // The right rim picker pulled out to x = centre + 3: radius 3, written back at the release.
        const QPoint rim(k.SidePickers[0] + 45, k.SidePickers[1]), out = Mouse(k.CentreX + 3, k.CentreY);
        Drag(graph, rim, out);
        EXPECT_NEAR(k.Radius, 3, 1.5 * ViewScaleX);
        EXPECT_EQ(test::Copied(k.SidePointsX[0]), PickerWorldX(k.SidePickers[0]));
        EXPECT_TRUE(BlueNear(k.CentreX - k.Radius, k.CentreY));
        EXPECT_FALSE(BlueNear(k.CentreX - 2, k.CentreY));
    });
}

TEST_F(ObjectDragWindow, LinesAndPointsFollowTheirPickers) {
    MessageBoxScript boxes;
    TGerade& line = Add(ObjectsGSE, kKindGSE);
    line.PickerX[0] = -4, line.PickerY[0] = -2, line.PickerX[1] = -1, line.PickerY[1] = -2;
    TGerade& level = Add(ObjectsGHE, kKindGHE);
    level.PickerX[0] = 3, level.PickerY[0] = 2;   // y = 3, picker at x = 2
    TPunkt& point = Add(ObjectsPKT, kKindPKT);
    point.Radius = 3;
    point.MainPointX = point.X = 4, point.MainPointY = point.Y = -3;
    RunGraphWindow([&](GraphWindow& graph) {
        // The line's second point up to (-1, 1): the line turns about its first point.
        Drag(graph, Mouse(-1, -2), Mouse(-1, 1));
        EXPECT_NEAR(line.PickerY[1], 1, 1.5 * ViewScaleY);
        EXPECT_NEAR(line.Y2, 1, 1.5 * ViewScaleY);
        EXPECT_TRUE(BlueNear(-2.5, -0.5));
        EXPECT_FALSE(BlueNear(-2.5, -2));
        // The horizontal line's picker up by 1: the line moves up.
        Drag(graph, Mouse(2, 3), Mouse(2.5, 4));
        EXPECT_NEAR(level.X1, 4, 1.5 * ViewScaleY);
        EXPECT_TRUE(BlueNear(-3, level.X1));
        EXPECT_FALSE(BlueNear(-3, 3));
        // The point to (5, -1).
        Drag(graph, Mouse(4, -3), Mouse(5, -1));
        EXPECT_NEAR(point.X, 5, 1.5 * ViewScaleX);
        EXPECT_NEAR(point.Y, -1, 1.5 * ViewScaleY);
        EXPECT_EQ(GrabbedPickerPKT, -1);
        Snapshot(graph, QStringLiteral("lines-and-point"));
    });
}

TEST_F(ObjectDragWindow, ReleaseOutsideThePlot) {
    MessageBoxScript boxes;
    TPunkt& point = Add(ObjectsPKT, kKindPKT);
    point.MainPointX = point.X = 1, point.MainPointY = point.Y = 1;
    Circle(-1, -1, 1);
    RunGraphWindow([&](GraphWindow& graph) {
        const int W = graph.Pb_PaintBox2->Width(), H = graph.Pb_PaintBox2->Height();
        // A point stops at the layer's edge and is put down there.
        const QPoint beyond(W + 45 + 80, H + 40);
        Drag(graph, Mouse(1, 1), beyond);
        EXPECT_EQ(test::Copied(point.MainPickerX), W);
        EXPECT_EQ(test::Copied(point.MainPickerY), H);
        EXPECT_EQ(test::Copied(point.MainPointX), PickerWorldX(W));
        EXPECT_EQ(test::Copied(point.MainPointY), PickerWorldY(H));
        // A circle's centre is not held back: the circle leaves the visible range.
        const QPoint left(-30, Mouse(-1, -1).y());
        Drag(graph, Mouse(-1, -1), left);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].MainPickerX), -75);
        EXPECT_LT(test::Copied(ObjectsKRE[0].CentreX), ViewXMin);
        EXPECT_EQ(GrabbedCentreKRE, -1);
    });
}

TEST_F(ObjectDragWindow, EscDuringADragClosesTheWindow) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // the changed construction is not saved
    ObjectsModified = 1;
    Circle(0, 0, 2);
    RunGraphWindow([](GraphWindow& graph) {
        Press(graph, Mouse(0, 0));
        MoveTo(graph, Mouse(0, 0), Mouse(1, 1));
        EXPECT_EQ(GrabbedCentreKRE, 0);
        QTest::keyClick(&graph, Qt::Key_Escape);
    });
    // The window asked whether to keep the construction and closed; the objects went with it.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 225);
    EXPECT_TRUE(ObjectNames->isEmpty());
    EXPECT_EQ(LastIndexKRE, -1);
}

TEST_F(ObjectDragWindow, SnapRangeMarkedWithTheMouseMovesAlong) {
    MessageBoxScript boxes;
    Circle(0, 0, 1);
    Circle(6, 0, 1);
    TPunkt& point = Add(ObjectsPKT, kKindPKT);
    point.MainPointX = point.X = 0.5, point.MainPointY = point.Y = 2;
    RunGraphWindow([&](GraphWindow& graph) {
        // Drawn from lower right to upper left, the rectangle marks nothing.
        ObjectTrapMarking = 1;
        Drag(graph, Mouse(2, -2), Mouse(-2, 3));
        EXPECT_EQ(ObjectsKRE[0].SnapRangeMark, 0);
        EXPECT_EQ(ObjectTrapRangeSet, 1);
        ObjectTrapRangeSet = 0;
        // From upper left to lower right it marks the objects with a point inside.
        ObjectTrapMarking = 1;
        Drag(graph, Mouse(-3, 3), Mouse(3, -3));
        EXPECT_EQ(ObjectsKRE[0].SnapRangeMark, 1);
        EXPECT_EQ(point.SnapRangeMark, 1);
        EXPECT_EQ(ObjectsKRE[1].SnapRangeMark, 0);
        EXPECT_EQ(ObjectTrapMarking, 0);
        EXPECT_EQ(ObjectTrapRangeSet, 1);
        EXPECT_EQ(graph.M_Objektfangbereich->Caption(), QStringLiteral("Object snap - Dismantle range"));
        // The marked circle's centre dragged by (1, -1): the marked point goes along, the other circle stays.
        Drag(graph, Mouse(0, 0), Mouse(1, -1));
        EXPECT_NEAR(point.X, 1.5, 1.5 * ViewScaleX);
        EXPECT_NEAR(point.Y, 1, 1.5 * ViewScaleY);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreX), 6);
        EXPECT_TRUE(BlueNear(ObjectsKRE[0].CentreX + 1, ObjectsKRE[0].CentreY));
        // That release dismantled the range.
        EXPECT_EQ(ObjectsKRE[0].SnapRangeMark, 0);
        EXPECT_EQ(point.SnapRangeMark, 0);
        EXPECT_EQ(ObjectTrapRangeSet, 0);
        EXPECT_EQ(graph.M_Objektfangbereich->Caption(), QStringLiteral("Object snap - Mark range"));
    });
}

TEST_F(ObjectDragWindow, DeleteAndHideThePickedObject) {
    MessageBoxScript boxes;   // the construction is empty at the close: no question
    for (double x : {-4.0, 0.0, 4.0}) Circle(x, 0, 1);
    RunGraphWindow([](GraphWindow& graph) {
        // A right press on the middle circle's centre picks it for its context.
        RightClick(graph, Mouse(0, 0));
        ASSERT_EQ(GrabbedObjectKRE, 1);
        CloseMenu(graph);
        // The menu closed without a choice: moving the mouse drags nothing.
        QTest::mouseMove(graph.Pb_PaintBox1, Mouse(2, 2));
        EXPECT_EQ(test::Copied(ObjectsKRE[1].MainPointX), 0);
        DeleteObject(graph, QStringLiteral("KRE"), GrabbedObjectKRE);
        EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("KRE-0"), QStringLiteral("KRE-1")}));
        EXPECT_EQ(LastIndexKRE, 1);
        EXPECT_EQ(ObjectsKRE.size(), 3u);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreX), 4);
        EXPECT_EQ(ObjectsModified, 1);
        EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
        EXPECT_FALSE(BlueNear(1, 0));
        EXPECT_TRUE(BlueNear(5, 0));
        // Hidden: kept in the store and the list, no longer drawn.
        RightClick(graph, Mouse(4, 0));
        CloseMenu(graph);
        HideObject(graph, QStringLiteral("KRE"), GrabbedObjectKRE);
        EXPECT_EQ(ObjectsKRE[1].Hidden, 1);
        EXPECT_EQ(ObjectNames->size(), 2);
        EXPECT_FALSE(BlueNear(5, 0));
        // An index without an entry changes nothing.
        DeleteObject(graph, QStringLiteral("KRE"), 7);
        EXPECT_EQ(LastIndexKRE, 1);
        // The last objects gone, the object commands go off.
        DeleteObject(graph, QStringLiteral("KRE"), 1);
        DeleteObject(graph, QStringLiteral("KRE"), 0);
        EXPECT_EQ(LastIndexKRE, -1);
        EXPECT_EQ(ObjectsKRE.size(), 1u);
        EXPECT_TRUE(ObjectNames->isEmpty());
        EXPECT_FALSE(graph.M_Loeschen_Holen->Enabled());
        EXPECT_FALSE(graph.M_Objektdateispeichernunter->Enabled());
    });
}

TEST_F(ObjectDragWindow, HidingInTheAuxiliaryConstructionDropsTheAuxiliaryLines) {
    MessageBoxScript boxes;
    Circle(0, 0, 1);
    TKreis& image = Circle(3, 0, 1);
    image.ParentIndex = 0;
    image.HasAuxLines = 1;
    ObjectsKRE[0].HasAuxLines = 1;
    TGerade& level = Add(ObjectsGHE, kKindGHE);
    level.HasAuxLines = 1;
    RunGraphWindow([&](GraphWindow& graph) {
        AuxObjectsMode = 1;
        HideObject(graph, QStringLiteral("KRE"), 0);
        EXPECT_EQ(ObjectsKRE[0].Hidden, 1);
        EXPECT_EQ(ObjectsKRE[0].HasAuxLines, 0);
        EXPECT_EQ(ObjectsKRE[1].HasAuxLines, 0);
        EXPECT_EQ(ObjectsKRE[1].Hidden, 0);
        HideObject(graph, QStringLiteral("GHE"), 0);
        EXPECT_EQ(ObjectsGHE[0].Hidden, 1);
        EXPECT_EQ(ObjectsGHE[0].HasAuxLines, 1);
        AuxObjectsMode = 0;
    });
}

TEST_F(ObjectDragWindow, PropertiesAndNewObjectOfThePickedKind) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    Circle(0, 0, 1);
    Circle(4, 0, 1);
    RunGraphWindow([](GraphWindow& graph) {
        // Cancelled: the kind's last index comes back, the circle is as it was.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form152"), [](Form& f) { Click(f, "Btn_Abbruch"); });
            EditObjectProperties(graph, QStringLiteral("KRE"), 0);
        }
        ProcessDeferredDeletes();
        EXPECT_EQ(LastIndexKRE, 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 1);
        // A new radius for circle 0: stored and drawn, the other circle untouched.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form152"), [](Form& f) {
                SetText(f, "Ed_C", QStringLiteral("2"));
                Click(f, "Btn_Ok");
            });
            EditObjectProperties(graph, QStringLiteral("KRE"), 0);
        }
        ProcessDeferredDeletes();
        EXPECT_EQ(LastIndexKRE, 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Radius), 1);
        EXPECT_TRUE(BlueNear(-2, 0));
        // "New object" of a circle in coordinate form opens nothing; of a circle, its dialog.
        CreateObjectOfKind(graph, QStringLiteral("KKO"));
        EXPECT_EQ(ObjectNames->size(), 2);
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form152"), [](Form& f) {
                SetText(f, "Ed_A", QStringLiteral("-5"));
                SetText(f, "Ed_B", QStringLiteral("2"));
                SetText(f, "Ed_C", QStringLiteral("1"));
                Click(f, "Btn_Ok");
            });
            CreateObjectOfKind(graph, QStringLiteral("KRE"));
        }
        ProcessDeferredDeletes();
        ASSERT_EQ(LastIndexKRE, 2);
        EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreX), -5);
        EXPECT_EQ(ObjectNames->last(), QStringLiteral("KRE-2"));
    });
}

TEST_F(ObjectDragWindow, RightClickOnAPickerOpensTheMenuOfItsKind) {
    MessageBoxScript boxes;
    Circle(0, 0, 1);
    TGerade& twoPoint = Add(ObjectsGPE, kKindGPE);
    twoPoint.PickerX[0] = -4, twoPoint.PickerY[0] = -2, twoPoint.PickerX[1] = -1, twoPoint.PickerY[1] = -2;
    TGerade& level = Add(ObjectsGHE, kKindGHE);
    level.PickerX[0] = 3, level.PickerY[0] = 2;
    TPunkt& point = Add(ObjectsPKT, kKindPKT);
    point.Radius = 3;
    point.MainPointX = point.X = 4, point.MainPointY = point.Y = -3;
    point.ShowCoordinates = 1;
    TGerade& line = Add(ObjectsGSE, kKindGSE);
    line.PickerX[0] = -4, line.PickerY[0] = 3, line.PickerX[1] = -2, line.PickerY[1] = 4;
    struct Case {
        QPoint at;
        const char *newCaption, *hideCaption, *deleteCaption, *coordinates;
        bool analysis, move, rotation, shearing;
    };
    RunGraphWindow([&](GraphWindow& graph) {
        const Case cases[] = {
            {Mouse(0, 0), "New circle", "Hide circle", "Delete circle", "Show coordinate values", true, true, true,
             false},
            {Mouse(-4, -2), "New straight line in 2P-form", "Hide straight line in 2P-form",
             "Delete straight line in 2P-form", "Show coordinate values", false, false, false, false},
            {Mouse(2, 3), "New horizontal line", "Hide horizontal line", "Delete horizontal line",
             "Show coordinate values", false, true, false, false},
            {Mouse(4, -3), "New point", "Hide points", "Delete point", "Hide coordinate values", true, true, true,
             false},
            {Mouse(-2, 4), "New line", "Hide line", "Delete line", "Show coordinate values", true, true, true, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.newCaption);
            RightClick(graph, c.at);
            ASSERT_TRUE(graph.PopupMenu1->isVisible());
            auto caption = [&](const char* name) { return MenuItemNamed(graph, name)->Caption(); };
            auto visible = [&](const char* name) { return MenuItemNamed(graph, name)->Visible(); };
            EXPECT_EQ(caption("PopMenu4"), QString::fromLatin1(c.newCaption));
            EXPECT_EQ(caption("PopMenu5"), QString::fromLatin1(c.hideCaption));
            EXPECT_EQ(caption("PopMenu6"), QString::fromLatin1(c.deleteCaption));
            EXPECT_EQ(caption("PopMenu9"), QString::fromLatin1(c.coordinates));
            for (const char* name : {"PopMenu1", "PopMenu4", "PopMenu5", "PopMenu6", "PopMenu24"})
                EXPECT_TRUE(visible(name)) << name;
            EXPECT_EQ(visible("PopMenu2"), c.analysis);
            EXPECT_EQ(visible("PopMenu10"), c.move);
            if (c.move) {
                EXPECT_TRUE(visible("PopMenu11"));
                EXPECT_EQ(visible("PopMenu12"), c.rotation);
                if (c.rotation) {
                    EXPECT_TRUE(MenuItemNamed(graph, "PopMenu12")->Enabled());
                }
                EXPECT_EQ(visible("PopMenu17"), c.shearing);
            }
            EXPECT_TRUE(visible("PopMenu21"));   // more than one object: the drawing order items
            EXPECT_FALSE(visible("PopMenu26"));  // in no block
            // The commands of the grabbed object are on.
            if (c.analysis) {
                EXPECT_TRUE(MenuItemNamed(graph, "PopMenu2")->Enabled());
            }
            if (c.move && c.rotation) {
                EXPECT_TRUE(MenuItemNamed(graph, "PopMenu15")->Enabled());
            }
            for (const char* name :
                 {"PopMenu9", "PopMenu21", "PopMenu22", "P_Objektfangbereich", "P_Objektfang2", "PopMenu27"})
                EXPECT_TRUE(MenuItemNamed(graph, name)->Enabled()) << name;
            CloseMenu(graph);
            EXPECT_EQ(GrabbedObjectKind(), -1);
        }
        Snapshot(graph, QStringLiteral("context-menu-kinds"));
        // Nothing grabbed: opening the menu hides every command.
        PopupMenu1Popup(graph);
        for (int i = 0; i < graph.PopupMenu1->Count(); ++i) {
            const MenuItem* m = graph.PopupMenu1->Items(i);
            if (m->Caption() != QStringLiteral("-")) {
                EXPECT_FALSE(m->Visible()) << m->objectName().toStdString();
            }
        }
        // A right click away from every picker zooms out and opens no menu.
        const double xMax = ViewXMax;
        RightClick(graph, Mouse(-3, -4));
        EXPECT_FALSE(graph.PopupMenu1->isVisible());
        EXPECT_EQ(ViewXMax, 2 * xMax);
    });
}

TEST_F(ObjectDragWindow, ChosenMenuItemsActOnThePickedObject) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    for (double x : {-4.0, 0.0, 4.0}) Circle(x, 0, 1);
    RunGraphWindow([](GraphWindow& graph) {
        // Delete the middle circle: the right one moves down to index 1.
        RightClick(graph, Mouse(0, 0));
        Choose(graph, "PopMenu6");
        EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("KRE-0"), QStringLiteral("KRE-1")}));
        EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreX), 4);
        EXPECT_FALSE(BlueNear(1, 0));
        EXPECT_TRUE(BlueNear(5, 0));
        EXPECT_EQ(GrabbedObjectKind(), -1);
        // Hide the right one: kept, no longer drawn.
        RightClick(graph, Mouse(4, 0));
        Choose(graph, "PopMenu5");
        EXPECT_EQ(ObjectsKRE[1].Hidden, 1);
        EXPECT_EQ(ObjectNames->size(), 2);
        EXPECT_FALSE(BlueNear(5, 0));
        // Properties of the left one: radius 2.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form152"), [](Form& f) {
                SetText(f, "Ed_C", QStringLiteral("2"));
                Click(f, "Btn_Ok");
            });
            RightClick(graph, Mouse(-4, 0));
            Choose(graph, "PopMenu1");
        }
        ProcessDeferredDeletes();
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2);
        EXPECT_TRUE(BlueNear(-2, 0));
        // "New circle" opens the circle dialog for a new one.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form152"), [](Form& f) {
                SetText(f, "Ed_A", QStringLiteral("0"));
                SetText(f, "Ed_B", QStringLiteral("3"));
                SetText(f, "Ed_C", QStringLiteral("1"));
                Click(f, "Btn_Ok");
            });
            RightClick(graph, Mouse(-4, 0));
            Choose(graph, "PopMenu4");
        }
        ProcessDeferredDeletes();
        ASSERT_EQ(LastIndexKRE, 2);
        EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreY), 3);
        EXPECT_TRUE(ColourNear(1, 3, ObjectsKRE[2].Color));
        // Translation of the left circle by (3, -2), the original kept: a new
        // image circle at (-1, -2) with radius 2.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form166"), [](Form& f) {
                static_cast<TranslationDialog&>(f).Chb_Objekt_Neu->SetChecked(true);
                SetText(f, "Ed_A", QStringLiteral("3"));
                SetText(f, "Ed_B", QStringLiteral("-2"));
                Click(f, "Btn_Ok");
            });
            RightClick(graph, Mouse(-4, 0));
            Snapshot(*graph.PopupMenu1, QStringLiteral("context-menu-open"));
            Choose(graph, "PopMenu11");
        }
        ProcessDeferredDeletes();
        ASSERT_EQ(LastIndexKRE, 3);
        EXPECT_EQ(ObjectNames->last(), QStringLiteral("KRE-3"));
        EXPECT_EQ(ObjectsKRE[3].CentreX, -1);
        EXPECT_EQ(ObjectsKRE[3].CentreY, -2);
        EXPECT_EQ(ObjectsKRE[3].Radius, 2);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), -4);
        EXPECT_TRUE(BlueNear(1, -2));
        EXPECT_TRUE(BlueNear(-6, 0));
        EXPECT_TRUE(ObjectSelectionKinds.isEmpty());
        // A "Create new object" item runs only its creation command, whatever is grabbed.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form148"), [](Form& f) { Click(f, "Btn_Abbruch"); });
            RightClick(graph, Mouse(-4, 0));
            Choose(graph, "M_Objekt18");
            EXPECT_EQ(modal.Shown().size(), 1u);
        }
        ProcessDeferredDeletes();
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2);
        EXPECT_EQ(ObjectNames->size(), 4);
        // Rotation of the left circle in place by 90 degrees about (-4, 2):
        // its centre (-4, 0), straight below the point, ends at (-2, 2).
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form167"), [](Form& f) {
                SetText(f, "Ed_A", QStringLiteral("-4"));
                SetText(f, "Ed_B", QStringLiteral("2"));
                SetText(f, "Ed_C", QStringLiteral("90"));
                Click(f, "Btn_Ok");
            });
            RightClick(graph, Mouse(-4, 0));
            Choose(graph, "PopMenu12");
            EXPECT_EQ(modal.Shown().size(), 1u);
        }
        ProcessDeferredDeletes();
        EXPECT_EQ(ObjectNames->size(), 4);
        EXPECT_NEAR(ObjectsKRE[0].CentreX, -2, 1e-12);
        EXPECT_NEAR(ObjectsKRE[0].CentreY, 2, 1e-12);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2);
        EXPECT_EQ(ObjectsKRE[0].TransformKind, 2);
        EXPECT_EQ(ObjectsKRE[0].ParentIndex, 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].RotationPointX), -4);
        EXPECT_TRUE(BlueNear(-2, 4));
        EXPECT_FALSE(BlueNear(-6, 0));
        EXPECT_TRUE(ObjectSelectionKinds.isEmpty());
    });
}

TEST_F(ObjectDragWindow, CharacteristicsAnalysisListsThePickedObjectInDetail) {
    MessageBoxScript boxes;
    Circle(-4, 0, 1);
    Circle(4, 0, 2);
    AnalysisDetailed = 0;
    RunGraphWindow([](GraphWindow& graph) {
        QStringList listed;
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form177"), [&listed](Form& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Numerical analysis of object characters"));
                const ListBox* list = static_cast<ObjectAnalysisWindow&>(f).Lb_Objekte;
                for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
                Snapshot(f, QStringLiteral("object-analysis"));
                Click(f, "Btn_Ok");
            });
            RightClick(graph, Mouse(4, 0));
            Choose(graph, "PopMenu2");
            EXPECT_EQ(modal.Shown().size(), 1u);
        }
        ProcessDeferredDeletes();
        EXPECT_EQ(listed, (QStringList{QStringLiteral("Object :  Circle No. 1   (CM-1)"), QString(),
                                       QStringLiteral("M (4.000/0.000)  Radius r = 2.000"),
                                       QStringLiteral("Circle perimeter p = 12.566  Circle area A = 12.566"), QString(),
                                       QString()}));
        EXPECT_EQ(AnalysisObjectKind, QStringLiteral("KRE"));
        EXPECT_EQ(AnalysisDetailed, 1);
        EXPECT_EQ(gObjectAnalysisWindow, nullptr);
        EXPECT_EQ(GrabbedObjectKind(), -1);
        EXPECT_EQ(ObjectNames->size(), 2);
    });
}

TEST_F(ObjectDragWindow, MoveObjectReflectsThePickedObjectAtAPointAndInALine) {
    MessageBoxScript boxes;
    Circle(-4, 0, 1);
    Circle(4, 0, 1);
    RunGraphWindow([](GraphWindow& graph) {
        // The left circle at (-2; 1), the original kept: an image at (0, 2).
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form169"), [](Form& f) {
                static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(true);
                SetText(f, "Ed_A", QStringLiteral("-2"));
                SetText(f, "Ed_B", QStringLiteral("1"));
                Click(f, "Btn_Ok");
            });
            RightClick(graph, Mouse(-4, 0));
            Choose(graph, "PopMenu13");
            EXPECT_EQ(modal.Shown().size(), 1u);
        }
        ProcessDeferredDeletes();
        ASSERT_EQ(LastIndexKRE, 2);
        EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreX), 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreY), 2);
        EXPECT_EQ(ObjectsKRE[2].OperationCode.Value(), QStringLiteral("P"));
        EXPECT_TRUE(BlueNear(1, 2));
        // The right circle in the line x = 2, in place: it lands at (0, 0).
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form170"), [](Form& f) {
                SetText(f, "Ed_A", QStringLiteral("2"));
                SetText(f, "Ed_C", QStringLiteral("2"));
                SetText(f, "Ed_D", QStringLiteral("1"));
                Click(f, "Btn_Ok");
            });
            RightClick(graph, Mouse(4, 0));
            Choose(graph, "PopMenu14");
            EXPECT_EQ(modal.Shown().size(), 1u);
        }
        ProcessDeferredDeletes();
        EXPECT_EQ(LastIndexKRE, 2);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreX), 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreY), 0);
        EXPECT_EQ(ObjectsKRE[1].OperationCode.Value(), QStringLiteral("G"));
        EXPECT_TRUE(BlueNear(-1, 0));
        EXPECT_TRUE(ObjectSelectionKinds.isEmpty());
        Snapshot(graph, QStringLiteral("context-menu-reflections"));
    });
}

}  // namespace
}  // namespace kv::test
