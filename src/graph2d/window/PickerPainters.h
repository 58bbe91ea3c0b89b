// The two picker painters of the topic redraw: the outline square of a topic
// point and the picker of a construction object, both on the object layer.
#pragma once
#include <QPoint>

#include "platform/gfx/Color.h"

namespace kv {

// The outline square of a topic point: black, one pixel, no fill, half side
// SnapRange; nothing while the pickers are off (ShowAllPickers).
void DrawPickerOutline(QPoint point);

// One object picker: the brush colour is the caller's. Filled pickers
// (PickersFilled) get a black outline around a solid fill, blank ones an
// outline in colour; a square and/or a circle of half side SnapRange as the
// picker shape says. Nothing while the pickers are off or a section topic
// (cone or pyramid) is shown.
void DrawPicker(QPoint point, TColor colour);

}  // namespace kv
