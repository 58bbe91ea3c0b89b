// The construction pass of the illustration painter: the objects of the plane
// construction follow their pickers, are drawn with their point labels on the
// object layer, and show the coordinate values of their defining points where
// the user asked for them.
#pragma once

namespace kv {

class Canvas;

// Step 1: copies every record's picker coordinates into its geometry, for
// every kind and every index, hidden objects included.
void MoveObjectsToPickers();

// The whole pass on the canvas of the object layer.
void PaintConstruction(Canvas& layer);

}  // namespace kv
