// The display formats of complex numbers: the conversion of the typed values
// against cos, sin, hypot and atan2 worked out independently (python3), the
// argument in every quadrant and on the axes, and the rows of two
// conversions.
#include <gtest/gtest.h>

#include "topics/numbers/ComplexFormatsMath.h"

namespace kv {
namespace {

// Checks the conversion of complex numbers between Cartesian, polar and exponential form, first
// the numbers and then the texts drawn for them. ComplexFromInput turns two typed values into a
// number with both its Cartesian and its polar parts, and ComplexFormatTexts lays that number out
// as positioned texts. The row tests look a text up by its coordinates, so a moved row fails just
// like a wrong one. Text widths come from a fixed measure passed in as a function, which keeps the
// positions independent of fonts.
TEST(ComplexFormatsMath, PolarInputGivesTheCartesianParts) {
    const ComplexNumber z = ComplexFromInput(ComplexConversion::PolarToCartesian, 5, 145);
    EXPECT_NEAR(static_cast<double>(z.x), -4.095760221, 1e-9);
    EXPECT_NEAR(static_cast<double>(z.y), 2.867882182, 1e-9);
}

TEST(ComplexFormatsMath, TheArgumentOfACartesianNumberLiesInZeroTo360) {
    // For 3 - 4j atan2 gives -53.1301024 degrees, and adding 360 gives the expected 306.8698976.
    // The origin has no direction; its angle is set to 0.
    const struct {
        double x, y, r, phi;   // python3: hypot, degrees(atan2) taken into [0, 360)
    } cases[] = {
        {3, -4, 5, 306.8698976}, {-3, 4, 5, 126.8698976}, {-3, -4, 5, 233.1301024}, {3, 4, 5, 53.1301024},
        {-2, 0, 2, 180},         {2, 0, 2, 0},            {0, 4, 4, 90},            {0, -4, 4, 270},
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        const ComplexNumber z = ComplexFromInput(ComplexConversion::CartesianToPolar, c.x, c.y);
        EXPECT_NEAR(static_cast<double>(z.r), c.r, 1e-9);
        // The expected angles carry seven decimals, hence the wider tolerance than for the
        // modulus.
        EXPECT_NEAR(static_cast<double>(z.phi), c.phi, 1e-6);
    }
}

// The text written at (x, y), or "(none)".
QString TextAt(const std::vector<FigureText>& rows, int x, int y) {
    for (const FigureText& t : rows)
        if (t.x == x && t.y == y) return t.text;
    // A missing row comes back as a visible text, so the failed comparison shows that nothing
    // stood at that place.
    return QStringLiteral("(none)");
}

// Each character counts as 6 wide, so "123.5" measures 30.
int FixedWidth(const QString& text) { return 6 * static_cast<int>(text.size()); }

TEST(ComplexFormatsMath, PolarToCartesianRows) {
    const ComplexNumber z = ComplexFromInput(ComplexConversion::PolarToCartesian, 5, 145);
    const std::vector<FigureText> rows = ComplexFormatTexts(ComplexConversion::PolarToCartesian, z, FixedWidth);
    auto text = [&rows](int x, int y) { return TextAt(rows, x, y); };
    EXPECT_EQ(text(20, 20), QStringLiteral("Pos.: Polar form"));
    EXPECT_EQ(text(20, 60), QStringLiteral("  = 5*(cos(145°)+jsin(145°))"));
    // The rows show rounded values: -4.095760221 is written as -4.09576.
    EXPECT_EQ(text(20, 140), QStringLiteral("  = 5*cos(145°) = -4.09576"));
    EXPECT_EQ(text(20, 180), QStringLiteral("  = 5*sin(145°) = 2.86788"));
    EXPECT_EQ(text(20, 230), QStringLiteral("Result cart. Form:"));
    EXPECT_EQ(text(20, 270), QStringLiteral("  = -4.09576+2.86788j"));
    // The Greek phi of the polar row.
    int greek = 0;
    // The letter "j" in the Greek face is drawn as phi, while in other faces it is the imaginary
    // unit. The face therefore has to be compared along with the text.
    for (const FigureText& t : rows) greek += t.face == FigureFace::Greek && t.text == QStringLiteral("j");
    EXPECT_EQ(greek, 4);
}

TEST(ComplexFormatsMath, CartesianToPolarRows) {
    const ComplexNumber z = ComplexFromInput(ComplexConversion::CartesianToPolar, 3, -4);
    const std::vector<FigureText> rows = ComplexFormatTexts(ComplexConversion::CartesianToPolar, z, FixedWidth);
    auto text = [&rows](int x, int y) { return TextAt(rows, x, y); };
    EXPECT_EQ(text(20, 58), QStringLiteral("z = 3-4j"));
    // 9 and 16 are the squares of 3 and -4, and 5 is the root of their sum; the text itself holds
    // no root sign.
    EXPECT_EQ(text(80, 138), QStringLiteral("9+16 = 5"));
    // The arctan of -4/3 alone is about -53.13 degrees. The value shown is already moved into the
    // range from 0 to 360.
    EXPECT_EQ(text(35, 178), QStringLiteral("= arctan(-4/3) =306.8699 °"));
    EXPECT_EQ(text(20, 278), QStringLiteral("  = 5*(cos(306.8699°)+jsin(306.8699°))"));
    // On the imaginary axis the argument row gives the angle, not an arctan.
    const ComplexNumber up = ComplexFromInput(ComplexConversion::CartesianToPolar, 0, 4);
    const std::vector<FigureText> upRows = ComplexFormatTexts(ComplexConversion::CartesianToPolar, up, FixedWidth);
    bool found = false;
    // With a real part of 0 the quotient 4/0 could not be written, so this row holds just the
    // angle.
    for (const FigureText& t : upRows) found |= t.y == 178 && t.text == QStringLiteral("= 90 °");
    EXPECT_TRUE(found);
}

TEST(ComplexFormatsMath, TheExponentFollowsTheWidthOfTheModulus) {
    // The exponent starts 62 to the right of the end of the modulus: at 6 + 62 = 68 for "5" and at
    // 30 + 62 = 92 for "123.5".
    for (long double r : {5.0L, 123.5L}) {
        const ComplexNumber z = ComplexFromInput(ComplexConversion::PolarToExponential, r, 30);
        const std::vector<FigureText> rows = ComplexFormatTexts(ComplexConversion::PolarToExponential, z, FixedWidth);
        const QString modulus = r == 5 ? QStringLiteral("5") : QStringLiteral("123.5");
        bool found = false;
        for (const FigureText& t : rows)
            found |= t.y == 273 && t.x == FixedWidth(modulus) + 62 && t.text == QStringLiteral("j 30°");
        EXPECT_TRUE(found) << static_cast<double>(r);
    }
}

TEST(ComplexFormatsMath, AnImaginaryPartThatReadsZeroIsLeftOut) {
    // In floating point the sine of 180 degrees need not come out as exactly 0. The decision to
    // drop the part has to follow the rounded text, or "+0j" would appear.
    const ComplexNumber z = ComplexFromInput(ComplexConversion::PolarToCartesian, 2, 180);
    const std::vector<FigureText> rows = ComplexFormatTexts(ComplexConversion::PolarToCartesian, z, FixedWidth);
    bool found = false;
    for (const FigureText& t : rows) found |= t.y == 270 && t.text == QStringLiteral("  = -2");
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace kv
