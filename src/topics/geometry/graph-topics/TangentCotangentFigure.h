// "Tangent - Cotangent graphically": the unit circle with the angle, the
// tangent segment on the tangent line and, to the right, the graphs of
// tangent and cotangent over 0 to 360 degrees, drawn up to the angle. The
// circle's radius of 1.5 world units stands for 1; the graph axis takes
// 0.02 world units per degree.
#pragma once
#include <QString>
#include <array>

namespace kv {

class Canvas;

// What the figure reads of its panel.
struct TangentCotangentSettings {
    int Alpha = 0;           // the angle in whole degrees, 0 .. 360
    bool Cotangent = true;   // the cotangent drawn besides the tangent
    bool Radians = false;    // the texts give the angle in radians
    int PaintBox2Top = 0;    // the plot box's top: the vertical rays at 90 and 270 degrees end 24 above it
};

// The pixel places of the figure in the current view (ViewScaleX,
// ViewScaleY, ViewOriginX, ViewOriginY) on the painter's drawing layer.
struct TangentCircle {
    long double Cx = 0, Cy = 0;   // the centre, world (-5, 0)
    long double R = 0;            // the radius in pixels
    long double X = 0;            // the tangent line, where the graph axis starts
};
TangentCircle TangentCircleInView();
// The column of degree d on the graph axis.
long double TangentGraphX(const TangentCircle& circle, int degree);

// The curves drawn up to the angle: per degree the rounded pixel column and
// row. They keep their points between paints; the paint at 0 degrees builds
// them anew, every other paint replaces the tangent point of its angle.
struct TangentCurveTable {
    std::array<double, 361> X{}, Y{};
};
inline constinit TangentCurveTable TangentCurvePoints{}, CotangentCurvePoints{};

// The texts of the values, "TAN(45 °) = 1" and "COT(45 °) = 1", or with the
// angle in radians "TAN(0.7854) = 1"; "... not defined" at the poles.
QString TangentValueText(int alpha, bool radians);
QString CotangentValueText(int alpha, bool radians);

// Draws the figure at the angle of the settings on the drawing layer and
// updates the curve tables.
void PaintTangentCotangent(Canvas& c, const TangentCotangentSettings& s);

}  // namespace kv
