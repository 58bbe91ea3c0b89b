#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/painters/DerivedOverlays.h"
#include "graph2d/painters/IntegralGraph.h"
#include "graph2d/painters/PlottingLoop.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"

namespace kv {

// The records whose curve values the derived curves go with.
extern const GraphTopicRecord kFunctionsIITopic, kDerivativesTopic;
namespace {

// Records what the loop draws, with the pen of every operation.
class PenRecordingCanvas final : public CurveCanvas {
public:
    enum Kind { Move, Line, Dot };
    struct Op {
        Kind kind;
        long double x, y;
        TColor colour;
        PenMode mode;
    };
    void MoveTo(const long double& x, const long double& y) override { ops.push_back({Move, x, y, colour_, mode_}); }
    void LineTo(const long double& x, const long double& y) override { ops.push_back({Line, x, y, colour_, mode_}); }
    void SetPixel(int x, int y) override { ops.push_back({Dot, static_cast<long double>(x), static_cast<long double>(y), colour_, mode_}); }
    int BoxTop() const override { return 0; }
    int BoxHeight() const override { return 105; }
    int AreaHeight() const override { return 120; }
    void SetPen(TColor colour, int) override { colour_ = colour; }
    void SetPenColor(TColor colour) override { colour_ = colour; }
    void SetPenMode(PenMode mode) override { mode_ = mode; }

    // The operations at column px.
    std::vector<Op> At(long double px) const {
        std::vector<Op> found;
        for (const Op& op : ops)
            if (op.x == px) found.push_back(op);
        return found;
    }
    std::vector<Op> ops;

private:
    TColor colour_ = clBlack;
    PenMode mode_ = PenMode::Copy;
};

// A plot of 100 pixels for -5 <= x <= 5 and -5 <= y <= 5, ten pixels a unit:
// x = px / 10 - 5 and row = (5 - y) * 10 + 5, the origin at (50, 50).
class DerivedCurvesTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        ViewXMin = -5, ViewXMax = 5, ViewYMin = -5, ViewYMax = 5, ViewYTop = 5;
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = ViewOriginY = 50;
        PlotWidth = 100, PlotHeight = 100, PlotBottomPixel = 100;
        RadianMode = 1;
        savedStyles_ = GraphStyles;
    }
    void TearDown() override {
        EndDerivedCurvePass();
        GraphStyles = savedStyles_;
        GraphFillColor = 0;
        PainterStateTest::TearDown();
    }
    // Curve j of a list with the given formulas and item kinds, as the
    // function windows hand them over.
    void PlotList(const QStringList& formulas, const QStringList& kinds, const CurveTopics& topics, int j) {
        GraphFormulaList = std::make_unique<QStringList>(formulas);
        GraphItemKinds = std::make_unique<QStringList>(kinds);
        GraphFormulaListMode = 1;
        ReuseBracketCount = 0;
        canvas_.ops.clear();
        PlotFunctionCurve(topics, canvas_, j, 0, 0, {});
    }
    // The value drawn at column px.
    long double ValueAt(long double px) const {
        const std::vector<PenRecordingCanvas::Op> ops = canvas_.At(px);
        EXPECT_FALSE(ops.empty()) << px;
        if (ops.empty()) return NAN;
        return ViewYTop - (ops.front().y - 5) * ViewScaleY;
    }
    static CurveTopics FunctionsII() {
        CurveTopics topics;
        topics.Topics.SetOpen(kFunctionsIITopic);
        topics.Derived.ItemKinds = topics.DerivativeStepShift = topics.ItemKindAbscissa = true;
        return topics;
    }
    static CurveTopics Differentiation() {
        CurveTopics topics;
        topics.Topics.SetOpen(kDerivativesTopic);
        topics.Derived.DerivativeKinds = topics.DerivativeStepShift = true;
        return topics;
    }
    PenRecordingCanvas canvas_;
    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
};

TEST_F(DerivedCurvesTest, ItemKindsAgainstTheirClosedForms) {
    struct Case {
        const char* formula;
        const char* kind;
        double (*expected)(double x);
        double tolerance;
    };
    // Difference quotients of step 0.005, centred on the column by the shift
    // of the abscissa: close to the analytic derivatives.
    static const Case kCases[] = {
        {"X^2", "0", [](double x) { return x * x; }, 1e-12},
        {"X^3-X", "1", [](double x) { return 3 * x * x - 1; }, 1e-4},
        {"SIN(X)", "1", [](double x) { return std::cos(x); }, 1e-5},
        {"E^(X/2)", "1", [](double x) { return std::exp(x / 2) / 2; }, 1e-5},
        {"X^3-X", "2", [](double x) { return 6 * x; }, 1e-6},
        {"SIN(X)", "2", [](double x) { return -std::sin(x); }, 1e-4},
        {"LN(X+6)", "2", [](double x) { return -1 / ((x + 6) * (x + 6)); }, 1e-4},
        // The curvature takes its first difference from x - 0.005 to x.
        {"X^2", "4", [](double x) { return 2 / std::pow(std::pow(2 * x - 0.005, 2) + 1, 1.5); }, 1e-6},
        {"X^3-X", "5", [](double x) { return -x * x * x + x; }, 1e-9},
        {"X^3-X", "6", [](double x) { return -(x * x * x - x); }, 1e-9},
        {"X^2+X", "7", [](double x) { return -(x * x - x); }, 1e-9},
        {"X+1", "8", [](double x) { return x + 2; }, 1e-9},
        {"X/2+1", "8", [](double x) { return x / 4 + 1.5; }, 1e-9},
        {"SQRT(X+6)", "13", [](double x) { return std::sqrt(x + 6); }, 1e-9},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.formula << " kind " << c.kind);
        PlotList({QString::fromLatin1(c.formula)}, {QString::fromLatin1(c.kind)}, FunctionsII(), 0);
        for (const int px : {20, 45, 60, 80}) {
            const double x = px / 10.0 - 5;
            // The row is the value to a tenth of a pixel: read it back exactly.
            EXPECT_NEAR(static_cast<double>(ValueAt(px)), c.expected(x), c.tolerance + 1e-9) << "x = " << x;
        }
    }
}

TEST_F(DerivedCurvesTest, FurtherCurvesOfTheDifferentiationWindowTakeItsOwnKinds) {
    // "1", "2", "9": first, second and third derivative; "5" means nothing
    // there and leaves the start value, which lies far above the plot.
    const QStringList formulas(4, QStringLiteral("X^3-2*X"));
    const QStringList kinds{"0", "1", "2", "9"};
    struct Case {
        int j;
        double (*expected)(double x);
    };
    static const Case kCases[] = {
        {0, [](double x) { return x * x * x - 2 * x; }},
        {1, [](double x) { return 3 * x * x - 2; }},
        {2, [](double x) { return 6 * x; }},
        {3, [](double) { return 6.0; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.j);
        PlotList(formulas, kinds, Differentiation(), c.j);
        for (const int px : {40, 55, 62}) EXPECT_NEAR(static_cast<double>(ValueAt(px)), c.expected(px / 10.0 - 5), 2e-4);
    }
    DerivativeOrder = 0;
    PlotList({"X", "X"}, {"0", "5"}, Differentiation(), 1);
    for (const auto& op : canvas_.ops) EXPECT_EQ(op.y, -10000);
}

TEST_F(DerivedCurvesTest, SingleFunctionDerivativeByTheOrderATopicSets) {
    // A topic that sets the order itself: the single term is differenced
    // forward, without a shift of the abscissa.
    GraphFunctionTerm = QStringLiteral("X^2");
    GraphFormulaListMode = 0;
    DerivativeOrder = 1;
    PlotFunctionCurve({}, canvas_, 0, 0, 0, {});
    EXPECT_NEAR(static_cast<double>(ValueAt(60)), 2 * 1 + 0.005, 1e-9);
    DerivativeOrder = 0;
}

TEST_F(DerivedCurvesTest, InverseFunctionPointsAreCollectedNotDrawn) {
    StartDerivedCurvePass(true, false);
    PlotList({"2*X"}, {"3"}, FunctionsII(), 0);
    EXPECT_TRUE(canvas_.ops.empty());
    ASSERT_EQ(InverseCurveX->size(), 103);
    EXPECT_EQ(ReuseBracketCount, 103);
    for (qsizetype k = 0; k < InverseCurveX->size(); ++k) {
        // The parameter t runs over the y range: (t, 2t) becomes (2t, t).
        const long double t = k * 0.1L - 5;
        EXPECT_NEAR(static_cast<double>(StrToFloat(InverseCurveX->at(k))), static_cast<double>(2 * t), 1e-9);
        EXPECT_NEAR(static_cast<double>(StrToFloat(InverseCurveY->at(k))), static_cast<double>(t), 1e-9);
        EXPECT_EQ(InverseCurveErrors->at(k), u"0");
    }
    // A failed evaluation is recorded, not skipped.
    StartDerivedCurvePass(true, false);
    PlotList({"SQRT(X)"}, {"3"}, FunctionsII(), 0);
    EXPECT_EQ(InverseCurveErrors->at(10), u"1");
    EXPECT_EQ(InverseCurveErrors->at(60), u"0");
}

// A 120 x 120 white bitmap with the overlays of the collected lists.
class OverlayPicture {
public:
    OverlayPicture() : bitmap_(120, 120) {
        bitmap_.Canvas().FillSolid(0, 0, 120, 120, clWhite);
    }
    Canvas& canvas() { return bitmap_.Canvas(); }
    // Whether the colour lies within two pixels of (x, y).
    bool Near(long double x, long double y, TColor colour) {
        bitmap_.Canvas().End();
        const int px = static_cast<int>(std::lround(static_cast<double>(x)));
        const int py = static_cast<int>(std::lround(static_cast<double>(y)));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (bitmap_.Canvas().Pixel(px + dx, py + dy) == colour) return true;
        return false;
    }

private:
    Bitmap bitmap_;
};

TEST_F(DerivedCurvesTest, IntegralFunctionsAreDrawnFromZeroOutwards) {
    // x = px / 8 - 5 exactly: 0 at column 40, strips of 0.125.
    ViewScaleX = 0.125;
    ViewOriginX = 40;
    GraphStyles[1].Colors[22] = clRed;
    GraphStyles[1].Colors[23] = clBlue;
    StartDerivedCurvePass(true, false);
    PlotList({"2*X", "COS(X)"}, {"9", "91"}, FunctionsII(), 0);
    EXPECT_TRUE(canvas_.ops.empty());
    PlotList({"2*X", "COS(X)"}, {"9", "91"}, FunctionsII(), 1);
    EXPECT_EQ(IntegralCurveLeftX->size() + IntegralCurveRightX->size(), 103);
    // Each sum holds the area of its side: from -5 to 0 and one strip
    // further (x = 0 belongs to the left, its strip taken negative), and
    // from 0 to 7.75.
    EXPECT_NEAR(static_cast<double>(AreaSumA), 25 - 0.015625, 1e-9);
    EXPECT_NEAR(static_cast<double>(AreaSumB), 7.75 * 7.75, 1e-9);
    OverlayPicture picture;
    DrawDerivedOverlays(picture.canvas(), false, false);
    // Drawing takes the strips off again.
    EXPECT_NEAR(static_cast<double>(AreaSumA), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(AreaSumB), 0, 1e-9);
    // Each point shows the sum of the strips between it and 0 but one: the
    // next strip towards 0 on the left (whose last strip reaches 0.125), the
    // previous one on the right. So F(x) = x^2 and G(x) = sin x one strip off.
    for (const double x : {-1.5, -0.5, 0.5, 1.5}) {
        SCOPED_TRACE(x);
        const long double px = x / ViewScaleX + ViewOriginX;
        const double f = x < 0 ? (x + 0.125) * (x + 0.125) - 0.015625 : (x - 0.125) * (x - 0.125);
        const double g = x < 0 ? std::sin(x + 0.125) - std::sin(0.125) : std::sin(x - 0.125);
        EXPECT_TRUE(picture.Near(px, ViewOriginY - f / ViewScaleY + 4, clRed));
        EXPECT_TRUE(picture.Near(px, ViewOriginY - g / ViewScaleY + 4, clBlue));
    }
}

TEST_F(DerivedCurvesTest, BothInverseFunctionsBreakAtTheMiddle) {
    GraphStyles[1].Colors[3] = clRed;
    GraphStyles[1].Colors[12] = clGreen;
    StartDerivedCurvePass(true, false);
    PlotList({"X/2", "X/2-2"}, {"3", "3"}, FunctionsII(), 0);
    PlotList({"X/2", "X/2-2"}, {"3", "3"}, FunctionsII(), 1);
    ShowInverseG = 1;
    OverlayPicture picture;
    DrawDerivedOverlays(picture.canvas(), true, true);
    ShowInverseG = 0;
    // f^-1(x) = 2x in red, g^-1(x) = 2x + 4 in green; no red joins the two.
    for (const double x : {-2.0, -1.0, 0.0}) {
        EXPECT_TRUE(picture.Near(ViewOriginX + x / ViewScaleX, ViewOriginY - 2 * x / ViewScaleY + 5, clRed)) << x;
        EXPECT_TRUE(picture.Near(ViewOriginX + x / ViewScaleX, ViewOriginY - (2 * x + 4) / ViewScaleY + 5, clGreen))
            << x;
    }
    // The end of f's inverse (2.6, 5.2) is not joined to the start of g's (-4.5, -5).
    EXPECT_FALSE(picture.Near(ViewOriginX - 0.95 / ViewScaleX, 54, clRed));
}

// The "Integrals" graph of one integrand from -1 to 2 with its area filled.
class IntegralGraphTest : public DerivedCurvesTest {
protected:
    void SetUp() override {
        DerivedCurvesTest::SetUp();
        IntegralGraph = 1;
        IntegralAreaMode = 1;
        IntegralFrom = -1, IntegralTo = 2;
        // x = px / 8 - 5 exactly: -1 at column 32, 1 at 48, 2 at 56.
        ViewScaleX = 0.125;
        ViewOriginX = 40;
        GraphStyles[41].Colors[0] = clNavy;
        GraphStyles[41].Colors[1] = clMaroon;
        GraphFillColor = clYellow;
        topics_.Integral.Open = topics_.Integral.UpperFilled = true;
    }
    void TearDown() override {
        IntegralGraph = IntegralAreaMode = IntegralOnlyRange = 0;
        IntegralFrom = IntegralTo = 0;
        DerivedCurvesTest::TearDown();
    }
    void PlotSingle(const char* term) {
        GraphFunctionTerm = QString::fromLatin1(term);
        GraphFormulaListMode = 0;
        ReuseBracketCount = 0;
        canvas_.ops.clear();
        PlotFunctionCurve(topics_, canvas_, 0, 0, 0, {});
    }
    CurveTopics topics_;
};

TEST_F(IntegralGraphTest, StrokesFromTheCurveToTheAxisInsideTheRange) {
    PlotSingle("X+1");
    // Column 48 (x = 1, y = 2, row 35): the curve in the upper function's
    // pen, then a stroke in mask mode and fill colour down to the axis (row
    // ViewOriginY + 4 without equal units).
    const std::vector<PenRecordingCanvas::Op> inside = canvas_.At(48);
    ASSERT_GE(inside.size(), 3u);
    EXPECT_EQ(inside[0].kind, PenRecordingCanvas::Line);
    EXPECT_EQ(inside[0].colour, clNavy);
    EXPECT_EQ(inside[0].mode, PenMode::Copy);
    EXPECT_NEAR(static_cast<double>(inside[0].y), 35, 1e-9);
    EXPECT_EQ(inside[1].kind, PenRecordingCanvas::Line);
    EXPECT_EQ(inside[1].colour, clYellow);
    EXPECT_EQ(inside[1].mode, PenMode::Mask);
    EXPECT_EQ(inside[1].y, 54);
    // Outside the range only the curve; one segment is missing at the upper limit.
    for (const int px : {16, 64}) {
        const std::vector<PenRecordingCanvas::Op> outside = canvas_.At(px);
        ASSERT_EQ(outside.size(), 1u) << px;
        EXPECT_EQ(outside[0].kind, PenRecordingCanvas::Line);
        EXPECT_EQ(outside[0].colour, clNavy);
    }
    EXPECT_EQ(canvas_.At(56).front().kind, PenRecordingCanvas::Move);

    // Only the range: moves outside it.
    IntegralOnlyRange = 1;
    PlotSingle("X+1");
    EXPECT_EQ(canvas_.At(16).front().kind, PenRecordingCanvas::Move);
    EXPECT_EQ(canvas_.At(48).front().kind, PenRecordingCanvas::Line);
    EXPECT_EQ(canvas_.At(56).front().kind, PenRecordingCanvas::Move);
}

TEST_F(IntegralGraphTest, NegativeValuesAndZeroAndFailures) {
    // y = x - 1: negative at x = 0 (one stroke up to the axis), zero at x = 1
    // (two strokes), and SQRT fails left of 0: no stroke there.
    PlotSingle("X-1");
    auto strokes = [this](long double px) {
        int n = 0;
        for (const auto& op : canvas_.At(px)) n += op.kind == PenRecordingCanvas::Line && op.colour == clYellow;
        return n;
    };
    EXPECT_EQ(strokes(40), 1);
    EXPECT_EQ(strokes(48), 2);
    PlotSingle("SQRT(X)");
    EXPECT_EQ(strokes(36), 0);
    EXPECT_EQ(strokes(44), 1);
}

TEST_F(IntegralGraphTest, AreaBetweenTwoFunctions) {
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"X+2", "X/2"});
    GraphFormulaListMode = 1;
    StartDerivedCurvePass(false, true);
    for (int j = 0; j < 2; ++j) {
        ReuseBracketCount = 0;
        canvas_.ops.clear();
        PlotFunctionCurve(topics_, canvas_, j, 0, 0, {});
        if (j == 0) {
            ASSERT_EQ(IntegralCurveValues->size(), 103);
            EXPECT_EQ(IntegralCurveValues->at(48), u"3");
            EXPECT_EQ(IntegralPointErrors->at(48), u"FALSE");
        }
    }
    // Curve 1 at x = 1 (row 50) strokes up to curve 0's row 25 in mask mode.
    const std::vector<PenRecordingCanvas::Op> ops = canvas_.At(48);
    bool stroke = false;
    for (const auto& op : ops)
        stroke |= op.kind == PenRecordingCanvas::Line && op.mode == PenMode::Mask && op.colour == clYellow &&
                  std::fabs(static_cast<double>(op.y) - 25) < 1e-9;
    EXPECT_TRUE(stroke);
    // Curve 1 is drawn in the lower function's pen.
    EXPECT_EQ(canvas_.At(80).front().colour, clMaroon);
}

}  // namespace
}  // namespace kv
