// "Polynomial functions" without its window: sum, product, quotient and
// remainder (expected values by hand and with exact fractions), the memo
// lines, the legend texts and the coefficient file.
#include <gtest/gtest.h>

#include "topics/algebra/PolynomialArithmetic.h"

// Checks polynomial arithmetic without opening a window. A table built with P goes through
// CalculatePolynomials, and Shown flattens each memo to unwrapped text for comparison with the
// expected sum, product, quotient and remainder. Separate tests look at the numbers behind those
// texts, at the wrapping, at the legend text and at the round trip through the coefficient file.
// Coefficients are indexed by power in PolyCoefficients9, while the legend strings run from the
// highest power down.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// One line per memo, however long.
QStringList Shown(const PolyMemo& memo) {
    // A fixed text replaces the terms, so it is looked at first.
    if (!memo.Fixed.isEmpty()) return {memo.Fixed};
    return WrapTerms(memo.Terms, [](const QString&) { return true; });
}

// Builds a polynomial from (power, value) pairs; powers left out stay 0 and a repeated power keeps
// its last value. The power is used as an index without a check, so it must be 0 to 8.
PolyCoefficients9 P(std::initializer_list<std::pair<int, double>> terms) {
    PolyCoefficients9 c{};
    for (const auto& [power, value] : terms) c[static_cast<std::size_t>(power)] = value;
    return c;
}

TEST(PolynomialArithmetic, SumProductQuotientAndRemainder) {
    const QString no = QString::fromUtf16(kPolyNotPossible);
    const struct {
        const char* name;
        PolyCoefficients9 a, b;
        QString sum, product, quotient, remainder;
        // A box can be off although its memo shows a number. For x divided by x^2 the quotient
        // text is "0" and its box is off, while the remainder "1*X" keeps its box on.
        std::array<bool, 6> enabled;   // Polyn. 1, Polyn. 2, Sum, Product, Quotient, Remainder
        // False just for the row in which both polynomials are zero; one nonzero polynomial is
        // enough to draw.
        bool graph;
    } cases[] = {
        {"2x + 1 and x", P({{1, 2}, {0, 1}}), P({{1, 1}}), "3*X+1", "2*X^2+1*X", "2", "1",
         {true, true, true, true, true, true}, true},
        {"equal degrees divide", P({{2, 1}}), P({{2, 1}, {0, -1}}), "2*X^2-1", "1*X^4-1*X^2", "1", "1",
         {true, true, true, true, true, true}, true},
        {"a lower degree than B: no quotient", P({{1, 1}}), P({{2, 1}}), "1*X^2+1*X", "1*X^3", "0", "1*X",
         {true, true, true, true, false, true}, true},
        {"a constant divisor", P({{1, 2}, {0, 1}}), P({{0, 5}}), "2*X+6", "10*X+5", no, no,
         {true, true, true, true, false, false}, true},
        {"no remainder", P({{3, 2}, {2, 3}}), P({{1, 1}}), "2*X^3+3*X^2+1*X", "2*X^4+3*X^3", "2*X^2+3*X", "0",
         {true, true, true, true, true, false}, true},
        {"both zero", P({}), P({}), "0", "0", no, no, {false, false, false, false, false, false}, false},
        {"B zero", P({{1, 1}}), P({}), "1*X", "0", no, no, {true, false, true, false, false, false}, true},
        {"A zero, B of degree 2", P({}), P({{2, 1}}), "1*X^2", "0", "0", "0", {false, true, true, false, false, false},
         true},
        {"A zero, B constant", P({}), P({{0, 3}}), "3", "0", no, no, {false, true, true, false, false, false}, true},
        // Example 1: quotient -4/3 x + 22/9, remainder -148/9 x^2 + 104/9 x + 53/9.
        {"the first example", P({{4, -4}, {3, 2}, {1, 2}, {0, 1}}), P({{3, 3}, {2, 4}, {1, -5}, {0, -2}}),
         "-4*X^4+5*X^3+4*X^2-3*X-1", "-12*X^7-10*X^6+28*X^5+4*X^4+7*X^3-6*X^2-9*X-2", "-1.33333*X+2.44444",
         "-16.44444*X^2+11.55556*X+5.88889", {true, true, true, true, true, true}, true},
        // The partial product 0.123 * 0.456 = 0.056088 enters as its text 0.05609.
        {"partial products pass through their text", P({{1, 0.123}}), P({{1, 0.456}}), "0.579*X", "0.05609*X^2",
         "0.26974", "0", {true, true, true, true, true, false}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PolyArithmeticResult r = CalculatePolynomials(c.a, c.b);
        EXPECT_EQ(Shown(r.Sum), QStringList{c.sum});
        EXPECT_EQ(Shown(r.Product), QStringList{c.product});
        EXPECT_EQ(Shown(r.Quotient), QStringList{c.quotient});
        EXPECT_EQ(Shown(r.Remainder), QStringList{c.remainder});
        EXPECT_EQ(r.Enabled, c.enabled);
        EXPECT_EQ(r.GraphEnabled, c.graph);
    }
}

// Sum, product and remainder are indexed by power, but the quotient comes as pairs from its
// highest power down: entry 0 holds power 1 with -4/3, entry 1 holds power 0 with 22/9. The
// tolerance of 1e-12 shows that these values are not the five-place numbers of the memo texts.
TEST(PolynomialArithmetic, HandsTheCoefficientsToTheGraph) {
    const PolyArithmeticResult r =
        CalculatePolynomials(P({{4, -4}, {3, 2}, {1, 2}, {0, 1}}), P({{3, 3}, {2, 4}, {1, -5}, {0, -2}}));
    EXPECT_EQ(r.ProductCoefficients[7], -12);
    EXPECT_EQ(r.ProductCoefficients[0], -2);
    EXPECT_EQ(r.QuotientPowers[0], 1);
    EXPECT_NEAR(r.QuotientCoefficients[0], -4.0 / 3, 1e-12);
    EXPECT_EQ(r.QuotientPowers[1], 0);
    EXPECT_NEAR(r.QuotientCoefficients[1], 22.0 / 9, 1e-12);
    EXPECT_NEAR(r.RemainderCoefficients[2], -148.0 / 9, 1e-12);
    EXPECT_NEAR(r.RemainderCoefficients[0], 53.0 / 9, 1e-12);
    // The division cancels x^3: 2 + 16/3 = 22/3 is left after the first step, and 22/9 * 3 takes
    // it away. Rounding may leave a tiny rest, hence the tolerance.
    EXPECT_NEAR(r.RemainderCoefficients[3], 0, 1e-12);
    EXPECT_EQ(r.SumCoefficients[3], 5);
}

TEST(PolynomialArithmetic, WrapsTermsIntoLinesOfTheMemosWidth) {
    // The width test is passed in as a function, so twelve characters can stand in for a memo's
    // width here.
    const auto narrow = [](const QString& line) { return line.size() <= 12; };
    EXPECT_EQ(WrapTerms({"+2*X^3", "+0*X^2", "-3*X", "+1"}, narrow), (QStringList{"2*X^3-3*X+1"}));
    // "10*X^4+20*X^3" would be 13 characters, so the second term starts a new line. The plus sign
    // is dropped at the start of the polynomial but kept at the start of a continuation line.
    EXPECT_EQ(WrapTerms({"+10*X^4", "+20*X^3", "-30*X^2", "+1"}, narrow), (QStringList{"10*X^4", "+20*X^3", "-30*X^2+1"}));
    EXPECT_TRUE(WrapTerms({"+0*X"}, narrow).isEmpty());
}

// The nine strings run from x^8 to the constant. Empty and zero entries give no term, and trailing
// zeros go, so "2.500" at index 5 becomes "+2.5*X^3".
TEST(PolynomialArithmetic, LegendTextsComeFromTheTypedCoefficients) {
    EXPECT_EQ(PolynomialLegendText({"", "", "", "", "-4.000", "2.500", "0.000", "2", "1"}), QStringLiteral("-4*X^4+2.5*X^3+2*X+1"));
    EXPECT_EQ(PolynomialLegendText({"", "", "", "", "", "", "", "", ""}), QString());
}

TEST(PolynomialArithmetic, TheFileHoldsEighteenLinesAndRefusesADamagedOne) {
    // Example 2: A = 2x^3 - 4x^2 + x, B = -3x^4 - x^3 - 2x^2 - 3x + 1.
    const PolyCoefficients9 a = P({{3, 2}, {2, -4}, {1, 1}}), b = P({{4, -3}, {3, -1}, {2, -2}, {1, -3}, {0, 1}});
    // Lowest power first, the nine values of A before the nine of B: "0", "1", "-4", "2" are the
    // constant, x, x^2 and x^3 of A.
    const QStringList lines = PolynomialFileLines(a, b);
    EXPECT_EQ(lines, (QStringList{"0", "1", "-4", "2", "0", "0", "0", "0", "0", "1", "-3", "-2", "-1", "-3", "0", "0",
                                  "0", "0"}));
    PolyCoefficients9 ra{}, rb{};
    // An empty result means that the lines were accepted.
    EXPECT_TRUE(ReadPolynomialFileLines(lines, ra, rb).isEmpty());
    EXPECT_EQ(ra, a);
    EXPECT_EQ(rb, b);
    // "-4" occurs in one line, the x^2 coefficient of A, so each replacement damages just that
    // entry. The replacement works in place, which is why it is done on a copy of the list.
    const struct {
        const char* name;
        QStringList lines;
    } damaged[] = {
        {"too short", lines.mid(0, 17)},
        {"letters", QStringList(lines).replaceInStrings(QStringLiteral("-4"), QStringLiteral("abc"))},
        {"beyond the edits", QStringList(lines).replaceInStrings(QStringLiteral("-4"), QStringLiteral("1E4000"))},
        {"a huge integer", QStringList(lines).replaceInStrings(QStringLiteral("-4"), QStringLiteral("123456789012"))},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        // The outputs start with known values because a refused list must leave both polynomials
        // as they were.
        PolyCoefficients9 keptA = a, keptB = b;
        EXPECT_FALSE(ReadPolynomialFileLines(d.lines, keptA, keptB).isEmpty());
        EXPECT_EQ(keptA, a);
        EXPECT_EQ(keptB, b);
    }
}

}  // namespace
}  // namespace kv
