// The arbelos drawn on the graph window's object layer: the figure of
// "Arbelos' theorem" with the circle over the height, and that of
// "Archimedes' circles" with the twin circles, which the shared section of
// the right triangle in a semicircle has prepared.
#pragma once

namespace kv {

class Canvas;
struct TheoremFigureOptions;

// "Arbelos' theorem" with the switches of its open form: keeps topic point 1
// strictly between A and B, then draws the arbelos, the hatched circle over
// CF, the triangle and the texts.
void PaintArbelosFigure(Canvas& layer, const TheoremFigureOptions& view);

// "Archimedes' circles", drawn after the shared section, with the switches
// of its open form; centres: the centres of the four circles are marked and
// named.
void PaintArchimedesCirclesFigure(Canvas& layer, const TheoremFigureOptions& view, bool centres);

}  // namespace kv
