// The painters of the circle section, the circular arc and the circle
// segment, probed pixel by pixel on a 200 x 200 layer with the world origin at
// pixel (100, 100) and 10 pixels per unit.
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

constexpr double kDeg = 3.14159265358979323846 / 180;

// The circle section and the circular arc share their record type.
template <class R>
R CirclePart(double cx, double cy, double r, double angle, double t1Degrees, double t2Degrees) {
    R p{};
    p.Color = clBlue;
    p.PenWidth = 1;
    p.FillColor = clYellow;
    p.CentreX = cx;
    p.CentreY = cy;
    p.Radius = r;
    if constexpr (requires { p.SectionAngle; }) p.SectionAngle = angle;
    else p.SegmentAngle = angle;
    p.T1X = cx + r * std::cos(t1Degrees * kDeg);
    p.T1Y = cy + r * std::sin(t1Degrees * kDeg);
    p.T2X = cx + r * std::cos(t2Degrees * kDeg);
    p.T2Y = cy + r * std::sin(t2Degrees * kDeg);
    p.IsOriginObject = 1;
    p.HasAuxLines = 1;
    return p;
}

template <class R>
void SetKind(std::vector<R>& live, std::int32_t& last, std::vector<R> records) {
    live = std::move(records);
    last = static_cast<std::int32_t>(live.size()) - 1;
}

enum class Kind { Section, Arc, Segment };

class CirclePartPainters : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    void Clear() { Layer().FillSolid(0, 0, 200, 200, clWhite); }

    // The records of the kind, drawn by its painter alone: sections and arcs
    // take the TKreisAusschnitt records, segments the TKreisAbschnitt ones.
    void Draw(Kind kind, std::vector<TKreisAusschnitt> parts, std::vector<TKreisAbschnitt> segments) {
        if (kind == Kind::Section) SetKind(ObjectsKRA, LastIndexKRA, std::move(parts)), DrawObjectsKRA(Layer(), {});
        if (kind == Kind::Arc) SetKind(ObjectsKRB, LastIndexKRB, std::move(parts)), DrawObjectsKRB(Layer(), {});
        if (kind == Kind::Segment) SetKind(ObjectsKRS, LastIndexKRS, std::move(segments)), DrawObjectsKRS(Layer(), {});
    }

    // One object of the kind about the origin, radius 5 (50 pixels), drawn
    // by its painter alone.
    void DrawOne(Kind kind, double angle, double t1, double t2, std::uint8_t filled) {
        auto part = CirclePart<TKreisAusschnitt>(0, 0, 5, angle, t1, t2);
        auto segment = CirclePart<TKreisAbschnitt>(0, 0, 5, angle, t1, t2);
        part.Filled = segment.Filled = filled;
        Draw(kind, {part}, {segment});
    }
};

TEST_F(CirclePartPainters, ShapesRunCounterClockwiseFromT2ToT1) {
    // Probes: (100, 53) lies in the cap above the chord at 60 and 120 degrees
    // (row 57), (100, 70) below that chord inside the upper quarter, (100, 130)
    // in the lower half, (70, 100) on the left.
    struct Probe { int x, y; TColor colour; };
    struct Case {
        const char* what;
        Kind kind;
        double angle, t1, t2;
        std::uint8_t filled;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"upper quarter sector", Kind::Section, 90, 135, 45, 1,
         {{100, 70, clYellow}, {100, 130, clWhite}, {70, 100, clWhite}, {100, 50, clBlue}}},
        {"end points exchanged: three quarters", Kind::Section, 90, 45, 135, 1,
         {{100, 70, clWhite}, {100, 130, clYellow}, {70, 100, clYellow}}},
        {"angle 0 is the whole disc", Kind::Section, 0, 135, 45, 1, {{100, 130, clYellow}, {70, 100, clYellow}}},
        {"angle 360 is the whole disc", Kind::Section, 360, 135, 45, 1, {{100, 130, clYellow}}},
        {"negative angle keeps the sector", Kind::Section, -90, 135, 45, 1, {{100, 70, clYellow}, {100, 130, clWhite}}},
        {"unfilled sector", Kind::Section, 90, 135, 45, 0, {{100, 70, clWhite}, {100, 50, clBlue}}},
        {"arc over the top", Kind::Arc, 90, 135, 45, 1,
         {{100, 50, clBlue}, {100, 150, clWhite}, {50, 100, clWhite}, {100, 70, clWhite}}},
        {"arc the other way round", Kind::Arc, 90, 45, 135, 0, {{100, 50, clWhite}, {100, 150, clBlue}}},
        {"arc angle 0 is the whole circle, never filled", Kind::Arc, 0, 135, 45, 1,
         {{100, 150, clBlue}, {50, 100, clBlue}, {100, 130, clWhite}}},
        {"cap above the chord", Kind::Segment, 60, 120, 60, 1,
         {{100, 53, clYellow}, {100, 70, clWhite}, {100, 130, clWhite}}},
        {"end points exchanged: the large part", Kind::Segment, 60, 60, 120, 1,
         {{100, 53, clWhite}, {100, 70, clYellow}, {100, 130, clYellow}}},
        {"segment angle 0 changes nothing", Kind::Segment, 0, 120, 60, 1, {{100, 53, clYellow}, {100, 70, clWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        DrawOne(c.kind, c.angle, c.t1, c.t2, c.filled);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(testing::Message() << p.x << ',' << p.y);
            if (p.colour == clBlue) EXPECT_TRUE(ColourNear(p.x, p.y, clBlue));
            else EXPECT_EQ(Pixel(p.x, p.y), p.colour);
        }
    }
}

TEST_F(CirclePartPainters, DegenerateRecordsDrawNoShape) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case { const char* what; double radius, centre, angle; };
    const Case cases[] = {
        {"radius 0", 0, 0, 90},
        {"radius 0 and angle 0", 0, 0, 0},
        {"centre no number", 5, kNaN, 90},
        {"radius no number", kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        for (Kind kind : {Kind::Section, Kind::Arc, Kind::Segment}) {
            SCOPED_TRACE(testing::Message() << c.what << ' ' << static_cast<int>(kind));
            Clear();
            auto section = CirclePart<TKreisAusschnitt>(c.centre, c.centre, c.radius, c.angle, 135, 45);
            auto segment = CirclePart<TKreisAbschnitt>(c.centre, c.centre, c.radius, c.angle, 135, 45);
            section.Filled = segment.Filled = 1;
            section.CentreLines = segment.CentreLines = 1;
            Draw(kind, {section}, {segment});
            EXPECT_EQ(CountColour(clBlue), 0);
            EXPECT_EQ(CountColour(clYellow), 0);
        }
    }
}

TEST_F(CirclePartPainters, CentreLinesTurnWithTheSelfRotation) {
    // Radius 5 turned by 30 degrees: the first line runs from 5.5 units at
    // 210 degrees, pixel (52, 128), to 30 degrees, pixel (148, 72); the
    // second from 300 degrees, pixel (128, 148), to 120 degrees, (72, 52).
    for (Kind kind : {Kind::Section, Kind::Arc, Kind::Segment}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Clear();
        auto section = CirclePart<TKreisAusschnitt>(0, 0, 5, 90, 165, 75);
        auto segment = CirclePart<TKreisAbschnitt>(0, 0, 5, 90, 165, 75);
        section.CentreLines = segment.CentreLines = 1;
        section.RotationAngle = segment.RotationAngle = 30;
        Draw(kind, {section}, {segment});
        for (QPoint p : {QPoint(52, 128), QPoint(128, 148)}) EXPECT_TRUE(ColourNear(p.x(), p.y(), clBlack)) << p.x();
        // Nothing beyond the ends, and no unturned line.
        EXPECT_NE(Pixel(45, 132), clBlack);
        EXPECT_NE(Pixel(155, 100), clBlack);
        EXPECT_NE(Pixel(100, 155), clBlack);
        // The outline pen is in force again.
        EXPECT_EQ(Layer().Pen.Color, clBlue);
        EXPECT_EQ(Layer().Pen.Style, PenStyle::Solid);
    }
}

TEST_F(CirclePartPainters, EachVisibleObjectLabelsCentreAndEndPoints) {
    ShowObjectLabels = 1;
    auto hidden = CirclePart<TKreisAusschnitt>(-5, -5, 1, 90, 135, 45);
    hidden.Hidden = 1;
    auto whole = CirclePart<TKreisAusschnitt>(1, 2, 1, 0, 90, 0);   // drawn as a whole circle
    SetKind(ObjectsKRA, LastIndexKRA, {hidden, whole});
    SetKind(ObjectsKRB, LastIndexKRB, {CirclePart<TKreisAusschnitt>(0, 0, 2, 90, 180, 90)});
    std::vector<TKreisAbschnitt> segments(5, CirclePart<TKreisAbschnitt>(-3, 0, 2, 90, 90, 0));
    segments[4].CentreX = 3;   // only its centre moves: the end points stay where they were
    SetKind(ObjectsKRS, LastIndexKRS, segments);
    DrawObjectsKRA(Layer(), {});
    DrawObjectsKRB(Layer(), {});
    DrawObjectsKRS(Layer(), {});
    const QStringList expected = {"CS-1-M", "CS-1-T1", "CS-1-T2", "CA-0-M", "CA-0-T1", "CA-0-T2"};
    ASSERT_EQ(LabelListText->size(), 6 + 15);
    EXPECT_EQ(LabelListText->mid(0, 6), expected);
    EXPECT_EQ(LabelListText->mid(18), (QStringList{"CG-4-M", "CG-4-T1", "CG-4-T2"}));
    // CS-1: centre (1, 2), T1 at 90 degrees (1, 3), T2 at 0 degrees (2, 2).
    EXPECT_EQ(LabelListX->mid(0, 3), (QStringList{"110", "110", "120"}));
    EXPECT_EQ(LabelListY->mid(0, 3), (QStringList{"80", "70", "80"}));
    EXPECT_EQ(LabelListX->at(18), "130");
    EXPECT_EQ(LabelListX->at(19), "70");
    EXPECT_EQ(Pixel(110, 80), test::kDotColour);
    EXPECT_EQ(Pixel(130, 100), test::kDotColour);
}

// A source object about (-5, 0) and its image about (5, 0); the end points
// are placed so that straight and crosswise pairings draw apart.
class TransformedCircleParts : public CirclePartPainters {
protected:
    template <class R>
    static std::vector<R> Pair(std::uint8_t operation) {
        R source = CirclePart<R>(-5, 0, 2, 90, 135, 45);
        source.T1X = -6, source.T1Y = 2, source.T2X = -4, source.T2Y = -2;
        R image = CirclePart<R>(5, 0, 2, 90, 135, 45);
        image.IsOriginObject = 0;
        image.ParentIndex = 0;
        image.TransformKind = operation;
        if (operation == 4) {   // mirrored in the y axis: the end points change names
            image.T1X = 4, image.T1Y = -2, image.T2X = 6, image.T2Y = 2;
            image.LinePoint1X = image.LinePoint2X = 0;
            image.LinePoint1Y = -1, image.LinePoint2Y = 1;
        } else {                // moved by (10, 0)
            image.T1X = 4, image.T1Y = 2, image.T2X = 6, image.T2Y = -2;
        }
        return {source, image};
    }
    void SetUp() override {
        CirclePartPainters::SetUp();
        AuxLinesVisible = 1;
    }
};

TEST_F(TransformedCircleParts, TranslationAndReflectionJoinTheirPoints) {
    // Rows 80 and 120 hold the end point segments, row 100 the centre one.
    struct Case {
        const char* what;
        Kind kind;
        std::uint8_t operation;
        TColor row80, row100, row120, mirrorLine;
    };
    const TColor aux = test::kAuxColour, mirror = test::kMirrorColour;
    const Case cases[] = {
        {"section moved: centre and both ends", Kind::Section, 1, aux, aux, aux, clWhite},
        {"arc moved: the ends only", Kind::Arc, 1, aux, clWhite, aux, clWhite},
        {"segment moved: the ends only", Kind::Segment, 1, aux, clWhite, aux, clWhite},
        {"section mirrored: ends crosswise", Kind::Section, 4, aux, aux, aux, mirror},
        {"arc mirrored: ends crosswise", Kind::Arc, 4, aux, clWhite, aux, mirror},
        {"segment mirrored: ends crosswise", Kind::Segment, 4, aux, clWhite, aux, mirror},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Draw(c.kind, Pair<TKreisAusschnitt>(c.operation), Pair<TKreisAbschnitt>(c.operation));
        // Probed halfway, off the vertical mirror line at column 100.
        EXPECT_EQ(Pixel(95, 80), c.row80);
        EXPECT_EQ(Pixel(95, 100), c.row100);
        EXPECT_EQ(Pixel(95, 120), c.row120);
        EXPECT_EQ(Pixel(100, 5), c.mirrorLine);
    }
}

TEST_F(TransformedCircleParts, OnlyTheLastOperationShowsItsLinesOutsideTheAuxiliaryMode) {
    struct Case { std::uint8_t mode, visible, hasAux; std::int32_t undo; bool drawn; };
    const Case cases[] = {
        {0, 0, 1, 0, false}, {0, 1, 1, 0, true}, {0, 1, 1, 1, false}, {1, 0, 1, 1, true}, {1, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << int(c.visible) << int(c.hasAux) << c.undo);
        Clear();
        AuxObjectsMode = c.mode;
        AuxLinesVisible = c.visible;
        auto pair = Pair<TKreisAbschnitt>(1);
        pair[1].HasAuxLines = c.hasAux;
        SetKind(ObjectsKRS, LastIndexKRS, pair);
        LastIndexKRSUndo = c.undo;
        DrawObjectsKRS(Layer(), {});
        EXPECT_EQ(CountColour(test::kAuxColour) > 0, c.drawn);
    }
}

TEST_F(TransformedCircleParts, SimilarityOfASectionRingsItsEndPointsButNotItsSourceCentre) {
    // About the origin: turned by 90 degrees and stretched by 1.5. The source
    // centre (-5, 0) sits at pixel (50, 100), its image (0, -7.5) at (100, 175);
    // the source T1 (-5, 5) at (50, 50).
    ReferencePointsOption = 1;
    TKreisAusschnitt source = CirclePart<TKreisAusschnitt>(-5, 0, 2, 90, 135, 45);
    source.T1X = -5, source.T1Y = 5, source.T2X = -5, source.T2Y = -5;
    TKreisAusschnitt image = CirclePart<TKreisAusschnitt>(0, -7.5, 3, 90, 135, 45);
    image.T1X = -7.5, image.T1Y = -7.5, image.T2X = 7.5, image.T2Y = -7.5;
    image.TurnedPoint1X = 0, image.TurnedPoint1Y = -5;
    image.TurnedPoint2X = -5, image.TurnedPoint2Y = -5;
    image.TurnedPoint3X = 5, image.TurnedPoint3Y = -5;
    image.IsOriginObject = 0;
    image.ParentIndex = 0;
    image.TransformKind = 6;
    SetKind(ObjectsKRA, LastIndexKRA, {source, image});
    DrawObjectsKRA(Layer(), {});
    // The arc about the origin from the source centre to the ray of its image.
    EXPECT_TRUE(ColourNear(65, 135, test::kAuxColour));
    // The segment from the turned centre to the image centre, ringed at its end.
    EXPECT_EQ(Pixel(100, 160), test::kAuxColour);
    EXPECT_TRUE(ColourNear(97, 175, test::kAuxColour));
    EXPECT_FALSE(ColourNear(47, 100, test::kAuxColour));
    EXPECT_TRUE(ColourNear(47, 50, test::kAuxColour));
}

}  // namespace
}  // namespace kv
