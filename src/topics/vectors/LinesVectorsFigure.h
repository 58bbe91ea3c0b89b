// "Straight lines and vectors": the line y = m x + b with the support vector
// a to a point of the line, the vector b along the line and the position
// vector c = a + b of a second point of the line, as arrows and as an
// equation of column vectors. Which slider moved decides which of the three
// pictures is drawn.
#pragma once
#include <QString>

namespace kv {

class Canvas;

// What the figure reads of its panel: the scroll bar positions.
struct LinesVectorsSettings {
    int Slope = 5;       // m = Slope / 10
    int Intercept = 3;   // b in whole units
    int Support = 3;     // A, x of the support point
    int Direction = 8;   // E, x value of the direction control
    int Position = 8;    // C, x of the position vector's point
    long double M() const { return Slope / 10.0L; }
    long double B() const { return Intercept; }
};

// The control whose change asks for the paint: one of the line's two
// sliders, the support point's, the direction's or the position vector's
// slider, the graph window (a plain repaint), or another control.
enum class LinesVectorsControl { Line, Support, Direction, Position, Window, Other };

// The three vectors of a picture: a = (Ax, Ay) from the origin to the
// support point, v = (Vx, Vy) from there to the end point e = a + v.
struct LinesVectorsPicture {
    bool Shown = false;
    long double Ax = 0, Ay = 0, Vx = 0, Vy = 0, Ex = 0, Ey = 0;
    // Whether the arrow of v is drawn: not for a v of no length on a sloped line.
    bool DirectionDrawn = false;
};
LinesVectorsPicture LinesVectorsPictureOf(const LinesVectorsSettings& s, LinesVectorsControl control);

// "Y = 0.5*X+3.0", "Y = 0.5*X", "Y = 0.5*X-3.0", or "Y = 3.0" for m = 0; one
// decimal, ten significant digits.
QString LinesVectorsEquation(long double m, long double b);

// The label texts of the panel's six coordinates after a paint.
struct LinesVectorsLabels {
    QString Ax, Ay, Bx, By, Cx, Cy;
};
// The labels after a paint asked for by the control: the support point's and
// the end point's as that control moves them, then the direction's as the
// difference of the two as they read; what the control does not move stays
// as it was. A plain repaint changes no label.
LinesVectorsLabels LinesVectorsLabelsAfter(const LinesVectorsSettings& s, LinesVectorsControl control,
                                           LinesVectorsLabels labels);

// Draws line, equation (when showText) and arrows on the panel painter's
// drawing layer.
void PaintLinesVectors(Canvas& c, const LinesVectorsSettings& s, LinesVectorsControl control, bool showText);

}  // namespace kv
