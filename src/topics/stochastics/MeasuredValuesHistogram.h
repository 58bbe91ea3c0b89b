// The class histogram of "Statistical analysis of measured values": one bar
// per class, optionally with its frequency written above it and the mean and
// the mean plus and minus the standard deviation marked below the x axis.
#pragma once
#include <vector>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

// What the painter takes from the statistics window, read once where a paint
// pass starts.
struct MeasuredValuesHistogram {
    bool Shown = false;          // the window handed its classes to the graph window
    bool FixedWidth = true;      // the classes of the window's own width (not the variable width)
    bool ShowValues = false;     // "Show results": frequencies and the marks of the mean
    bool NormalCurve = false;    // the normal curve is drawn over the bars after them
    double FirstClassLow = 0;    // the lower bound of the first class
    std::vector<double> UpperBounds, Counts;   // per class, in class order
    double Mean = 0, Variance = 0;
    TColor BarColour = 0;
};

// World to pixel: x = v / ScaleX + OriginX, y = OriginY - v / ScaleY + TopOffset.
struct HistogramView {
    double OriginX = 0, OriginY = 0, ScaleX = 1, ScaleY = 1;
    int TopOffset = 0;
};

// Draws the bars (and, with ShowValues, the labels and marks). A bar of a
// frequency 0 has height 0 and no label; a frequency h is labelled h / 10,
// as the topic's y axis shows a tenth of the world value.
void PaintMeasuredValuesHistogram(Canvas& canvas, const MeasuredValuesHistogram& histogram, const HistogramView& view);

}  // namespace kv
