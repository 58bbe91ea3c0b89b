// The grid of the filled surface view: the grid coordinates, the values with
// a zero put in as 0.00001, the z range and caption of the worked examples,
// the implicit region, and formulas undefined somewhere or everywhere.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "support/TestHooks.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/plot3d/SurfacePlot3D.h"
#include "topics/forms3d/FilledSurfaceGrid.h"

namespace kv {
namespace {

FilledSurfaceGridValues Fill(const char* formula, bool implicit = false, int count = 40, double range = 3) {
    FilledSurfaceInput in;
    in.Formula = QString::fromLatin1(formula);
    in.RangeX = in.RangeY = range;
    in.Count = count;
    in.Implicit = implicit;
    return FillFilledSurfaceGrid(in);
}

int HiddenCount(const FilledSurfaceGridValues& g) {
    int n = 0;
    for (std::uint8_t h : g.Hidden) n += h;
    return n;
}

bool AllFinite(const FilledSurfaceGridValues& g) {
    for (double v : g.Values)
        if (!std::isfinite(v)) return false;
    return std::isfinite(g.ZMax);
}

TEST(FilledSurfaceGrid, CoordinatesRunFromOneStepAboveTheLowerEdgeToTheUpperEdge) {
    // 40 points over a half width of 3: -2.85 .. 3.0 in steps of 0.15
    EXPECT_NEAR(FilledGridCoordinate(1, 40, 3), -2.85, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(20, 40, 3), 0, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(21, 40, 3), 0.15, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(40, 40, 3), 3.0, 1e-12);
    // an odd count drops the remainder of its half: 5 points over 1 from -0.4 to 1.2
    EXPECT_NEAR(FilledGridCoordinate(1, 5, 1), -0.4, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(5, 5, 1), 1.2, 1e-12);
}

TEST(FilledSurfaceGrid, ParaboloidExampleGivesItsZRangeAndCaption) {
    test::ScopedDecimalSeparator sep(u'.');
    const FilledSurfaceGridValues g = Fill("X^2/2+Y^2/2-1");
    EXPECT_EQ(g.CountX, 40);
    EXPECT_NEAR(g.Value(40, 40), 8.0, 1e-9);                   // (3, 3): the largest value
    EXPECT_NEAR(g.Value(1, 40), 2.85 * 2.85 / 2 + 4.5 - 1, 1e-9);
    EXPECT_NEAR(g.Value(20, 20), -1.0, 1e-9);                  // (0, 0), taken as (0.00001, 0.00001)
    EXPECT_NEAR(g.ZMax, 8.4, 1e-9);
    EXPECT_EQ(HiddenCount(g), 0);
    EXPECT_EQ(g.Caption, QStringLiteral("3D - Surfaces in explicit form  -3.000 <= X <= 3.000     "
                                        "-3.000 <= Y <= 3.000     -8.400 <= Z <= 8.400"));
}

TEST(FilledSurfaceGrid, CaptionUsesTheDecimalComma) {
    test::ScopedDecimalSeparator sep(u',');
    const FilledSurfaceGridValues g = Fill("X^2/2+Y^2/2-1");
    EXPECT_TRUE(g.Caption.endsWith(QStringLiteral("-8,400 <= Z <= 8,400"))) << g.Caption.toStdString();
}

TEST(FilledSurfaceGrid, AZeroIsPutInAsAHundredThousandth) {
    // 5 sin((x^2 + y^2)/2) / (x^2 + y^2) at the origin: 5 * (1e-10) / (2e-10) = 2.5
    const FilledSurfaceGridValues g = Fill("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))");
    EXPECT_EQ(HiddenCount(g), 0);
    EXPECT_NEAR(g.Value(20, 20), 2.5, 1e-6);
    EXPECT_NEAR(g.ZMax, 2.5 * 1.05, 1e-6);
}

TEST(FilledSurfaceGrid, ImplicitFunctionShowsTheRegionWhereItIsPositiveFlat) {
    // x^2 + y^2 - 4 > 0 outside the circle of radius 2
    const FilledSurfaceGridValues g = Fill("X^2+Y^2-4", true);
    EXPECT_DOUBLE_EQ(g.ZMax, 1.0);
    EXPECT_TRUE(g.Caption.startsWith(QStringLiteral("3D-Implicit functions  ")));
    EXPECT_TRUE(g.IsHidden(20, 20));      // (0, 0)
    EXPECT_TRUE(g.IsHidden(33, 20));      // (1.95, 0): inside
    EXPECT_FALSE(g.IsHidden(34, 20));     // (2.1, 0): outside
    EXPECT_FALSE(g.IsHidden(40, 40));
    for (double v : g.Values) EXPECT_EQ(v, 0.0);
    // 30, 40, 50 and 80 points as the resolution buttons ask
    for (int n : {30, 50, 80}) EXPECT_EQ(Fill("X^2+Y^2-4", true, n).Values.size(), static_cast<std::size_t>(n * n));
}

TEST(FilledSurfaceGrid, UndefinedPointsAreHiddenAndNoValueIsInfinite) {
    struct Case {
        const char* formula;
        int hidden;   // expected hidden points of 1600
    };
    const Case cases[] = {
        {"LOG(-1-X^2-Y^2)", 1600},   // undefined everywhere
        {"1/(X-0.15)", 40},          // a pole on the column x = 0.15
        {"SQRT(X)", 19 * 40},        // the root of the columns x < 0 (0 itself is 0.00001)
        {"X*1E4000", 1600},          // beyond the number range everywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const FilledSurfaceGridValues g = Fill(c.formula);
        EXPECT_EQ(HiddenCount(g), c.hidden);
        EXPECT_TRUE(AllFinite(g));
        EXPECT_GT(g.ZMax, 0);
        EXPECT_FALSE(g.Caption.contains(QStringLiteral("INF"), Qt::CaseInsensitive));
        EXPECT_FALSE(g.Caption.contains(QStringLiteral("NAN"), Qt::CaseInsensitive));
    }
    // nothing defined: the z range keeps one unit
    EXPECT_DOUBLE_EQ(Fill("LOG(-1-X^2-Y^2)").ZMax, 1.0);
}

}  // namespace
}  // namespace kv

// The grid through the formula engine with Y handed over as a number gives
// the values of the old way, which put X and Y into the text at every point
// (a zero as 0.00001), and so the same picture.
namespace kv {
namespace {

double ValueByText(const QString& formula, double x, double y) {
    RadianMode = 1;
    QString text = QStringLiteral("(") + formula + QStringLiteral(")");
    text = SubstituteVariable2All(QStringLiteral("PI"), text, FloatToStr(std::numbers::pi_v<long double>));
    for (const auto& [name, v] : {std::pair{QStringLiteral("X"), x}, std::pair{QStringLiteral("Y"), y}}) {
        for (QString next; (next = SubstituteVariableNonZero(name, text, FloatToStr(v))) != text;) text = next;
    }
    long double value = 0;
    try {
        value = EvaluateFormula(text, 0, 0);
    } catch (...) {
        EvaluationError = 1;
    }
    return EvaluationError || !std::isfinite(static_cast<double>(value)) ? 0.0 : static_cast<double>(value);
}

TEST(FilledSurfaceGrid, ValuesEqualThoseOfTheFormulaTextAtEveryPoint) {
    test::ScopedDecimalSeparator sep(u'.');
    for (const char* formula : {"(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2", "SQRT(X)*LN(Y)-PI*Y", "X/Y"}) {
        SCOPED_TRACE(formula);
        const FilledSurfaceGridValues g = Fill(formula, false, 60, 5);
        for (int s = 1; s <= 60; ++s)
            for (int j = 1; j <= 60; ++j) {
                const double want = ValueByText(QString::fromLatin1(formula), FilledGridCoordinate(s, 60, 5),
                                                FilledGridCoordinate(j, 60, 5));
                ASSERT_EQ(g.Value(s, j), want) << s << " " << j;
            }
    }
}

constexpr std::uint64_t kRecordedPictureHash = 2426711808944793971ull;

// A checksum of the picture of a 200 x 200 grid in the plot control at 800 x
// 600, recorded with the view that put the numbers into the text at every point.
TEST(FilledSurfaceGrid, PictureOfTheLargeGridIsThatOfTheTextWay) {
    test::ScopedDecimalSeparator sep(u'.');
    const FilledSurfaceGridValues g = Fill("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2", false, 200, 5);
    SurfacePlot3D plot;
    plot.resize(800, 600);
    plot.Settings.CentX = 400;
    plot.Settings.CentY = 300;
    plot.Settings.RangeXLow = g.RangeXLow;
    plot.Settings.RangeXHigh = g.RangeXHigh;
    plot.Settings.RangeYLow = g.RangeYLow;
    plot.Settings.RangeYHigh = g.RangeYHigh;
    plot.Settings.RangeZLow = -g.ZMax;
    plot.Settings.RangeZHigh = g.ZMax;
    plot.SetMatrixSize(g.CountX, g.CountY);
    for (int c = 1; c <= g.CountX; ++c)
        for (int r = 1; r <= g.CountY; ++r) plot.SetElement(c - 1, r - 1, g.Value(c, r));
    QImage picture(800, 600, QImage::Format_RGB32);
    plot.Render(picture);
    std::uint64_t hash = 1469598103934665603ull;   // FNV-1a over the pixels
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            hash ^= picture.pixel(x, y) & 0xFFFFFFu;
            hash *= 1099511628211ull;
        }
    EXPECT_EQ(hash, kRecordedPictureHash);
}

}  // namespace
}  // namespace kv
