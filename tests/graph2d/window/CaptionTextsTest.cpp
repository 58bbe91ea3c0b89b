/*
 * Checks the caption functions as plain calls that need no window, comparing whole strings, so
 * spacing and trailing blanks count. Where there is no caption the functions return a null string,
 * and most groups test such a case too. Only the regression captions contain formatted numbers and
 * so depend on the decimal separator.
 */
#include <gtest/gtest.h>

#include "graph2d/window/CaptionTexts.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

TEST(CaptionTexts, TopicModes) {
    EXPECT_EQ(TopicModeCaption(1), QStringLiteral("Thales's theorem"));
    EXPECT_EQ(TopicModeCaption(47), QStringLiteral("Circle - Straight line - Point"));
    EXPECT_EQ(TopicModeCaption(57), QStringLiteral("Bell-shaped curve "));
    EXPECT_EQ(TopicModeCaption(75), QStringLiteral("Resultant"));
    // isNull is stricter than isEmpty: an empty but non-null string would fail here. The mode is
    // streamed so that a failure names it.
    for (int mode : {0, 41, 48, 66, 67, 68, 71, 72, 76}) EXPECT_TRUE(TopicModeCaption(mode).isNull()) << mode;
}

// The flag picks the letter, true for f and false for g, and the primitive takes it as a capital.
// "10" must give null although "1" is a known kind, so a match on the first character alone would
// not do.
TEST(CaptionTexts, KindsOfTheSecondFunctionForm) {
    EXPECT_EQ(FunctionKindCaption("1", true), QStringLiteral("Representation of 1st derivative of function f(x) = "));
    EXPECT_EQ(FunctionKindCaption("1", false), QStringLiteral("Representation of 1st derivative of function g(x) = "));
    EXPECT_EQ(FunctionKindCaption("8", false), QStringLiteral("Representation of function g(g(x)) of function g(x) = "));
    EXPECT_EQ(FunctionKindCaption("91", false), QStringLiteral("Representation of primitive G(x) of function g(x) = "));
    EXPECT_TRUE(FunctionKindCaption("10", true).isNull());
}

// The flags stand for the 1st, 2nd and 3rd derivative. Two set flags are joined by "and", three by
// a comma and "and". With none set, the colon before f(x) disappears as well.
TEST(CaptionTexts, DerivativesOfTheDifferentiationForm) {
    EXPECT_EQ(DerivativeCaption(false, false, false), QStringLiteral("Representation of function f(x) = "));
    EXPECT_EQ(DerivativeCaption(true, false, true),
              QStringLiteral("Representation of function and 1st and 3rd derivative : f(x) = "));
    EXPECT_EQ(DerivativeCaption(true, true, true),
              QStringLiteral("Representation of function and 1st, 2nd and 3rd derivative : f(x) = "));
    EXPECT_EQ(DerivativeCaption(false, true, false),
              QStringLiteral("Representation of function and 2nd derivative : f(x) = "));
}

// The sheet name picks the curve and the column its form; MidpointLine also appends the straight
// line.
TEST(CaptionTexts, ConicSections) {
    EXPECT_EQ(ConicSectionCaption("TabSheet3", ConicCaptionColumn::MidpointLine),
              QStringLiteral("Conic sections - Hyperbola with midpoint formula (parabolic form) - Straight line"));
    EXPECT_EQ(ConicSectionCaption("TabSheet5", ConicCaptionColumn::AxisParallel),
              QStringLiteral("Conic sections - Parabola in axis-parallel position (explicit form)"));
    EXPECT_TRUE(ConicSectionCaption("TabSheet7", ConicCaptionColumn::Midpoint).isNull());
}

TEST(CaptionTexts, RegressionsInBothSeparators) {
    // A zero second coefficient is left out entirely, not written as +0.00000.
    EXPECT_EQ(RegressionCaption(0, 2, 0), QStringLiteral("Linear regression : f(x) = 2.00000*X"));
    // A negative coefficient brings its own sign, so no plus is put before it.
    EXPECT_EQ(RegressionCaption(0, 2, -1.5L), QStringLiteral("Linear regression : f(x) = 2.00000*X-1.50000"));
    // Here the first coefficient is the exponent, written with an explicit sign in brackets, and
    // the second is the factor.
    EXPECT_EQ(RegressionCaption(2, 1.5L, 3), QStringLiteral("Geometrical regression : f(x) = 3.00000*X^(+1.50000)"));
    EXPECT_EQ(RegressionCaption(5, -1, 0.25L),
              QStringLiteral("Trigonometrical regression : f(x) = -1.00000*SIN(X)+0.25000"));
    EXPECT_TRUE(RegressionCaption(-1, 1, 1).isNull());
    // The exponential model A*B^X: RegressionCoefA holds the base B, RegressionCoefB the factor A.
    EXPECT_EQ(RegressionCaption(4, 0.8248L, 4.89018L),
              QStringLiteral("Exponential regression : f(x) = 4.89018*0.82480^X"));
    // The base is rounded to five decimals, 2.718282 to 2.71828, and a factor of 1 is still
    // written out.
    EXPECT_EQ(RegressionCaption(4, 2.718282L, 1), QStringLiteral("Exponential regression : f(x) = 1.00000*2.71828^X"));
    // Stands after the expectations with a decimal point, because from here on numbers are
    // formatted with a comma.
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(RegressionCaption(3, 2, -1.5L), QStringLiteral("Reciprocal regression : f(x) = 2,00000/X-1,50000"));
}

}  // namespace
}  // namespace kv
