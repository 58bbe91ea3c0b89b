// The inverse and integral functions of "Mathematical functions II", drawn
// as polylines after the curve loop from the points the loop collected.
#pragma once

namespace kv {

class Canvas;

// Draws the inverse function(s) (colour 3 of style record 1 for f, 12 for g)
// and the integral functions of f (colour 22) and g (colour 23) on the curve
// canvas. inverseF and inverseG: the two "Inverse function" boxes. A point
// whose evaluation failed is not joined to its neighbours. The integral
// functions subtract their strips from AreaSumA..D again while drawing. A
// list entry that is no number throws ConvertError.
void DrawDerivedOverlays(Canvas& canvas, bool inverseF, bool inverseG);

}  // namespace kv
