// The two panels of the calculus windows that keep the standard bevel: the
// upper one over the lower one on the window's client area.
#pragma once

class QWidget;

namespace kv {

class Panel;

// "Pan_Oben" `topHeight` high over "Pan_Unten" `bottomHeight` high, both
// `width` wide; the lower one stays at the bottom edge when the window's
// height changes (the layout pass or a mode grows it), the upper one fills
// the rest.
void BuildBevelledTopicPanels(QWidget* client, int width, int topHeight, int bottomHeight, Panel*& top,
                              Panel*& bottom);

}  // namespace kv
