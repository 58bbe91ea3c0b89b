// "Complex primitive root": the n-th roots of unity against cos(2*pi*k/n) +
// j*sin(2*pi*k/n) (z^n = 1, unit length, equal steps), the labels beside
// them and the rows of text in both decimal separators.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "support/TestHooks.h"
#include "topics/numbers/RootsOfUnityMath.h"

namespace kv {
namespace {

// Checks the roots of unity in three steps: the points as complex numbers, the labels placed
// beside them, and the lines of text that list them. The points are tested by their mathematical
// properties, labels and lines against fixed values. Expected texts are written with a point, and
// WithSeparator turns it into the separator under test, so one table of cases serves both.
QString WithSeparator(const char* text, char16_t separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

TEST(RootsOfUnityMath, EachRootRaisedToTheNthPowerIsOne) {
    // n = 1 is the smallest case, with the single root 1.
    for (int n : {1, 2, 3, 7, 20}) {
        SCOPED_TRACE(n);
        const std::vector<UnitRoot> roots = RootsOfUnity(n);
        ASSERT_EQ(roots.size(), static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const std::complex<double> z(static_cast<double>(roots[k].x), static_cast<double>(roots[k].y));
            const std::complex<double> power = std::pow(z, n);
            EXPECT_NEAR(power.real(), 1, 1e-9) << k;
            EXPECT_NEAR(power.imag(), 0, 1e-9) << k;
            // z^n = 1 holds for the roots in any order; this line fixes the order. Turning root k
            // back by k steps must land on angle 0. Comparing angles directly would fail past the
            // half circle: for n = 3, k = 2 std::arg gives -2*pi/3, not 4*pi/3.
            EXPECT_NEAR(std::arg(z * std::polar(1.0, -2 * M_PI * k / n)), 0, 1e-12) << k;
        }
    }
    // By hand: the cube roots -1/2 +- j*sqrt(3)/2.
    const std::vector<UnitRoot> cube = RootsOfUnity(3);
    EXPECT_NEAR(static_cast<double>(cube[1].x), -0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(cube[1].y), 0.8660254037844386, 1e-15);
    EXPECT_NEAR(static_cast<double>(cube[2].y), -0.8660254037844386, 1e-15);
}

TEST(RootsOfUnityMath, LabelsStandRightOfTheRightHalfAndLeftOfTheLeft) {
    const std::vector<FigureLabel> labels = RootsOfUnityLabels(3);
    ASSERT_EQ(labels.size(), 3u);
    // The offset dx is 10 where x is positive and -20 where it is negative, dy is 5 in both cases.
    // The coordinates are given to seven decimals, hence the tolerance of 1e-7.
    const struct {
        double x, y;
        int dx;
        const char* text;
    } expected[] = {{1, 0, 10, "Z0"}, {-0.5, 0.8660254, -20, "Z1"}, {-0.5, -0.8660254, -20, "Z2"}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(labels[i].x), expected[i].x, 1e-7);
        EXPECT_NEAR(static_cast<double>(labels[i].y), expected[i].y, 1e-7);
        EXPECT_EQ(labels[i].dx, expected[i].dx);
        EXPECT_EQ(labels[i].dy, 5);
        EXPECT_EQ(labels[i].text, QString::fromUtf8(expected[i].text));
    }
}

// The parameter is the decimal separator that the rows are written with.
class RootsOfUnityWords : public testing::TestWithParam<char16_t> {};

TEST_P(RootsOfUnityWords, RowsShowRealAndSignedImaginaryParts) {
    // Set before the rows are made, because their numbers are formatted with the current
    // separator.
    test::ScopedDecimalSeparator separator(GetParam());
    const struct {
        int n;
        std::vector<const char*> rows;
    } cases[] = {
        {1, {"z0 = 1.000"}},
        {2, {"z0 = 1.000", "z1 = -1.000"}},   // sin(pi) reads 0: no imaginary part
        {3, {"z0 = 1.000", "z1 = -0.500+0.866j", "z2 = -0.500-0.866j"}},
        {5, {"z0 = 1.000", "z1 = 0.309+0.951j", "z2 = -0.809+0.588j", "z3 = -0.809-0.588j", "z4 = 0.309-0.951j"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const std::vector<FigureText> rows = RootsOfUnityRows(c.n);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].x, 20);
            // Rows stand 20 apart, starting at 20: the third one, i = 2, is at 60.
            EXPECT_EQ(rows[i].y, 20 * static_cast<int>(i) + 20);
            EXPECT_EQ(rows[i].text, WithSeparator(c.rows[i], GetParam()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, RootsOfUnityWords, testing::Values(u'.', u','));

}  // namespace
}  // namespace kv
