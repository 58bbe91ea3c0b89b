/*
 * Checks the auxiliary figure that links a circle to its transformed image, first as numbers and
 * then as pixels. The plan tests hand a CircleTransform to PlanCircleConstruction and compare the
 * returned steps, in their order, and the tangent points with a hand-computed table; they need no
 * view. The drawing tests pass such a plan on to DrawCircleConstruction and probe the object
 * layer, where one unit is 10 pixels, the origin is pixel (100, 100) and y grows upwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../ObjectViewFixture.h"
#include "graph2d/state/GraphLayers.h"
#include "objects2d/drawing/CircleConstruction.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

using Kind = ConstructionStep::Kind;

// One expected step. The points a and b are the ends of a line or an arc; a Circle row leaves them
// empty because its centre is compared with the transform's RotatedCentre. Lines carry radius 0,
// which is not compared.
struct Step {
    Kind kind;
    WorldPoint a, b;
    long double radius;   // arcs and circles
    bool ringA, ringB;
};

// One table row, filled by position, so a field inserted in the middle shifts the values of each
// row below. The source points count only when sourceSet is true, the image points only for
// operations that ConstructionSetsImagePoints accepts.
struct Case {
    const char* name;
    CircleTransform transform;
    std::vector<Step> steps;
    bool sourceSet;
    WorldPoint sourceTP1, sourceTP2, imageTP1, imageTP2;
};

// Half the chord between the two tangent points in the rows that draw tangents: each has radius 2
// and a centre 4 away, so 2 * sqrt(16 - 4) / 4 = 1.732. The chord cuts the axis 2 * 2 / 4 = 1
// before the circle's centre.
constexpr long double kRoot3 = 1.7320508075688772L;

// Sets what the rows have in common; vector, angle, factor and the various points are added by the
// caller where its operation needs them.
CircleTransform Circles(std::uint8_t op, WorldPoint o, long double rO, WorldPoint i, long double rI) {
    CircleTransform t;
    t.Operation = op;
    t.SourceCentre = o;
    t.SourceRadius = rO;
    t.ImageCentre = i;
    t.ImageRadius = rI;
    return t;
}

// Hand-computed constructions of the eight transformations.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    {   // translation by (3, 0): the band of the circle's sweep
        // The touching points are the ends of the diameter perpendicular to the vector. TP1 lies
        // to the left of the direction of travel, here (0, 1), and TP2 to the right; the line of
        // the centres comes first in the plan.
        CircleTransform t = Circles(1, {0, 0}, 1, {3, 0}, 1);
        t.TranslationX = 3;
        cases.push_back({"translation", t,
                         {{Kind::Line, {0, 0}, {3, 0}, 0, true, true},
                          {Kind::Line, {0, 1}, {3, 1}, 0, true, true},
                          {Kind::Line, {0, -1}, {3, -1}, 0, true, true}},
                         true, {0, 1}, {0, -1}, {3, 1}, {3, -1}});
    }
    {   // shearing takes the translation's path, with the vector (1, 1)
        CircleTransform t = Circles(7, {0, 0}, 2, {1, 1}, 2);
        t.TranslationX = t.TranslationY = 1;
        // Radius 2 times the unit normal (-1, 1) / sqrt(2) gives (-1.414, 1.414) for TP1.
        const long double h = std::sqrt(2.0L);
        cases.push_back({"shearing along x", t,
                         {{Kind::Line, {0, 0}, {1, 1}, 0, true, true},
                          {Kind::Line, {-h, h}, {1 - h, 1 + h}, 0, true, true},
                          {Kind::Line, {h, -h}, {1 + h, 1 - h}, 0, true, true}},
                         true, {-h, h}, {h, -h}, {1 - h, 1 + h}, {1 + h, 1 - h}});
    }
    {   // rotation by 90 degrees about the origin: quarter arcs of radii 2, 3 and 1
        // The outer and inner points lie on the ray from the rotation centre through the circle's
        // centre, at 2 + 1 = 3 and 2 - 1 = 1. TP1 is the outer one, and a quarter turn takes (3,
        // 0) to (0, 3).
        CircleTransform t = Circles(2, {2, 0}, 1, {0, 2}, 1);
        t.RotationAngle = 90;
        cases.push_back({"rotation", t,
                         {{Kind::Arc, {2, 0}, {0, 2}, 2, true, true},
                          {Kind::Arc, {3, 0}, {0, 3}, 3, true, true},
                          {Kind::Arc, {1, 0}, {0, 1}, 1, true, true}},
                         true, {3, 0}, {1, 0}, {0, 3}, {0, 1}});
    }
    {   // point reflection in the origin: three lines through it
        // Reflection negates both coordinates, so the upper source point (2, 1) belongs to the
        // lower image point (-2, -1) and the connecting lines cross in the origin.
        CircleTransform t = Circles(3, {2, 0}, 1, {-2, 0}, 1);
        cases.push_back({"point reflection", t,
                         {{Kind::Line, {2, 0}, {-2, 0}, 0, true, true},
                          {Kind::Line, {2, 1}, {-2, -1}, 0, true, true},
                          {Kind::Line, {2, -1}, {-2, 1}, 0, true, true}},
                         true, {2, 1}, {2, -1}, {-2, -1}, {-2, 1}});
    }
    {   // reflection in the x axis
        // The source points are the centre plus and minus the radius along the mirror line, (0 +
        // 1, 2) and (0 - 1, 2). The mirror line itself is the first step and has no rings.
        CircleTransform t = Circles(4, {0, 2}, 1, {0, -2}, 1);
        t.MirrorPoint1 = {0, 0};
        t.MirrorPoint2 = {1, 0};
        cases.push_back({"line reflection", t,
                         {{Kind::ReflectionLine, {0, 0}, {1, 0}, 0, false, false},
                          {Kind::Line, {0, 2}, {0, -2}, 0, true, true},
                          {Kind::Line, {1, 2}, {1, -2}, 0, true, true},
                          {Kind::Line, {-1, 2}, {-1, -2}, 0, true, true}},
                         true, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}});
    }
    {   // reflection in the line y = x: diameters along the line
        CircleTransform t = Circles(4, {0, 2}, 1, {2, 0}, 1);
        t.MirrorPoint1 = {0, 0};
        t.MirrorPoint2 = {1, 1};
        // Radius 1 along the direction (1, 1) / sqrt(2) gives 0.707 in each coordinate. Reflection
        // in y = x swaps the coordinates: (h, 2 + h) becomes (2 + h, h).
        const long double h = std::sqrt(0.5L);
        cases.push_back({"line reflection, diagonal", t,
                         {{Kind::ReflectionLine, {0, 0}, {1, 1}, 0, false, false},
                          {Kind::Line, {0, 2}, {2, 0}, 0, true, true},
                          {Kind::Line, {h, 2 + h}, {2 + h, h}, 0, true, true},
                          {Kind::Line, {-h, 2 - h}, {2 - h, -h}, 0, true, true}},
                         true, {h, 2 + h}, {-h, 2 - h}, {2 + h, h}, {2 - h, -h}});
    }
    {   // stretching by 2 about (0, -2): tangents to the image
        // The image centre is (0, -2) + 2 * (0, 2) = (0, 2), 4 away from the stretching centre.
        // The tangent points therefore lie at y = 2 - 1 = 1, and no source points are set.
        CircleTransform t = Circles(5, {0, 0}, 1, {0, 2}, 2);
        t.StretchCentre = {0, -2};
        t.StretchFactor = 2;
        cases.push_back({"stretching", t,
                         {{Kind::Line, {0, -2}, {0, 2}, 0, true, true},
                          {Kind::Line, {0, -2}, {-kRoot3, 1}, 0, true, true},
                          {Kind::Line, {0, -2}, {kRoot3, 1}, 0, true, true}},
                         false, {}, {}, {-kRoot3, 1}, {kRoot3, 1}});
    }
    {   // stretching by 0.5 about (0, -4): tangents to the source, the larger circle
        // The tangent points are reported as image points although they lie on the source circle:
        // (-1.732, -1) is 2 away from (0, 0), the source radius.
        CircleTransform t = Circles(5, {0, 0}, 2, {0, -2}, 1);
        t.StretchCentre = {0, -4};
        t.StretchFactor = 0.5;
        cases.push_back({"stretching, factor below 1", t,
                         {{Kind::Line, {0, -4}, {0, 0}, 0, true, true},
                          {Kind::Line, {0, -4}, {-kRoot3, -1}, 0, true, true},
                          {Kind::Line, {0, -4}, {kRoot3, -1}, 0, true, true}},
                         false, {}, {}, {-kRoot3, -1}, {kRoot3, -1}});
    }
    {   // a centre inside the circle: nothing drawn, two points of the circle kept
        // The stretching centre is 0.5 from the image centre, less than the radius 2, so no
        // tangent exists. The image points fall back to the centre plus and minus the radius along
        // x, (0 - 2, 1) and (0 + 2, 1).
        CircleTransform t = Circles(5, {0, 0}, 1, {0, 1}, 2);
        t.StretchCentre = {0, 0.5L};
        t.StretchFactor = 2;
        cases.push_back({"stretching, centre inside", t, {}, false, {}, {}, {-2, 1}, {2, 1}});
    }
    {   // a centre level with the circle: the horizontal case of the angles
        CircleTransform t = Circles(5, {2, 0}, 1, {4, 0}, 2);
        t.StretchCentre = {0, 0};
        t.StretchFactor = 2;
        cases.push_back({"stretching, level centre", t,
                         {{Kind::Line, {0, 0}, {4, 0}, 0, true, true},
                          {Kind::Line, {0, 0}, {3, kRoot3}, 0, true, true},
                          {Kind::Line, {0, 0}, {3, -kRoot3}, 0, true, true}},
                         false, {}, {}, {3, kRoot3}, {3, -kRoot3}});
    }
    {   // similarity by 90 degrees and factor 2 about the origin
        // The rotation comes first, (2, 0) to (0, 2), then the stretching to (0, 4). The outer arc
        // keeps radius 3 while its end point is already stretched, 2 * (0, 3) = (0, 6); that point
        // gives the direction of the arc's end and does not lie on the arc. Arcs have a ring at
        // the start only, the tangent lines at the end only.
        CircleTransform t = Circles(6, {2, 0}, 1, {0, 4}, 2);
        t.RotationAngle = 90;
        t.StretchFactor = 2;
        t.RotatedCentre = {0, 2};
        cases.push_back({"similarity", t,
                         {{Kind::Arc, {2, 0}, {0, 2}, 2, true, false},
                          {Kind::Arc, {3, 0}, {0, 6}, 3, true, false},
                          {Kind::Arc, {1, 0}, {0, 2}, 1, true, false},
                          {Kind::Circle, {}, {}, 1, false, false},
                          {Kind::Line, {0, 0}, {0, 4}, 0, false, true},
                          {Kind::Line, {0, 0}, {-kRoot3, 3}, 0, false, true},
                          {Kind::Line, {0, 0}, {kRoot3, 3}, 0, false, true}},
                         true, {3, 0}, {1, 0}, {-kRoot3, 3}, {kRoot3, 3}});
    }
    cases.push_back({"no operation", Circles(0, {0, 0}, 1, {1, 1}, 1), {}, false, {}, {}, {}, {}});
    return cases;
}

// EXPECT_NEAR works in double, hence the casts from long double; the tolerance is absolute.
void ExpectPoint(WorldPoint actual, WorldPoint expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(expected.x), 1e-9);
    EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(expected.y), 1e-9);
}

TEST(CircleConstruction, StepsAndTangentPointsOfEveryTransformation) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const CircleConstruction plan = PlanCircleConstruction(c.transform);
        // The loop below indexes both lists with k, so a different length has to end the test
        // here; the remaining rows are then not run.
        ASSERT_EQ(plan.steps.size(), c.steps.size());
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            SCOPED_TRACE(k);
            const ConstructionStep& got = plan.steps[k];
            const Step& want = c.steps[k];
            EXPECT_EQ(got.kind, want.kind);
            if (want.kind == Kind::Circle) {
                ExpectPoint(got.centre, c.transform.RotatedCentre, "circle centre");
            } else {
                ExpectPoint(got.a, want.a, "from");
                ExpectPoint(got.b, want.b, "to");
            }
            if (want.kind == Kind::Arc || want.kind == Kind::Circle) {
                EXPECT_NEAR(static_cast<double>(got.radius), static_cast<double>(want.radius), 1e-9);
            }
            EXPECT_EQ(got.ringAtA, want.ringA);
            EXPECT_EQ(got.ringAtB, want.ringB);
        }
        EXPECT_EQ(plan.sourcePointsSet, c.sourceSet);
        if (c.sourceSet) {
            ExpectPoint(plan.sourceTP1, c.sourceTP1, "source TP1");
            ExpectPoint(plan.sourceTP2, c.sourceTP2, "source TP2");
        }
        // Asked of the code under test rather than stored in the table, so rows whose operation
        // sets no image points may leave them empty.
        if (ConstructionSetsImagePoints(c.transform.Operation)) {
            ExpectPoint(plan.imageTP1, c.imageTP1, "image TP1");
            ExpectPoint(plan.imageTP2, c.imageTP2, "image TP2");
        }
    }
}

// Only finiteness is asserted, no particular values: zero distances and zero directions must not
// end in a division that yields NaN or infinity.
TEST(CircleConstruction, DegenerateInputGivesFiniteResults) {
    // Radius 0, a stretching centre at the circle's centre, equal mirror points.
    CircleTransform cases[3] = {Circles(5, {1, 1}, 0, {1, 1}, 0), Circles(6, {0, 0}, 0, {0, 0}, 0),
                                Circles(4, {1, 2}, 1, {1, 2}, 1)};
    cases[0].StretchCentre = {1, 1};
    cases[0].StretchFactor = 2;
    cases[1].StretchFactor = 0;
    // Equal mirror points give the direction (0, 0), which cannot be scaled to length 1.
    cases[2].MirrorPoint1 = cases[2].MirrorPoint2 = {3, 3};
    for (const CircleTransform& t : cases) {
        SCOPED_TRACE(int(t.Operation));
        const CircleConstruction plan = PlanCircleConstruction(t);
        // The points are tested without asking sourcePointsSet, so points that a plan does not set
        // must hold finite numbers too.
        for (WorldPoint p : {plan.sourceTP1, plan.sourceTP2, plan.imageTP1, plan.imageTP2})
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        for (const ConstructionStep& s : plan.steps)
            EXPECT_TRUE(std::isfinite(s.a.x) && std::isfinite(s.a.y) && std::isfinite(s.b.x) && std::isfinite(s.b.y));
    }
}

class CircleConstructionDrawing : public test::ObjectViewTest {};

TEST_F(CircleConstructionDrawing, LinesAndArcsLieWhereThePlanPutsThem) {
    // Translation by (3, 0) of the unit circle: lines at rows 100, 90, 110 from
    // column 100 to column 130.
    CircleTransform t = Circles(1, {0, 0}, 1, {3, 0}, 1);
    t.TranslationX = 3;
    DrawCircleConstruction(GraphObjectLayer->Canvas(), PlanCircleConstruction(t));
    for (int row : {90, 100, 110}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Pixel(115, row), test::kAuxColour);
        EXPECT_EQ(Pixel(100, row), test::kAuxColour);
        EXPECT_EQ(Pixel(132, row), clWhite);
    }
    // Between the lines at rows 90 and 100 the band stays unfilled.
    EXPECT_EQ(Pixel(115, 95), clWhite);
}

TEST_F(CircleConstructionDrawing, RotationArcsRunCounterClockwiseWithRings) {
    ReferencePointsOption = 1;
    CircleTransform t = Circles(2, {2, 0}, 1, {0, 2}, 1);
    t.RotationAngle = 90;
    DrawCircleConstruction(GraphObjectLayer->Canvas(), PlanCircleConstruction(t));
    // The arc of radius 30 pixels passes 45 degrees up-right of the origin,
    // not down-left.
    EXPECT_TRUE(ColourNear(100 + 21, 100 - 21, test::kAuxColour));
    // An arc drawn the wrong way round from (130, 100) to (100, 70) would pass here; 30 * 0.707 =
    // 21 pixels.
    EXPECT_FALSE(ColourNear(100 - 21, 100 + 21, test::kAuxColour));
    // A ring of 6 pixels about the arc's start (130, 100): its left edge at 127.
    EXPECT_TRUE(ColourNear(127, 100, test::kAuxColour));
}

TEST_F(CircleConstructionDrawing, NegativeRotationGoesTheLongWayRound) {
    // The middle arc has radius 20 pixels, so its 45 degree points are 14 pixels off in each
    // direction. The other two arcs, of radii 30 and 10, stay clear of the probes.
    CircleTransform t = Circles(2, {0, 2}, 1, {2, 0}, 1);
    t.RotationAngle = -90;
    DrawCircleConstruction(GraphObjectLayer->Canvas(), PlanCircleConstruction(t));
    // From (0, 2) counter-clockwise to (2, 0): through the lower left.
    EXPECT_TRUE(ColourNear(100 - 14, 100 + 14, test::kAuxColour));
    EXPECT_FALSE(ColourNear(100 + 14, 100 - 14, test::kAuxColour));
}

TEST_F(CircleConstructionDrawing, ReflectionLineUsesTheReflectionPenAcrossTheView) {
    // A vertical mirror line has no slope, so it exercises the case that a form y = m * x + n
    // could not express. Its two points lie at rows 100 and 50, while the probes near both edges
    // require the line to run on beyond them.
    CircleTransform t = Circles(4, {-2, 0}, 1, {4, 0}, 1);
    t.MirrorPoint1 = {1, 0};
    t.MirrorPoint2 = {1, 5};
    DrawCircleConstruction(GraphObjectLayer->Canvas(), PlanCircleConstruction(t));
    // The vertical line x = 1 (column 110) from the top to the bottom of the view.
    EXPECT_EQ(Pixel(110, 1), test::kMirrorColour);
    EXPECT_EQ(Pixel(110, 195), test::kMirrorColour);
    // The connecting lines in the auxiliary pen, at rows 100, 90 and 110.
    EXPECT_EQ(Pixel(90, 90), test::kAuxColour);
}

}  // namespace
}  // namespace kv
