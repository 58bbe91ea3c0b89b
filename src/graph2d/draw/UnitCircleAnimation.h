// The trigonometry panel of the graph window ("Sine - Cosine graphically"):
// the read-outs of the angle and the construction on the unit circle that
// follows the angle. The moving elements are drawn in not-xor pen mode and
// taken away by drawing them again from the stored places
// (TrigAnimState), so the picture below is never repainted while the angle
// moves; the static frame is drawn over them in copy mode.
#pragma once
#include <QString>
#include <array>

namespace kv {

class Canvas;

// The panel's read-outs of an angle in whole degrees: degrees with "°",
// radians, sine, cosine, tangent and cotangent with 5 decimals, "Not
// defined" at the poles.
struct TrigonometryReadouts {
    QString Degrees, Radians, Sine, Cosine, Tangent, Cotangent;
};
TrigonometryReadouts TrigonometryReadoutsOf(int alpha);

// Moves the construction to the angle: the unit circle about world
// (-3.5, 3.5), the radius, the sine and cosine segments, the arc that turns
// the cosine into a height, the angle's arc and the projections to both
// graphs, then the static frame. The pen is left black, solid, width 1, in
// copy mode. The previous elements and the new ones are kept in the
// animation state (TrigAnimState with TrigAnimCosineFoot), or in the state
// given, so that a second picture can follow the same moves.
void AnimateUnitCircle(Canvas& canvas, int alpha);
void AnimateUnitCircle(Canvas& canvas, int alpha, std::array<double, 17>& state, std::array<double, 2>& cosineFoot);

}  // namespace kv
