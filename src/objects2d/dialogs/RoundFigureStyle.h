// The style a new circle, circle section, arc or segment starts with in its
// dialog.
#pragma once

namespace kv {

// A black solid pen one pixel wide, unfilled with a blue brush of style
// `fillStyle` ready, shown, without centre lines.
template <class R>
void InitialiseRoundFigureStyle(R& k, int fillStyle = 0) {
    k.Color = 0;
    k.PenStyle = 0;
    k.PenWidth = 1;
    k.Filled = 0;
    k.FillColor = 0xFF0000;   // blue
    k.FillStyle = fillStyle;
    k.Hidden = 0;
    k.CentreLines = 0;
}

}  // namespace kv
