#include <gtest/gtest.h>

#include <QPoint>
#include <limits>
#include <optional>
#include <vector>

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

constexpr TColor kFill = clYellow;

// Dialog-made shapes: blue outline, yellow solid brush, not filled.
template <class R>
R Shape() {
    R r{};
    r.Color = clBlue;
    r.PenWidth = 1;
    r.FillColor = kFill;
    r.IsOriginObject = 1;
    r.HasAuxLines = 1;
    return r;
}

// P1 and P2 opposite, P3 and P4 the other two corners.
TRechteck Rectangle(WorldPoint p1, WorldPoint p2, WorldPoint p3, WorldPoint p4) {
    TRechteck r = Shape<TRechteck>();
    r.X1 = static_cast<double>(p1.x);
    r.Y1 = static_cast<double>(p1.y);
    r.X2 = static_cast<double>(p2.x);
    r.Y2 = static_cast<double>(p2.y);
    r.X3 = static_cast<double>(p3.x);
    r.Y3 = static_cast<double>(p3.y);
    r.X4 = static_cast<double>(p4.x);
    r.Y4 = static_cast<double>(p4.y);
    return r;
}

TDreieck Triangle(WorldPoint p1, WorldPoint p2, WorldPoint p3) {
    TDreieck t = Shape<TDreieck>();
    t.X1 = static_cast<double>(p1.x);
    t.Y1 = static_cast<double>(p1.y);
    t.X2 = static_cast<double>(p2.x);
    t.Y2 = static_cast<double>(p2.y);
    t.X3 = static_cast<double>(p3.x);
    t.Y3 = static_cast<double>(p3.y);
    return t;
}

class CornerShapePainters : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    void Clear() { Layer().FillSolid(0, 0, 200, 200, clWhite); }
    void SetRectangles(std::vector<TRechteck> r) {
        ObjectsREC = std::move(r);
        LastIndexREC = static_cast<std::int32_t>(ObjectsREC.size()) - 1;
    }
    void SetTriangles(std::vector<TDreieck> t) {
        ObjectsDRE = std::move(t);
        LastIndexDRE = static_cast<std::int32_t>(ObjectsDRE.size()) - 1;
    }
    void DrawBoth() {
        DrawObjectsREC(Layer(), {});
        DrawObjectsDRE(Layer(), {});
    }
    QPoint Label(int k) const { return {LabelListX->at(k).toInt(), LabelListY->at(k).toInt()}; }
};

TEST_F(CornerShapePainters, RectangleOutlineAndCentreLinesWithTopOffset) {
    // 0.1 units per pixel, origin (100, 100), top offset 4: P1 (0, 0) is the
    // pixel (100, 104), P2 (4, 2) the pixel (140, 84).
    GraphTopOffset = 4;
    TRechteck r = Rectangle({0, 0}, {4, 2}, {4, 0}, {0, 2});
    r.CentreLines = 1;
    r.PenWidth = 3;
    r.PenStyle = 1;   // dashed: the centre lines draw in their own pen regardless
    SetRectangles({r});
    DrawObjectsREC(Layer(), {});
    // The corners, drawn by the 3-pixel object pen.
    for (QPoint corner : {QPoint(100, 104), QPoint(140, 104), QPoint(140, 84), QPoint(100, 84)})
        EXPECT_TRUE(ColourNear(corner.x(), corner.y(), clBlue)) << corner.x() << "," << corner.y();
    EXPECT_EQ(Pixel(120, 110), clWhite);
    // Centre lines (120, 84) - (120, 104) and (140, 94) - (100, 94), dash-dotted black, one pixel wide.
    int column = 0, row = 0;
    for (int y = 88; y <= 100; ++y) column += Pixel(120, y) == clBlack;
    for (int x = 104; x <= 136; ++x) row += Pixel(x, 94) == clBlack;
    EXPECT_GT(column, 3);
    EXPECT_LT(column, 13);
    EXPECT_GT(row, 10);
    EXPECT_LT(row, 33);
    EXPECT_EQ(Pixel(119, 94 + 3), clWhite);
    EXPECT_EQ(Pixel(121, 97), clWhite);
    // The object's pen and brush are back after the centre lines.
    EXPECT_EQ(Layer().Pen.Color, clBlue);
    EXPECT_EQ(Layer().Pen.Width, 3);
    EXPECT_EQ(Layer().Pen.Style, PenStyle::Dash);
}

TEST_F(CornerShapePainters, OutlineOrderFillAndHiding) {
    const struct {
        const char* name;
        bool triangle;
        WorldPoint p[4];
        std::uint8_t hidden, filled;
        QPoint outline;   // a pixel on the outline (blue unless hidden)
        QPoint inside;    // a pixel inside: fill colour when filled and shown
        QPoint outside;   // a pixel that stays white
    } cases[] = {
        {"axis-parallel rectangle", false, {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, 0, 0, {120, 100}, {120, 85}, {150, 85}},
        {"filled rectangle", false, {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, 0, 1, {140, 85}, {120, 85}, {150, 85}},
        {"hidden 2 draws like 0", false, {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, 2, 1, {100, 85}, {120, 85}, {150, 85}},
        {"hidden 1 draws nothing", false, {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, 1, 1, {120, 100}, {120, 85}, {150, 85}},
        // Turned by 45 degrees: a diamond about the origin.
        {"rotated rectangle", false, {{0, -3}, {0, 3}, {3, 0}, {-3, 0}}, 0, 1, {115, 115}, {100, 100}, {125, 75}},
        // P3 opposite P1: two triangles meeting where the sides cross.
        {"crossed corners", false, {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 0, 0, {120, 60}, {120, 70}, {105, 80}},
        {"triangle", true, {{0, 0}, {4, 0}, {0, 3}}, 0, 0, {120, 100}, {110, 95}, {135, 75}},
        {"filled triangle", true, {{0, 0}, {4, 0}, {0, 3}}, 0, 1, {100, 85}, {110, 95}, {135, 75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SetRectangles({});
        SetTriangles({});
        if (c.triangle) {
            TDreieck t = Triangle(c.p[0], c.p[1], c.p[2]);
            t.Hidden = c.hidden;
            t.Filled = c.filled;
            SetTriangles({t});
        } else {
            TRechteck r = Rectangle(c.p[0], c.p[1], c.p[2], c.p[3]);
            r.Hidden = c.hidden;
            r.Filled = c.filled;
            SetRectangles({r});
        }
        DrawBoth();
        const bool shown = c.hidden != 1;
        EXPECT_EQ(ColourNear(c.outline.x(), c.outline.y(), clBlue), shown);
        EXPECT_EQ(Pixel(c.inside.x(), c.inside.y()), shown && c.filled ? kFill : clWhite);
        EXPECT_EQ(Pixel(c.outside.x(), c.outside.y()), clWhite);
    }
}

TEST_F(CornerShapePainters, CrossedRectangleFillsBothTriangles) {
    // Joined P1 (0, 0), P3 (4, 4), P2 (0, 4), P4 (4, 0): the sides cross at (2, 2).
    TRechteck r = Rectangle({0, 0}, {0, 4}, {4, 4}, {4, 0});
    r.Filled = 1;
    SetRectangles({r});
    DrawObjectsREC(Layer(), {});
    EXPECT_EQ(Pixel(120, 70), kFill);    // the upper triangle
    EXPECT_EQ(Pixel(120, 90), kFill);    // the lower one
    EXPECT_EQ(Pixel(105, 80), clWhite);  // left of the crossing
    EXPECT_EQ(Pixel(135, 80), clWhite);  // right of it
}

TEST_F(CornerShapePainters, DegenerateShapesDrawLinesWithoutArea) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        bool triangle;
        WorldPoint p[4];
        std::optional<QPoint> onLine;   // drawn in the pen, or dash-dotted over by a centre line
    } cases[] = {
        {"three collinear corners", true, {{0, 0}, {2, 0}, {5, 0}}, QPoint(140, 100)},
        {"two equal corners", true, {{1, 1}, {1, 1}, {4, 1}}, QPoint(130, 90)},
        {"all corners equal", true, {{2, 2}, {2, 2}, {2, 2}}, std::nullopt},
        {"rectangle of zero width", false, {{3, 0}, {3, 4}, {3, 0}, {3, 4}}, QPoint(130, 80)},
        {"rectangle of zero height", false, {{0, 2}, {5, 2}, {5, 2}, {0, 2}}, QPoint(125, 80)},
        {"a corner that is no number", false, {{0, 0}, {4, 3}, {nan, 0}, {0, 3}}, QPoint(100, 85)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SetRectangles({});
        SetTriangles({});
        if (c.triangle) {
            TDreieck t = Triangle(c.p[0], c.p[1], c.p[2]);
            t.Filled = 1;
            SetTriangles({t});
        } else {
            TRechteck r = Rectangle(c.p[0], c.p[1], c.p[2], c.p[3]);
            r.Filled = 1;
            r.CentreLines = 1;
            SetRectangles({r});
        }
        DrawBoth();
        if (c.onLine) {
            EXPECT_TRUE(ColourNear(c.onLine->x(), c.onLine->y(), clBlue) ||
                        ColourNear(c.onLine->x(), c.onLine->y(), clBlack));
        }
        EXPECT_EQ(CountColour(kFill), 0);
        EXPECT_LT(CountColour(clBlue), 400);   // a line, never a stroke across the layer
    }
}

TEST_F(CornerShapePainters, LabelsOfTheCornersInRecordOrder) {
    ShowObjectLabels = 1;
    SetRectangles({Rectangle({0, 0}, {4, 2}, {4, 0}, {0, 2}), Rectangle({-5, -5}, {-4, -4}, {-4, -5}, {-5, -4})});
    SetTriangles({Triangle({-6, 6}, {-2, 6}, {-6, 8})});
    ObjectsREC[1].Hidden = 1;   // no dots and no entries
    DrawBoth();
    EXPECT_EQ(*LabelListText,
              QStringList({"R-0-P1", "R-0-P2", "R-0-P3", "R-0-P4", "T-0-P1", "T-0-P2", "T-0-P3"}));
    const QPoint expected[] = {{100, 100}, {140, 80}, {140, 100}, {100, 80}, {40, 40}, {80, 40}, {40, 20}};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(Label(k), expected[k]) << k;
        EXPECT_EQ(Pixel(expected[k].x(), expected[k].y()), test::kDotColour) << k;
    }
    EXPECT_EQ(Pixel(50, 50), clWhite);   // the hidden rectangle's P1
}

// Source shapes at index 0, the image at index 1 made by an operation.
class TransformedCornerShapes : public CornerShapePainters {
protected:
    template <class R>
    static R Image(R image, std::uint8_t operation) {
        image.IsOriginObject = 0;
        image.ParentIndex = 0;
        image.TransformKind = operation;
        return image;
    }
};

TEST_F(TransformedCornerShapes, TranslatedTriangleJoinsEachCorner) {
    AuxObjectsMode = 1;
    ReferencePointsOption = 1;
    const TDreieck source = Triangle({-8, -2}, {-4, -2}, {-8, 1});
    SetTriangles({source, Image(Triangle({2, -2}, {6, -2}, {2, 1}), 1)});
    DrawObjectsDRE(Layer(), {});
    // From (20, 120) to (120, 120), (60, 120) to (160, 120), (20, 90) to (120, 90).
    EXPECT_TRUE(ColourNear(70, 90, test::kAuxColour));
    EXPECT_TRUE(ColourNear(100, 120, test::kAuxColour));
    EXPECT_TRUE(ColourNear(140, 120, test::kAuxColour));
    EXPECT_TRUE(ColourNear(100, 100, clWhite));
    // Rings mark both ends.
    EXPECT_TRUE(ColourNear(120 + 3, 90, test::kAuxColour));
}

TEST_F(TransformedCornerShapes, RotatedRectangleDrawsCounterClockwiseArcs) {
    AuxLinesVisible = 1;
    // Turned 90 degrees about the origin: (2, 0) goes to (0, 2).
    TRechteck image = Image(Rectangle({0, 2}, {-1, 5}, {0, 5}, {-1, 2}), 2);
    SetRectangles({Rectangle({2, 0}, {5, 1}, {5, 0}, {2, 1}), image});
    LastIndexRECUndo = 0;
    DrawObjectsREC(Layer(), {});
    // The arc of radius 20 pixels from P1 (120, 100) to (100, 80), through the first quadrant.
    EXPECT_TRUE(ColourNear(114, 86, test::kAuxColour));
    EXPECT_FALSE(ColourNear(86, 114, test::kAuxColour));
    // The arc of radius 50 for P2's partner (5, 0) to (0, 5): P3 of the source.
    EXPECT_TRUE(ColourNear(135, 65, test::kAuxColour));
}

TEST_F(TransformedCornerShapes, ReflectedTriangleDrawsTheMirrorLineAndThreeJoins) {
    AuxObjectsMode = 1;
    TDreieck image = Image(Triangle({-2, 1}, {-6, 1}, {-2, 4}), 4);
    image.LinePoint1X = image.LinePoint2X = 0;
    image.LinePoint2Y = 1;
    SetTriangles({Triangle({2, 1}, {6, 1}, {2, 4}), image});
    DrawObjectsDRE(Layer(), {});
    EXPECT_EQ(Pixel(100, 5), test::kMirrorColour);
    EXPECT_EQ(Pixel(100, 195), test::kMirrorColour);
    EXPECT_EQ(Pixel(100, 60), test::kAuxColour);   // P3 to P3 across the line
    EXPECT_EQ(Pixel(100, 90), test::kAuxColour);   // P1 to P1 and P2 to P2 share row 90
}

TEST_F(TransformedCornerShapes, NoAuxiliaryLinesWithoutAnOperationOrASource) {
    AuxObjectsMode = 1;
    ReferencePointsOption = 1;
    const struct {
        const char* name;
        std::uint8_t operation;
        std::int32_t parent;
    } cases[] = {
        {"made by its dialog", 0, 0},
        {"unknown operation", 9, 0},
        {"source index beyond the last", 1, 5},
        {"negative source index", 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        TRechteck image = Image(Rectangle({0, 2}, {3, 4}, {3, 2}, {0, 4}), c.operation);
        image.ParentIndex = c.parent;
        SetRectangles({Rectangle({-5, -5}, {-2, -3}, {-2, -5}, {-5, -3}), image});
        DrawObjectsREC(Layer(), {});
        EXPECT_EQ(CountColour(test::kAuxColour), 0);
        EXPECT_TRUE(ColourNear(115, 80, clBlue));
    }
}

TEST_F(CornerShapePainters, TheConstructionDrawsBothKinds) {
    ShowObjectLabels = 1;
    TRechteck r = Rectangle({-8, -8}, {-2, -2}, {-2, -8}, {-8, -2});
    r.Filled = 1;
    TDreieck t = Triangle({2, 2}, {8, 2}, {2, 8});
    t.Filled = 1;
    t.FillColor = clGreen;
    SetRectangles({r});
    SetTriangles({t});
    DrawObjects(Layer());
    EXPECT_EQ(Pixel(50, 150), kFill);
    EXPECT_EQ(Pixel(130, 70), clGreen);
    EXPECT_EQ(LabelListText->size(), 7);
}

}  // namespace
}  // namespace kv
