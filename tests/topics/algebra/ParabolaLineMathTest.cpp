// The analysis of two parabolas or straight lines: the equation texts of the
// three forms, the coefficients they stand for, and the memo, legend and
// mark lists of each of the four cases, against hand-computed values.
#include <gtest/gtest.h>

#include "platform/base/NumberText.h"
#include "support/TestHooks.h"
#include "topics/algebra/ParabolaLineMath.h"

namespace kv {
namespace {

using F = QuadraticForm;

TEST(ParabolaLineMath, EquationTextsOfTheThreeForms) {
    const struct {
        F form;
        const char* a;
        const char* b;
        const char* c;
        const char* text;
    } cases[] = {
        {F::General, "1.000", "4.000", "0.000", "X^2+4*X"},
        {F::General, "0.200", "1.000", "-2.000", "0.2*X^2+1*X-2"},
        {F::General, "0.000", "-0.400", "1.000", "-0.4*X+1"},
        {F::General, "-1.000", "0.000", "0.000", "-1*X^2"},
        {F::General, "1.500", "0.000", "0.250", "1.5*X^2+0.25"},
        {F::General, "0.000", "0.000", "0.000", ""},
        {F::General, "0.000", "0.000", "-3.000", "-3"},
        // The normal form ignores the a edit.
        {F::Normal, "5.000", "-3.000", "1.000", "X^2-3*X+1"},
        {F::Normal, "0.000", "0.000", "0.000", "X^2"},
        {F::Vertex, "7.000", "0.000", "0.000", "(X+0)^2"},
        {F::Vertex, "0.000", "2.000", "-1.000", "(X+2)^2-1"},
        {F::Vertex, "0.000", "-1.500", "0.250", "(X-1.5)^2+0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuadraticEquationText(c.form, QString::fromLatin1(c.a), QString::fromLatin1(c.b),
                                        QString::fromLatin1(c.c)),
                  QString::fromLatin1(c.text));
    }
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(QuadraticEquationText(F::General, QStringLiteral("0,200"), QStringLiteral("1,000"),
                                     QStringLiteral("-2,500")),
              QStringLiteral("0,2*X^2+1*X-2,5"));
}

TEST(ParabolaLineMath, CoefficientsOfTheThreeForms) {
    EXPECT_EQ(QuadraticFromInput(F::General, 0.5L, 2, -2), (QuadraticCoefficients{0.5L, 2, -2}));
    EXPECT_EQ(QuadraticFromInput(F::Normal, 5, -3, 1), (QuadraticCoefficients{1, -3, 1}));
    // (X + 2)^2 - 1 = X^2 + 4X + 3
    EXPECT_EQ(QuadraticFromInput(F::Vertex, 5, 2, -1), (QuadraticCoefficients{1, 4, 3}));
    EXPECT_EQ(QuadraticFromInput(F::Vertex, 0, 0, 0), (QuadraticCoefficients{1, 0, 0}));
}

TEST(ParabolaLineMath, UndefinedFunction) {
    const QuadraticCoefficients none{}, line{0, -1, 4};
    EXPECT_EQ(UndefinedFunctionOf(none, line), 1);
    EXPECT_EQ(UndefinedFunctionOf(line, none), 2);
    EXPECT_EQ(UndefinedFunctionOf(line, line), 0);
    EXPECT_EQ(UndefinedFunctionOf(none, none), 0);
}

struct AnalysisCase {
    const char* name;
    QuadraticCoefficients first, second;
    const char* firstText;
    const char* secondText;
    QStringList memo;
    QStringList legend1, legend2, legend3;
    QStringList intersectionX, intersectionY, zeros;
};

// Two parabolas, x^2 + 4x and 0.2x^2 + x - 2: vertices (-2, -4) and
// (-2.5, -3.25); the second's zeros -2.5 +- sqrt(16.25); they meet where
// 0.8x^2 + 3x + 2 = 0, at x = -1.875 +- sqrt(1.015625).
const AnalysisCase kTwoParabolas{
    "two parabolas",
    {1, 4, 0},
    {0.2L, 1, -2},
    "X^2+4*X",
    "0.2*X^2+1*X-2",
    {"FUNCTIONAL ANALYSIS - FUNCTION 1", "", " Type: Parabola", " Equation: Y  =  X^2+4*X",
     " Vertex point: V(-2 / -4)", " Discriminant: D= 4", " Zeros: Z1(0 / 0) , Z2(-4 / 0)",
     " Intersection point with y-axis: IP(0 / 0)", " Opened upwards", "", "", "FUNCTIONAL ANALYSIS - FUNCTION 2", "",
     " Type: Parabola", " Equation: Y  = 0.2*X^2+1*X-2", " Vertex point: V(-2.5 / -3.25)",
     " Discriminant: D= 16.25", " Zeros: Z1(1.53113 / 0) , Z2(-6.53113 / 0)",
     " Intersection point with y-axis: IP(0 / -2)", " Opened upwards", "", "",
     "INTERSECTION POINTS OF BOTH FUNCTIONS", "", " Intersection point: IP1(-0.86722 / -2.7168)",
     " Intersection point: IP2(-2.88278 / -3.2207)"},
    {"Intersection point: IP1(-0.86722 / -2.7168)", "Intersection point: IP2(-2.88278 / -3.2207)"},
    {"Vertex point: V(-2 / -4)", "Discriminant: D= 4", "Zeros: Z1(0 / 0) , Z2(-4 / 0)",
     "Intersection point with y-axis: IP(0 / 0)"},
    {"Vertex point: V(-2.5 / -3.25)", "Discriminant: D= 16.25", "Zeros: Z1(1.53113 / 0) , Z2(-6.53113 / 0)",
     "Intersection point with y-axis: IP(0 / -2)"},
    {"-0.867217781462681", "-2.88278221853732"},
    {"-2.71680444536567", "-3.22069555463433"},
    {"0", "-4", "1.53112887414927", "-6.53112887414927"},
};

// The line -0.4x + 1 (zero 2.5) and the parabola -0.4x^2 + x + 3: vertex
// (1.25, 3.625), zeros 1.25 +- sqrt(9.0625); they meet where
// -0.4x^2 + 1.4x + 2 = 0, at x = 1.75 +- sqrt(8.0625).
const AnalysisCase kLineAndParabola{
    "line and parabola",
    {0, -0.4L, 1},
    {-0.4L, 1, 3},
    "-0.4*X+1",
    "-0.4*X^2+1*X+3",
    {"FUNCTIONAL ANALYSIS - FUNCTION 1", "", " Type: Straight line", " Equation: Y  = -0.4*X+1",
     " Zero: Z1(2.5 / 0)", " Intersection point with y-axis: IP(0 / 1)", "", "",
     "FUNCTIONAL ANALYSIS - FUNCTION 2", "", " Type: Parabola", " Equation: Y  = -0.4*X^2+1*X+3",
     " Vertex point: V(1.25 / 3.625)", " Discriminant: D= 9.0625", " Zeros: Z1(4.2604 / 0) , Z2(-1.7604 / 0)",
     " Intersection point with y-axis: IP(0 / 3)", " Opened downwards", "", "",
     "INTERSECTION POINTS OF BOTH FUNCTIONS", "", " Intersection point: IP1(4.58945 / -0.83578)",
     " Intersection point: IP2(-1.08945 / 1.43578)"},
    {"Intersection point: IP1(4.58945 / -0.83578)", "Intersection point: IP2(-1.08945 / 1.43578)"},
    {"Zero: Z1(2.5 / 0)", "Intersection point with y-axis: IP(0 / 1)"},
    {"Vertex point: V(1.25 / 3.625)", "Discriminant: D= 9.0625", "Zeros: Z1(4.2604 / 0) , Z2(-1.7604 / 0)",
     "Intersection point with y-axis: IP(0 / 3)"},
    {"4.58945417290014", "-1.08945417290014"},
    {"-0.835781669160055", "1.43578166916005"},
    {"2.5", "4.26039864469807", "-1.76039864469807"},
};

// Two lines 2x + 1 and -x + 4 meet at (1, 3); the second's zero is
// written N in the memo and Z in the legend.
const AnalysisCase kTwoLines{
    "two lines",
    {0, 2, 1},
    {0, -1, 4},
    "2*X+1",
    "-1*X+4",
    {"FUNCTION ANALYSIS - FUNCTION 1", "", " Type: Straight line", " Equation: Y  = 2*X+1", " Zero: Z(-0.5 / 0)",
     " Intersection point with y-axis: IP(0 / 1)", "", "", "FUNCTION ANALYSIS - FUNCTION 2", "",
     " Type: Straight line", " Equation: Y  = -1*X+4", " Zero: N(4 / 0)",
     " Intersection point with y-axis: IP(0 / 4)", "", "", "INTERSECTION POINTS OF BOTH FUNCTIONS", "",
     " Intersection point: IP(1 / 3)"},
    {"Intersection point: IP(1 / 3)"},
    {"Zero: Z(-0.5 / 0)", "Intersection point with y-axis: IP(0 / 1)"},
    {"Zero: Z(4 / 0)", "Intersection point with y-axis: IP(0 / 4)"},
    {"1"},
    {"3"},
    {"-0.5", "4"},
};

// The parabola 0.5x^2 + 2x - 2 (vertex (-2, -4), zeros -2 +- sqrt(8)) and a
// function without a term: no intersection part.
const AnalysisCase kParabolaAlone{
    "parabola and no function",
    {0.5L, 2, -2},
    {0, 0, 0},
    "0.5*X^2+2*X-2",
    "",
    {"FUNCTIONAL ANALYSIS - FUNCTION 1", "", " Type: Parabola", " Equation: Y  = 0.5*X^2+2*X-2",
     " Vertex point: V(-2 / -4)", " Discriminant: D= 8", " Zeros: Z1(0.82843 / 0) , Z2(-4.82843 / 0)",
     " Intersection point with y-axis: IP(0 / -2)", " Opened upwards", "", "",
     "FUNCTIONAL ANALYSIS - FUNCTION 2", "", " Function not defined"},
    {},
    {"Vertex point: V(-2 / -4)", "Discriminant: D= 8", "Zeros: Z1(0.82843 / 0) , Z2(-4.82843 / 0)",
     "Intersection point with y-axis: IP(0 / -2)"},
    {},
    {},
    {},
    {"0.82842712474619", "-4.82842712474619"},
};

// A line and no function: the line's zero on a line of its own, no intersection part.
const AnalysisCase kLineAlone{
    "line and no function",
    {0, -1, 4},
    {0, 0, 0},
    "-1*X+4",
    "",
    {"FUNCTION ANALYSIS - FUNCTION 1", "", " Type: Straight line", " Equation: Y  = -1*X+4", " Zero: Z(4 / 0)",
     " Intersection point with y-axis: IP(0 / 4)", "", "", "FUNCTION ANALYSIS - FUNCTION 2", "",
     " Function not defined"},
    {},
    {"Zero: Z(4 / 0)", "Intersection point with y-axis: IP(0 / 4)"},
    {},
    {},
    {},
    {"4"},
};

void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << c.name; }

class ParabolaLineAnalysis : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(ParabolaLineAnalysis, MemoLegendAndMarks) {
    const AnalysisCase& c = GetParam();
    const ParabolaLineResult r =
        AnalyseParabolaLine(c.first, c.second, QString::fromLatin1(c.firstText), QString::fromLatin1(c.secondText));
    EXPECT_EQ(r.Memo, c.memo);
    EXPECT_EQ(r.Legend1, c.legend1);
    EXPECT_EQ(r.Legend2, c.legend2);
    EXPECT_EQ(r.Legend3, c.legend3);
    EXPECT_EQ(r.Marks[0], c.intersectionX);
    EXPECT_EQ(r.Marks[1], c.intersectionY);
    EXPECT_EQ(r.Marks[2], c.zeros);
    EXPECT_TRUE(r.Marks[3].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ParabolaLineAnalysis,
                         ::testing::Values(kTwoParabolas, kLineAndParabola, kTwoLines, kParabolaAlone, kLineAlone),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(u' ');
                             return name.toStdString();
                         });

// The memo lines from the intersection heading on (or from the second
// function's last line when there is none).
QStringList Tail(const ParabolaLineResult& r, qsizetype count) { return r.Memo.mid(r.Memo.size() - count); }

TEST(ParabolaLineMath, HowTheTwoFunctionsMeet) {
    const QString heading = QStringLiteral("INTERSECTION POINTS OF BOTH FUNCTIONS");
    const struct {
        const char* name;
        QuadraticCoefficients first, second;
        QStringList tail;      // the last lines of the memo
        QStringList legend1;
        qsizetype points;      // intersection points handed to the marks
    } cases[] = {
        // Same a, different b: x = (c2 - c1) / (b1 - b2) = 1, y = 3.
        {"same opening", {1, 2, 0}, {1, -1, 3}, {heading, "", " Intersection point: IP(1 / 3)"},
         {"Intersection point: IP(1 / 3)"}, 1},
        // x^2 and 2x^2 touch at the origin: one line only.
        {"touching", {1, 0, 0}, {2, 0, 0}, {heading, "", " Intersection point: IP1(0 / 0)"},
         {"Intersection point: IP1(0 / 0)"}, 1},
        {"parabolas apart", {1, 0, 1}, {-1, 0, -1}, {heading, "", " None intersection points"}, {}, 0},
        // No heading for congruent parabolas.
        {"equal parabolas", {1, 0, -1}, {1, 0, -1}, {" Opened upwards", "", "", " Parabolas are congruent "},
         {"Parabolas are congruent "}, 0},
        // Same a and b, different c: parallel parabolas never meet.
        {"shifted parabolas", {1, 0, -1}, {1, 0, 2}, {heading, "", " None intersection points"}, {}, 0},
        {"equal lines", {0, 1, 1}, {0, 1, 1}, {heading, "", " Straight lines are congruent "},
         {"Straight lines are congruent "}, 0},
        {"parallel lines", {0, 1, 1}, {0, 1, -2}, {heading, "", " Straight lines are parallel"}, {}, 0},
        // Without a coefficient (graph topic modes): two horizontal lines y = 0.
        {"nothing at all", {0, 0, 0}, {0, 0, 0}, {heading, "", " Straight lines are congruent "},
         {"Straight lines are congruent "}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParabolaLineResult r = AnalyseParabolaLine(c.first, c.second, QStringLiteral("f1"), QStringLiteral("f2"));
        EXPECT_EQ(Tail(r, c.tail.size()), c.tail);
        EXPECT_EQ(r.Legend1, c.legend1);
        EXPECT_EQ(r.Marks[0].size(), c.points);
        EXPECT_EQ(r.Marks[1].size(), c.points);
    }
}

TEST(ParabolaLineMath, ZerosThatAreMissingOrDouble) {
    // x^2 - 2x + 1 = (x - 1)^2 lists its zero twice.
    ParabolaLineResult r = AnalyseParabolaLine({1, -2, 1}, {0, 1, 5}, {}, {});
    EXPECT_EQ(r.Memo[6], QStringLiteral(" Zeros: Z1(1 / 0) , Z2(1 / 0)"));
    EXPECT_EQ(r.Marks[2], (QStringList{"1", "1", "-5"}));
    EXPECT_EQ(r.Roots, (std::array<long double, 4>{1, 1, -5, 0}));

    // A line beside a parabola without zeros: " None zero" for the parabola.
    r = AnalyseParabolaLine({0, 1, 0}, {1, 0, 1}, {}, {});
    EXPECT_TRUE(r.Memo.contains(QStringLiteral(" None zero")));
    EXPECT_EQ(r.Marks[2], QStringList{"0"});
    EXPECT_EQ(r.Legend3.size(), 3);   // vertex, discriminant, y axis

    // Parabola first: " None zeros"; the horizontal line has no zero but its y-axis point.
    r = AnalyseParabolaLine({1, 0, 1}, {0, 0, 2}, {}, {});
    EXPECT_TRUE(r.Memo.contains(QStringLiteral(" None zeros")));
    EXPECT_TRUE(r.Memo.contains(QStringLiteral(" Straight line has none zero")));
    EXPECT_EQ(r.Legend3, QStringList{"Intersection point with y-axis: IP(0 / 2)"});
    EXPECT_TRUE(r.Marks[2].isEmpty());
    // A horizontal line keeps -c as its root.
    EXPECT_EQ(r.Roots, (std::array<long double, 4>{0, 0, -2, 0}));

    // The horizontal line first, beside a parabola.
    r = AnalyseParabolaLine({0, 0, 2}, {1, 0, -1}, {}, {});
    EXPECT_EQ(r.Memo[4], QStringLiteral(" Line has none zero"));
    EXPECT_EQ(r.Legend2, QStringList{"Intersection point with y-axis: IP(0 / 2)"});

    // Two horizontal lines.
    r = AnalyseParabolaLine({0, 0, 2}, {0, 0, 3}, {}, {});
    EXPECT_EQ(r.Memo[4], QStringLiteral(" Straight line has none zero"));
    EXPECT_EQ(r.Memo[12], QStringLiteral(" Straight line has none zero"));
}

TEST(ParabolaLineMath, NumbersFollowTheDecimalSeparator) {
    test::ScopedDecimalSeparator comma(u',');
    const ParabolaLineResult r = AnalyseParabolaLine({1, 4, 0}, {0.2L, 1, -2}, {}, {});
    EXPECT_EQ(r.Legend3[0], QStringLiteral("Vertex point: V(-2,5 / -3,25)"));
    EXPECT_EQ(r.Legend1[1], QStringLiteral("Intersection point: IP2(-2,88278 / -3,2207)"));
    EXPECT_EQ(r.Marks[0][0], QStringLiteral("-0,867217781462681"));
}

}  // namespace
}  // namespace kv
