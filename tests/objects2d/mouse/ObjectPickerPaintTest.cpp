// The construction objects' pickers as the graph window's topic redraw
// draws them on the object layer: their colours by block and snap range,
// which numbered pickers a block member, a turned rectangle, a hidden object
// and the straight lines get, and no object picker while they are hidden.
#include <gtest/gtest.h>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "support/ModalScript.h"

namespace kv::test {
namespace {

constexpr TColor kBlue = 0xFF0000;

class ObjectPickerPaint : public GraphWindowTest {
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
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        ClearObjectStore();
        GraphItemList.reset();
        ShowAllPickers = PickersVisible = 0;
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
    // The rectangle 2 wide and 2 high around (cx, cy), turned by `turn` degrees.
    static TRechteck& Rectangle(double cx, double cy, double turn) {
        TRechteck& r = Add(ObjectsREC, kKindREC);
        r.X1 = r.X4 = cx - 1, r.X2 = r.X3 = cx + 1, r.Y1 = r.Y3 = cy - 1, r.Y2 = r.Y4 = cy + 1;
        r.MainPointX = cx, r.MainPointY = cy;
        const double xs[4] = {r.X1, r.X2, r.X3, r.X4}, ys[4] = {r.Y1, r.Y2, r.Y3, r.Y4};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = xs[i], r.SidePointsY[i] = ys[i];
            r.RelX[i] = xs[i] - cx, r.RelY[i] = ys[i] - cy;
        }
        r.OperationParams[2] = turn;
        return r;
    }
    static TGerade& Line(int kind, std::vector<TGerade>& live, double x1, double y1, double x2, double y2) {
        TGerade& g = Add(live, kind);
        g.PickerX[0] = x1, g.PickerY[0] = y1, g.PickerX[1] = x2, g.PickerY[1] = y2;
        return g;
    }
    // The colour of the top edge of a blank picker at picker pixel (x, y):
    // the square's edge lies SnapRange pixels above its middle.
    static TColor EdgeAt(std::int32_t x, std::int32_t y) {
        EXPECT_TRUE(GraphObjectLayer->Image().rect().contains(x, y - SnapRange)) << x << ", " << y;
        return GraphObjectLayer->Canvas().Pixel(x, y - SnapRange) & 0xFFFFFF;
    }
};

TEST_F(ObjectPickerPaint, MainPickersShowBlockAndSnapRangeNumberedOnesOnlyForFreeObjects) {
    MessageBoxScript boxes;
    // The window's view is x -30 .. 30, y -5 .. 5.
    Circle(-20, 2.5, 1);
    Circle(-10, 2.5, 1).BlockMember = 1;
    Circle(0, 2.5, 1).SnapRangeMark = 1;
    TKreis& both = Circle(10, 2.5, 1);
    both.BlockMember = 1, both.SnapRangeMark = 1;
    Circle(20, 2.5, 1).Hidden = 1;
    Rectangle(-15, -1, 0);
    Rectangle(5, -1, 30);
    Line(kKindGSE, ObjectsGSE, -25, -3.5, -18, -3.5);
    Line(kKindGSE, ObjectsGSE, -8, -3.5, -2, -3.5).BlockMember = 1;
    Line(kKindGSE, ObjectsGSE, 8, -3.5, 14, -3.5).SnapRangeMark = 1;
    Line(kKindGHE, ObjectsGHE, -4.5, 20, 0, 0).BlockMember = 1;   // y = -4.5, picker at x = 20
    RunGraphWindow([](GraphWindow& graph) {
        ASSERT_TRUE(ShowAllPickers && PickersVisible);
        ASSERT_EQ(PickersFilled, 0);
        ASSERT_GE(SnapRange, 4);
        const auto main = [](const TKreis& k) { return EdgeAt(k.MainPickerX, k.MainPickerY); };
        const auto rim = [](const auto& k, int n) { return EdgeAt(k.SidePickers[2 * n], k.SidePickers[2 * n + 1]); };
        // Main pickers: red, green for the block, purple for the snap range, purple over green.
        const struct {
            int index;
            TColor main;
            bool rim;
        } circles[] = {{0, clRed, true}, {1, clGreen, false}, {2, clPurple, false}, {3, clPurple, false}};
        for (const auto& c : circles) {
            SCOPED_TRACE(c.index);
            const TKreis& k = ObjectsKRE[c.index];
            EXPECT_EQ(main(k), c.main);
            for (int n = 0; n < 4; ++n) EXPECT_EQ(rim(k, n) == clBlack, c.rim) << n;
        }
        // A hidden circle: no picker at all.
        EXPECT_EQ(main(ObjectsKRE[4]), clWhite);
        EXPECT_EQ(rim(ObjectsKRE[4], 0), clWhite);
        // The axis-parallel rectangle shows its edge pickers, the turned one only its centre.
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const TRechteck& r = ObjectsREC[i];
            EXPECT_EQ(EdgeAt(r.MainPickerX, r.MainPickerY), clRed);
            for (int n = 0; n < 4; ++n) EXPECT_EQ(rim(r, n) == clBlack, i == 0) << n;
        }
        // Straight lines: black at both points; a block member green, a marked one purple, at the first only.
        const struct {
            int index;
            TColor first, second;
        } lines[] = {{0, clBlack, clBlack}, {1, clGreen, clWhite}, {2, clPurple, clWhite}};
        for (const auto& l : lines) {
            SCOPED_TRACE(l.index);
            const TGerade& g = ObjectsGSE[l.index];
            EXPECT_EQ(EdgeAt(g.PickerPixels[0], g.PickerPixels[1]), l.first);
            EXPECT_EQ(EdgeAt(g.PickerPixels[2], g.PickerPixels[3]), l.second);
        }
        // The horizontal line shows its picker though it belongs to a block.
        EXPECT_EQ(EdgeAt(ObjectsGHE[0].PickerPixels[0], ObjectsGHE[0].PickerPixels[1]), clBlack);
        Snapshot(graph, QStringLiteral("object-pickers"));

        // With the object pickers hidden the redraw draws none of them.
        PickersVisible = 0;
        graph.MausOperation(graph.Pb_PaintBox2);
        EXPECT_EQ(main(ObjectsKRE[0]), clWhite);
        EXPECT_NE(rim(ObjectsKRE[0], 0), clBlack);
        EXPECT_EQ(EdgeAt(ObjectsGSE[0].PickerPixels[0], ObjectsGSE[0].PickerPixels[1]), clWhite);
        // Shown again: the same picture as before.
        PickersVisible = 1;
        graph.MausOperation(graph.Pb_PaintBox2);
        EXPECT_EQ(main(ObjectsKRE[0]), clRed);
        EXPECT_EQ(main(ObjectsKRE[1]), clGreen);
    });
}

}  // namespace
}  // namespace kv::test
