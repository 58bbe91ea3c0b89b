/*
 * Checks how a world-coordinate range is turned into plot pixels and back, and which range and
 * plot size a graph starts or resets with. The functions under test exchange their data through
 * shared global state, so a test first writes the range, plot size and mode flags, then calls the
 * function, then reads the globals again. Scales are computed from range and plot size, and the
 * plot origin after them. The preset tests run tables of topic setups through one runner, once per
 * scaling kind, and compare the resulting range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../GraphTestState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/state/CalculusGraphState.h"
#include "topics/calculus/FourierViewValues.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {
namespace {

using test::GraphStateTest;

// Bounds in world units. The tables fill it by position, so the field order must stay x before y
// and minimum before maximum.
struct Range {
    double xMin, xMax, yMin, yMax;
};

// Compares the global view range with the expected one. The default tolerance absorbs rounding of
// fractions such as -7/3; callers whose expected values are written with six decimals pass a wider
// one.
void ExpectRange(const Range& r, double tolerance = 1e-12) {
    EXPECT_NEAR(ViewXMin, r.xMin, tolerance);
    EXPECT_NEAR(ViewXMax, r.xMax, tolerance);
    EXPECT_NEAR(ViewYMin, r.yMin, tolerance);
    EXPECT_NEAR(ViewYMax, r.yMax, tolerance);
}

// The result range is symmetric: -2147483648 would fit an int32 but still becomes -2147483647. NaN
// has no side to clamp to and lands on the positive limit, like plus infinity. Ties go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
TEST(GuardedPixel, ClampsToTheCanvasRangeAndRoundsHalfToEven) {
    const struct {
        long double in;
        std::int32_t out;
    } cases[] = {
        {3e12L, 2147483647},
        {-3e12L, -2147483647},
        {std::numeric_limits<long double>::quiet_NaN(), 2147483647},
        {std::numeric_limits<long double>::infinity(), 2147483647},
        {-std::numeric_limits<long double>::infinity(), -2147483647},
        {-2147483648.0L, -2147483647},
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {10.4999L, 10},
        {2.5L - 0x1p-62L, 2},             // below the half only in extended precision
        {2147483646.5L, 2147483646},
    };
    for (const auto& c : cases) {
        // The cast is for the trace text alone, and it can hide the difference a row is about: 2.5
        // minus 2^-62 prints like 2.5. The check below uses the full long double.
        SCOPED_TRACE(static_cast<double>(c.in));
        EXPECT_EQ(GuardedPixel(c.in), c.out);
    }
}

// Gives the tests the shared graph-state fixture. Tests that loop over cases call ResetGraphState
// themselves where flags left by one case would leak into the next.
class ViewMapping : public GraphStateTest {};

// Range -32..32 by -4..4 on a plot of 512 x 256 without linear scaling: 1/8
// and 1/32 units per pixel (exact in binary, so the halves are exact); the
// origin lies at plot pixel (256, 129), and the painters add 4 to every y.
TEST_F(ViewMapping, WorldToPixelAndBack) {
    SetViewRange(-32, 32, -4, 4);
    ViewYTop = ViewYMax;
    PlotWidth = 512;
    PlotHeight = 256;
    // Scales come first because the origin is measured in pixels, that is, in world distance
    // divided by scale.
    ComputeViewScales();
    ComputePlotOrigin(false);
    EXPECT_EQ(ViewScaleX, 0.125);
    EXPECT_EQ(ViewScaleY, 0.03125);
    // The left bound lies 32 / 0.125 = 256 pixels from zero. Vertically 4 / 0.03125 = 128, and one
    // more pixel gives the 129 checked next.
    EXPECT_EQ(ViewOriginX, 256);
    EXPECT_EQ(ViewOriginY, 129);
    EXPECT_EQ(GraphTopOffset, 4);

    const struct {
        long double x, y;
        int px, py;
    } points[] = {
        {0, 0, 256, 133},
        {-32, 4, 0, 5},
        {32, -4, 512, 261},
        {0.0625L, 0.015625L, 256, 132},      // 256.5 and 132.5: halves go to the even pixel
        {0.1875L, -0.046875L, 258, 134},     // 257.5 and 134.5
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(p.x) << ", " << static_cast<double>(p.y));
        EXPECT_EQ(WorldToPlotX(p.x), p.px);
        EXPECT_EQ(WorldToPlotY(p.y), p.py);
    }
    // The main paint box shows the plot 45 pixels further right.
    EXPECT_EQ(PaintBoxToWorldX(301), 0);
    // Row 5 is where the top bound is drawn: origin 129 minus 128 pixels plus the offset 4. The
    // inverse therefore has to subtract both the extra origin pixel and the painters' offset to
    // return exactly ViewYMax.
    EXPECT_EQ(PaintBoxToWorldY(5), ViewYMax);
    EXPECT_EQ(PaintBoxToWorldY(133), 0);
}

// With 60 units on 600 pixels the scale is 0.1, which binary cannot hold exactly, hence the
// tolerant comparisons. Zero lies 30 / 0.1 = 300 pixels from the left, and the paint box adds its
// 45.
TEST_F(ViewMapping, OriginOfASymmetricRange) {
    SetViewRange(-30, 30, -5, 5);
    ViewYTop = ViewYMax;
    PlotWidth = 600;
    PlotHeight = 400;
    ComputeViewScales();
    ComputePlotOrigin(false);
    EXPECT_DOUBLE_EQ(ViewOriginX, 300);   // x 345 of the whole picture
    EXPECT_NEAR(PaintBoxToWorldX(345), 0, 1e-12);
}

// Linear scaling uses a top offset of 5, while the non-linear case reaches the same 5 as one
// origin pixel plus an offset of 4. A change to one of these constants alone would shift the
// curves of one scaling against the other.
TEST_F(ViewMapping, LinearScalingPutsTheSameRowsAsNonLinear) {
    SetViewRange(-20, 20, -28, 12);
    ViewYTop = ViewYMax;
    LinearScaling = 1;
    PlotWidth = PlotHeight = 400;
    ComputeViewScales();
    ComputePlotOrigin(false);
    EXPECT_EQ(GraphTopOffset, 5);
    // 40 units on 400 pixels in both directions give 0.1, so y = 0 lies 12 / 0.1 = 120 rows below
    // the top bound, at 120 + 5 = 125.
    EXPECT_DOUBLE_EQ(ViewScaleX, ViewScaleY);
    EXPECT_EQ(WorldToPlotY(12), 5);     // (ViewYTop - y) / scale + 5
    EXPECT_EQ(WorldToPlotY(0), 125);
    EXPECT_EQ(WorldToPlotX(0), 200);
}

// With both panel flags set the origin moves by one pixel on each axis compared with the plain
// rule: x from 100 to 101, y from 121 to 120. The argument of ComputePlotOrigin decides whether
// these flags count, so a caller must pass the value that fits the painter it serves.
TEST_F(ViewMapping, PainterOriginRulesOfThePanelTopics) {
    SetViewRange(-10, 10, -4, 6);
    ViewYTop = ViewYMax;
    PlotWidth = PlotHeight = 200;
    ComputeViewScales();
    LineSlopeMode = 1;
    SineCosineMode = 1;
    ComputePlotOrigin(false);
    EXPECT_DOUBLE_EQ(ViewOriginX, 101);
    EXPECT_DOUBLE_EQ(ViewOriginY, 120);   // PlotHeight * ViewYMax / (ViewYMax - ViewYMin)
    ComputePlotOrigin(true);               // the curve painter knows neither rule
    EXPECT_DOUBLE_EQ(ViewOriginX, 100);
    EXPECT_DOUBLE_EQ(ViewOriginY, 121);
}

// A scale is a divisor in the pixel mapping, so a zero, negative or non-finite one must not be
// stored. The two start values are ones that no row would produce by itself, which makes any
// overwrite visible.
TEST_F(ViewMapping, ScalesWithoutAPlotOrRangeKeepTheirValues) {
    ViewScaleX = 0.5;
    ViewScaleY = 0.25;
    const struct {
        const char* name;
        Range range;
        int width, height;
    } cases[] = {
        {"zero plot", {-1, 1, -1, 1}, 0, 0},
        {"negative plot", {-1, 1, -1, 1}, -67, -40},
        {"zero range", {3, 3, 2, 2}, 100, 100},
        {"reversed range", {1, -1, 1, -1}, 100, 100},
        {"infinite range", {-INFINITY, 1, NAN, 1}, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetViewRange(c.range.xMin, c.range.xMax, c.range.yMin, c.range.yMax);
        PlotWidth = c.width;
        PlotHeight = c.height;
        ComputeViewScales();
        EXPECT_EQ(ViewScaleX, 0.5);
        EXPECT_EQ(ViewScaleY, 0.25);
    }
}

// In linear scaling one axis leads and the other gets the same length, keeping its upper bound.
// With x leading, the width 40 puts the lower y bound at 12 - 40 = -28. With y leading, the keys
// -12..20 span 32, which grows by 10/6 to 53.33, so the lower bound becomes 20 - 53.33 = -33.33.
// Mode 0 counts as non-linear even when the linear flag is set.
TEST_F(ViewMapping, DefaultRangeOfEachScaling) {
    const DefaultRangeKeys keys;   // the settings file's start defaults
    const struct {
        const char* name;
        std::uint8_t linear, mode;
        Range range;
        bool saved;
    } cases[] = {
        {"x-based, mode 1", 1, 1, {-20, 20, -28, 12}, true},
        {"x-based, mode 3", 1, 3, {-20, 20, -28, 12}, true},
        {"y-based", 1, 2, {-26.666666, 26.666667, -100.0 / 3, 20}, true},
        {"non-linear", 0, 3, {-30, 30, -5, 5}, false},
        {"linear flag in mode 0", 1, 0, {-30, 30, -5, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each row: the saved view of a linear row would otherwise still be there when
        // a non-linear row checks that nothing was saved.
        test::ResetGraphState();
        LinearScaling = c.linear;
        AxisResolutionMode = c.mode;
        ApplyDefaultViewRange(keys);
        ExpectRange(c.range, 1e-6);
        if (c.saved) {
            EXPECT_EQ(SavedViewXMin, ViewXMin);
            EXPECT_EQ(SavedViewXMax, ViewXMax);
            EXPECT_EQ(SavedViewYMin, ViewYMin);
            EXPECT_EQ(SavedViewYMax, ViewYMax);
            // Equal spans on both axes are what makes a square plot show equal units.
            EXPECT_DOUBLE_EQ(ViewXMax - ViewXMin, ViewYMax - ViewYMin);
        } else {
            // Still the reset value, so the non-linear path did not store a view.
            EXPECT_EQ(SavedViewXMax, 0);
        }
    }
    test::ResetGraphState();
    LinearScaling = 1;
    AxisResolutionMode = 1;
    ApplyDefaultViewRange(keys);
    // SavedXMin holds the key value, and the grid step is a tenth of the leading span: 40 / 10 = 4
    // here, 53.33 / 10 = 5.33 for the y-based mode below. SavedYMin shows the difference from the
    // view: it keeps the key -12, not the extended -33.33.
    EXPECT_EQ(SavedXMin, -20);
    EXPECT_DOUBLE_EQ(GridStepX, 4);
    AxisResolutionMode = 2;
    ApplyDefaultViewRange(keys);
    EXPECT_EQ(SavedYMin, -12);
    EXPECT_NEAR(GridStepY, 5.333333, 1e-6);
}

// Keys are judged in pairs: when a pair is unusable both ends are replaced, even if one of them
// was fine. With YUKoord 9 above the default top 5, the result is -5..5, while the untouched
// neighbours and sound pairs stay as given.
TEST_F(ViewMapping, EmptyOrReversedKeyRangesFallBackToTheStartDefaults) {
    DefaultRangeKeys keys;
    keys.XLKoord = keys.XRKoord = 3;   // zero width
    keys.YUKoord = 9;                  // above the top
    keys.XLGleich = -50;               // a sound pair stays
    keys.XRGleich = 50;
    const DefaultRangeKeys sane = SaneRangeKeys(keys);
    EXPECT_EQ(sane.XLKoord, -30);
    EXPECT_EQ(sane.XRKoord, 30);
    EXPECT_EQ(sane.YUKoord, -5);
    EXPECT_EQ(sane.YOKoord, 5);
    EXPECT_EQ(sane.XLGleich, -50);
    EXPECT_EQ(sane.XRGleich, 50);

    // Ranges too wide for a double, and second-axis keys that would leave
    // their axis no width, also take the start defaults.
    keys = DefaultRangeKeys();
    // Both ends are finite, but their distance of 2e308 overflows a double. The next pair has a
    // finite distance of 1.5e308 and fails only after the growth by 10/6 to 2.5e308.
    keys.XLKoord = -1e308;
    keys.XRKoord = 1e308;
    keys.YUGleich = -1e308;                     // grows by ten sixths beyond the doubles
    keys.YOGleich = 1e308 / 2;
    keys.YOPARGleich = 1e300;                   // minus the x width 40 is still 1e300
    keys.XLPARGleich = std::numeric_limits<double>::infinity();
    const DefaultRangeKeys wide = SaneRangeKeys(keys);
    EXPECT_EQ(wide.XLKoord, -30);
    EXPECT_EQ(wide.XRKoord, 30);
    EXPECT_EQ(wide.YUGleich, -12);
    EXPECT_EQ(wide.YOGleich, 20);
    EXPECT_EQ(wide.YOPARGleich, 12);
    EXPECT_EQ(wide.XLPARGleich, -26.666666);
}

// One row of a preset table: setUp opens topic windows in the snapshot or sets global flags, and
// the two ranges are what the preset must leave in each scaling. A range equal to kStart means
// that no preset applied.
struct PresetCase {
    const char* name;
    std::function<void(ViewPresetForms&)> setUp;
    Range nonLinear;
    Range linear;
};

const Range kStart{-1, 1, -1, 1};   // stands for whatever the default range gave

// The records of the topic windows the presets test.
constexpr const char* kBinomial = "Binomial distribution (Form26)";
constexpr const char* kPoisson = "Poisson distribution (Form28)";
constexpr const char* kNormal = "Normal distribution (Form30)";
constexpr const char* kDivision = "Polynomial division (Form87)";
constexpr const char* kMeasured = "Measured values (Form11)";
constexpr const char* kHypothesis = "Hypothesis test (Form220)";
constexpr const char* kAffine = "Affine maps (Form99)";
constexpr const char* kSums = "Upper and lower sums (Form32)";
constexpr const char* kRational = "Rational functions (Form22)";
constexpr const char* kAngles = "Angles and triangles in a circle (Form71)";
constexpr const char* kIntegral = "Integral (Form108)";

// The snapshot of an open topic window, and of the Fourier window with the
// text of its formula edit.
void Open(ViewPresetForms& forms, const char* record) {
    forms.Topics.SetOpen(test::TopicRecordNamed(record));
}
// The formula text travels in the snapshot rather than being read from a widget. The values are
// stored under the same record that was opened, so the preset can find them by topic.
void Fourier(ViewPresetForms& forms, const QString& analyse) {
    const GraphTopicRecord& fourier = test::TopicRecordNamed("Fourier series (Form115)");
    forms.Topics.SetOpen(fourier);
    forms.Topics.Put<FourierViewValues>(fourier).Analyse = analyse;
}

// Runs each row twice, non-linear and linear, against either preset function, since both take the
// snapshot alone and write the range to the globals.
void RunPresetCases(const std::vector<PresetCase>& cases, void (*apply)(const ViewPresetForms&)) {
    for (const auto& c : cases) {
        for (std::uint8_t linear : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << (linear ? ", linear" : ", non-linear"));
            // The order matters: the reset must come before setUp, which writes global mode flags,
            // and the linear flag must follow the reset or it would be lost. A new snapshot per
            // run keeps windows opened by an earlier row out of this one.
            test::ResetGraphState();
            LinearScaling = linear;
            ViewPresetForms forms;
            c.setUp(forms);
            // Set last before the call, so that a preset without a matching row leaves exactly
            // this range behind.
            SetViewRange(kStart.xMin, kStart.xMax, kStart.yMin, kStart.yMax);
            apply(forms);
            ExpectRange(linear ? c.linear : c.nonLinear);
        }
    }
}

// Several upper bounds are paired with a lower bound of -7/3 times their value, which puts the x
// axis at 3/10 of the height: 1.2 goes with -2.8, and 3 with -7. Others use -2/3, putting it at
// 6/10: 12 goes with -8. Where two conditions hold at once, as with the hypothesis test, the row
// fixes which one wins.
TEST_F(ViewMapping, CreationPresets) {
    const Range same{-5, 5, -7, 3};
    const std::vector<PresetCase> cases = {
        {"no topic", [](ViewPresetForms&) {}, kStart, kStart},
        {"binomial", [](ViewPresetForms& f) { Open(f, kBinomial); }, {-20, 20, -1, 1}, {-20, 20, -7.0 / 3, 1}},
        {"density", [](ViewPresetForms& f) { Open(f, kPoisson); ShowDensity = 1; }, {-20, 20, -1.2, 1.2},
         {-20, 20, -2.8, 1.2}},
        {"mode 39", [](ViewPresetForms&) { GraphMode = 39; }, {-20, 20, -1, 1}, {-20, 20, -7.0 / 3, 1}},
        {"normal", [](ViewPresetForms& f) { Open(f, kNormal); }, {-20, 20, -1.2, 1.2}, {-20, 20, -2.8, 1.2}},
        {"polynomial division example", [](ViewPresetForms& f) { Open(f, kDivision); ExampleGraphView = 1; },
         {-5, 5, -20, 20}, same},
        {"polynomial division without example", [](ViewPresetForms& f) { Open(f, kDivision); }, kStart, kStart},
        {"measured values example", [](ViewPresetForms& f) { Open(f, kMeasured); ExampleGraphView = 1; },
         {-5, 5, -5, 5}, {-20, 20, -14, 6}},
        {"construction example 2", [](ViewPresetForms&) { ConstructionExample = 2; }, same, same},
        {"construction example 7", [](ViewPresetForms&) { ConstructionExample = 7; }, kStart, kStart},
        {"large numbers", [](ViewPresetForms&) { LargeNumbersMode = 1; }, {0, 500, -1, 1}, {0, 500, -1, 1}},
        {"mode 52", [](ViewPresetForms&) { GraphMode = 52; }, {0, 20, -8, 12}, {0, 20, -8, 12}},
        {"mode 63", [](ViewPresetForms&) { GraphMode = 63; }, {-0.5, 1.5, -10.0 / 3, 5}, {-0.5, 1.5, -10.0 / 3, 5}},
        {"mode 64", [](ViewPresetForms&) { GraphMode = 64; }, {0, 200, -2.0 / 3, 1}, {0, 200, -2.0 / 3, 1}},
        {"mode 54", [](ViewPresetForms&) { GraphMode = 54; }, {0, 10, -4, 6}, {0, 10, -4, 6}},
        {"mode 55", [](ViewPresetForms&) { GraphMode = 55; }, {-2, 2, -2.8, 1.2}, {-2, 2, -2.8, 1.2}},
        {"hypothesis test wins over its form's distribution row",
         [](ViewPresetForms& f) { Open(f, kHypothesis); HypothesisTestGraph = 1; }, {0, 1, -100, 100},
         {0, 1, -100, 100}},
        {"affine example", [](ViewPresetForms& f) { Open(f, kAffine); ExampleRunning = 1; }, same, same},
        {"sums example", [](ViewPresetForms& f) { Open(f, kSums); ExampleGraphView = 1; }, {-6, 6, -2, 2},
         {-6, 6, -2, 2}},
        {"Fourier example",
         [](ViewPresetForms& f) { Fourier(f, QStringLiteral("COS(X-(PI+SIN(X)*PI))")); },
         {-8, 8, -1.5, 1.5}, {-8, 8, -1.5, 1.5}},
        {"other Fourier formula", [](ViewPresetForms& f) { Fourier(f, QStringLiteral("SIN(X)")); },
         kStart, kStart},
        {"rational example", [](ViewPresetForms& f) { Open(f, kRational); ExampleGraphView = 1; }, {-7, 7, -5, 5},
         {-7, 7, -5, 5}},
        {"angles in a circle", [](ViewPresetForms& f) { Open(f, kAngles); }, {-10, 10, -14, 6}, {-10, 10, -14, 6}},
        {"tangent normal", [](ViewPresetForms&) { TangentNormalGraph = 1; }, {-10, 10, -14, 6},
         {-10, 10, -14, 6}},
        {"mode 37 after the line-slope row", [](ViewPresetForms&) { LineSlopeMode = 1; GraphMode = 37; },
         {-10, 10, -7, 3}, {-10, 10, -7, 3}},
    };
    RunPresetCases(cases, ApplyCreationViewPresets);
}

// The flags are tested one at a time through pointers to the globals. The step width starts at 8
// so that the 3 found afterwards must have been written by the call.
TEST_F(ViewMapping, CreationSectionPresetsAlsoSetTheStepWidth) {
    for (auto* flag : {&ConicSectionMode, &PyramidSectionMode, &TangentCotangentMode}) {
        test::ResetGraphState();
        GraphStepWidth = 8;
        *flag = 1;
        ApplyCreationSectionPresets();
        ExpectRange({-7, 7, -9.8, 4.2});
        EXPECT_EQ(GraphStepWidth, 3);
    }
}

// Resetting follows its own table, so a topic may get another range than at creation: angles in a
// circle open with -10..10 but reset to -5..5, and construction example 2 has a creation preset
// but none here. Do not merge the two tables without keeping these differences.
TEST_F(ViewMapping, ResetPresets) {
    const Range same{-5, 5, -7, 3};
    const std::vector<PresetCase> cases = {
        {"conic section", [](ViewPresetForms&) { ConicSectionMode = 1; }, {-7, 7, -9.8, 4.2}, {-7, 7, -9.8, 4.2}},
        {"tangent-cotangent has no reset row", [](ViewPresetForms&) { TangentCotangentMode = 1; }, kStart, kStart},
        {"poisson", [](ViewPresetForms& f) { Open(f, kPoisson); }, {-20, 20, -1, 1}, {-20, 20, -7.0 / 3, 1}},
        {"normal", [](ViewPresetForms&) { GraphMode = 42; }, {-20, 20, -1.2, 1.2}, {-20, 20, -2.8, 1.2}},
        {"angles in a circle", [](ViewPresetForms& f) { Open(f, kAngles); }, {-5, 5, -5.5, 4.5}, {-5, 5, -5.5, 4.5}},
        {"line slope", [](ViewPresetForms&) { LineSlopeMode = 1; }, {-10, 10, -7, 3}, {-10, 10, -7, 3}},
        {"mode 55", [](ViewPresetForms&) { GraphMode = 55; }, {-2, 2, -2.8, 1.2}, {-2, 2, -2.8, 1.2}},
        {"construction example 2 has no reset row", [](ViewPresetForms&) { ConstructionExample = 2; }, kStart,
         kStart},
        {"construction example 6", [](ViewPresetForms&) { ConstructionExample = 6; }, same, same},
        {"measured values example", [](ViewPresetForms& f) { Open(f, kMeasured); ExampleGraphView = 1; },
         {-5, 5, -5, 5}, {-20, 20, -14, 6}},
        {"affine example only in linear scaling", [](ViewPresetForms& f) { Open(f, kAffine); ExampleRunning = 1; },
         kStart, same},
        {"large numbers", [](ViewPresetForms&) { LargeNumbersMode = 1; }, {0, 500, -1, 1}, {0, 500, -1, 1}},
        {"polynomial division example", [](ViewPresetForms& f) { Open(f, kDivision); ExampleGraphView = 1; },
         {-5, 5, -20, 20}, same},
        {"hypothesis test", [](ViewPresetForms&) { HypothesisTestGraph = 1; }, {0, 1, -100, 100},
         {0, 1, -100, 100}},
        {"integrals take the display interval",
         [](ViewPresetForms& f) {
             Open(f, kIntegral);
             // Two empty messages mark both bounds as valid numbers. The interval is taken over in
             // non-linear scaling; in linear scaling the range stays as it was.
             f.XInterval = ViewInterval{-3, 4.5, QString(), QString()};
         },
         {-3, 4.5, -1, 1}, kStart},
        {"integrals with an interval that is no number",
         [](ViewPresetForms& f) {
             Open(f, kIntegral);
             // A message for one bound is enough to drop the whole interval, although the upper
             // bound 4.5 is valid.
             f.XInterval = ViewInterval{0, 4.5, QStringLiteral("'' is not a number"), QString()};
         },
         kStart, kStart},
    };
    RunPresetCases(cases, ApplyResetViewPresets);
}

// Without the topic layout the plot is the client area less 67 by 40 pixels: 1000 x 700 gives 933
// x 660. Linear scaling then sets the height to the width. The topic layout depends on the screen
// size, and a screen it has no size for falls back to the client area.
TEST_F(ViewMapping, CreationPlotSize) {
    const struct {
        const char* name;
        std::uint8_t topic, linear;
        int screenW, screenH;
        int width, height;
    } cases[] = {
        {"client area", 0, 0, 800, 800, 933, 660},
        {"linear: square", 0, 1, 800, 800, 933, 933},
        {"topic layout on 800", 1, 0, 800, 600, 800, 600},
        {"topic layout on 1024", 1, 1, 1024, 768, 1000, 1000},
        {"topic layout on 1024, non-linear", 1, 0, 1024, 768, 1000, 768},
        {"topic layout on another screen", 1, 0, 1280, 1024, 933, 660},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are written for each row, so the rows need no reset between them.
        TopicLayout = c.topic;
        LinearScaling = c.linear;
        ComputeCreationPlotSize(1000, 700, c.screenW, c.screenH);
        EXPECT_EQ(PlotWidth, c.width);
        EXPECT_EQ(PlotHeight, c.height);
    }
}

}  // namespace
}  // namespace kv
