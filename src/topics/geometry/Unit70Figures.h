// The fixed pictures of the "Ellipse - Regular polygon" window: an ellipse
// with its named points and measures, and a regular hexagon with its circles.
#pragma once

namespace kv {

class Image;

// An upright ellipse with centre M, vertices A, B, C, D, the half axes a and
// b, a focus F with the linear eccentricity e and the chord 2p through F.
void DrawEllipseFigure(Image& image);
// A regular hexagon with centre M and vertices A to F inside its incircle and
// circumcircle, with R, r, the side s and the central angle.
void DrawRegularPolygonFigure(Image& image);

}  // namespace kv
