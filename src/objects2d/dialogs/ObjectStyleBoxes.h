// The owner-drawn style boxes of the object dialogs: the pen-style box
// (five items: solid, dashed, dash-dot, dotted, thick) and the brush-style
// box (seven fill patterns). Their items carry no text; each is drawn as a
// preview in the colour of the record being edited, read when it is painted.
#pragma once
#include <functional>

#include "platform/gfx/Color.h"

namespace kv {

class ComboBox;

// Empties the box and gives it its five blank items, drawn as pen previews
// in the colour `colour` returns.
void MakePenStyleBox(ComboBox* box, std::function<TColor()> colour);
// Empties the box and gives it its seven blank items, drawn as fill
// previews in the colour `colour` returns.
void MakeBrushStyleBox(ComboBox* box, std::function<TColor()> colour);

}  // namespace kv
