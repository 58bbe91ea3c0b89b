// The triangle on the parallel y = 8 over A = (-6, 0) and B = (6, 0): its
// sides, the wedges that carry the angles at A and B along the parallels to
// C, the extended sides and the result texts, against the angles of
// inclination of the sides worked out by hand (arc tangents of the rises
// over the runs) rather than the law of cosines the figure measures with.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/AnglesParallelsMath.h"

namespace kv {
namespace {

constexpr double kDeg = 180 / 3.141592653589793;

// The direction from p to q in degrees, 0 to 360.
double Direction(WorldPoint p, WorldPoint q) {
    const double d = std::atan2(static_cast<double>(q.y - p.y), static_cast<double>(q.x - p.x)) * kDeg;
    return d < 0 ? d + 360 : d;
}

// Three apex positions: above A, above the middle, right of the middle; the
// texts are the closed forms rounded by hand.
struct Apex {
    long double x;
    const char *a, *b, *alpha, *beta, *alphaSupplement, *betaSupplement, *pointC;
};
const Apex kApexes[] = {
    {-6, "14.422", "8.000", "90.000", "33.690", "90.000", "146.310", "Point C (-6.000 / 8.000)"},
    {0, "10.000", "10.000", "53.130", "53.130", "126.870", "126.870", "Point C (0.000 / 8.000)"},
    {3, "8.544", "12.042", "41.634", "69.444", "138.366", "110.556", "Point C (3.000 / 8.000)"},
};

// The angles at A, B and C of the apex above x, from the slopes of AC and BC.
struct Angles {
    double alpha, beta, gamma;
};
Angles ClosedAngles(long double x) {
    const double alpha = std::atan2(8.0, static_cast<double>(x + 6)) * kDeg;
    const double beta = std::atan2(8.0, static_cast<double>(6 - x)) * kDeg;
    return {alpha, beta, 180 - alpha - beta};
}

TEST(AnglesParallelsMath, TheMeasuredAnglesAreThoseOfTheSidesAndAddUpTo180) {
    for (const Apex& apex : kApexes) {
        SCOPED_TRACE(static_cast<double>(apex.x));
        const ParallelTriangle t = ParallelTriangleAt(apex.x, 8);
        EXPECT_EQ(t.c, 12);
        EXPECT_NEAR(static_cast<double>(t.b), std::hypot(static_cast<double>(apex.x) + 6, 8.0), 1e-12);
        EXPECT_NEAR(static_cast<double>(t.a), std::hypot(6 - static_cast<double>(apex.x), 8.0), 1e-12);
        // The midpoints lie on the parallel y = 4.
        EXPECT_EQ(t.MAC.y, 4);
        EXPECT_EQ(t.MBC.y, 4);
        EXPECT_NEAR(static_cast<double>(t.MAC.x), (static_cast<double>(apex.x) - 6) / 2, 1e-15);
        TriangleAngles(t.A, t.C, t.B);
        const Angles want = ClosedAngles(apex.x);
        EXPECT_NEAR(static_cast<double>(SegmentAngle), want.alpha, 1e-9);
        EXPECT_NEAR(static_cast<double>(RightTriangleAngle), want.gamma, 1e-9);
        EXPECT_NEAR(static_cast<double>(GeneralTriangleGamma), want.beta, 1e-9);
        EXPECT_NEAR(static_cast<double>(SegmentAngle + RightTriangleAngle + GeneralTriangleGamma), 180, 1e-9);
    }
}

// Per centre, the wedges of each colour as (from, to) in degrees.
using CentreWedges = std::map<WedgeColour, std::vector<std::pair<double, double>>>;
CentreWedges At(const std::vector<AngleWedge>& wedges, WorldPoint centre) {
    CentreWedges found;
    for (const AngleWedge& w : wedges)
        if (w.centre.x == centre.x && w.centre.y == centre.y)
            found[w.colour].emplace_back(static_cast<double>(w.from), static_cast<double>(w.to));
    return found;
}

TEST(AnglesParallelsMath, TheWedgesCarryTheAnglesAsCorrespondingAndAlternateAngles) {
    for (const Apex& apex : kApexes) {
        SCOPED_TRACE(static_cast<double>(apex.x));
        const ParallelTriangle t = ParallelTriangleAt(apex.x, 8);
        const Angles want = ClosedAngles(apex.x);
        const double toC = Direction(t.A, t.C);          // the side AC leaving A
        const double fromBtoC = Direction(t.B, t.C);     // the side BC leaving B
        const double cToA = Direction(t.C, t.A), cToB = Direction(t.C, t.B);
        constexpr double e = 1e-9;

        // Both angles, without supplements: alpha at A, corresponding at the
        // midpoint of AC, alternate at C; beta likewise at B, MBC and C.
        const auto both = ParallelAngleWedges(t, ParallelAngles::AtBoth, want.alpha, want.beta);
        EXPECT_EQ(both.size(), 12u);
        for (WorldPoint centre : {t.A, t.MAC}) {
            const CentreWedges w = At(both, centre);
            ASSERT_EQ(w.at(WedgeColour::Red).size(), 2u);
            EXPECT_EQ(w.count(WedgeColour::Blue), 0u);
            EXPECT_NEAR(w.at(WedgeColour::Red)[0].first, 0, e);
            EXPECT_NEAR(w.at(WedgeColour::Red)[0].second, toC, e);        // along the side towards C
            EXPECT_NEAR(w.at(WedgeColour::Red)[1].first, 180, e);
            EXPECT_NEAR(w.at(WedgeColour::Red)[1].second, 180 + toC, e);  // the vertical angle
        }
        for (WorldPoint centre : {t.B, t.MBC}) {
            const CentreWedges w = At(both, centre);
            ASSERT_EQ(w.at(WedgeColour::Fuchsia).size(), 2u);
            EXPECT_EQ(w.count(WedgeColour::Yellow), 0u);
            EXPECT_NEAR(w.at(WedgeColour::Fuchsia)[0].first, fromBtoC, e);
            EXPECT_NEAR(w.at(WedgeColour::Fuchsia)[0].second, 180, e);
            EXPECT_NEAR(w.at(WedgeColour::Fuchsia)[1].first, 180 + fromBtoC, e);
            EXPECT_NEAR(w.at(WedgeColour::Fuchsia)[1].second, 360, e);
        }
        // At C on its parallel: left of CA the alternate angle of alpha, right
        // of CB that of beta, and between them gamma: a straight angle.
        const CentreWedges atC = At(both, t.C);
        const auto& red = atC.at(WedgeColour::Red)[1];
        const auto& fuchsia = atC.at(WedgeColour::Fuchsia)[1];
        EXPECT_NEAR(red.first, 180, e);
        EXPECT_NEAR(red.second, cToA, e);
        EXPECT_NEAR(fuchsia.first, cToB, e);
        EXPECT_NEAR(fuchsia.second, 360, e);
        EXPECT_NEAR(red.second - red.first, want.alpha, e);
        EXPECT_NEAR(fuchsia.first - red.second, want.gamma, e);
        EXPECT_NEAR(fuchsia.second - fuchsia.first, want.beta, e);

        // One angle with its supplement: the four wedges about each centre
        // go once around it, red and blue (yellow and fuchsia) alternating.
        struct Shown {
            ParallelAngles shown;
            WorldPoint centres[3];
            WedgeColour angle, supplement;
            double size;
        };
        const Shown singles[] = {
            {ParallelAngles::AtAC, {t.A, t.MAC, t.C}, WedgeColour::Red, WedgeColour::Blue, want.alpha},
            {ParallelAngles::AtBC, {t.B, t.MBC, t.C}, WedgeColour::Fuchsia, WedgeColour::Yellow, want.beta},
        };
        for (const Shown& s : singles) {
            const auto wedges = ParallelAngleWedges(t, s.shown, want.alpha, want.beta);
            EXPECT_EQ(wedges.size(), 12u);
            for (WorldPoint centre : s.centres) {
                const CentreWedges w = At(wedges, centre);
                ASSERT_EQ(w.size(), 2u);
                double around = 0;
                for (const auto& [from, to] : w.at(s.angle)) {
                    EXPECT_NEAR(to - from, s.size, e);
                    around += to - from;
                }
                for (const auto& [from, to] : w.at(s.supplement)) {
                    EXPECT_NEAR(to - from, 180 - s.size, e);
                    around += to - from;
                }
                EXPECT_NEAR(around, 360, e);
            }
        }
    }
}

TEST(AnglesParallelsMath, TheSidesGoOnBeyondTheCornersByFour) {
    // Beyond B too (x = 9), and with a vertical side at either end, drawn
    // with the slope 10000.
    for (long double x : {-6.0L, 0.0L, 3.0L, 6.0L, 9.0L, -11.0L}) {
        SCOPED_TRACE(static_cast<double>(x));
        const ParallelTriangle t = ParallelTriangleAt(x, 8);
        const auto ext = ParallelSideExtensions(t);
        // The unit vectors of AC and BC, from A to C and from B to C.
        const double ux = static_cast<double>(x + 6) / static_cast<double>(t.b), uy = 8 / static_cast<double>(t.b);
        const double vx = static_cast<double>(x - 6) / static_cast<double>(t.a), vy = 8 / static_cast<double>(t.a);
        const double cx = static_cast<double>(x);
        const struct {
            WorldSegment got;
            double fromX, fromY, toX, toY;
        } want[] = {
            {ext[0], cx, 8, cx + 4 * ux, 8 + 4 * uy},
            {ext[1], cx, 8, cx + 4 * vx, 8 + 4 * vy},
            {ext[2], -6, 0, -6 - 4 * ux, -4 * uy},
            {ext[3], 6, 0, 6 - 4 * vx, -4 * vy},
        };
        for (const auto& w : want) {
            EXPECT_NEAR(static_cast<double>(w.got.from.x), w.fromX, 1e-12);
            EXPECT_NEAR(static_cast<double>(w.got.from.y), w.fromY, 1e-12);
            // The slope 10000 of a vertical side tilts it by less than 0.001.
            EXPECT_NEAR(static_cast<double>(w.got.to.x), w.toX, 1e-3);
            EXPECT_NEAR(static_cast<double>(w.got.to.y), w.toY, 1e-6);
        }
    }
}

TEST(AnglesParallelsMath, TheResultTextsAndTheLegendOfEachChoice) {
    for (const Apex& apex : kApexes) {
        SCOPED_TRACE(static_cast<double>(apex.x));
        const ParallelTriangle t = ParallelTriangleAt(apex.x, 8);
        const Angles want = ClosedAngles(apex.x);
        struct Choice {
            ParallelAngles shown;
            WedgeColour first, second;
            const char *line1, *line2;
        };
        const Choice choices[] = {
            {ParallelAngles::AtAC, WedgeColour::Red, WedgeColour::Blue, apex.alpha, apex.alphaSupplement},
            {ParallelAngles::AtBC, WedgeColour::Fuchsia, WedgeColour::Yellow, apex.beta, apex.betaSupplement},
            {ParallelAngles::AtBoth, WedgeColour::Red, WedgeColour::Fuchsia, apex.alpha, apex.beta},
        };
        for (const Choice& choice : choices) {
            SCOPED_TRACE(static_cast<int>(choice.shown));
            const auto legend = ParallelAngleLegend(choice.shown, want.alpha, want.beta);
            EXPECT_EQ(legend[0].colour, choice.first);
            EXPECT_EQ(legend[1].colour, choice.second);
            const auto rows = ParallelAnglesResultRows(t, choice.shown, want.alpha, want.beta, want.gamma);
            const std::vector<std::pair<int, QString>> expected = {
                {20, QStringLiteral("Line segm. BC = a = ") + QLatin1String(apex.a)},
                {40, QStringLiteral("Line segm. AC = b = ") + QLatin1String(apex.b)},
                {60, QStringLiteral("Line segm. AB = c = 12.000")},
                {100, QStringLiteral("Point A (-6.000 / 0.000)")},
                {120, QStringLiteral("Point B (6.000 / 0.000)")},
                {140, QLatin1String(apex.pointC)},
                {200, QStringLiteral("Angle       ") + QLatin1String(choice.line1) + QChar(0x00B0)},
                {220, QStringLiteral("Angle       ") + QLatin1String(choice.line2) + QChar(0x00B0)},
                // The triangle has base 12 and height 8 wherever C is.
                {280, QStringLiteral("Area ABC = 48.000 SU")},
            };
            ASSERT_EQ(rows.size(), expected.size());
            for (std::size_t k = 0; k < rows.size(); ++k) {
                EXPECT_EQ(rows[k].y, expected[k].first);
                EXPECT_EQ(rows[k].text, expected[k].second);
            }
        }
    }
}

TEST(AnglesParallelsMath, TheApexLabelWithAndWithoutItsCoordinates) {
    const ParallelTriangle t = ParallelTriangleAt(-2.5L, 8);
    EXPECT_EQ(ParallelApexLabel(t, false), QStringLiteral("C"));
    EXPECT_EQ(ParallelApexLabel(t, true), QStringLiteral("C (-2.500 / 8.000)"));
}

}  // namespace
}  // namespace kv
