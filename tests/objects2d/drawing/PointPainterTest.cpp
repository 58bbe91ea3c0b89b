/*
 * Paints point records into the test layer with DrawObjectsPKT and probes single pixels and the
 * queued label lists. Each test fills ObjectsPKT and sets LastIndexPKT to the last record before
 * painting. A transformed point finds its source through ParentIndex, so the order of records in
 * the vector matters.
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

class PointPainter : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    // The zeroed record leaves ParentIndex at 0 and the transformation's points at the origin, so
    // a test sets only what differs.
    static TPunkt Point(double x, double y, double radius, std::uint8_t filled) {
        TPunkt p{};
        p.Color = clBlue;
        p.PenWidth = 1;
        p.FillColor = clYellow;
        p.X = x;
        p.Y = y;
        p.Radius = radius;
        p.Filled = filled;
        p.IsOriginObject = 1;
        p.HasAuxLines = 1;
        return p;
    }
};

TEST_F(PointPainter, PointsKeepTheirPixelRadiusAtEveryZoom) {
    ShowObjectLabels = 1;
    ViewScaleX = ViewScaleY = 0.01;   // zoomed in tenfold
    // At 0.01 units per pixel, 0.5 lies 50 pixels from the centre. The third point has radius 0
    // and still gets its label at (190, 190).
    ObjectsPKT = {Point(0.5, 0.5, 3, 0), Point(-0.5, -0.5, 3, 1), Point(0.9, -0.9, 0, 1)};
    LastIndexPKT = 2;
    DrawObjectsPKT(Layer(), {});
    // Outline only: (150, 50), box (153, 47) - (147, 53).
    EXPECT_TRUE(ColourNear(147, 50, clBlue));
    EXPECT_EQ(Pixel(150, 50), clWhite);
    EXPECT_EQ(Pixel(144, 50), clWhite);
    // Filled with the fill colour: (50, 150).
    EXPECT_EQ(Pixel(50, 150), clYellow);
    EXPECT_TRUE(ColourNear(47, 150, clBlue));
    // Labels sit at the points themselves, without a dot.
    EXPECT_EQ(*LabelListText, QStringList({"P-0", "P-1", "P-2"}));
    EXPECT_EQ(*LabelListX, QStringList({"150", "50", "190"}));
    EXPECT_EQ(*LabelListY, QStringList({"50", "150", "190"}));
    EXPECT_EQ(CountColour(test::kDotColour), 0);
}

TEST_F(PointPainter, RotatedPointGetsOneArcAndNoReferenceRings) {
    ReferencePointsOption = 1;
    AuxLinesVisible = 1;
    TPunkt image = Point(0, 3, 1, 0);
    image.IsOriginObject = 0;
    image.TransformKind = 2;
    ObjectsPKT = {Point(3, 0, 1, 0), image};
    LastIndexPKT = 1;
    // The image has index 1, above the undo index 0, so it counts as made by the last operation
    // and shows its auxiliary lines.
    LastIndexPKTUndo = 0;
    DrawObjectsPKT(Layer(), {});
    // The arc has a radius of 30 pixels about the origin; halfway, at 45 degrees, it is 21 pixels
    // right and up. The opposite pixel would be touched by a full circle.
    EXPECT_TRUE(ColourNear(121, 79, test::kAuxColour));
    EXPECT_FALSE(ColourNear(79, 121, test::kAuxColour));
    // A ring would put auxiliary pixels 3 pixels left of the source point.
    EXPECT_EQ(Pixel(127, 100), clWhite);
}

TEST_F(PointPainter, LineReflectionInAVerticalLineAndStretching) {
    AuxObjectsMode = 1;
    TPunkt reflected = Point(-4, 2, 1, 0);
    reflected.TransformKind = 4;
    // Equal x values make the mirror line vertical; 2 reflected in x = -1 gives -4.
    reflected.LinePoint1X = reflected.LinePoint2X = -1;
    reflected.LinePoint2Y = 3;
    TPunkt stretched = Point(6, -6, 1, 0);
    // The source is record 2 at (3, -3), and stretching it by 2 from the origin gives (6, -6).
    stretched.ParentIndex = 2;
    stretched.TransformKind = 5;
    stretched.StretchingPointX = 0;
    stretched.StretchingPointY = 0;
    ObjectsPKT = {Point(2, 2, 1, 0), reflected, Point(3, -3, 1, 0), stretched};
    LastIndexPKT = 3;
    DrawObjectsPKT(Layer(), {});
    EXPECT_EQ(Pixel(90, 1), test::kMirrorColour);    // x = -1 from the top to the bottom
    EXPECT_EQ(Pixel(90, 198), test::kMirrorColour);
    EXPECT_EQ(Pixel(100, 80), test::kAuxColour);     // the segment (2, 2) to (-4, 2)
    EXPECT_TRUE(ColourNear(145, 145, test::kAuxColour));   // from the centre out to (6, -6)
}

}  // namespace
}  // namespace kv
