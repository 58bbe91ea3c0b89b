// The line in perpendicular form, the circle in vector form and the
// vectorial relation: angles, slopes, equations, lengths and ratios against
// values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/vectors/VectorFiguresMath.h"

namespace kv {
namespace {

// The texts written in the column x = 20 from top to bottom, each with its row.
std::vector<std::pair<int, QString>> Column(const std::vector<FigureText>& texts, int x = 20) {
    std::vector<std::pair<int, QString>> rows;
    for (const FigureText& t : texts)
        if (t.x == x) rows.emplace_back(t.y, t.text);
    return rows;
}

using Rows = std::vector<std::pair<int, QString>>;

TEST(VectorFiguresMath, ThePerpendicularFormAtItsStartingPoint) {
    // P(5, 5): p = 5 sqrt 2, the normal at 45 degrees, y = -x + 10.
    const PerpendicularFormFigure f = PerpendicularForm(5, 5);
    EXPECT_FALSE(f.degenerate);
    EXPECT_FALSE(f.upright);
    EXPECT_NEAR(static_cast<double>(f.m), -1, 1e-15);
    EXPECT_NEAR(static_cast<double>(f.c), 10, 1e-14);
    const Rows expected = {
        {20, QStringLiteral("Angle beta = 45.000°")},
        {40, QStringLiteral("Slope m = -1.000")},
        {60, QStringLiteral("Perpend. length p = 7.071")},
        {80, QStringLiteral("Point P (5.00 / 5.00)")},
        {100, QStringLiteral("Equation of straight line:")},
        {120, QStringLiteral("Y = -1.000*X+10.000")},
        {140, QStringLiteral("Perpendicular form:")},
        {160, QStringLiteral("X*COS(45.000°)+Y*SIN(45.000°)-7.071 = 0")},
        {200, QStringLiteral("Distance from origin d = 7.071")},
        {220, QStringLiteral("Zero point Z (10.000 / 0)")},
    };
    EXPECT_EQ(Column(f.texts), expected);
    const std::vector<FigureLabel> labels = PerpendicularFormLabels(5, 5);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, QStringLiteral("5.00 / 5.00"));
    EXPECT_EQ(labels[1].text, QStringLiteral("p"));
    EXPECT_EQ(labels[1].x, 2.5L);
    EXPECT_EQ(labels[1].dx, 15);
    EXPECT_EQ(labels[1].dy, -5);
}

TEST(VectorFiguresMath, ThePerpendicularFormInEveryQuadrantAndOnTheAxes) {
    struct Case {
        long double x, y;
        const char *angle, *slope, *equation, *distance, *zero;   // zero: nullptr when not written
    };
    const Case cases[] = {
        // Fourth quadrant, P(3, -4): beta = 360 - acos(0.6), m = 3/4, c = -25/4.
        {3, -4, "Angle beta = 306.870°", "Slope m = 0.750", "Y = 0.750*X-6.250", "Distance from origin d = 5.000",
         "Zero point Z (8.333 / 0)"},
        // Second quadrant, P(-3, 4): m = 3/4, c = 25/4.
        {-3, 4, "Angle beta = 126.870°", "Slope m = 0.750", "Y = 0.750*X+6.250", "Distance from origin d = 5.000",
         "Zero point Z (-8.333 / 0)"},
        // On the positive y axis: the horizontal line y = p.
        {0, 4, "Angle beta = 90.000°", "Slope m = 0.000", "Y = 4.000", "Distance from origin d = 4.000", nullptr},
        {0, -2.5L, "Angle beta = 270.000°", "Slope m = 0.000", "Y = -2.500", "Distance from origin d = 2.500", nullptr},
        // On the negative x axis: upright, its zero point is P itself.
        {-3, 0, "Angle beta = 180.000°", "Slope m = infinitely", "X = -3.000", "Distance from origin d = 3.000",
         "Zero point Z (-3.000 / 0)"},
        // Just below the positive x axis beta reads 360.000.
        {3, -1e-7L, "Angle beta = 0 °", "Slope m = infinitely", "X = 3.000", "Distance from origin d = 3.000",
         "Zero point Z (3.000 / 0)"},
        // On the positive x axis itself the line x = 4, upright, without slope.
        {4, 0, "Angle beta = 0.000°", "Slope m = infinitely", "X = 4.000", "Distance from origin d = 4.000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.x) << ", " << static_cast<double>(c.y));
        const PerpendicularFormFigure f = PerpendicularForm(c.x, c.y);
        const Rows rows = Column(f.texts);
        ASSERT_GE(rows.size(), 9u);
        EXPECT_EQ(rows[0].second, QString::fromUtf8(c.angle));
        EXPECT_EQ(rows[1].second, QString::fromLatin1(c.slope));
        EXPECT_EQ(rows[5].second, QString::fromLatin1(c.equation));
        EXPECT_EQ(rows[8].second, QString::fromLatin1(c.distance));
        if (c.zero) {
            ASSERT_EQ(rows.size(), 10u);
            EXPECT_EQ(rows[9].second, QString::fromLatin1(c.zero));
        } else {
            EXPECT_EQ(rows.size(), 9u);
        }
    }
    EXPECT_TRUE(PerpendicularForm(4, 0).upright);
    EXPECT_FALSE(PerpendicularForm(-3, 0).upright);
    // The fourth quadrant's normal angle is negative: the wedge runs from 0
    // counter-clockwise to 360 degrees less its size.
    EXPECT_NEAR(static_cast<double>(PerpendicularForm(3, -4).phi), -std::acos(0.6), 1e-15);
    EXPECT_EQ(Column(PerpendicularForm(3, -4).texts)[7].second,
              QStringLiteral("X*COS(306.870°)+Y*SIN(306.870°)-5.000 = 0"));
}

TEST(VectorFiguresMath, APointAtTheOriginDefinesNoLine) {
    for (long double x : {0.0L, 0.00005L, -0.00009L}) {
        const PerpendicularFormFigure f = PerpendicularForm(x, -0.00005L);
        EXPECT_TRUE(f.degenerate);
        EXPECT_FALSE(f.upright);
        EXPECT_EQ(Column(f.texts), (Rows{{20, QStringLiteral("None straight line defined")}}));
        EXPECT_TRUE(std::isfinite(f.phi));
    }
    EXPECT_FALSE(PerpendicularForm(0.0002L, 0).degenerate);
}

TEST(VectorFiguresMath, TheCircleInVectorForm) {
    struct Case {
        long double x1, y1;
        int radius, angle;
        const char *radiusText, *angleText;
        long double xP, yP;
        const char *xText, *minusYText, *squareText, *om, *op, *mp;
    };
    const Case cases[] = {
        // r = 6, P 6 right of M(2, 2): OM = 2 sqrt 2, OP = sqrt 68.
        {2, 2, 60, 0, "r = 6.0", "0 °", 8, 2, "8.00", "-2.00", "36.00", "2.83", "8.25", "6.00"},
        // r = 2.5 straight above M(-1, 3): OM = sqrt 10, OP = sqrt 31.25.
        {-1, 3, 25, 90, "r = 2.5", "90 °", -1, 5.5L, "-1.00", "-5.50", "6.25", "3.16", "5.59", "2.50"},
        // r = 10 at 225 degrees about the origin.
        {0, 0, 100, 225, "r = 10.0", "225 °", -5 * std::sqrt(2.0L), -5 * std::sqrt(2.0L), "-7.07", "7.07", "100.00",
         "0.00", "10.00", "10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleText);
        const CircleVectorFigure f = CircleVectorForm(c.x1, c.y1, c.radius, c.angle);
        EXPECT_EQ(f.radiusText, QString::fromLatin1(c.radiusText));
        EXPECT_EQ(f.angleText, QString::fromUtf8(c.angleText));
        EXPECT_EQ(CircleRadiusText(c.radius), f.radiusText);
        EXPECT_NEAR(static_cast<double>(f.xP), static_cast<double>(c.xP), 1e-14);
        EXPECT_NEAR(static_cast<double>(f.yP), static_cast<double>(c.yP), 1e-14);
        const Rows numbers = {{25, QString::fromLatin1(c.xText)}, {60, QString::fromLatin1(c.minusYText)}};
        EXPECT_EQ(Column(f.texts, 50), numbers);
        EXPECT_EQ(Column(f.texts, 233), (Rows{{45, QString::fromLatin1(c.squareText)}}));
        const Rows rows = Column(f.texts);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0], std::make_pair(110, QStringLiteral("Line segm. OM = ") + QString::fromLatin1(c.om)));
        EXPECT_EQ(rows[1], std::make_pair(130, QStringLiteral("Line segm. OP = ") + QString::fromLatin1(c.op)));
        EXPECT_EQ(rows[2], std::make_pair(150, QStringLiteral("Line segm. MP = ") + QString::fromLatin1(c.mp)));
    }
    // The rows "M (" and "P (" keep the signs of the coordinates, the column
    // vectors turn those of y.
    const CircleVectorFigure f = CircleVectorForm(2, 2, 60, 0);
    EXPECT_EQ(Column(f.texts, 150), (Rows{{25, QStringLiteral("2.00")}, {60, QStringLiteral("-2.00")}}));
    EXPECT_EQ(Column(f.texts)[3].second, QStringLiteral("M (2.00 / 2.00)"));
    EXPECT_EQ(Column(f.texts)[4].second, QStringLiteral("P (8.00 / 2.00)"));
    const std::vector<FigureLabel> named = CircleVectorLabels(f, true);
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0].text, QStringLiteral("M (2.00 / 2.00)"));
    EXPECT_EQ(named[1].text, QStringLiteral("P (8.00 / 2.00)"));
    EXPECT_EQ(named[1].dx, 15);
    EXPECT_EQ(named[2].text, QStringLiteral("O"));
    EXPECT_EQ(CircleVectorLabels(f, false)[1].text, QStringLiteral("P"));
}

TEST(VectorFiguresMath, TheVectorialRelation) {
    struct Case {
        long double xA, xT, xB;
        bool lifted;
        const char *at, *bt, *ratio;
    };
    const Case cases[] = {
        {-5, 0, 5, false, "Vector AT (5.00 / 0.00)", "Vector BT (-5.00 / 0.00)", "Ratio 1.00"},
        {-5, -2, 5, false, "Vector AT (3.00 / 0.00)", "Vector BT (-7.00 / 0.00)", "Ratio 0.43"},
        // T beyond B: the arrow A -> T is lifted, the ratio negative.
        {-5, 8, 5, true, "Vector AT (13.00 / 0.00)", "Vector BT (3.00 / 0.00)", "Ratio -4.33"},
        // T on B: no ratio.
        {-5, 5, 5, true, "Vector AT (10.00 / 0.00)", "Vector BT (0.00 / 0.00)", "Ratio infinitely "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const long double x[5] = {0, c.xA, c.xT, c.xB, 6}, y[5] = {0, 0, 0, 0, 10};
        const VectorRelationFigure f = VectorRelation(x, y);
        EXPECT_EQ(f.lifted, c.lifted);
        const Rows rows = Column(f.texts);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[3], std::make_pair(80, QString::fromLatin1(c.at)));
        EXPECT_EQ(rows[4], std::make_pair(100, QString::fromLatin1(c.bt)));
        EXPECT_EQ(rows[5], std::make_pair(120, QString::fromLatin1(c.ratio)));
    }
    // The position vectors from O(6, 10): A - O, B - O, T - O.
    const long double x[5] = {0, -5, 0, 5, 6}, y[5] = {0, 0, 0, 0, 10};
    const VectorRelationFigure f = VectorRelation(x, y);
    const Rows rows = Column(f.texts);
    EXPECT_EQ(rows[0], std::make_pair(20, QStringLiteral("Position vector A (-11.00 / -10.00)")));
    EXPECT_EQ(rows[1], std::make_pair(40, QStringLiteral("Position vector B (-1.00 / -10.00)")));
    EXPECT_EQ(rows[2], std::make_pair(60, QStringLiteral("Position vector T (-6.00 / -10.00)")));
    const std::vector<FigureLabel> named = VectorRelationLabels(f, true);
    ASSERT_EQ(named.size(), 4u);
    EXPECT_EQ(named[0].text, QStringLiteral("A (-5.000 / 0.000)"));
    EXPECT_EQ(named[1].text, QStringLiteral("T (0.000 / 0.000)"));
    EXPECT_EQ(named[1].dy, 18);
    EXPECT_EQ(named[2].text, QStringLiteral("B (5.000 / 0.000)"));
    EXPECT_EQ(named[2].dx, 11);
    EXPECT_EQ(named[2].dy, -14);
    EXPECT_EQ(named[3].text, QStringLiteral("O (6.000 / 10.000)"));
    EXPECT_EQ(named[3].dx, 10);
    const std::vector<FigureLabel> letters = VectorRelationLabels(f, false);
    EXPECT_EQ(letters[1].text, QStringLiteral("T"));
    EXPECT_EQ(letters[1].dy, 8);
    EXPECT_EQ(letters[3].dy, -5);
}

}  // namespace
}  // namespace kv
