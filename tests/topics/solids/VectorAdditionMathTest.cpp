// The resultant of the graphical vector addition, its texts, the size of the
// chain in the 3D window and the columns of its list, against values worked
// out by hand and with Python's math module (length sqrt(x^2+y^2+z^2),
// angles acos(component / length) in degrees).
#include <gtest/gtest.h>

#include "platform/base/NumberText.h"
#include "topics/solids/VectorAdditionMath.h"

namespace kv {
namespace {

TEST(VectorAdditionMath, ResultantLengthAndAnglesWithTheirTexts) {
    const struct {
        const char* name;
        VectorPoint v;
        const char* length;
        const char* alpha;
        const char* beta;
        const char* gamma;
    } cases[] = {
        {"first example's end", {-4, -10, -6}, "12.329", "108.932 °", "144.204 °", "119.122 °"},
        {"second example's end", {0, -3, -10}, "10.440", "90.000 °", "106.699 °", "163.301 °"},
        {"along x", {1, 0, 0}, "1.000", "0.000 °", "90.000 °", "90.000 °"},
        // acos of 0.99999992 held at its clamp would show 0.000
        {"almost along x", {1, 0.0004L, 0}, "1.000", "0.023 °", "89.977 °", "90.000 °"},
        {"against z", {0, 0, -5}, "5.000", "90.000 °", "90.000 °", "180.000 °"},
        {"largest entries", {999999.999L, -999999.999L, 0.001L}, "1414213.561", "45.000 °", "135.000 °", "90.000 °"},
        {"zero sum", {0, 0, 0}, "0.000", "0.000 °", "0.000 °", "0.000 °"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VectorResultant r = ResultantOf(c.v);
        EXPECT_EQ(VectorValueText(r.Length), QString::fromUtf8(c.length));
        EXPECT_EQ(VectorAngleText(r.Alpha), QString::fromUtf8(c.alpha));
        EXPECT_EQ(VectorAngleText(r.Beta), QString::fromUtf8(c.beta));
        EXPECT_EQ(VectorAngleText(r.Gamma), QString::fromUtf8(c.gamma));
    }
    EXPECT_EQ(VectorValueText(-4), QStringLiteral("-4.000"));
}

TEST(VectorAdditionMath, ChainSizeTakesTheLargestCoordinateAndTheLongestArrow) {
    const struct {
        const char* name;
        std::vector<VectorPoint> points;
        double extent, maxLength;
    } cases[] = {
        // arrows sqrt 29, 3, sqrt 134; the resultant sqrt 152 is longest
        {"first example", {{0, 0, 0}, {-3, -4, 2}, {-1, -5, 4}, {-4, -10, -6}}, 10, 12.328828005937952},
        // v then -v: the resultant is 0, the arrows 5
        {"back to the origin", {{0, 0, 0}, {3, 4, 0}, {0, 0, 0}}, 4, 5},
        {"one vector", {{0, 0, 0}, {0, 0, -7}}, 7, 7},
        {"no points", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VectorChainSize size = ChainSizeOf(c.points);
        EXPECT_DOUBLE_EQ(size.Extent, c.extent);
        EXPECT_NEAR(size.MaxLength, c.maxLength, 1e-12);
    }
}

TEST(VectorAdditionMath, ListColumnsTakeThreeLinesPerEntryAndSkipThePlus) {
    const QStringList lines = {QStringLiteral("0.000"),     QStringLiteral("0.000"),     QStringLiteral("0.000"),
                               QStringLiteral("+"),         QStringLiteral("  -3.000 "), QStringLiteral("  -4.000"),
                               QStringLiteral("   2.000"),  QStringLiteral("+"),         QStringLiteral("   2.500"),
                               QStringLiteral("  -1.000"),  QStringLiteral("  12.125")};
    const VectorListColumns c = VectorListColumnsOf(lines);
    EXPECT_EQ(c.X, (QStringList{QStringLiteral("0.000"), QStringLiteral("-3.000"), QStringLiteral("2.500")}));
    EXPECT_EQ(c.Y, (QStringList{QStringLiteral("0.000"), QStringLiteral("-4.000"), QStringLiteral("-1.000")}));
    EXPECT_EQ(c.Z, (QStringList{QStringLiteral("0.000"), QStringLiteral("2.000"), QStringLiteral("12.125")}));
    EXPECT_TRUE(VectorListColumnsOf({}).X.isEmpty());
}

}  // namespace
}  // namespace kv
