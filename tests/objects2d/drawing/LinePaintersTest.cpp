#include <gtest/gtest.h>

#include "../ObjectViewFixture.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

class LinePainters : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    static TGerade Line(double x1, double y1, double x2, double y2) {
        TGerade g{};
        g.Color = clBlue;
        g.PenWidth = 1;
        g.X1 = x1;
        g.Y1 = y1;
        g.X2 = x2;
        g.Y2 = y2;
        g.IsOriginObject = 1;
        g.HasAuxLines = 1;
        return g;
    }
    static void SetKind(std::vector<TGerade>& array, std::int32_t& last, std::vector<TGerade> lines) {
        array = std::move(lines);
        last = static_cast<std::int32_t>(array.size()) - 1;
    }
    QPoint Label(int k) const { return {LabelListX->at(k).toInt(), LabelListY->at(k).toInt()}; }
};

TEST_F(LinePainters, HorizontalAndVerticalLinesSpanThePaintBox) {
    ShowObjectLabels = 1;
    GraphTopOffset = 4;
    ObjectPaintBoxes boxes;
    boxes.Box1Left = 10;
    boxes.Box2Width = 150;
    boxes.Box2Height = 120;
    SetKind(ObjectsGHE, LastIndexGHE, {Line(2, 0, 0, 0), Line(50, 0, 0, 0)});   // y = 2, and y = 50 far above
    SetKind(ObjectsGVE, LastIndexGVE, {Line(-3, 0, 0, 0), Line(9, 0, 0, 0)});
    DrawObjectsGHE(Layer(), boxes);
    DrawObjectsGVE(Layer(), boxes);
    // y = 2 lies on row 84 (100 - 20 + 4). It starts at the view's left
    // edge (column 0), left of the paint box's edge at 10, so that it reaches
    // the plot's border, and ends where the paint box does (column 159).
    EXPECT_EQ(Pixel(0, 84), clBlue);
    EXPECT_EQ(Pixel(10, 84), clBlue);
    EXPECT_EQ(Pixel(159, 84), clBlue);
    EXPECT_EQ(Pixel(160, 84), clWhite);
    // x = -3 lies on column 70, from row 4 down to row 119.
    EXPECT_EQ(Pixel(70, 4), clBlue);
    EXPECT_EQ(Pixel(70, 119), clBlue);
    EXPECT_EQ(Pixel(70, 3), clWhite);
    EXPECT_EQ(Pixel(70, 120), clWhite);
    EXPECT_EQ(*LabelListText, QStringList({"HL-0", "HL-1", "VL-0", "VL-1"}));
    // Horizontal lines at the view's left edge 10 pixels above the line, even
    // when the line is out of sight; vertical lines on one row below the top.
    EXPECT_EQ(Label(0), QPoint(0, 74));
    EXPECT_EQ(Label(1), QPoint(0, 100 - 500 + 4 - 10));
    EXPECT_EQ(Label(2), QPoint(70, 14));
    EXPECT_EQ(Label(3), QPoint(190, 14));
}

TEST_F(LinePainters, WholeLinesAreLabelledWhereTheyLeaveTheView) {
    ShowObjectLabels = 1;
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        QPoint label;
    } cases[] = {
        {"horizontal", -1, 3, 4, 3, {200 - 66, 70 + 10}},
        {"through the top edge", 0, 0, 1, 2, {150, 10}},
        {"leaving right", 0, 0, 4, 1, {200 - 66, 75 + 15}},    // y at x = 10 is 2.5
        {"leaving left", 0, 0, -4, 1, {0, 75 + 10}},
        {"vertical inside", 3, 1, 3, 5, {130, 10}},
        {"vertical right of the view", 12, 0, 12, 1, {200 - 66, 15}},
        {"vertical on the left edge", -10, 0, -10, 1, {0, 10}},
        {"top edge crossed at the right end", 0, 0, 10, 10, {200, 10}},
        {"two equal points", 2, 2, 2, 2, {200 - 66, 80 + 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LabelListX->clear();
        LabelListY->clear();
        LabelListText->clear();
        SetKind(ObjectsGPE, LastIndexGPE, {Line(c.x1, c.y1, c.x2, c.y2)});
        DrawObjectsGPE(Layer(), {});
        ASSERT_EQ(*LabelListText, QStringList({"LP-0"}));
        EXPECT_EQ(Label(0), c.label);
    }
}

TEST_F(LinePainters, TwoPointLinesCrossTheWholeView) {
    SetKind(ObjectsGPE, LastIndexGPE, {Line(0, 0, 1, 1), Line(5, 1, 5, 1)});
    DrawObjectsGPE(Layer(), {});
    EXPECT_TRUE(ColourNear(20, 180, clBlue));    // y = x, far from its two points
    EXPECT_TRUE(ColourNear(190, 10, clBlue));
    EXPECT_EQ(Pixel(150, 2), clBlue);            // equal points: the vertical x = 5
    EXPECT_EQ(Pixel(150, 197), clBlue);
}

TEST_F(LinePainters, SlopeFormLineAndItsLabel) {
    ShowObjectLabels = 1;
    TGerade g = Line(0, 1, 1, 1.5);
    g.Slope = 0.5;
    g.Intercept = 1;
    SetKind(ObjectsGTE, LastIndexGTE, {g});
    DrawObjectsGTE(Layer(), {});
    EXPECT_TRUE(ColourNear(160, 60, clBlue));   // (6, 4)
    EXPECT_TRUE(ColourNear(20, 130, clBlue));   // (-8, -3)
    EXPECT_EQ(*LabelListText, QStringList({"SS-0"}));
    EXPECT_EQ(Label(0), QPoint(200 - 66, 40 + 15));   // leaves right at y = 6
}

TEST_F(LinePainters, SegmentWithLabelsAndTheAuxiliaryLinesOfARotation) {
    ShowObjectLabels = 1;
    ReferencePointsOption = 1;
    AuxLinesVisible = 1;
    TGerade image = Line(0, 2, 0, 4);
    image.IsOriginObject = 0;
    image.ParentIndex = 0;
    image.TransformKind = 2;
    SetKind(ObjectsGSE, LastIndexGSE, {Line(2, 0, 4, 0), image});
    LastIndexGSEUndo = 0;
    DrawObjectsGSE(Layer(), {});
    EXPECT_EQ(Pixel(125, 100), clBlue);   // the source segment (120, 100) - (140, 100)
    EXPECT_EQ(Pixel(100, 75), clBlue);    // the image (100, 80) - (100, 60)
    // Quarter arcs about the origin of radii 20 and 40 pixels, counter-clockwise.
    EXPECT_TRUE(ColourNear(114, 86, test::kAuxColour));
    EXPECT_TRUE(ColourNear(128, 72, test::kAuxColour));
    EXPECT_FALSE(ColourNear(86, 114, test::kAuxColour));
    EXPECT_EQ(*LabelListText, QStringList({"L-0-P1", "L-0-P2", "L-1-P1", "L-1-P2"}));
    EXPECT_EQ(Label(2), QPoint(100, 80));
    EXPECT_EQ(Pixel(100, 80), test::kDotColour);
}

TEST_F(LinePainters, ReflectedSegmentDrawsTheMirrorLineFirst) {
    AuxObjectsMode = 1;
    TGerade image = Line(-2, 1, -4, 1);
    image.IsOriginObject = 0;
    image.ParentIndex = 0;
    image.TransformKind = 4;
    image.LinePoint1X = image.LinePoint2X = 0;
    image.LinePoint2Y = 1;
    SetKind(ObjectsGSE, LastIndexGSE, {Line(2, 1, 4, 1), image});
    DrawObjectsGSE(Layer(), {});
    EXPECT_EQ(Pixel(100, 5), test::kMirrorColour);
    EXPECT_EQ(Pixel(100, 195), test::kMirrorColour);
    // Segments parent to image along row 90 cross it in the auxiliary pen.
    EXPECT_EQ(Pixel(100, 90), test::kAuxColour);
    EXPECT_EQ(Pixel(130, 90), test::kAuxColour);   // over the source segment, drawn before
}

}  // namespace
}  // namespace kv
