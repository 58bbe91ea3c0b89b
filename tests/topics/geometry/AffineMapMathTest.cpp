// Affine maps without a window: images, the composition as the product of
// homogeneous matrices, the standard maps and the result texts.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "platform/base/FormatSettings.h"
#include "topics/geometry/AffineMapMath.h"

namespace kv {
namespace {

// A chain T1, T2, ... composed as T1 * T2 * ... (the last map acts first),
// one point and its image. Computed with exact fractions (Python's
// fractions.Fraction) from random coefficients of denominator 1, 2, 4 or 8:
// the 3 x 3 homogeneous product, the image of the point under it, the
// determinant and the image's coordinates rounded to three decimals, half away
// from zero. Chain 8 holds a map whose second column is twice the first,
// chain 14 one whose four matrix entries are zero: both products are singular.
struct Chain {
    // Maps in use, from 2 to 4. The remaining entries of maps are zero-filled, and the test's loop
    // stops before them.
    int count;
    // Column by column, translation last. In chain 15 the first map reads x' = 6x + 1.5y + 0.5 and
    // y' = -4.5x - 2y + 5.5.
    std::array<std::array<double, 6>, 4> maps;   // a11, a21, a12, a22, c1, c2
    // Row by row, a11, a12, c1 and then a21, a22, c2, so the order differs from that of maps. A
    // new chain must respect both layouts.
    std::array<std::array<double, 3>, 2> product;  // the first two rows of the homogeneous matrix
    PlanePoint point, image;
    double determinant;
    // Exact ties matter here: chain 8 has the image y 2353.3125 and expects "2353.313", where
    // rounding half to even would give 2353.312.
    const char* imageX;
    const char* imageY;
};

// Chain 15 by hand: a11 = 6 * 2 + 1.5 * (-5) = 4.5, a12 = 6 * (-2) + 1.5 * 11.5 = 5.25, c1 = 6 *
// (-3) + 1.5 * 0 + 0.5 = -17.5. The point (0, -14) then gets x = 5.25 * (-14) - 17.5 = -91, and
// the determinant is 4.5 * (-14) - 5.25 * 1 = -68.25.
constexpr Chain kChains[] = {
    {3, {{{-3.0, -4.0, 0.75, -3.0, -9.5, -1.875}, {-11.0, 16.0, 1.0, -4.0, 7.5, 8.0}, {14.0, -2.5, -11.5, -3.0, 2.5, -10.0}}},
     {{{645.0, -499.5, 146.5}, {-76.0, 22.0, -145.875}}}, {-4.0, -5.5}, {313.75, 37.125}, -23772.0, "313.750", "37.125"},
    {4, {{{17.0, 2.0, 1.75, 0.0, 9.0, -22.0}, {11.0, -9.5, 0.0, 1.375, 2.875, 5.0}, {-0.75, 5.0, 1.0, -2.875, -4.0, -8.5}, {2.0, 1.375, -2.75, -2.875, -18.0, 6.5}}},
     {{{-6.74658203125, -151.62646484375, 2510.642578125}, {-2.75, -17.875, 335.75}}}, {-10.0, -0.125}, {2597.0617065429688, 365.484375}, -296.37762451171875, "2597.062", "365.484"},
    {3, {{{-8.0, 12.0, 1.75, 8.0, -6.0, 5.5}, {1.5, -9.5, -1.5, -5.0, 2.25, -7.0}, {-1.75, 3.5, 2.25, 11.0, 9.0, -8.5}}},
     {{{61.46875, -28.65625, -321.5}, {-101.5, -768.5, -52.5}}}, {-9.0, -2.875}, {-792.33203125, 3070.4375}, -50147.34375, "-792.332", "3070.438"},
    {4, {{{-9.0, 5.5, 1.0, 1.5, 1.375, 2.75}, {-5.75, -3.25, -0.125, 0.375, -14.0, 0.125}, {-3.75, 4.0, -22.0, 7.0, 10.5, 6.0}, {11.5, 3.25, -18.0, 12.0, 8.0, -5.5}}},
     {{{-5456.1875, -9512.25, 5049.5}, {4175.21875, 7170.75, -3778.75}}}, {1.0, 21.0}, {-200163.9375, 150982.21875}, 590768.0390625, "-200163.938", "150982.219"},
    {4, {{{6.5, 8.0, 1.25, 1.0, -6.0, 14.0}, {12.0, 11.5, 1.0, -5.0, 10.5, 2.5}, {11.0, -2.5, 5.0, -4.0, -2.0, 6.0}, {-23.0, 6.5, -2.5, 3.0, 0.0, -5.5}}},
     {{{-20360.8125, -1156.125, -2652.6875}, {-23609.25, -1361.0, -2986.75}}}, {-4.0, -2.25}, {81391.84375, 94512.5}, 415821.65625, "81391.844", "94512.500"},
    {4, {{{0.875, 2.75, 4.0, -10.0, -1.625, 0.0}, {2.125, 5.5, -2.75, -2.5, 6.0, 0.0}, {4.5, 11.0, -1.75, -22.0, -2.75, -2.0}, {3.0, -2.25, -9.0, -12.0, 5.0, -1.625}}},
     {{{-607.4677734375, -2512.2890625, -558.35693359375}, {581.431640625, 3835.734375, 453.4541015625}}}, {-5.5, -3.0}, {10319.5830078125, -14251.623046875}, -869360.6689453125, "10319.583", "-14251.623"},
    {4, {{{-7.0, 12.0, -10.5, 0.75, 12.0, 3.75}, {5.75, -24.0, 1.25, 0.625, 4.25, 22.0}, {-7.0, -18.0, 2.0, 4.5, -2.875, -14.0}, {-19.0, 21.0, -1.0, 1.375, 2.25, -3.75}}},
     {{{30372.34375, 1694.19140625, -4687.7890625}, {15677.109375, 871.400390625, -2365.20703125}}}, {11.5, -10.0}, {327652.25, 169207.546875}, -93551.77001953125, "327652.250", "169207.547"},
    {3, {{{6.0, -23.0, -16.0, 3.5, -4.5, -1.0}, {1.0, 0.75, 2.0, 1.5, -0.5, -3.0}, {2.75, 3.0, -1.5, 1.75, 21.0, 1.625}}},
     {{{-52.5, -12.0, -105.0}, {-178.28125, -40.75, -494.09375}}}, {-21.0, 22.0}, {733.5, 2353.3125}, 0.0, "733.500", "2353.313"},
    {4, {{{-9.0, -6.0, 5.0, 4.5, -5.0, -1.0}, {0.0, -1.5, 2.875, -3.0, -3.5, -1.75}, {-2.25, 5.75, -2.0, 0.125, -2.0, 2.25}, {-0.25, 1.375, 0.0, -1.375, -2.625, -1.0}}},
     {{{68.138671875, -13.599609375, 503.55078125}, {53.68359375, -13.27734375, 371.046875}}}, {11.5, -2.5}, {1321.14453125, 1021.6015625}, -174.62466430664062, "1321.145", "1021.602"},
    {3, {{{11.5, -3.25, 18.0, -7.0, -7.0, -0.5}, {3.0, 5.0, -1.0, 9.5, -2.0, -1.5}, {2.75, -3.5, -2.0, 3.0, -4.75, -0.5}}},
     {{{-215.875, 229.5, -728.125}, {98.3125, -100.25, 260.6875}}}, {1.25, 8.5}, {952.78125, -468.546875}, -921.25, "952.781", "-468.547"},
    {3, {{{-1.875, -9.0, -20.0, 5.0, -7.0, 11.0}, {-2.375, -13.0, 6.0, -0.25, -7.5, -1.875}, {4.0, -0.375, -1.5, -14.0, 0.25, -0.875}}},
     {{{1060.15625, -309.1796875, 116.14453125}, {-153.78125, 838.9375, 106.5625}}}, {18.0, -9.0}, {21981.57421875, -10211.9375}, 841858.7951660156, "21981.574", "-10211.938"},
    {4, {{{3.0, 0.5, -3.75, 8.0, 0.5, -20.0}, {2.375, 0.5, 2.75, 7.5, 2.5, -0.125}, {-10.0, 0.75, -1.75, 1.625, -1.375, -15.0}, {5.75, 5.0, -4.0, -5.5, -11.5, 2.0}}},
     {{{-595.0078125, 497.7890625, 991.578125}, {419.6796875, -475.234375, -698.9921875}}}, {-1.0, 4.25}, {3702.189453125, -3138.41796875}, 73856.20770263672, "3702.189", "-3138.418"},
    {3, {{{-3.0, 4.5, -10.0, -2.125, 2.75, -1.5}, {-11.5, 0.125, 2.0, 6.0, 3.0, 1.0}, {1.375, 0.5, -3.0, 13.0, -3.0, -0.125}}},
     {{{12.71875, -957.75, -107.75}, {-73.396484375, 107.296875, 166.390625}}}, {11.0, -1.125}, {1109.625, -761.6796875}, -68930.80078125, "1109.625", "-761.680"},
    {2, {{{0.0, 0.0, 0.0, 0.0, -9.5, -3.5}, {-3.75, -2.75, -5.0, -1.125, 6.0, 2.0}}},
     {{{0.0, 0.0, -9.5}, {0.0, 0.0, -3.5}}}, {-3.0, 4.0}, {-9.5, -3.5}, 0.0, "-9.500", "-3.500"},
    {2, {{{6.0, -4.5, 1.5, -2.0, 0.5, 5.5}, {2.0, -5.0, -2.0, 11.5, -3.0, 0.0}}},
     {{{4.5, 5.25, -17.5}, {1.0, -14.0, 19.0}}}, {0.0, -14.0}, {-91.0, 215.0}, -68.25, "-91.000", "215.000"},
    {2, {{{2.0, -1.5, 14.0, -1.5, -2.0, 1.0}, {5.75, -13.0, -1.75, -1.625, -18.0, 24.0}}},
     {{{-170.5, -26.25, 298.0}, {10.875, 5.0625, -8.0}}}, {8.5, -4.0}, {-1046.25, 64.1875}, -577.6875, "-1046.250", "64.188"},
    {3, {{{2.0, -12.0, 3.5, 18.0, -0.625, 3.5}, {1.5, 2.375, 9.5, 0.75, 2.75, 1.25}, {-2.5, 1.875, -10.5, 3.5, 7.5, 3.0}}},
     {{{12.265625, -43.09375, 158.96875}, {-250.3125, -611.625, -122.875}}}, {-7.5, 3.5}, {-83.8515625, -386.21875}, -18288.8671875, "-83.852", "-386.219"},
    {2, {{{-6.0, -20.0, 1.125, 0.125, 2.5, 6.0}, {2.5, -5.75, 7.0, -8.5, -3.25, 5.25}}},
     {{{-21.46875, -51.5625, 27.90625}, {-50.71875, -141.0625, 71.65625}}}, {22.0, -0.25}, {-431.515625, -1008.890625}, 413.25, "-431.516", "-1008.891"},
    {3, {{{23.0, 5.25, 2.0, 2.25, 6.0, 10.0}, {1.25, 0.125, -17.0, 1.25, -22.0, 2.5}, {4.0, 2.0, -21.0, -3.5, 8.0, -3.5}}},
     {{{-661.0, 750.75, 1096.75}, {-145.5, 158.8125, 257.40625}}}, {1.0, 0.5}, {811.125, 191.3125}, 4259.0625, "811.125", "191.313"},
    {2, {{{-2.0, -11.0, 0.75, 6.0, -0.5, 9.5}, {-2.25, 9.5, -1.625, 13.0, 10.0, -2.75}}},
     {{{11.625, 13.0, -22.5625}, {81.75, 95.875, -117.0}}}, {3.0, -7.0}, {-78.6875, -542.875}, 51.796875, "-78.688", "-542.875"},
};

// Each chain is folded into one map, and that single product is then checked as a matrix, on a
// point, as text and by its determinant.
TEST(AffineMapMath, ChainsMatchTheExactHomogeneousProducts) {
    // The separator is global state that another test here switches to a comma; the expected texts
    // need the default.
    FormatSettings = TFormatSettings{};
    for (std::size_t n = 0; n < std::size(kChains); ++n) {
        const Chain& c = kChains[n];
        // Counted from 1, to match the chain numbers used in the description of the table.
        SCOPED_TRACE(testing::Message() << "chain " << n + 1);
        // The fold starts with T1 and multiplies each further map on the right. Swapping the
        // arguments of ComposeAffineMaps would make T1 act last instead of first wanted by the
        // table, and the products would differ.
        PlaneAffineMap product = PlaneAffineMap::FromCoefficients(c.maps[0]);
        for (int t = 1; t < c.count; ++t)
            product = ComposeAffineMaps(product, PlaneAffineMap::FromCoefficients(c.maps[static_cast<std::size_t>(t)]));
        const HomogeneousMatrix m = ToHomogeneous(product);
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 3; ++j) {
                const double expected = c.product[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                // The tolerance scales with the expected value but never drops below 1e-12. A
                // purely relative one would be zero for the zero entries of chain 14.
                EXPECT_NEAR(m[i][j], expected, 1e-12 * std::max(1.0, std::abs(expected))) << i << "," << j;
            }
        }
        // The table holds just two rows because the third is the same for every affine map; it is
        // compared exactly.
        EXPECT_EQ(m[2], (std::array<double, 3>{0, 0, 1}));
        // The way to the matrix and back must lose nothing, hence exact equality instead of a
        // tolerance.
        EXPECT_EQ(FromHomogeneous(m), product);
        const PlanePoint image = ApplyAffineMap(product, c.point);
        // Looser than for the matrix, since multiplying by the point's coordinates and adding can
        // enlarge the rounding errors of the product.
        EXPECT_NEAR(image.X, c.image.X, 1e-9 * std::max(1.0, std::abs(c.image.X)));
        EXPECT_NEAR(image.Y, c.image.Y, 1e-9 * std::max(1.0, std::abs(c.image.Y)));
        EXPECT_EQ(AffineNumberText(image.X), QString::fromLatin1(c.imageX));
        EXPECT_EQ(AffineNumberText(image.Y), QString::fromLatin1(c.imageY));
        // In chain 8 both products of the determinant are 2139.375 and cancel to 0, so the lower
        // bound of 1 in the tolerance is what applies there.
        EXPECT_NEAR(AffineDeterminant(product), c.determinant, 1e-9 * std::max(1.0, std::abs(c.determinant)));
    }
}

TEST(AffineMapMath, SingularMapsCollapseTheFigure) {
    // All four entries zero: every point goes to the column vector.
    const PlaneAffineMap zero{0, 0, 0, 0, 1.5, -2};
    // Exact comparison is fine, because products of zeros have no rounding error.
    EXPECT_EQ(AffineDeterminant(zero), 0);
    for (PlanePoint p : {PlanePoint{0, 0}, PlanePoint{3, -7}, PlanePoint{-1e6, 2.5}})
        EXPECT_EQ(ApplyAffineMap(zero, p), (PlanePoint{1.5, -2}));
    // Rank one: the images lie on the line through (1, 0) in direction (1, 2).
    const PlaneAffineMap line{1, 2, 2, 4, 1, 0};   // columns (1, 2) and (2, 4)
    // 1 * 4 - 2 * 2 = 0: the second column is twice the first.
    EXPECT_EQ(AffineDeterminant(line), 0);
    for (PlanePoint p : {PlanePoint{1, 1}, PlanePoint{-2, 0.5}, PlanePoint{4, -3}}) {
        // For (1, 1) this gives x = 1 + 2 + 1 = 4 and y = 2 + 4 + 0 = 6, and indeed 2 * (4 - 1) =
        // 6.
        const PlanePoint q = ApplyAffineMap(line, p);
        EXPECT_DOUBLE_EQ(q.Y, 2 * (q.X - 1));
    }
}

TEST(AffineMapMath, CompositionAppliesTheSecondMapFirst) {
    // The worked example: T1 = [[1, 0.5], [0, 0.5]] + (1, -1), T2 = I + (1, 1).
    const PlaneAffineMap t1{.A11 = 1, .A21 = 0, .A12 = 0.5, .A22 = 0.5, .C1 = 1, .C2 = -1};
    // The matrix entries left out take their defaults, which form the identity, so naming only C1
    // and C2 gives a pure translation.
    const PlaneAffineMap t2{.C1 = 1, .C2 = 1};
    // T2 moves the point by (1, 1) first, then T1 acts: c1 = 1 * 1 + 0.5 * 1 + 1 = 2.5 and c2 =
    // 0.5 * 1 - 1 = -0.5.
    EXPECT_EQ(ComposeAffineMaps(t1, t2), (PlaneAffineMap{1, 0, 0.5, 0.5, 2.5, -0.5}));
    // In the other order T2 merely adds (1, 1) to T1's translation (1, -1), giving (2, 0). The
    // matrix part is the same both ways, so only the translation reveals a swapped order.
    EXPECT_EQ(ComposeAffineMaps(t2, t1), (PlaneAffineMap{1, 0, 0.5, 0.5, 2, 0}));
    // Two steps on the figure A(-4.5/1.5), B(-4.5/2.5), C(-3.5/2.5), D(-3.5/1.5).
    const PlaneAffineMap p = ComposeAffineMaps(t1, t2);
    const PlanePoint figure[] = {{-4.5, 1.5}, {-4.5, 2.5}, {-3.5, 2.5}, {-3.5, 1.5}};
    // Point A: x = -4.5 + 0.5 * 1.5 + 2.5 = -1.25 and y = 0.5 * 1.5 - 0.5 = 0.25. All these values
    // are binary fractions, so exact comparison works.
    const PlanePoint first[] = {{-1.25, 0.25}, {-0.75, 0.75}, {0.25, 0.75}, {-0.25, 0.25}};
    const PlanePoint second[] = {{1.375, -0.375}, {2.125, -0.125}, {3.125, -0.125}, {2.375, -0.375}};
    for (int k = 0; k < 4; ++k) {
        const PlanePoint once = ApplyAffineMap(p, figure[k]);
        EXPECT_EQ(once, first[k]);
        // The second step starts from the image of the first, not from the figure: A goes from
        // (-1.25, 0.25) to (1.375, -0.375).
        EXPECT_EQ(ApplyAffineMap(p, once), second[k]);
    }
    // The third step of the window's first example: [[-1, 0.5], [0, -2]] + (1, -1) after I + (1, 0).
    EXPECT_EQ(ComposeAffineMaps({-1, 0, 0.5, -2, 1, -1}, {.C1 = 1}), (PlaneAffineMap{-1, 0, 0.5, -2, 0, -1}));
}

TEST(AffineMapMath, StandardMapsAndRotationMode) {
    // These two checks tie the table's order to kAffineRotationIndex: an entry inserted before the
    // rotation without adjusting the index stops the test here.
    ASSERT_EQ(QString::fromUtf16(kStandardAffineMaps[0].Item), QStringLiteral("Translation in x direction"));
    ASSERT_EQ(QString::fromUtf16(kStandardAffineMaps[kAffineRotationIndex].Item),
              QString::fromUtf8("Rotation about origin (45\xC2\xB0)"));
    // The rotation preset 45, -45, 45, 45: (1/0) -> (0.707/0.707), (0/1) -> (-0.707/0.707).
    const std::array<double, 4> r = RotationModeEntries(45, -45, 45, 45);
    // The entries come row by row, while the map's members are declared by columns, so r[2] goes
    // to A21 and r[1] to A12. Exchanging them would turn the figure by -45 degrees.
    const PlaneAffineMap rotation{.A11 = r[0], .A21 = r[2], .A12 = r[1], .A22 = r[3]};
    // Both the sine and the cosine of 45 degrees, about 0.7071.
    const double h = std::sqrt(0.5);
    // 1e-15 leaves room for a few units in the last place from the trigonometric functions.
    EXPECT_NEAR(rotation.A11, h, 1e-15);
    EXPECT_NEAR(rotation.A12, -h, 1e-15);
    EXPECT_NEAR(rotation.A21, h, 1e-15);
    EXPECT_NEAR(rotation.A22, h, 1e-15);
    FormatSettings = TFormatSettings{};
    // Points are numbered from 1, so 1 prints as A, 2 as B and 12 as L.
    EXPECT_EQ(AffinePointLine(1, {1, 0}, ApplyAffineMap(rotation, {1, 0})),
              QString::fromUtf8("Point A (1.000/0.000) -> Point A\xC2\xB4 (0.707/0.707)"));
    EXPECT_EQ(AffinePointLine(2, {0, 1}, ApplyAffineMap(rotation, {0, 1})),
              QString::fromUtf8("Point B (0.000/1.000) -> Point B\xC2\xB4 (-0.707/0.707)"));
}

TEST(AffineMapMath, ResultTextsFollowTheDecimalSeparator) {
    FormatSettings = TFormatSettings{};
    const PlaneAffineMap shift{.C1 = 2};   // "Translation in x direction"
    EXPECT_EQ(AffinePointLine(1, {0.5, 0.5}, ApplyAffineMap(shift, {0.5, 0.5})),
              QString::fromUtf8("Point A (0.500/0.500) -> Point A\xC2\xB4 (2.500/0.500)"));
    // The image is printed as passed in: (1, -2) is not what shift makes of (-1, 2), so the line
    // computes nothing itself.
    EXPECT_EQ(AffinePointLine(12, {-1, 2}, {1, -2}),
              QString::fromUtf8("Point L (-1.000/2.000) -> Point L\xC2\xB4 (1.000/-2.000)"));
    EXPECT_EQ(AffinePointGivenTwiceText({1, 2}), QStringLiteral("[1.000 / 2.000]"));
    // Only the decimal mark may change; the slash between the coordinates and the arrow stay as
    // they are.
    FormatSettings.DecimalSeparator = u',';
    EXPECT_EQ(AffinePointLine(1, {0.5, 0.5}, {2.5, 0.5}),
              QString::fromUtf8("Point A (0,500/0,500) -> Point A\xC2\xB4 (2,500/0,500)"));
    // Puts the default back for tests that run later in the same process. The checks above are
    // EXPECTs, which continue after a failure, so this line is still reached.
    FormatSettings = TFormatSettings{};
}

TEST(AffineMapMath, PointsGivenTwiceWithinTheCount) {
    struct Case {
        const char* name;
        // Entries not listed are the origin, so a short list also holds many equal points at its
        // end.
        std::array<PlanePoint, 12> points;
        // Both points of a pair must lie among the first count entries.
        int count;
        // Numbers from 1, the smaller first: B = D is {2, 4}. Empty when no point repeats.
        std::optional<std::pair<int, int>> pair;
    };
    // With all points equal and count 4 there are six equal pairs, and {1, 2} is the one expected.
    // A at the origin matches only E to L, which lie beyond count 4, so nothing is reported;
    // likewise C = D does not count when count is 3.
    const Case kCases[] = {
        {"all at the origin, count 4", {}, 4, std::pair{1, 2}},
        {"A..D distinct, E..L at the origin", {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}, 4, std::nullopt},
        {"A at the origin like E..L", {{{0, 0}, {2, 1}, {2, 2}, {1, 2}}}, 4, std::nullopt},
        {"B = D", {{{0, 0}, {1, 2}, {3, 3}, {1, 2}}}, 4, std::pair{2, 4}},
        {"count 1 never repeats", {}, 1, std::nullopt},
        {"equal only beyond the count", {{{1, 1}, {2, 1}, {5, 5}, {5, 5}}}, 3, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindPointGivenTwice(c.points, c.count), c.pair);
    }
}

}  // namespace
}  // namespace kv
