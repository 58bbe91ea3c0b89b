// The fixed pictures of the plane geometry windows: an ellipse with its named
// points and measures, a regular hexagon with its circles, and the
// right-angled and the general triangle with their altitude and incircle.
#pragma once

namespace kv {

class Image;

// An upright ellipse with centre M, vertices A, B, C, D, the half axes a and
// b, a focus F with the linear eccentricity e and the chord 2p through F.
void DrawEllipseFigure(Image& image);
// A regular hexagon with centre M and vertices A to F inside its incircle and
// circumcircle, with R, r, the side s and the central angle.
void DrawRegularPolygonFigure(Image& image);
// The triangle ABC with the right angle at C over the hypotenuse c = AB, the
// legs a = BC and b = AC, the altitude h from C, the hypotenuse segments q
// (at A) and p (at B), the three angles, the upper half of the circumcircle
// and the incircle.
void DrawRightTriangleFigure(Image& image);
// A scalene triangle ABC with its sides, angles, the altitude h from C and
// the incircle.
void DrawGeneralTriangleFigure(Image& image);

}  // namespace kv
