// The end of a mouse operation in the graph window: a vector point added or
// removed, a measuring click, a dragged object picker written back into its object, and the
// object snap range marked, kept or dismantled.
#pragma once
#include "platform/ui/Events.h"

namespace kv {

class TForm2;

// Ends the operation of a release at paint-box pixel (X, Y). True when it
// took the release (a vector point added or a right click in the vector
// topic handled, a measuring click taken, or a picker drag finished); false when the caller goes on
// with its own release handling.
bool FinishMouseOperation(TForm2& form, MouseButton Button, int X, int Y);

// Marks every object with a tested point inside the last mouse rectangle
// (MouseRectStartX/Y to MouseRectEndX/Y, drawn from upper left to lower
// right, borders included); earlier marks stay.
void MarkObjectsInSnapRange();

// Clears the snap mark of every object of every kind.
void ClearSnapRangeMarks();

}  // namespace kv
