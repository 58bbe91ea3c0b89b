// The arrow, double arrow and line segment painters: heads and bars probed at
// hand-worked pixels of the plain test view (0.1 units per pixel, origin at
// pixel (100, 100)), the auxiliary figures of transformed objects and the
// labels of both end points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

enum class Kind { Arrow, DoubleArrow, Segment };

constexpr TColor kFill = clYellow;

class ArrowPainters : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    static TPfeil Arrow(double x1, double y1, double x2, double y2, std::uint8_t filled = 1) {
        TPfeil a{};
        a.Color = clBlue;
        a.PenWidth = 1;
        a.FillColor = kFill;
        a.HeadFilled = filled;
        a.X1 = x1;
        a.Y1 = y1;
        a.X2 = x2;
        a.Y2 = y2;
        a.IsOriginObject = 1;
        a.HasAuxLines = 1;
        return a;
    }
    static std::vector<TPfeil>& Array(Kind k) {
        return k == Kind::Arrow ? ObjectsPFE : k == Kind::DoubleArrow ? ObjectsPFD : ObjectsSTR;
    }
    static std::int32_t& Last(Kind k) {
        return k == Kind::Arrow ? LastIndexPFE : k == Kind::DoubleArrow ? LastIndexPFD : LastIndexSTR;
    }
    void Draw(Kind k, std::vector<TPfeil> records) {
        Array(k) = std::move(records);
        Last(k) = static_cast<std::int32_t>(Array(k).size()) - 1;
        switch (k) {
        case Kind::Arrow: DrawObjectsPFE(Layer(), {}); break;
        case Kind::DoubleArrow: DrawObjectsPFD(Layer(), {}); break;
        case Kind::Segment: DrawObjectsSTR(Layer(), {}); break;
        }
    }
    QPoint Label(int k) const { return {LabelListX->at(k).toInt(), LabelListY->at(k).toInt()}; }
};

// A head with its tip at the pixel T and the shaft coming from direction d
// has its side corners 14 pixels back and 5 to either side; a point 10 back
// and 2 to the side lies inside the filled triangle and off every stroke.
TEST_F(ArrowPainters, HeadsAndBarsSitAtTheRightEnds) {
    const struct {
        const char* what;
        Kind kind;
        double x1, y1, x2, y2;
        std::uint8_t filled;
        QPoint insideHeadAtB, insideHeadAtA, strokeAtB;
        TColor atB, atA;
    } cases[] = {
        // (50, 100) to (150, 100): the head at B points right.
        {"arrow filled", Kind::Arrow, -5, 0, 5, 0, 1, {140, 98}, {60, 98}, {143, 97}, kFill, clWhite},
        {"arrow open", Kind::Arrow, -5, 0, 5, 0, 0, {140, 98}, {60, 98}, {143, 97}, clWhite, clWhite},
        // (150, 100) to (50, 100): the head at B points left.
        {"arrow to the left", Kind::Arrow, 5, 0, -5, 0, 1, {60, 98}, {140, 98}, {57, 97}, kFill, clWhite},
        // (100, 150) to (100, 50): the head strokes lie below the tip.
        {"arrow upwards", Kind::Arrow, 0, -5, 0, 5, 1, {98, 60}, {98, 140}, {97, 57}, kFill, clWhite},
        {"double arrow filled", Kind::DoubleArrow, -5, 0, 5, 0, 1, {140, 98}, {60, 98}, {143, 97}, kFill, kFill},
        {"double arrow open", Kind::DoubleArrow, -5, 0, 5, 0, 0, {140, 98}, {60, 98}, {57, 97}, clWhite, clWhite},
        // A segment never fills, whatever its record says; its bars stand across both ends.
        {"segment", Kind::Segment, -5, 0, 5, 0, 1, {140, 98}, {60, 98}, {150, 96}, clWhite, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        Draw(c.kind, {Arrow(c.x1, c.y1, c.x2, c.y2, c.filled)});
        EXPECT_EQ(Pixel(c.insideHeadAtB.x(), c.insideHeadAtB.y()), c.atB);
        EXPECT_EQ(Pixel(c.insideHeadAtA.x(), c.insideHeadAtA.y()), c.atA);
        EXPECT_TRUE(ColourNear(c.strokeAtB.x(), c.strokeAtB.y(), clBlue));
        EXPECT_EQ(CountColour(kFill) > 0, c.atA == kFill || c.atB == kFill);
        Array(c.kind).clear();
        Last(c.kind) = -1;
    }
}

TEST_F(ArrowPainters, SegmentBarsAreTenPixelsAcrossAtBothEnds) {
    Draw(Kind::Segment, {Arrow(-5, 0, 5, 0)});
    for (int x : {50, 150}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(ColourNear(x, 96, clBlue));
        EXPECT_TRUE(ColourNear(x, 104, clBlue));
        EXPECT_EQ(Pixel(x, 92), clWhite);
        EXPECT_EQ(Pixel(x, 108), clWhite);
    }
    // No head strokes reach back along the shaft.
    EXPECT_EQ(Pixel(140, 97), clWhite);
    EXPECT_EQ(Pixel(60, 103), clWhite);
}

TEST_F(ArrowPainters, CoincidentPointsDrawAHeadTowardsGrowingX) {
    // Both points at the origin: no shaft, the head at (100, 100) as for a
    // shaft pointing right, its corners at (86, 95) and (86, 105).
    Draw(Kind::Arrow, {Arrow(0, 0, 0, 0)});
    EXPECT_EQ(Pixel(90, 98), kFill);
    EXPECT_TRUE(ColourNear(86, 95, clBlue));
    EXPECT_EQ(Pixel(110, 98), clWhite);
    Draw(Kind::Segment, {Arrow(1, 1, 1, 1)});
    EXPECT_TRUE(ColourNear(110, 86, clBlue));   // the bar across (110, 90)
    EXPECT_TRUE(ColourNear(110, 94, clBlue));
}

TEST_F(ArrowPainters, RecordsThatAreNoNumbersDrawWithoutHanging) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = 1e300;
    for (Kind k : {Kind::Arrow, Kind::DoubleArrow, Kind::Segment}) {
        Draw(k, {Arrow(nan, 0, 1, 1), Arrow(0, 0, huge, -huge), Arrow(nan, nan, nan, nan)});
        Array(k).clear();
        Last(k) = -1;
    }
    // The drawing finished; a later arrow still draws where it belongs.
    Draw(Kind::Arrow, {Arrow(-5, 0, 5, 0)});
    EXPECT_EQ(Pixel(140, 98), kFill);
}

TEST_F(ArrowPainters, HiddenRecordsAreSkippedAndPenStylesApply) {
    ShowObjectLabels = 1;
    TPfeil hidden = Arrow(-5, 0, 5, 0);
    hidden.Hidden = 1;
    TPfeil dashed = Arrow(-5, 5, 5, 5, 0);   // row 50
    dashed.PenStyle = 1;
    TPfeil wide = Arrow(-5, -5, 5, -5, 0);   // row 150, two pixels wide
    wide.PenWidth = 2;
    TPfeil notOne = Arrow(-5, -8, 5, -8, 0);   // row 180: only 1 hides
    notOne.Hidden = 2;
    Draw(Kind::Arrow, {hidden, dashed, wide, notOne});
    EXPECT_EQ(Pixel(100, 100), clWhite);
    EXPECT_EQ(Pixel(140, 98), clWhite);
    // Dashes of 18 pixels and gaps of 6 from the start point.
    EXPECT_EQ(Pixel(60, 50), clBlue);
    EXPECT_EQ(Pixel(70, 50), clWhite);
    EXPECT_TRUE(Pixel(100, 149) == clBlue || Pixel(100, 151) == clBlue);
    EXPECT_EQ(Pixel(100, 180), clBlue);
    EXPECT_EQ(*LabelListText, QStringList({"AR-1-P1", "AR-1-P2", "AR-2-P1", "AR-2-P2", "AR-3-P1", "AR-3-P2"}));
}

TEST_F(ArrowPainters, EachKindLabelsItsTwoPointsWithDots) {
    ShowObjectLabels = 1;
    const struct {
        Kind kind;
        const char *atA, *atB;
    } cases[] = {
        {Kind::Arrow, "AR-3-P1", "AR-3-P2"},
        {Kind::DoubleArrow, "DA-3-P1", "DA-3-P2"},
        {Kind::Segment, "S-3-A", "S-3-B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atA);
        LabelListText->clear();
        LabelListX->clear();
        LabelListY->clear();
        TPfeil far = Arrow(50, 50, 60, 60);
        far.Hidden = 1;
        Draw(c.kind, {far, far, far, Arrow(-2, 3, 4, -1)});
        ASSERT_EQ(*LabelListText, QStringList({c.atA, c.atB}));
        EXPECT_EQ(Label(0), QPoint(80, 70));
        EXPECT_EQ(Label(1), QPoint(140, 110));
        EXPECT_EQ(Pixel(80, 70), test::kDotColour);
        EXPECT_EQ(Pixel(140, 110), test::kDotColour);
        EXPECT_EQ(Layer().Font.Color, clBlue);
        Array(c.kind).clear();
        Last(c.kind) = -1;
    }
    // Two points on one pixel: two entries at one place.
    LabelListText->clear();
    LabelListX->clear();
    LabelListY->clear();
    Draw(Kind::Arrow, {Arrow(1, 1, 1.01, 1.01)});
    ASSERT_EQ(LabelListText->size(), 2);
    EXPECT_EQ(Label(0), Label(1));
}

// The source arrow runs along row 150, its image along row 50.
TEST_F(ArrowPainters, TransformedObjectsDrawTheirAuxiliaryFigure) {
    AuxObjectsMode = 1;
    const struct {
        const char* what;
        std::uint8_t transformKind;
        std::int32_t parent;
        bool rings;
        QPoint aux;            // a pixel of the auxiliary pen
        QPoint mirror;         // a pixel of the reflection pen, or none
        bool ringsExpected;
    } cases[] = {
        {"translation", 1, 0, false, {50, 100}, {-1, -1}, false},
        {"translation with rings", 1, 0, true, {150, 100}, {-1, -1}, true},
        {"shearing along x", 7, 0, true, {50, 100}, {-1, -1}, true},
        {"point reflection", 3, 0, false, {150, 120}, {-1, -1}, false},
        // The reflection line y = 0 along row 100, crossed later by the auxiliary segments.
        {"line reflection", 4, 0, false, {50, 120}, {20, 100}, false},
        // From Z = (0, -8), pixel (100, 180), to the image's A at (50, 50).
        {"stretching", 5, 0, true, {75, 115}, {-1, -1}, true},
        {"source gone", 1, 7, true, {-1, -1}, {-1, -1}, false},
        {"made by a dialog", 0, 0, true, {-1, -1}, {-1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        ReferencePointsOption = c.rings ? 1 : 0;
        TPfeil image = Arrow(-5, 5, 5, 5, 0);
        image.IsOriginObject = c.transformKind == 0 ? 1 : 0;
        image.ParentIndex = c.parent;
        image.TransformKind = c.transformKind;
        image.LinePoint2X = 1;          // the reflection line through (0, 0) and (1, 0)
        image.StretchingPointY = -8;
        Draw(Kind::Arrow, {Arrow(-5, -5, 5, -5, 0), image});
        if (c.aux.x() >= 0) EXPECT_TRUE(ColourNear(c.aux.x(), c.aux.y(), test::kAuxColour));
        else EXPECT_EQ(CountColour(test::kAuxColour), 0);
        if (c.mirror.x() >= 0) EXPECT_EQ(Pixel(c.mirror.x(), c.mirror.y()), test::kMirrorColour);
        else EXPECT_EQ(CountColour(test::kMirrorColour), 0);
        // A reference ring about the source's start point (50, 150) reaches column 47.
        EXPECT_EQ(Pixel(47, 150) == test::kAuxColour, c.ringsExpected);
        Array(Kind::Arrow).clear();
        LastIndexPFE = -1;
    }
}

}  // namespace
}  // namespace kv
