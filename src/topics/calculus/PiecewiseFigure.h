// The figure of the parameter mode of "Piecewise defined functions": every
// piece plotted over its interval, whose ends are dragged as topic points,
// with the parameter P set by the piecewise panel's slider; the interval
// lines, the labels of the bound points and the legend.
#pragma once
#include <QString>

namespace kv {

class Canvas;

// What the piecewise panel and the graph window set, read where the figure is drawn.
struct PiecewiseFigureOptions {
    int SliderPosition = 0;     // the panel's slider (-100..100)
    bool MarkRange = true;      // "Mark range": the interval lines
    bool MarkPoints = false;    // "Mark points": the labels of the bound points
    bool Coordinates = false;   // "Coordinates": the labels carry the x coordinate
    int BoxHeight = 0;          // the height of the plot's paint box
};

bool IsPiecewiseFunctionsMode();

// The parameter of the pieces: slider position x PiecewiseScale + PiecewiseOffset.
long double PiecewiseParameter(int sliderPosition);

// The formula of a piece as it is evaluated: PI as its value, then every P
// as the parameter in brackets (0 when the parameter's text has an exponent).
QString PiecewiseWorkingFormula(const QString& formula, long double parameter);

// Draws the figure on the canvas of the object layer and writes the interval
// bounds (the x of the topic points 2j+1 and 2j+2) back into the bound lists.
// Returns the text of the panel's parameter label, null when no piece is given.
QString PaintPiecewiseFunctions(Canvas& canvas, const PiecewiseFigureOptions& options);

}  // namespace kv
