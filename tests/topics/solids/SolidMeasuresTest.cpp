// The curve-faced solids, the volume calculations and the figures in space
// against closed forms at three sizes (solid_cases.py writes the table), the
// worked examples, the refusals and the long thin figures whose angles and
// areas a clamped arc cosine would spoil.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CurvedSolidCases.h"
#include "topics/solids/CurvedSolidMeasures.h"
#include "topics/solids/SpaceFigureMeasures.h"

// Each test feeds table rows or worked examples to MeasureCurvedSolid, CalculateVolumes or
// MeasureSpaceFigure and compares the outcome with closed forms. The first two hand back numbers
// and a status, so their results are compared directly. Space figures hand back finished text
// lines: Input turns coordinates into the edits, NumberAfter reads a number back out of a line,
// and ExpectShown allows for its rounding to four decimals. Other checks address lines by index,
// so the order and count of the lines are part of what is tested. PrintTo lets a failed comparison
// of strings show readable text.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

using test::kNone;

using test::CurvedCase;
using test::kCurved;

using test::VolumeCase;
using test::kVolumes;

// One row of the figure table. The meaning of both arrays depends on Figure, and the switch in
// FiguresAtThreeSizes is the key to Expected.
struct FigureCase {
    SpaceFigure Figure;
    // Corners A to D, each as x, y, z. A cube keeps its edge in slot 0 and a box its three edges
    // in slots 0 to 2; both keep their centre in slots 3 to 5.
    std::array<double, 12> Points;
    // A triangle uses all seven, a pyramid the first five, a straight line the first four.
    std::array<double, 7> Expected;
};
// The macro has to be defined around the include, since it selects which rows of the shared table
// are taken, and it is undefined afterwards so that it reaches no later code.
const FigureCase kFigures[] = {
#define SPACE_FIGURE_CASES
#include "SolidCases.inc"
#undef SPACE_FIGURE_CASES
};

// Compares an optional measure with its table value. A plain double passed as `got` converts to an
// optional that holds a value.
void ExpectValue(const std::optional<double>& got, double expected, const char* what) {
    // NaN in the table means that the solid has no such measure, so the optional must be empty.
    // NaN could not be compared with EXPECT_NEAR anyway, as it is near nothing.
    if (std::isnan(expected)) {
        EXPECT_FALSE(got.has_value()) << what;
        return;
    }
    // Guards the dereference below. A fatal failure leaves only this helper, so the caller goes on
    // with the row's remaining measures.
    ASSERT_TRUE(got.has_value()) << what;
    // The tolerance is absolute up to 1 and relative above it: an expected 5000 admits an error of
    // 5e-9.
    EXPECT_NEAR(*got, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(CurvedSolids, EverySolidAtThreeSizes) {
    for (const CurvedCase& c : kCurved) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Solid) << " " << c.Inputs[0]);
        const CurvedSolidMeasures m = MeasureCurvedSolid(c.Solid, c.Inputs);
        // Ends the whole test at the first solid that is refused, because its measures would mean
        // nothing.
        ASSERT_EQ(m.Status, MeasureStatus::Done);
        ExpectValue(m.Volume, c.Expected[0], "volume");
        ExpectValue(m.Surface, c.Expected[1], "surface");
        ExpectValue(m.Lateral, c.Expected[2], "lateral surface");
        ExpectValue(m.CircleOrSide, c.Expected[3], "circle radius or slant height");
        ExpectValue(m.Inclination, c.Expected[4], "inclination");
        // The right column follows the five named measures, so its four entries sit in slots 5 to
        // 8 of the row.
        for (std::size_t k = 0; k < 4; ++k) ExpectValue(m.Right[k], c.Expected[5 + k], "right column");
    }
}

TEST(CurvedSolids, WorkedExamplesAndRefusals) {
    // Sphere r = 12: V 7238.22947, Ao 1809.55737; cone 3, 4: angle 53.1301
    EXPECT_NEAR(MeasureCurvedSolid(CurvedSolid::Sphere, {12, 0, 0, 0}).Volume, 7238.22947, 5e-6);
    // tan of the inclination is height over radius: 4 / 3 gives 53.1301 degrees. The dereference
    // relies on a cone of these sizes having an inclination.
    EXPECT_NEAR(*MeasureCurvedSolid(CurvedSolid::Cone, {3, 4, 0, 0}).Inclination, 53.1301, 5e-5);
    // A slim cone keeps its angle just below 90 degrees.
    EXPECT_NEAR(*MeasureCurvedSolid(CurvedSolid::Cone, {0.001, 10, 0, 0}).Inclination, 89.99427, 5e-6);
    // A cone of height 0 is still measured, as a flat disc with angle 0; the table below refuses
    // it only when the radius is 0 too.
    EXPECT_EQ(*MeasureCurvedSolid(CurvedSolid::Cone, {3, 0, 0, 0}).Inclination, 0);
    // The two statuses are kept apart. For a segment of a sphere with r = 1, rho squared is h(2r -
    // h): h = 2 gives 0 and is not admitted, while h = 3 gives -3, which has no root and counts as
    // an arithmetic fault. The overflow row cubes 1e200, far beyond the range of a double.
    const struct {
        const char* name;
        CurvedSolid solid;
        std::array<double, 4> in;
        MeasureStatus status;
    } refused[] = {
        {"segment with rho 0", CurvedSolid::SphericalSegment, {1, 2, 0, 0}, MeasureStatus::NotAdmitted},
        {"segment of height 0", CurvedSolid::SphericalSegment, {1, 0, 0, 0}, MeasureStatus::NotAdmitted},
        {"segment higher than the sphere", CurvedSolid::SphericalSegment, {1, 3, 0, 0}, MeasureStatus::ArithmeticFault},
        {"cap with h = 2r", CurvedSolid::SphereCap, {1, 2, 1, 1}, MeasureStatus::NotAdmitted},
        {"hollow cylinder with equal radii", CurvedSolid::HollowCylinder, {2, 2, 1, 0}, MeasureStatus::NotAdmitted},
        {"frustum with equal radii", CurvedSolid::Frustum, {2, 1, 2, 0}, MeasureStatus::NotAdmitted},
        {"cone of no size", CurvedSolid::Cone, {0, 0, 0, 0}, MeasureStatus::ArithmeticFault},
        {"torus tube wider than its circle", CurvedSolid::Torus, {3, 1, 0, 0}, MeasureStatus::NotAdmitted},
        {"elliptical cylinder h1 < h2", CurvedSolid::EllipticalCylinder, {4, 1, 2, 0}, MeasureStatus::NotAdmitted},
        {"overflow", CurvedSolid::Sphere, {1e200, 0, 0, 0}, MeasureStatus::ArithmeticFault},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeasureCurvedSolid(c.solid, c.in).Status, c.status);
    }
    EXPECT_EQ(MeasureCurvedSolid(CurvedSolid::Torus, {2, 2, 0, 0}).Right[1], 0.0);   // r1 = r2 is a torus
}

// A round trip: two values of a known body are given, and the calculation must return all of its
// values. Which slots are filled tells it what is known.
TEST(VolumeCalculations, EveryDeterminedPairGivesTheWholeBody) {
    for (const VolumeCase& c : kVolumes) {
        const bool sphere = c.Body == VolumeBody::Sphere;
        // A sphere has four values and is fixed by one of them; the other bodies have seven and
        // need two.
        const int count = sphere ? 4 : 7;
        // With i < j each pair comes up once, 21 for a body of seven values, and a pair such as
        // (3, 6) appears in that order only.
        for (int i = 0; i < count; ++i)
            for (int j = sphere ? i : i + 1; j < count; ++j) {
                // Leaves only j = i for a sphere, so both assignments below fill the same slot and
                // a single value is given.
                if (sphere && j != i) continue;
                SCOPED_TRACE(testing::Message() << static_cast<int>(c.Body) << " size " << c.Values[0] << " given " << i
                                                << ", " << j);
                std::array<std::optional<double>, 7> given{};
                given[static_cast<std::size_t>(i)] = c.Values[static_cast<std::size_t>(i)];
                given[static_cast<std::size_t>(j)] = c.Values[static_cast<std::size_t>(j)];
                const VolumeCalculation out = CalculateVolumes(c.Body, c.Vertices, given);
                // Some pairs fix no body and are passed over here; the next test names examples of
                // them.
                if (out.Status == MeasureStatus::Undetermined) continue;
                ASSERT_EQ(out.Status, MeasureStatus::Done);
                // V and O of a cylinder, h2 and V of a pyramid fit two bodies; the one
                // with the wider radius or the taller altitude is taken: it has the given values.
                const bool cubic = (c.Body == VolumeBody::Cylinder && i == 3 && j == 6) ||
                                   (c.Body == VolumeBody::RegularPyramid && i == 3 && j == 4);
                // For the cylinder O = 2 pi r^2 + 2 V / r, and for the pyramid h1^3 - h2^2 h1 + 3
                // V / 4 = 0. Each can have two positive roots, so the body returned need not be
                // the one in the row.
                if (cubic) {
                    // x and y are r and h of the cylinder, or the base edge a and the altitude h1
                    // of the pyramid, whose base is a square.
                    const double x = out.Values[0], y = out.Values[c.Body == VolumeBody::Cylinder ? 1 : 2];
                    const double V = c.Body == VolumeBody::Cylinder ? M_PI * x * x * y : x * x * y / 3;
                    EXPECT_NEAR(V, c.Values[static_cast<std::size_t>(c.Body == VolumeBody::Cylinder ? 3 : 4)],
                                1e-9 * V);
                    if (c.Body == VolumeBody::Cylinder) {
                        EXPECT_NEAR(2 * M_PI * x * (x + y), c.Values[6], 1e-9 * c.Values[6]);
                        // The row may hold either root, so the chosen one must be at least as
                        // large. The factor leaves room for rounding when they are the same.
                        EXPECT_GE(x, c.Values[0] * (1 - 1e-12));
                    } else {
                        // The slant height h2 is the hypotenuse over h1 and half the base edge.
                        EXPECT_NEAR(y * y + x * x / 4, c.Values[3] * c.Values[3], 1e-9 * c.Values[3] * c.Values[3]);
                        EXPECT_GE(y, c.Values[2] * (1 - 1e-12));
                    }
                    // The full comparison below would wrongly fail when the other of the two
                    // bodies was returned.
                    continue;
                }
                for (int k = 0; k < count; ++k)
                    EXPECT_NEAR(out.Values[static_cast<std::size_t>(k)], c.Values[static_cast<std::size_t>(k)],
                                1e-9 * std::max(1.0, std::fabs(c.Values[static_cast<std::size_t>(k)])))
                        << k;
            }
    }
}

TEST(VolumeCalculations, UndeterminedPairsCountsAndTheWorkedExamples) {
    using G = std::array<std::optional<double>, 7>;
    // Marks a slot as not given, so that the next value lands in its right place. Slots left off
    // the end of a list are empty as well.
    constexpr std::nullopt_t no = std::nullopt;
    // the pairs that fix no body: cylinder r, p; prism V, O; pyramid s, V; cone r, A
    EXPECT_EQ(CalculateVolumes(VolumeBody::Cylinder, 3, G{1, no, 6.3}).Status, MeasureStatus::Undetermined);
    EXPECT_EQ(CalculateVolumes(VolumeBody::RegularPrism, 5, G{no, no, no, no, 10, no, 30}).Status,
              MeasureStatus::Undetermined);
    EXPECT_EQ(CalculateVolumes(VolumeBody::RegularPyramid, 3, G{no, 5, no, no, 10}).Status, MeasureStatus::Undetermined);
    // A is the base area here, which follows from r alone (4 pi is about 12.57) and so leaves the
    // height open.
    EXPECT_EQ(CalculateVolumes(VolumeBody::Cone, 3, G{2, no, no, no, no, no, 12.5}).Status, MeasureStatus::Undetermined);
    // Three values are too many for a cylinder, and two are too many for a sphere.
    EXPECT_EQ(CalculateVolumes(VolumeBody::Cylinder, 3, G{1, 2, 3}).Status, MeasureStatus::WrongCount);
    EXPECT_EQ(CalculateVolumes(VolumeBody::Sphere, 3, G{1, 2}).Status, MeasureStatus::WrongCount);
    EXPECT_EQ(CalculateVolumes(VolumeBody::Cone, 3, G{5, no, 3}).Status, MeasureStatus::ArithmeticFault);   // s < r
    // prism n = 9, a = 3, h = 5: r 4.12122, R 4.38571, V 278.18209
    VolumeCalculation out = CalculateVolumes(VolumeBody::RegularPrism, 9, G{3, 5});
    EXPECT_NEAR(out.Values[2], 4.12122, 5e-6);
    EXPECT_NEAR(out.Values[3], 4.38571, 5e-6);
    EXPECT_NEAR(out.Values[4], 278.18209, 5e-6);
    // pyramid s = 5, A = 12: a 6, h1 2.64575 (the smaller root of the biquadratic)
    out = CalculateVolumes(VolumeBody::RegularPyramid, 3, G{no, 5, no, no, no, no, 12});
    // Half the base edge x solves x sqrt(25 - x^2) = 12, so x is 3 or 4. Since h1^2 = s^2 - a^2 /
    // 2, a = 6 gives 7, while a = 8 gives -7 and no pyramid.
    EXPECT_NEAR(out.Values[0], 6, 1e-12);
    EXPECT_NEAR(out.Values[2], 2.64575, 5e-6);
    // cylinder V = 12, O = 31: the wider of the two, r 1.59201, h 1.50709
    out = CalculateVolumes(VolumeBody::Cylinder, 3, G{no, no, no, 12, no, no, 31});
    // The narrower cylinder with the same V and O has r of about 0.9455 and h of about 4.27.
    EXPECT_NEAR(out.Values[0], 1.59201, 5e-6);
    EXPECT_NEAR(out.Values[1], 1.50709, 5e-6);
    // pyramid h2 = 5, V = 48: h1 4, a 6, s 5.83095
    out = CalculateVolumes(VolumeBody::RegularPyramid, 3, G{no, no, no, 5, 48});
    // h1^3 - 25 h1 + 36 = 0 also has the root sqrt 13 - 2, about 1.606, which belongs to a flatter
    // pyramid; the taller one is expected.
    EXPECT_NEAR(out.Values[2], 4, 1e-9);
    EXPECT_NEAR(out.Values[1], 5.83095, 5e-6);
    // cone V = 12 pi, O = 24 pi: r 3, h 4, s 5
    out = CalculateVolumes(VolumeBody::Cone, 3, G{no, no, no, 12 * M_PI, no, 24 * M_PI});
    // A slimmer cone with r = sqrt 3 and h = 12 has the same V and O, so this also pins the choice
    // of the wider one.
    EXPECT_NEAR(out.Values[0], 3, 1e-9);
    EXPECT_NEAR(out.Values[1], 4, 1e-9);
    // sphere V = 1: r 0.62035
    EXPECT_NEAR(CalculateVolumes(VolumeBody::Sphere, 3, G{no, no, no, 1}).Values[0], 0.62035, 5e-6);
}

// Builds the edits as if the coordinates had been typed. Callers may list fewer than twelve; the
// rest are zeros.
SpaceFigureEdits Input(const std::array<double, 12>& points) {
    SpaceFigureEdits in;
    for (std::size_t k = 0; k < 12; ++k) {
        in.Values[k] = points[k];
        // The text has three decimals, the form in which the expected lines show a point, while
        // the value keeps its full precision.
        in.Texts[k] = QString::number(points[k], 'f', 3);
    }
    return in;
}

// The number after `head` in the line that starts with it.
double NumberAfter(const QStringList& lines, const QString& head) {
    // The first matching line counts. `head` must include the blank before the number, because the
    // text is cut at the next blank to drop the unit; without it the cut would yield an empty
    // string, which reads as 0.
    for (const QString& l : lines)
        if (l.startsWith(head)) return l.mid(head.size()).section(u' ', 0, 0).toDouble();
    // Records the failure without stopping, so the value returned below only serves to finish the
    // call.
    ADD_FAILURE() << "no line " << head.toStdString();
    return kNone;
}

// A number shown with four decimals is off by up to 5e-5, which 6e-5 just covers. Above 60000 the
// relative part takes over.
void ExpectShown(double shown, double expected, const char* what) {
    EXPECT_NEAR(shown, expected, std::max(6e-5, 1e-9 * std::fabs(expected))) << what;
}

TEST(SpaceFigures, FiguresAtThreeSizes) {
    for (const FigureCase& c : kFigures) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Figure) << " " << c.Points[0]);
        const SpaceFigureResult r = MeasureSpaceFigure(c.Figure, Input(c.Points));
        ASSERT_TRUE(r.Ok);
        const auto& e = c.Expected;
        switch (c.Figure) {
        case SpaceFigure::Triangle:
            ExpectShown(NumberAfter(r.Lines, " Angle alpha: "), e[0], "alpha");
            ExpectShown(NumberAfter(r.Lines, " Angle beta: "), e[1], "beta");
            ExpectShown(NumberAfter(r.Lines, " Angle gamma: "), e[2], "gamma");
            ExpectShown(NumberAfter(r.Lines, " Surface A: "), e[3], "area");
            ExpectShown(NumberAfter(r.Lines, " Perimeter p : "), e[4], "perimeter");
            ExpectShown(NumberAfter(r.Lines, " Inradius r : "), e[5], "inradius");
            ExpectShown(NumberAfter(r.Lines, " Circumradius R : "), e[6], "circumradius");
            // The next test addresses lines by index up to 43, so a line added or dropped shifts
            // its expectations too.
            EXPECT_EQ(r.Lines.size(), 44);
            EXPECT_EQ(r.Legend.size(), 36);
            break;
        case SpaceFigure::Pyramid:
            ExpectShown(NumberAfter(r.Lines, " Surface ABC: "), e[0], "face ABC");
            ExpectShown(NumberAfter(r.Lines, " Height to area of pyramid ABC: "), e[1], "height");
            ExpectShown(NumberAfter(r.Lines, " Volume V: "), e[2], "volume");
            ExpectShown(NumberAfter(r.Lines, " Length of straight line AD: "), e[3], "edge AD");
            ExpectShown(NumberAfter(r.Lines, " Straight line AD - Vector angle gamma: "), e[4], "AD gamma");
            EXPECT_EQ(r.Lines.size(), 53);
            EXPECT_EQ(r.Legend.size(), 42);
            break;
        // Reads the headings of a straight line, so the table rows that are neither triangle nor
        // pyramid have to be straight lines.
        default:
            ExpectShown(NumberAfter(r.Lines, " Length of straight line AB: "), e[0], "length");
            ExpectShown(NumberAfter(r.Lines, " Vector angle alpha: "), e[1], "alpha");
            ExpectShown(NumberAfter(r.Lines, " Vector angle beta: "), e[2], "beta");
            ExpectShown(NumberAfter(r.Lines, " Vector angle gamma: "), e[3], "gamma");
            EXPECT_EQ(r.Legend, r.Lines);
            break;
        }
    }
}

TEST(SpaceFigures, WorkedExamplesOfTheWindow) {
    SpaceFigureResult r = MeasureSpaceFigure(SpaceFigure::Triangle, Input({-1, 2, 4, 2, -4, 3, 3, -1, 1}));
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Lines[0], QStringLiteral(" Point A(-1.000/2.000/4.000)"));
    EXPECT_EQ(r.Lines[4], QStringLiteral(" Angle alpha: 33.4423 \u00B0"));
    EXPECT_EQ(r.Lines[5], QStringLiteral(" Angle beta: 59.1847 \u00B0"));
    // AB x AC = (3, -6, -1) x (4, -3, -3) = (15, 5, 15). Half its length, sqrt 475 / 2, is the
    // area 10.8972 checked next.
    EXPECT_EQ(r.Lines[12], QStringLiteral(" Normal vector n on ABC: (15.0000 | 5.0000 | 15.0000)"));
    EXPECT_EQ(r.Lines[17], QStringLiteral(" Surface A: 10.8972 SU"));
    EXPECT_EQ(r.Lines[19], QStringLiteral(" Centre of mass CM(1.333/-1.000/2.667)"));
    // from A to B: (3, -6, -1), arccos(3 / sqrt 46)
    EXPECT_EQ(r.Lines[25], QStringLiteral(" Straight line AB - Vector angle alpha: 63.7476 \u00B0"));
    EXPECT_EQ(r.Lines[43], QStringLiteral(" Circumradius R : 3.3947"));
    EXPECT_EQ(r.Legend[27], QStringLiteral("Straight line AC - Vector angle gamma: ") +
                                r.Lines[31].mid(QStringLiteral(" Straight line AC - Vector angle gamma: ").size()));
    // an obtuse angle at B
    r = MeasureSpaceFigure(SpaceFigure::Triangle, Input({-2, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(r.Lines[5], QStringLiteral(" Angle beta: 135.0000 \u00B0"));
    r = MeasureSpaceFigure(SpaceFigure::Pyramid, Input({1, 2, 2, -4, -3, -5, 2, 1, -1, 1, -4, 3}));
    ASSERT_TRUE(r.Ok);
    // AD . (AB x AC) = 142: divided by the length of the cross product, sqrt 648, it gives this
    // height, and divided by 6 the volume 23.6667.
    EXPECT_EQ(r.Lines[5], QStringLiteral(" Height to area of pyramid ABC: 5.5783 LU"));
    EXPECT_EQ(r.Lines[23], QStringLiteral(" Straight line AD - Vector angle beta: 170.5377 \u00B0"));
    EXPECT_EQ(r.Lines[52], QStringLiteral(" Volume V: 23.6667 VU"));
    r = MeasureSpaceFigure(SpaceFigure::StraightLine, Input({-1, -2, -2, 0, -1, 3}));
    EXPECT_EQ(r.Lines[3], QStringLiteral(" Length of straight line AB: 5.1962 LU"));
    EXPECT_EQ(r.Lines[7], QStringLiteral(" Vector angle gamma: 15.7932 \u00B0"));   // arccos(5 / sqrt 27)
    EXPECT_EQ(r.Lines[9], QStringLiteral(" Centre point of line CM(-0.500/-1.500/0.500)"));
    r = MeasureSpaceFigure(SpaceFigure::Cube, Input({3, 0, 0, 2, -1, -1}));
    // Each corner is the centre plus or minus half the edge: 2 - 1.5 = 0.5 and -1 - 1.5 = -2.5.
    EXPECT_EQ(r.Lines[5], QStringLiteral(" E1(0.500/-2.500/-2.500)"));
    EXPECT_EQ(r.Lines[12], QStringLiteral(" E8(3.500/0.500/0.500)"));
    EXPECT_EQ(r.Lines[14], QStringLiteral(" Volume V : 27.0000 VU"));
    EXPECT_EQ(r.Lines[18], QStringLiteral(" Diagonal length d : 5.1962 LU"));
    EXPECT_EQ(r.Legend, r.Lines);
    r = MeasureSpaceFigure(SpaceFigure::Parallelepiped, Input({3, 4, 1, -1, 1, -2}));
    // Edges 3, 4, 1 around (-1, 1, -2): -1 + 1.5, 1 + 2 and -2 - 0.5. The edges need their own
    // order here, as a swap would move the corner.
    EXPECT_EQ(r.Lines[12], QStringLiteral(" E5(0.500/3.000/-2.500)"));
    EXPECT_EQ(r.Lines[19], QStringLiteral(" Total surface area A : 38.0000 SU"));
    EXPECT_EQ(r.Lines[21], QStringLiteral(" Diagonal length 5.0990 LU"));
}

TEST(SpaceFigures, LongThinFiguresKeepTheirAnglesAndAreas) {
    // half the cross product, not the sine of a clamped angle (which gave 0.0007 SU)
    SpaceFigureResult r = MeasureSpaceFigure(SpaceFigure::Triangle, Input({0, 0, 0, 100, 0, 0, 100, 0.04, 0}));
    ASSERT_TRUE(r.Ok);
    // Legs of 100 and 0.04 at a right angle give exactly 2.
    EXPECT_EQ(r.Lines[17], QStringLiteral(" Surface A: 2.0000 SU"));
    // the line's angle with z is 0.0191 (arctan(0.001 / 3)), not 0.0000, and
    // 180 - 0.0191 for the way back, not 180.0000
    r = MeasureSpaceFigure(SpaceFigure::StraightLine, Input({0, 0, 0, 0.001, 0, 3}));
    // The cosine of this angle is about 1 - 5.6e-8, where the arc cosine is so steep that a tiny
    // error in its argument shows in the printed digits.
    EXPECT_EQ(r.Lines[7], QStringLiteral(" Vector angle gamma: 0.0191 \u00B0"));
    r = MeasureSpaceFigure(SpaceFigure::StraightLine, Input({0.001, 0, 3, 0, 0, 0}));
    EXPECT_EQ(r.Lines[7], QStringLiteral(" Vector angle gamma: 179.9809 \u00B0"));
}

TEST(SpaceFigures, DegenerateFiguresAreRefused) {
    // `word` is the complete refusal text and is compared as a whole. The decimal triangle has C =
    // A + 2 (B - A), but rounding in binary can leave its cross product not quite zero, so
    // collinearity has to be judged with a tolerance.
    const struct {
        const char* name;
        SpaceFigure figure;
        std::array<double, 12> points;
        const char* word;
        int lines, legend;
    } cases[] = {
        {"line A = B", SpaceFigure::StraightLine, {1, 2, 3, 1, 2, 3}, "no straight line", 0, 0},
        {"cube a = 0", SpaceFigure::Cube, {0, 5, 5}, "no cube", 0, 0},
        {"box c = 0", SpaceFigure::Parallelepiped, {1, 2, 0}, "no parallelepiped", 0, 0},
        // a refused figure has no measures to show beside its refusal
        {"triangle A = B", SpaceFigure::Triangle, {1, 1, 1, 1, 1, 1, 2, 3, 4}, "no triangle", 0, 0},
        {"collinear triangle", SpaceFigure::Triangle, {0, 0, 0, 1, 1, 1, 2, 2, 2}, "no triangle", 0, 0},
        {"collinear triangle of decimals", SpaceFigure::Triangle, {0.1, 0.2, 0.3, 0.4, 0.5, 0.7, 0.7, 0.8, 1.1},
         "no triangle", 0, 0},
        {"pyramid D = A", SpaceFigure::Pyramid, {1, 2, 2, -4, -3, -5, 2, 1, -1, 1, 2, 2}, "no pyramid", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SpaceFigureResult r = MeasureSpaceFigure(c.figure, Input(c.points));
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Refusal, QString::fromLatin1(c.word));
        // A refusal must leave both lists empty, so no half-computed measures can be shown.
        EXPECT_EQ(r.Lines.size(), c.lines);
        EXPECT_EQ(r.Legend.size(), c.legend);
    }
    // four corners in one plane: a pyramid of no volume, without a refusal
    const SpaceFigureResult flat = MeasureSpaceFigure(SpaceFigure::Pyramid, Input({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}));
    // The corners of a unit square are all distinct, unlike the pyramid with D = A above, so only
    // the height is 0 and the figure is accepted.
    EXPECT_TRUE(flat.Ok);
    EXPECT_EQ(flat.Lines.back(), QStringLiteral(" Volume V: 0.0000 VU"));
}

}  // namespace
}  // namespace kv
