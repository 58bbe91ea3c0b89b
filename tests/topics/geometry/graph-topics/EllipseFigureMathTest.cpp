// The ellipse of the topic "Ellipse": its vertices tied to the half axes, its
// measures for half axes known by hand (the 3-4-5 ellipse, the start
// ellipse 8 by 6, one higher than wide, circles, a flat one) and its result
// lines in both decimal separators.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <numbers>

#include "graph2d/state/TopicPoints.h"
#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/EllipseFigureMath.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;

struct KnownEllipse {
    const char* what;
    double a, b;             // as the mouse code leaves them, signed
    double e, eta, area, q;  // by hand
};

TEST(EllipseFigureMath, MeasuresEllipsesKnownByHand) {
    const KnownEllipse cases[] = {
        {"start ellipse 8 by 6", 8, 6, std::sqrt(28.0), std::sqrt(28.0) / 8, 48 * kPi, 4.5},
        {"3-4-5 ellipse", 5, 3, 4, 0.8, 15 * kPi, 1.8},
        {"wide ellipse 10 by 6", 10, 6, 8, 0.8, 60 * kPi, 3.6},
        {"higher than wide", 3, 5, 4, 4.0 / 3, 15 * kPi, 25.0 / 3},
        {"circle", 6, 6, 0, 0, 36 * kPi, 6},
        {"circle of a half axis raised to the height", -6, 6, 0, 0, 36 * kPi, 6},
    };
    for (const KnownEllipse& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(static_cast<double>(LinearEccentricity(c.a, c.b)), c.e, 1e-12);
        const EllipseMeasures m = MeasureEllipse(c.a, c.b);
        EXPECT_EQ(m.a, std::fabs(c.a));
        EXPECT_EQ(m.b, std::fabs(c.b));
        EXPECT_NEAR(static_cast<double>(m.e), c.e, 1e-12);
        ASSERT_TRUE(m.eta.has_value());
        EXPECT_NEAR(static_cast<double>(*m.eta), c.eta, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.area), c.area, 1e-11);
        EXPECT_NEAR(static_cast<double>(m.halfParameter), c.q, 1e-12);
        const double a = std::fabs(c.a), b = std::fabs(c.b);
        EXPECT_NEAR(static_cast<double>(m.perimeter), (std::sqrt(2 * (a * a + b * b)) + a + b) * kPi / 2, 1e-11);
    }
    // The circle's perimeter is 2 pi r.
    EXPECT_NEAR(static_cast<double>(MeasureEllipse(6, 6).perimeter), 12 * kPi, 1e-11);
    // Without a half axis a there is no numerical eccentricity.
    EXPECT_FALSE(MeasureEllipse(0, 4).eta.has_value());
}

QStringList Texts(const EllipseMeasures& m) {
    QStringList texts;
    for (const FigureText& t : EllipseResultTexts(m)) {
        EXPECT_EQ(t.x, 20);
        EXPECT_EQ(t.y, 20 * (texts.size() + 1));
        texts << t.text;
    }
    return texts;
}

TEST(EllipseFigureMath, WritesItsResultLines) {
    EXPECT_EQ(Texts(MeasureEllipse(8, 6)),
              QStringList({"Half axis a = 8.000", "Half axis b = 6.000", "Lin. eccentricity e = 5.292",
                           "Num. eccentricity eta = 0.661", "Area A = 150.796 SU", "Half parameter p = 4.500",
                           "Perimeter p = 44.206", "Focus F1 (-5.292 / 0)", "Focus F2 (5.292 / 0)"}));
    EXPECT_EQ(Texts(MeasureEllipse(3, 5)),
              QStringList({"Half axis a = 3.000", "Half axis b = 5.000", "Lin. eccentricity e = 4.000",
                           "Num. eccentricity eta = 1.333", "Area A = 47.124 SU", "Half parameter p = 8.333",
                           "Perimeter p = 25.519", "Focus F1 (-4.000 / 0)", "Focus F2 (4.000 / 0)"}));
    // A circle: both foci at the centre, no sign on the zeros.
    const QStringList circle = Texts(MeasureEllipse(-6, 6));
    EXPECT_EQ(circle[3], QStringLiteral("Num. eccentricity eta = 0.000"));
    EXPECT_EQ(circle[7], QStringLiteral("Focus F1 (0.000 / 0)"));
    EXPECT_EQ(circle[8], QStringLiteral("Focus F2 (0.000 / 0)"));
    // A flat ellipse shows 0.999 where its eccentricity would round to 1.
    EXPECT_EQ(Texts(MeasureEllipse(10, 0.01))[3], QStringLiteral("num. eccentricity eta = 0.999"));
    EXPECT_EQ(Texts(MeasureEllipse(10, 0.5))[3], QStringLiteral("Num. eccentricity eta = 0.999"));
    EXPECT_EQ(Texts(MeasureEllipse(0, 4))[3], QStringLiteral("Num. eccentricity eta = ---"));
    test::ScopedDecimalSeparator comma(u',');
    const QStringList flat = Texts(MeasureEllipse(10, 0.01));
    EXPECT_EQ(flat[3], QStringLiteral("num. eccentricity eta = 0,999"));
    EXPECT_EQ(flat[2], QStringLiteral("Lin. eccentricity e = 10,000"));
    EXPECT_EQ(Texts(MeasureEllipse(5, 3))[4], QStringLiteral("Area A = 47,124 SU"));
}

TEST(EllipseFigureMath, TiesTheVerticesToTheirHalfAxes) {
    struct Case {
        const char* what;
        double in[8];    // x1 y1 .. x4 y4
        double out[8];
    } cases[] = {
        {"on their half axes", {-8, 0, 0, 6, 8, 0, 0, -6}, {-8, 0, 0, 6, 8, 0, 0, -6}},
        {"offsets across the axes removed", {-7, 1.5, 0.5, 4, 9, -2, -3, -5}, {-7, 0, 0, 4, 9, 0, 0, -5}},
        {"each on the wrong half", {2, 0, 0, -1, -3, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"on the origin", {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 1; k <= 4; ++k) {
            PointX[k] = c.in[2 * k - 2];
            PointY[k] = c.in[2 * k - 1];
        }
        PointX[5] = 3;
        PointY[5] = 4;
        TieFigurePointsToHalfAxes();
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(PointX[k], c.out[2 * k - 2]) << k;
            EXPECT_EQ(PointY[k], c.out[2 * k - 1]) << k;
        }
        EXPECT_EQ(PointX[5], 3);
        EXPECT_EQ(PointY[5], 4);
    }
}

}  // namespace
}  // namespace kv
