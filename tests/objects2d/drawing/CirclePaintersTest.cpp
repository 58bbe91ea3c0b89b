/*
 * Paints circles from the global object arrays and checks pixels, label lists and the tangent
 * points written back into the records. A test stores its circles with SetKind, sets the option
 * globals and then calls the DrawObjects function of that array; this order matters because the
 * painters read both from global state. TransformedCircles adds a source circle and its rotated
 * image, on which the construction lines and their labels are tested. One unit is 10 pixels unless
 * a test changes the scale.
 */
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

class CirclePainters : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    // A dialog-made circle, blue outline, not filled.
    static TKreis Circle(double x, double y, double r) {
        // Zeroed first, so Hidden, Filled, CentreLines and the transformation fields are 0 until a
        // test sets them. The yellow fill colour makes an unwanted filling visible.
        TKreis c{};
        c.Color = clBlue;
        c.PenWidth = 1;
        c.FillColor = clYellow;
        c.CentreX = x;
        c.CentreY = y;
        c.Radius = r;
        c.IsOriginObject = 1;
        c.HasAuxLines = 1;
        return c;
    }
    // Array and last index have to change together: one circle gives 0, an empty list -1.
    static void SetKind(std::vector<TKreis>& array, std::int32_t& last, std::vector<TKreis> circles) {
        array = std::move(circles);
        last = static_cast<std::int32_t>(array.size()) - 1;
    }
};

TEST_F(CirclePainters, CircleAndCentreLinesAtTheirPixels) {
    // Radius 2 at 0.1 units per pixel about the pixel (100, 100): the box
    // (120, 80) - (80, 120), centre lines from column 65 to 135 and row 135 to 65.
    TKreis c = Circle(0, 0, 2);
    c.CentreLines = 1;
    SetKind(ObjectsKRE, LastIndexKRE, {c});
    DrawObjectsKRE(Layer(), {});
    // The probes sit 3 pixels off the axes because the black centre lines cover the outline there.
    // At row 103 the outline is at column 100 - sqrt(400 - 9) = 80.2.
    EXPECT_TRUE(ColourNear(80, 103, clBlue));
    EXPECT_TRUE(ColourNear(103, 80, clBlue));
    EXPECT_TRUE(ColourNear(119, 103, clBlue));
    EXPECT_EQ(Pixel(121, 103), clWhite);
    // Dash-dotted: each line begins with a dash at its first pixel.
    EXPECT_EQ(Pixel(65, 100), clBlack);
    EXPECT_EQ(Pixel(64, 100), clWhite);
    EXPECT_EQ(Pixel(100, 135), clBlack);
    EXPECT_EQ(Pixel(100, 136), clWhite);
    EXPECT_TRUE(ColourNear(129, 100, clBlack));
    for (int x = 136; x < 140; ++x) EXPECT_EQ(Pixel(x, 100), clWhite);
    // The pen and brush are the circle's again afterwards.
    EXPECT_EQ(Layer().Pen.Color, clBlue);
    EXPECT_EQ(Layer().Pen.Style, PenStyle::Solid);
}

TEST_F(CirclePainters, UnequalScalesGiveAnAxisParallelEllipse) {
    // Radius 2 now spans 2 / 0.2 = 10 rows. The overhang of the centre lines is measured in
    // pixels, not units, so the vertical one starts at row 100 + 10 + 15 = 125.
    ViewScaleY = 0.2;   // 20 pixels across, 10 down
    TKreis c = Circle(0, 0, 2);
    c.CentreLines = 1;
    SetKind(ObjectsKKO, LastIndexKKO, {c});
    DrawObjectsKKO(Layer(), {});
    EXPECT_TRUE(ColourNear(100, 90, clBlue));
    EXPECT_EQ(Pixel(105, 84), clWhite);
    EXPECT_EQ(Pixel(100, 125), clBlack);   // the vertical centre line starts 15 below the ellipse
    EXPECT_EQ(Pixel(100, 126), clWhite);
}

TEST_F(CirclePainters, HiddenAndFilledBytes) {
    const struct {
        std::uint8_t hidden, filled, brush;
        TColor centre, rim;
    } cases[] = {
        {0, 0, 0, clWhite, clBlue},    // outline only whatever the brush style
        {0, 1, 0, clYellow, clBlue},
        {2, 1, 0, clYellow, clBlue},   // only 1 hides
        {1, 1, 0, clWhite, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.hidden) << int(c.filled));
        // The hidden circle comes last and expects white where its predecessors were painted, so
        // each round starts on a blank layer; the label list is cleared for the same reason.
        GraphObjectLayer->Canvas().FillSolid(0, 0, 200, 200, clWhite);
        TKreis k = Circle(0, 0, 2);
        k.Hidden = c.hidden;
        k.Filled = c.filled;
        k.FillStyle = c.brush;
        SetKind(ObjectsKRV, LastIndexKRV, {k});
        ShowObjectLabels = 1;
        LabelListText->clear();
        DrawObjectsKRV(Layer(), {});
        // Probed 10 pixels beside the middle, since the label dot covers the centre pixel itself.
        EXPECT_EQ(Pixel(110, 100), c.centre);
        EXPECT_EQ(Pixel(80, 100), c.rim);
        EXPECT_EQ(LabelListText->isEmpty(), c.hidden == 1);
    }
}

TEST_F(CirclePainters, LabelsOfTheCentreAndOfTheThreePoints) {
    ShowObjectLabels = 1;
    TKreis k = Circle(1, 1, 1);
    // Labels carry the position in the array, so the third circle yields CM-2-M, at pixel (110,
    // 90).
    SetKind(ObjectsKRE, LastIndexKRE, {Circle(-5, -5, 1), Circle(-5, 5, 1), k});
    TKreis p = Circle(0, 0, 5);
    // The dot colour follows FillColor although the circle is not filled.
    p.FillColor = clBlack;   // black brush: red point dots
    p.PassPointX[0] = 5;
    p.PassPointY[0] = 0;
    p.PassPointX[1] = 0;
    p.PassPointY[1] = 5;
    p.PassPointX[2] = -3;
    p.PassPointY[2] = -4;
    TKreis q = p;
    q.FillColor = clGreen;   // any other brush: black point dots
    // The centre falls at column 1100, outside the layer, while the stored points stay in view:
    // (8, 0) is pixel (180, 100). They are painted as stored, not derived from centre and radius.
    q.CentreX = q.CentreY = 100;   // far off: only its labels matter
    q.PassPointX[0] = 8;
    q.PassPointY[0] = 0;
    q.PassPointX[1] = 0;
    q.PassPointY[1] = -8;
    q.PassPointX[2] = -8;
    q.PassPointY[2] = 0;
    SetKind(ObjectsKDP, LastIndexKDP, {p, q});
    // The painters append to the same lists, so this order fixes the indices used below: 2 is
    // CM-2-M and 4 is CP-0-P1.
    DrawObjectsKRE(Layer(), {});
    DrawObjectsKDP(Layer(), {});
    EXPECT_EQ(*LabelListText, QStringList({"CM-0-M", "CM-1-M", "CM-2-M", "CP-0-M", "CP-0-P1", "CP-0-P2", "CP-0-P3",
                                           "CP-1-M", "CP-1-P1", "CP-1-P2", "CP-1-P3"}));
    EXPECT_EQ(LabelListX->at(2), "110");
    EXPECT_EQ(LabelListY->at(2), "90");
    EXPECT_EQ(LabelListX->at(4), "150");
    EXPECT_EQ(LabelListY->at(4), "100");
    EXPECT_EQ(Pixel(110, 90), test::kDotColour);   // the centre dot
    EXPECT_EQ(Pixel(150, 100), clRed);             // the first point of the black-brushed circle
    EXPECT_EQ(Pixel(100, 50), clRed);
    EXPECT_EQ(Pixel(180, 100), clBlack);           // the first point of the other one
}

// Rotation of the circle (2, 0), radius 1, about the origin by 90 degrees.
class TransformedCircles : public CirclePainters {
protected:
    void SetUp() override {
        CirclePainters::SetUp();
        TKreis image = Circle(0, 2, 1);
        image.IsOriginObject = 0;
        // Refers to the first circle of the same array; the rotation point stays at the origin
        // through the zeroed record.
        image.ParentIndex = 0;
        image.TransformKind = 2;
        image.RotationAngle = 90;
        SetKind(ObjectsKRE, LastIndexKRE, {Circle(2, 0, 1), image});
        // The image has index 1, above this limit, and so counts as made by the last operation.
        LastIndexKREUndo = 0;
    }
};

// Painting also writes to the records: the source receives (3, 0) and (1, 0), the image their
// rotated positions (0, 3) and (0, 1).
TEST_F(TransformedCircles, ConstructionStoresTangentPointsInBothCircles) {
    AuxLinesVisible = 1;
    DrawObjectsKRE(Layer(), {});
    const TKreis& o = ObjectsKRE[0];
    const TKreis& i = ObjectsKRE[1];
    EXPECT_NEAR(o.TangentPoint1X, 3, 1e-9);
    EXPECT_NEAR(o.TangentPoint1Y, 0, 1e-9);
    EXPECT_NEAR(o.TangentPoint2X, 1, 1e-9);
    EXPECT_NEAR(i.TangentPoint1X, 0, 1e-9);
    EXPECT_NEAR(i.TangentPoint1Y, 3, 1e-9);
    EXPECT_NEAR(i.TangentPoint2Y, 1, 1e-9);
    // The arc of radius 3 passes 45 degrees up-right of the origin.
    EXPECT_TRUE(ColourNear(121, 79, test::kAuxColour));
}

TEST_F(TransformedCircles, ConstructionOnlyForTheLastOperationOrInTheAuxiliaryMode) {
    // The rows follow one rule: HasAuxLines must be set, and besides that either the auxiliary
    // mode is on, or the lines are visible and the circle's index is above the undo limit. In the
    // third row index 1 is not above 1, so nothing is drawn; in the fourth the mode overrides
    // that.
    const struct {
        std::uint8_t mode, visible, hasAux;
        std::int32_t undo;
        bool drawn;
    } cases[] = {
        {0, 0, 1, 0, false}, {0, 1, 1, 0, true}, {0, 1, 1, 1, false}, {1, 0, 1, 1, true}, {1, 1, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << int(c.visible) << int(c.hasAux) << c.undo);
        GraphObjectLayer->Canvas().FillSolid(0, 0, 200, 200, clWhite);
        AuxObjectsMode = c.mode;
        AuxLinesVisible = c.visible;
        ObjectsKRE[1].HasAuxLines = c.hasAux;
        LastIndexKREUndo = c.undo;
        DrawObjectsKRE(Layer(), {});
        EXPECT_EQ(CountColour(test::kAuxColour) > 0, c.drawn);
    }
}

// U1 and U2 are the source's tangent points, T1 and T2 the image's, labelled under the image's
// index 1. The construction has to run before the labelling: the records start with zeros, which
// would put these labels at (100, 100) instead of (130, 100) and so on.
TEST_F(TransformedCircles, AuxiliaryModeLabelsTheTangentPoints) {
    AuxObjectsMode = 1;
    ShowObjectLabels = 1;
    DrawObjectsKRE(Layer(), {});
    EXPECT_EQ(*LabelListText, QStringList({"CM-0-M", "CM-1-M", "CM-1-U1", "CM-1-U2", "CM-1-T1", "CM-1-T2"}));
    EXPECT_EQ(*LabelListX, QStringList({"120", "100", "130", "110", "100", "100"}));
    EXPECT_EQ(*LabelListY, QStringList({"100", "80", "100", "100", "70", "90"}));
}

TEST_F(TransformedCircles, AMissingSourceCircleDrawsNoConstruction) {
    AuxObjectsMode = 1;
    ShowObjectLabels = 1;
    // Index 7 lies beyond the two stored circles and must not be read. The image itself is still
    // painted and keeps its centre label, but the four tangent point labels disappear with the
    // construction.
    ObjectsKRE[1].ParentIndex = 7;
    DrawObjectsKRE(Layer(), {});
    EXPECT_EQ(CountColour(test::kAuxColour), 0);
    EXPECT_EQ(*LabelListText, QStringList({"CM-0-M", "CM-1-M"}));
}

}  // namespace
}  // namespace kv
