// The objects' end of a mouse operation in the graph window: a dragged
// object picker written back into its object, and the object snap range
// marked, kept or dismantled.
#pragma once
#include "platform/ui/Events.h"

namespace kv {

class GraphWindow;

// The objects' end of a release: a left release ends every grabbed picker
// drag (the picker's world point written back, the object layer redrawn)
// and returns true when one was grabbed; then, for every release, the snap
// range is marked from the last rectangle, kept, re-marked for single snap
// or dismantled.
bool FinishObjectMouseOperation(GraphWindow& form, MouseButton Button);

// Marks every object with a tested point inside the last mouse rectangle
// (MouseRectStartX/Y to MouseRectEndX/Y, drawn from upper left to lower
// right, borders included); earlier marks stay.
void MarkObjectsInSnapRange();

// Clears the snap mark of every object of every kind.
void ClearSnapRangeMarks();

}  // namespace kv
