// The end of a mouse operation in the graph window: a vector point added or
// removed, a measuring click, and the objects' end of the release (a dragged
// object picker written back into its object, the object snap range marked,
// kept or dismantled).
#pragma once
#include "platform/ui/Events.h"

namespace kv {

class GraphWindow;

// Ends the operation of a release at paint-box pixel (X, Y). True when it
// took the release (a click the topic on show took, a measuring click, or a
// picker drag finished); false when the caller goes on with its own release
// handling.
bool FinishMouseOperation(GraphWindow& form, MouseButton Button, int X, int Y);

}  // namespace kv
