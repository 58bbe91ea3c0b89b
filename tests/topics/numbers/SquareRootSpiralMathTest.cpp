// The square root spiral of "Irrational numbers": its corners against the
// construction by hand (each new corner one unit from the last, at right
// angles to the last hypotenuse, counter-clockwise), the lengths sqrt(n + 2),
// the title text and the coordinate labels in both decimal separators.
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestHooks.h"
#include "topics/numbers/SquareRootSpiralMath.h"

namespace kv {
namespace {

QString WithSeparator(const char* text, char16_t separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

// Q(i) = Q(i - 1) + the unit vector at right angles to Q(i - 1), Q(0) = (1, 1).
SpiralPoint ByHand(int n) {
    long double x = 1, y = 1;
    for (int i = 1; i <= n; ++i) {
        const long double r = std::sqrt(x * x + y * y);
        const long double nx = x - y / r, ny = y + x / r;
        x = nx;
        y = ny;
    }
    return {x, y};
}

TEST(SquareRootSpiralMath, CornersLieAtTheRootsAndOneUnitApart) {
    const struct {
        int n;
        long double x, y;   // the last corner; the first two by hand: (1 - 1/sqrt 2, 1 + 1/sqrt 2), ...
    } cases[] = {
        {1, 0.2928932, 1.7071068},
        {2, -0.6927053, 1.8762088},
        {17, ByHand(17).x, ByHand(17).y},
        {498, ByHand(498).x, ByHand(498).y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const std::vector<SpiralPoint> q = SquareRootSpiral(c.n);
        ASSERT_EQ(q.size(), static_cast<std::size_t>(c.n));
        EXPECT_NEAR(static_cast<double>(q.back().x), static_cast<double>(c.x), 1e-6);
        EXPECT_NEAR(static_cast<double>(q.back().y), static_cast<double>(c.y), 1e-6);
        SpiralPoint previous{1, 1};
        for (int i = 1; i <= c.n; ++i) {
            const SpiralPoint& p = q[static_cast<std::size_t>(i - 1)];
            EXPECT_NEAR(static_cast<double>(std::hypot(p.x, p.y)), std::sqrt(i + 2.0), 1e-9) << i;
            EXPECT_NEAR(static_cast<double>(std::hypot(p.x - previous.x, p.y - previous.y)), 1, 1e-9) << i;
            // The outer leg stands at right angles to the hypotenuse before it.
            EXPECT_NEAR(static_cast<double>((p.x - previous.x) * previous.x + (p.y - previous.y) * previous.y), 0,
                        1e-9)
                << i;
            previous = p;
        }
    }
    EXPECT_TRUE(SquareRootSpiral(0).empty());
}

class SquareRootSpiralWords : public testing::TestWithParam<char16_t> {};

TEST_P(SquareRootSpiralWords, TitleAndLabelsOfTheLastTriangle) {
    test::ScopedDecimalSeparator separator(GetParam());
    const struct {
        int n;
        const char* title;
        long double cornerX, cornerY, radius;
        const char* corner;
        const char* length;
    } cases[] = {
        {0, "Square root of 2 = 1.4142135623731", 1, 1, 1.4142136, "1.000 / 1.000", "1.414"},
        {1, "Square root of 3 = 1.73205080756888", 0.2928932, 1.7071068, 1.7320508, "0.293 / 1.707", "1.732"},
        {2, "Square root of 4 = 2", -0.6927053, 1.8762088, 2, "-0.693 / 1.876", "2.000"},
        {498, "Square root of 500 = 22.3606797749979", ByHand(498).x, ByHand(498).y, 22.3606798, nullptr, "22.361"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(SquareRootTitle(c.n), WithSeparator(c.title, GetParam()));
        const std::vector<FigureLabel> labels = SquareRootSpiralLabels(c.n);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_NEAR(static_cast<double>(labels[0].x), static_cast<double>(c.cornerX), 1e-6);
        EXPECT_NEAR(static_cast<double>(labels[0].y), static_cast<double>(c.cornerY), 1e-6);
        if (c.corner) {
            EXPECT_EQ(labels[0].text, WithSeparator(c.corner, GetParam()));
        }
        EXPECT_NEAR(static_cast<double>(labels[1].x), static_cast<double>(c.radius), 1e-6);
        EXPECT_EQ(static_cast<double>(labels[1].y), 0);
        EXPECT_EQ(labels[1].text, WithSeparator(c.length, GetParam()));
        for (const FigureLabel& l : labels) {
            EXPECT_EQ(l.dx, 5);
            EXPECT_EQ(l.dy, -8);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SquareRootSpiralWords, testing::Values(u'.', u','));

}  // namespace
}  // namespace kv
