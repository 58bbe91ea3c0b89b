// The main painter of the 2D graph window: coordinate system, then curve by
// curve a topic figure or the graph of a formula, then the composition of
// the picture layers.
#pragma once

namespace kv {

class PaintBox;
class GraphWindow;

// Repaints the function picture of the graph window. sender is the paint
// box the picture is for (normally the graph area); its canvas takes the
// axes while no parameter form is open.
void PaintFunctionGraph(GraphWindow& form, PaintBox* sender);

}  // namespace kv
