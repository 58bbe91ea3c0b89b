// The bar graphs of the discrete distributions and of the hypothesis test,
// and the operating characteristic of the hypothesis test.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

enum class DistributionGraphKind : std::uint8_t {
    None,
    Bars,                      // the list drawn as bars, annotated, with a contour
    OperatingCharacteristic,   // the hypothesis test's error of the second kind
    Nothing,                   // the hypothesis test with the density chosen: no graph
};

enum class HypothesisSide : std::uint8_t { Left, Right, Both };

// What the painter takes from the open distribution window or the hypothesis
// test window, read once where a paint pass starts.
struct DistributionGraph {
    DistributionGraphKind Kind = DistributionGraphKind::None;
    // The bars: entry k of the list drawn belongs to x = k.
    QStringList Values{};
    bool Cumulative = false;         // the distribution function: a value that reads 1.0000 is labelled "1"
    bool Bars = false, Text = false, Contour = false;
    double Shift = -0.5;             // world x of the left edge of bar 0
    TColor Fill = 0;                 // the bars' colour
    TColor ContourColour = 0;        // the contour pen
    std::uint8_t ContourStyle = 0;
    std::uint8_t ContourWidth = 1;
    // The hypothesis test: bars outside the acceptance range take OutsideFill;
    // the last bar gets no annotation and no contour point.
    bool Hypothesis = false;
    HypothesisSide Side = HypothesisSide::Both;
    std::int32_t RangeLow = 0, RangeHigh = 0;   // the acceptance range of the bar colours
    TColor OutsideFill = 0;
    // The operating characteristic: the sample size (held in a byte), the
    // hypothetical probability and the limits of the acceptance range.
    std::uint8_t SampleSize = 0;
    long double P0 = 0;
    std::int32_t From = 0, To = 0;
};

// Draws the graph with the view mapping of the graph window: the bars and
// their annotations on `curves`; the operating characteristic's heading on
// `heading`, its curve on `curves`. A value text that is no number ends the
// drawing there.
void PaintDistributionGraph(Canvas& curves, Canvas& heading, const DistributionGraph& graph);

// The probability in % of an error of the second kind at the true
// probability x: the binomial mass of the acceptance range.
long double SecondKindError(const DistributionGraph& graph, long double x);

}  // namespace kv
