#include <gtest/gtest.h>

#include <vector>

#include "PainterTestState.h"
#include "graph2d/painters/PlottingLoop.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/base/Error.h"

namespace kv {
namespace {

// Records what the loop draws.
class RecordingCanvas final : public CurveCanvas {
public:
    enum Kind { Move, Line, Dot };
    struct Op {
        Kind kind;
        long double x, y;
    };
    void MoveTo(const long double& x, const long double& y) override { ops.push_back({Move, x, y}); }
    void LineTo(const long double& x, const long double& y) override { ops.push_back({Line, x, y}); }
    void SetPixel(int x, int y) override { ops.push_back({Dot, static_cast<long double>(x), static_cast<long double>(y)}); }
    int BoxTop() const override { return 0; }
    int BoxHeight() const override { return 105; }
    int AreaHeight() const override { return 120; }
    void SetPen(TColor, int) override {}
    void SetPenColor(TColor) override {}
    void SetPenMode(PenMode) override {}
    void RunningPointFrame(const RunningPointStep& step) override { frames.push_back(step); }

    int Count(Kind kind) const {
        int n = 0;
        for (const Op& op : ops) n += op.kind == kind;
        return n;
    }
    std::vector<Op> ops;
    std::vector<RunningPointStep> frames;
};

// A plot of 100 pixels for -5 <= x <= 5 and -5 <= y <= 5, ten pixels a unit:
// x = px / 10 - 5 and row = (5 - y) * 10 + 5.
class PlottingLoopTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        ViewXMin = -5, ViewXMax = 5, ViewYMin = -5, ViewYMax = 5, ViewYTop = 5;
        ViewScaleX = ViewScaleY = 0.1;
        PlotWidth = 100, PlotHeight = 100;
        RadianMode = 1;
    }
    CurveEnd Plot(const char* formula, std::uint8_t dotMode = 0, const CurveTopics& topics = {}) {
        GraphFormulaList = std::make_unique<QStringList>(QStringList{QString::fromLatin1(formula)});
        GraphFormulaListMode = 1;
        ReuseBracketCount = 0;
        return PlotFunctionCurve(topics, canvas_, 0, 0, dotMode, {});
    }
    RecordingCanvas canvas_;
};

TEST_F(PlottingLoopTest, OneEvaluationPerPixelStepJoinedByLines) {
    EXPECT_EQ(Plot("X/2"), CurveEnd::Done);
    ASSERT_EQ(canvas_.ops.size(), 103u);   // PlotWidth + 3 columns
    EXPECT_EQ(canvas_.ops.front().kind, RecordingCanvas::Move);
    EXPECT_EQ(canvas_.Count(RecordingCanvas::Line), 102);
    // x = 2 at column 70: y = 1, row (5 - 1) * 10 + 5 = 45.
    EXPECT_EQ(canvas_.ops[70].x, 70);
    EXPECT_NEAR(static_cast<double>(canvas_.ops[70].y), 45, 1e-9);
    EXPECT_EQ(ReuseBracketCount, 103);

    canvas_.ops.clear();
    PlotStep = 0.2;   // five evaluations per column
    Plot("X/2");
    for (int column = 0; column < 100; ++column) {
        int evaluations = 0;
        for (const RecordingCanvas::Op& op : canvas_.ops) evaluations += op.x >= column && op.x < column + 1;
        EXPECT_EQ(evaluations, 5) << column;
    }
}

TEST_F(PlottingLoopTest, UndefinedValuesLeaveGaps) {
    Plot("SQRT(X)");
    // Columns 0..49 (x < 0) are undefined: each only moves the pen to the top
    // row of the next column. Column 50 (x = 0) starts a new piece.
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(canvas_.ops[i].kind, RecordingCanvas::Move);
        EXPECT_EQ(canvas_.ops[i].x, i + 1);
        EXPECT_EQ(canvas_.ops[i].y, 0);
    }
    EXPECT_EQ(canvas_.ops[50].kind, RecordingCanvas::Move);
    EXPECT_NEAR(static_cast<double>(canvas_.ops[50].y), 55, 1e-6);
    EXPECT_EQ(canvas_.ops[51].kind, RecordingCanvas::Line);
    EXPECT_EQ(CurveGapPending, 0);

    canvas_.ops.clear();
    Plot("LN(-1-X^2)");   // undefined everywhere: nothing drawn, the pen ends on the top row
    EXPECT_EQ(canvas_.Count(RecordingCanvas::Line), 0);
    EXPECT_EQ(canvas_.ops.back().x, 103);
    EXPECT_EQ(canvas_.ops.back().y, 0);
    EXPECT_EQ(CurveGapPending, 1);   // kept for the next curve, whose first point only moves
    canvas_.ops.clear();
    Plot("X");
    EXPECT_EQ(canvas_.ops[0].kind, RecordingCanvas::Move);
    EXPECT_EQ(canvas_.ops[1].kind, RecordingCanvas::Line);
}

TEST_F(PlottingLoopTest, PolesAcrossTheBoxAreNotJoined) {
    Plot("1/(X-0.05)");
    // Column 50 (x = 0) lies far below the box, column 51 (x = 0.1) far above.
    EXPECT_GT(canvas_.ops[50].y, 105);
    EXPECT_LT(canvas_.ops[51].y, 0);
    EXPECT_EQ(canvas_.ops[51].kind, RecordingCanvas::Move);
    EXPECT_EQ(canvas_.ops[52].kind, RecordingCanvas::Line);

    canvas_.ops.clear();
    Plot("1/(X-0.05)^2");   // both sides above the box: joined by a line off the canvas and back
    EXPECT_EQ(canvas_.ops[51].kind, RecordingCanvas::Line);
}

TEST_F(PlottingLoopTest, HugeValuesAreClampedToTenThousandRows) {
    Plot("10^30");
    for (const RecordingCanvas::Op& op : canvas_.ops) EXPECT_EQ(op.y, -10000);
    canvas_.ops.clear();
    Plot("-(10^30)*(X+6)");
    for (const RecordingCanvas::Op& op : canvas_.ops) EXPECT_EQ(op.y, 10000);
}

TEST_F(PlottingLoopTest, SignFunctionsAreDrawnAsDots) {
    Plot("SGN(X)", 1);
    EXPECT_EQ(canvas_.ops.front().kind, RecordingCanvas::Move);
    EXPECT_EQ(canvas_.Count(RecordingCanvas::Dot), 102);
    EXPECT_EQ(canvas_.Count(RecordingCanvas::Line), 0);
    EXPECT_EQ(canvas_.ops[20].y, 65);   // y = -1
}

TEST_F(PlottingLoopTest, InteractiveFunctionModesDrawNothing) {
    for (std::uint8_t mode : {71, 72}) {
        GraphMode = mode;
        Plot("X", 0, CurrentCurveTopics());   // the modes' records take the curves over
        EXPECT_TRUE(canvas_.ops.empty());
    }
}

TEST_F(PlottingLoopTest, TheRunningPointPassAsksBeforeEveryStep) {
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("X")});
    GraphFormulaListMode = 1;
    int asked = 0;
    auto pace = [&asked] {
        ++asked;
        if (asked == 2) return StepPacing::Wait;   // a pause repeats the question
        return asked < 5 ? StepPacing::Step : StepPacing::EndPainting;
    };
    EXPECT_EQ(PlotFunctionCurve({}, canvas_, 0, 1, 0, pace), CurveEnd::EndPainting);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(ReuseBracketCount, 3);   // three steps made
    EXPECT_EQ(canvas_.Count(RecordingCanvas::Line), 0);   // this pass draws no lines
}

// In the running-point pass curve 0 shows a frame at every step whose value
// lies within 1.1 times the visible y range: y = 2x within -5.5 .. 5.5 means
// -2.75 <= x <= 2.75, the columns 23 to 77. The other curves and a pass
// without the running point show none.
TEST_F(PlottingLoopTest, TheRunningPointPassShowsFramesOfCurveZeroInsideTheRange) {
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("X*2"), QStringLiteral("X*2")});
    GraphFormulaListMode = 1;
    const auto pace = [] { return StepPacing::Step; };
    const struct {
        const char* name;
        int curve;
        std::uint8_t runningPoint;
        std::size_t frames;
    } cases[] = {{"curve 0", 0, 1, 55}, {"curve 1", 1, 1, 0}, {"no running point", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunningPointMode = c.runningPoint;
        canvas_.ops.clear();
        canvas_.frames.clear();
        ReuseBracketCount = 0;
        PlotFunctionCurve({}, canvas_, c.curve, 1, 0, pace);
        ASSERT_EQ(canvas_.frames.size(), c.frames);
        EXPECT_EQ(canvas_.Count(RecordingCanvas::Line), 0);
        if (c.frames == 0) continue;
        EXPECT_EQ(canvas_.frames.front().PixelX, 23);
        EXPECT_EQ(canvas_.frames.back().PixelX, 77);
        // Column 50: x = 0, y = 0 in row 55; the parameter is the abscissa.
        const RunningPointStep& middle = canvas_.frames[50 - 23];
        EXPECT_NEAR(static_cast<double>(middle.X), 0, 1e-12);
        EXPECT_NEAR(static_cast<double>(middle.Y), 0, 1e-12);
        EXPECT_NEAR(static_cast<double>(middle.PixelY), 55, 1e-9);
        EXPECT_EQ(middle.T, middle.X);
    }
    RunningPointMode = 0;
}

TEST_F(PlottingLoopTest, PiecesAreDrawnOnlyBetweenTheirBounds) {
    ViewScaleX = 0.125;   // x = px / 8 - 5 exactly: 0 at column 40, 1 at column 48
    PlotWidth = 80;
    CurveTopics topics;
    topics.PiecewisePieces = true;
    topics.PieceLeftBounds = {QStringLiteral("0")};
    topics.PieceRightBounds = {QStringLiteral("1")};
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("X+2")});
    GraphFormulaListMode = 1;
    PlotFunctionCurve(topics, canvas_, 0, 0, 0, {});
    std::vector<long double> drawn;
    for (const RecordingCanvas::Op& op : canvas_.ops) {
        if (op.y != 0) drawn.push_back(op.x);
    }
    EXPECT_EQ(drawn, (std::vector<long double>{41, 42, 43, 44, 45, 46, 47}));   // both bounds left out
    EXPECT_EQ(canvas_.Count(RecordingCanvas::Line), 6);

    topics.PieceRightBounds = {QStringLiteral("one")};
    EXPECT_THROW(PlotFunctionCurve(topics, canvas_, 0, 0, 0, {}), ConvertError);
}

}  // namespace
}  // namespace kv
