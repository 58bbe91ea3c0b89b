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

// What the graph legend lists of the window: which value lists and keys it
// shows, and the texts of the value fields as the window shows them (an
// edit or label the window lacks gives an empty text).
struct EllipsePolygonLegendValues {
    bool Open = false;             // the window exists
    bool EllipseShown = false;     // the graph shows the ellipse (EllipseGraph)
    bool PolygonShown = false;     // the graph shows the polygon (RegularPolygonGraph)
    bool EllipseValues = false;    // "Chb_Werte": the ellipse's values are listed
    bool PolygonValues = false;    // "Chb_Werte_Vieleck": the polygon's values are listed
    bool Circles = false;          // "Chb_Alles": circumcircle and incircle are shown
    bool EllipseFilled = false;    // "Chb_Color"
    bool PolygonFilled = false;    // "Chb_Fuell"
    // The ellipse: edits of the half axes, eccentricities, area, half
    // parameter, and the perimeter label.
    QString HalfAxisA{}, HalfAxisB{}, LinearEccentricity{}, NumericalEccentricity{}, EllipseArea{},
        HalfParameter{}, EllipsePerimeter{};
    // The polygon: edits of the corner count and circumradius, and the
    // labels of the results.
    QString Corners{}, Circumradius{}, Inradius{}, InteriorAngle{}, PolygonArea{}, AngleSum{}, Diagonals{},
        PolygonPerimeter{};
};

// The legend's view of the window now; Open is false without the window.
EllipsePolygonLegendValues CurrentEllipsePolygonLegendValues();

}  // namespace kv
