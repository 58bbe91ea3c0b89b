// The star curves: about topic point 1 the pixel radius rho = a - sin(n phi) d
// over the full turn, n blades deforming a circle of a pixels radius, set
// point by point in the colour of the topic's style record.
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

class Canvas;

// What the curve reads of the panel: the scroll bar positions (all in
// pixels) and "Mark point".
struct StarCurveSettings {
    int Blades = 6;          // ScrollBar1, n
    int Deformation = 150;   // ScrollBar2, d
    int Radius = 50;         // ScrollBar3, a
    bool MarkPoint = false;
};

// The angle step of the turn.
inline constexpr long double kStarCurveStep = 0.0005L;

// The radius in pixels at the angle phi: a - sin(n phi) d, rounded.
int StarCurveRadius(const StarCurveSettings& settings, long double phi);

// The panel's labels: the blades as an integer, the other two / 100 with
// two decimals.
QString StarBladesText(int blades);
QString StarHundredthsText(int position);

// The texts at the left edge while the graph's text block is on.
std::vector<FigureText> StarCurveTexts(const StarCurveSettings& settings);
// "P (x / y)" of topic point 1, three decimals.
QString StarPointText();

// Draws the curve about the pixel of topic point 1 in colour 1 of style
// record 115, with the point's label when "Mark point" is on and the texts
// while the text block is on.
void PaintStarCurve(Canvas& layer, const StarCurveSettings& settings);

}  // namespace kv
