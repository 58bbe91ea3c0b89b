// The ellipse and regular polygon painters on the plain test view (0.1 units
// per pixel, the origin at pixel (100, 100)): probe pixels of the outlines,
// fills and centre lines, the corners the polygon keeps, the auxiliary lines
// of transformed objects and the queued labels.
#include <gtest/gtest.h>

#include <cmath>

#include "../ObjectViewFixture.h"
#include "graph2d/draw/PolygonTopicState.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/gfx/Bitmap.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

class EllipsePolygonPainters : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    void Clear() { Layer().FillSolid(0, 0, 200, 200, clWhite); }

    // A dialog-made ellipse, blue outline, yellow brush, not filled; the
    // vertices as the dialog stores them for the angle.
    static TEllipse Ellipse(double x, double y, double a, double b, double angle) {
        TEllipse e{};
        e.Color = clBlue;
        e.PenWidth = 1;
        e.FillColor = clYellow;
        e.CentreX = x;
        e.CentreY = y;
        e.HalfAxisA = a;
        e.HalfAxisB = b;
        e.RotationAngle = angle;
        e.IsOriginObject = 1;
        e.HasAuxLines = 1;
        const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
        // The record is packed: its fields are assigned, never bound to references.
        auto atX = [&](double u, double v) { return x + u * c - v * s; };
        auto atY = [&](double u, double v) { return y + u * s + v * c; };
        e.Vertex1X = atX(-a, 0), e.Vertex1Y = atY(-a, 0);
        e.Vertex2X = atX(a, 0), e.Vertex2Y = atY(a, 0);
        e.Vertex3X = atX(0, b), e.Vertex3Y = atY(0, b);
        e.Vertex4X = atX(0, -b), e.Vertex4Y = atY(0, -b);
        return e;
    }
    static TVieleck& AddPolygon(double x, double y, double n, double r, double angle) {
        ObjectsVIE.emplace_back();
        TVieleck& p = ObjectsVIE.back();
        p = TVieleck{};
        p.Color = clBlue;
        p.PenWidth = 1;
        p.FillColor = clYellow;
        p.CentreX = x;
        p.CentreY = y;
        p.CornerCount = n;
        p.Circumradius = r;
        p.RotationAngle = angle;
        p.IsOriginObject = 1;
        p.HasAuxLines = 1;
        LastIndexVIE = static_cast<std::int32_t>(ObjectsVIE.size()) - 1;
        return p;
    }
};

// --- ellipses ------------------------------------------------------------------------

TEST_F(EllipsePolygonPainters, EllipseAxesAndRotationAtTheirPixels) {
    // a = 4, b = 2 about the origin: 40 and 20 pixels. Unturned the a axis
    // runs across, turned by 90 degrees it runs up and down.
    const struct {
        double angle;
        QPoint onA, onB, outside;
    } cases[] = {
        {0, {60, 100}, {100, 80}, {100, 70}},
        {90, {100, 60}, {80, 100}, {70, 100}},
        {180, {140, 100}, {100, 120}, {100, 130}},
        {45, {72, 128}, {86, 86}, {121, 121}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        Clear();
        ObjectsELL = {Ellipse(0, 0, 4, 2, c.angle)};
        LastIndexELL = 0;
        DrawObjectsELL(Layer(), {});
        EXPECT_TRUE(ColourNear(c.onA.x(), c.onA.y(), clBlue));
        EXPECT_TRUE(ColourNear(c.onB.x(), c.onB.y(), clBlue));
        EXPECT_FALSE(ColourNear(c.outside.x(), c.outside.y(), clBlue));
        EXPECT_EQ(Pixel(100, 100), clWhite);   // not filled
    }
}

TEST_F(EllipsePolygonPainters, EllipseFillHiddenAndCentreLines) {
    const struct {
        std::uint8_t hidden, filled, centreLines;
        TColor inside, rim, lineEnd;
    } cases[] = {
        {0, 0, 0, clWhite, clBlue, clWhite},
        {0, 1, 0, clYellow, clBlue, clWhite},
        {0, 0, 1, clWhite, clBlue, clBlack},
        {1, 1, 1, clWhite, clWhite, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.hidden) << int(c.filled) << int(c.centreLines));
        Clear();
        TEllipse e = Ellipse(0, 0, 4, 2, 0);
        e.Hidden = c.hidden;
        e.Filled = c.filled;
        e.CentreLines = c.centreLines;
        ObjectsELL = {e};
        LastIndexELL = 0;
        DrawObjectsELL(Layer(), {});
        EXPECT_EQ(Pixel(110, 95), c.inside);
        EXPECT_TRUE(c.rim == clWhite ? !ColourNear(60, 100, clBlue) : ColourNear(60, 100, clBlue));
        // The a centre line starts 1.1 a = 44 pixels left of the centre, the
        // b line 22 pixels below it; each begins with a dash.
        EXPECT_EQ(Pixel(56, 100), c.lineEnd);
        EXPECT_EQ(Pixel(100, 122), c.lineEnd);
        EXPECT_EQ(Pixel(55, 100), clWhite);
    }
    // The pen is the ellipse's again after its centre lines.
    EXPECT_EQ(Layer().Pen.Color, clBlue);
}

TEST_F(EllipsePolygonPainters, DegenerateEllipsesDrawWithoutFault) {
    // A zero axis draws a line; a record with no numbers draws nothing in the picture.
    TEllipse flat = Ellipse(0, 0, 4, 0, 0);
    flat.CentreLines = 1;
    TEllipse broken = Ellipse(0, 0, 2, 2, 0);
    broken.HalfAxisA = std::nan("");
    broken.RotationAngle = std::nan("");
    ObjectsELL = {flat, broken};
    LastIndexELL = 1;
    DrawObjectsELL(Layer(), {});
    EXPECT_TRUE(ColourNear(80, 100, clBlue));
    EXPECT_EQ(Pixel(100, 95), clWhite);
}

TEST_F(EllipsePolygonPainters, EllipseLabelsCentreAndVertices) {
    ShowObjectLabels = 1;
    TEllipse hidden = Ellipse(0, 0, 1, 1, 0);
    hidden.Hidden = 1;
    ObjectsELL = {Ellipse(1, 2, 3, 1, 90), hidden, Ellipse(0, 0, 2, 1, 0)};
    LastIndexELL = 2;
    DrawObjectsELL(Layer(), {});
    EXPECT_EQ(*LabelListText, QStringList({"E-0-M", "E-0-P1", "E-0-P2", "E-0-P3", "E-0-P4", "E-2-M", "E-2-P1",
                                           "E-2-P2", "E-2-P3", "E-2-P4"}));
    // Centre (1, 2), a = 3 turned up: P1 (1, -1), P2 (1, 5), P3 (0, 2), P4 (2, 2).
    EXPECT_EQ(LabelListX->mid(0, 5), QStringList({"110", "110", "110", "100", "120"}));
    EXPECT_EQ(LabelListY->mid(0, 5), QStringList({"80", "110", "50", "80", "80"}));
    EXPECT_EQ(Pixel(110, 50), test::kDotColour);
}

TEST_F(EllipsePolygonPainters, TranslatedEllipseJoinsItsFivePoints) {
    AuxLinesVisible = 1;
    TEllipse image = Ellipse(0, 3, 2, 1, 0);
    image.IsOriginObject = 0;
    image.TransformKind = 1;
    ObjectsELL = {Ellipse(0, -3, 2, 1, 0), image};
    LastIndexELL = 1;
    LastIndexELLUndo = 0;
    DrawObjectsELL(Layer(), {});
    // The segments from each parent point straight up to its image: x = -2, 0, 2.
    for (int x : {80, 100, 120}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Pixel(x, 100), test::kAuxColour);
    }
    // A missing source draws no construction.
    Clear();
    ObjectsELL[1].ParentIndex = 5;
    DrawObjectsELL(Layer(), {});
    EXPECT_EQ(CountColour(test::kAuxColour), 0);
}

// --- regular polygons --------------------------------------------------------------

TEST_F(EllipsePolygonPainters, PolygonCornersFromCountRadiusAndAngle) {
    const struct {
        double n, r, angle;
        std::vector<std::pair<double, double>> corners;
    } cases[] = {
        {3, 1, 0, {{0, -1}, {0.8660254, 0.5}, {-0.8660254, 0.5}}},
        {4, 1, 0, {{0.7071068, -0.7071068}, {0.7071068, 0.7071068}, {-0.7071068, 0.7071068}, {-0.7071068, -0.7071068}}},
        {4, 1, 45, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
        {6, 1, 0, {{0.5, -0.8660254}, {1, 0}, {0.5, 0.8660254}, {-0.5, 0.8660254}, {-1, 0}, {-0.5, -0.8660254}}},
        {3, -1, 0, {{0, 1}, {-0.8660254, -0.5}, {0.8660254, -0.5}}},   // a negative radius turns by 180 degrees
        {3.4, 1, 0, {{0, -1}, {0.96183, 0.27366}, {-0.52643, 0.85022}}},   // three corners, 360 / 3.4 degrees apart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << ' ' << c.r << ' ' << c.angle);
        ClearObjectStore();
        AddPolygon(0, 0, c.n, c.r, c.angle);
        DrawObjectsVIE(Layer(), {});
        for (std::size_t k = 0; k < c.corners.size(); ++k) {
            EXPECT_NEAR(ObjectsVIE[0].CornerX[k + 1], c.corners[k].first, 1e-4) << k + 1;
            EXPECT_NEAR(ObjectsVIE[0].CornerY[k + 1], c.corners[k].second, 1e-4) << k + 1;
        }
    }
}

TEST_F(EllipsePolygonPainters, PolygonOutlineFillAndCentreLines) {
    // A square of circumradius 5 (about 3.54 across each half side):
    // horizontal and vertical sides at 35 pixels from the centre.
    const struct {
        std::uint8_t filled, hidden, centreLines;
        TColor inside, side, lineEnd;
    } cases[] = {
        {0, 0, 0, clWhite, clBlue, clWhite},
        {1, 0, 0, clYellow, clBlue, clWhite},
        {0, 0, 1, clWhite, clBlue, clBlack},
        {1, 1, 1, clWhite, clWhite, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.filled) << int(c.hidden) << int(c.centreLines));
        Clear();
        ClearObjectStore();
        TVieleck& p = AddPolygon(0, 0, 4, 5, 0);
        p.Filled = c.filled;
        p.Hidden = c.hidden;
        p.CentreLines = c.centreLines;
        DrawObjectsVIE(Layer(), {});
        EXPECT_EQ(Pixel(110, 110), c.inside);
        EXPECT_TRUE(c.side == clWhite ? !ColourNear(100, 135, clBlue) : ColourNear(100, 135, clBlue));
        EXPECT_TRUE(c.side == clWhite ? !ColourNear(135, 100, clBlue) : ColourNear(135, 100, clBlue));
        // Centre lines 2.2 r long: the left end 55 pixels from the centre.
        EXPECT_EQ(Pixel(45, 100), c.lineEnd);
        EXPECT_EQ(Pixel(44, 100), clWhite);
    }
}

TEST_F(EllipsePolygonPainters, TurnedCentreLinesFollowTheSelfRotation) {
    // Angle 30, radius 10: the first line ends near (-9.53, -5.5), the second near (5.5, -9.53).
    ViewScaleX = ViewScaleY = 0.2;
    TVieleck& p = AddPolygon(0, 0, 0, 10, 30);
    p.CentreLines = 1;
    DrawObjectsVIE(Layer(), {});
    EXPECT_TRUE(ColourNear(52, 128, clBlack));
    EXPECT_TRUE(ColourNear(128, 148, clBlack));
    EXPECT_FALSE(ColourNear(46, 100, clBlack));   // where the unturned line would begin
    EXPECT_EQ(CountColour(clBlue), 0);   // a corner count of 0 draws no polygon
}

TEST_F(EllipsePolygonPainters, DegeneratePolygonsDrawWithoutFault) {
    // Radius 0, a corner count far beyond the record's arrays, and no number at all.
    AddPolygon(-5, -5, 5, 0, 0).CentreLines = 1;
    AddPolygon(0, 0, 1e9, 3, 0);
    AddPolygon(5, 5, std::nan(""), 3, 0);
    AddPolygon(5, -5, 7, std::nan(""), std::nan(""));
    DrawObjectsVIE(Layer(), {});
    // The big count keeps its first hundred corners, all near the lowest point.
    EXPECT_NEAR(ObjectsVIE[1].CornerX[100], 0, 1e-3);
    EXPECT_NEAR(ObjectsVIE[1].CornerY[100], -3, 1e-3);
    // A count that is no number computes no corner.
    EXPECT_EQ(test::Copied(ObjectsVIE[2].CornerX[1]), 0);
}

TEST_F(EllipsePolygonPainters, PolygonLabelsAndTheTopicFlag) {
    ShowObjectLabels = 1;
    PolygonCirclesShown = 1;
    AddPolygon(1, 2, 5, 1, 0);
    AddPolygon(0, 0, 3, 1, 0).Hidden = 1;
    AddPolygon(-1, 0, 0, 1, 0);
    DrawObjectsVIE(Layer(), {});
    EXPECT_EQ(*LabelListText, QStringList({"PG-0-M", "PG-2-M"}));
    EXPECT_EQ(*LabelListX, QStringList({"110", "90"}));
    EXPECT_EQ(*LabelListY, QStringList({"80", "100"}));
    EXPECT_EQ(PolygonCirclesShown, 0);
    // Only the hidden polygon: the flag is still cleared.
    PolygonCirclesShown = 1;
    ObjectsVIE.erase(ObjectsVIE.begin());
    LastIndexVIE = 0;
    DrawObjectsVIE(Layer(), {});
    EXPECT_EQ(PolygonCirclesShown, 0);
}

TEST_F(EllipsePolygonPainters, MirroredPolygonJoinsTheMirroredCorners) {
    // A pentagon reflected in the x axis: image corner 1 (0, 3) joins parent
    // corner 1 (0, -3) straight across the axis; corner 2 joins parent corner 5.
    AuxObjectsMode = 1;
    AddPolygon(0, 0, 5, 3, 0);
    TVieleck& image = AddPolygon(0, 0, 5, 3, 180);
    image.IsOriginObject = 0;
    image.TransformKind = 4;
    image.LinePoint1X = -1;
    image.LinePoint2X = 1;
    DrawObjectsVIE(Layer(), {});
    EXPECT_EQ(Pixel(2, 100), test::kMirrorColour);   // the reflection line, the x axis
    EXPECT_EQ(Pixel(100, 115), test::kAuxColour);    // between corner 1 and its mirror image
    // Parent corner 2 lies at about (2.85, -0.93), image corner 2 at (-2.85, 0.93):
    // they are not joined, so no auxiliary line crosses the centre diagonally.
    EXPECT_FALSE(ColourNear(120, 106, test::kAuxColour));
    // Image corner 2 and parent corner 5 share x = -2.85: a vertical segment.
    EXPECT_TRUE(ColourNear(71, 95, test::kAuxColour));
}

}  // namespace
}  // namespace kv
