// Four stochastics pictures of the function graph: the law of large numbers
// (relative frequencies of a simulated experiment against the number of
// trials), the measured pairs of the regression window as dots under the
// regression curve, the measured pairs of the correlation window as dots,
// optionally joined, and the two series of the series of measurements window
// as blue and red dots.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

// The simulated experiment: m equally likely outcomes, r trials per step.
struct LargeNumbersFigure {
    bool Shown = false;
    int Outcomes = 6;        // m, 2 .. 50
    int TrialsPerStep = 1;   // r, 1 .. 500
};

// The regression window's pairs, as the texts its last fit read.
struct RegressionPointsFigure {
    bool Shown = false;      // the regression window shows its graph
    QStringList X, Y;
    TColor Fill = 0;         // the points' fill colour
};

// The correlation window's pairs; Defined holds "1" or "0" per pair (a pair
// whose line is "0" gets no dot).
struct CorrelationPointsFigure {
    bool Open = false;       // the correlation window is open
    QStringList X, Y, Defined;
    bool Join = false;       // consecutive pairs are joined
    TColor JoinColour = 0;
    std::uint8_t JoinStyle = 0;
    std::uint8_t JoinWidth = 1;
};

// The two series of the series of measurements window, as number texts.
struct MeasurementSeriesFigure {
    bool Open = false;       // the series window is open
    QStringList X1, Y1, X2, Y2;
};

// What the painter takes from the stochastics windows, read once per pass.
struct StochasticsPointsFigure {
    LargeNumbersFigure LargeNumbers{};
    RegressionPointsFigure Regression{};
    CorrelationPointsFigure Correlation{};
    MeasurementSeriesFigure Series{};
};

// The colour of outcome i of the experiment (the table repeats after 15).
TColor OutcomeColour(int outcome);

// Draws the relative frequencies of the experiment over 500 steps across the
// plot width: step t throws t*r fresh trials, each outcome's frequency is
// joined to that of the step before in the outcome's colour. The dice are
// reseeded before every step; `stop` is asked once per step (the Esc key).
// Returns the text of the theoretical probability 1/m.
QString PaintLargeNumbers(Canvas& canvas, const LargeNumbersFigure& figure, const std::function<bool()>& stop);

// Dots of 6 pixels filled with the figure's colour at the pairs, in the view
// mapping of the graph window. A text that is no number throws ConvertError.
void PaintRegressionPoints(Canvas& canvas, const RegressionPointsFigure& figure);

// Blue dots at the pairs inside the view whose line is not "0"; with Join a
// line from each pair to the one before, also outside the view.
void PaintCorrelationPoints(Canvas& canvas, const CorrelationPointsFigure& figure);

// Discs of 5 pixels with a black outline at the pairs inside the view (the
// bounds included): blue for series 1, then red for series 2. A text that is
// no number throws ConvertError, which ends the drawing there.
void PaintMeasurementSeries(Canvas& canvas, const MeasurementSeriesFigure& figure);

}  // namespace kv
