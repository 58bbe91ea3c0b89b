// What the graph window's painter takes from the "Ellipse - Regular polygon"
// window: read once where a paint pass starts, so the drawing code parses
// no edit of the window.
#pragma once
#include <QString>

namespace kv {

// A number typed in one of the window's edits, or why the text is none.
struct TypedNumber {
    long double Value = 0;
    QString Error{};   // the conversion message; empty when the text is a number

    // The number; a text that is none throws its conversion error.
    long double Get() const;
};

struct EllipsePolygonFigure {
    bool Open = false;               // the window exists
    TypedNumber HalfAxisA{}, HalfAxisB{};
    bool EllipseFilled = false;      // "Chb_Color": the ellipse is filled
    bool PolygonEdits = false;       // the corner count and circumradius edits exist
    bool PolygonValid = false;       // both hold numbers
    double Corners = 0, Radius = 0;
    bool PolygonFilled = false;      // "Chb_Fuell"
};

// The figure as the window shows it now; Open is false without the window.
EllipsePolygonFigure CurrentEllipsePolygonFigure();

}  // namespace kv
