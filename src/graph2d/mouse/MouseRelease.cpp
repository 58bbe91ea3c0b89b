/*
 * Decides who handles a mouse release: the topic's click rules first, then measuring for the left
 * button while it is on, otherwise the graph objects.
 */
#include "graph2d/mouse/MouseRelease.h"

#include "graph2d/mouse/MouseMeasuring.h"
#include "graph2d/mouse/TopicMouseRules.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphObjects.h"

namespace kv {

bool FinishMouseOperation(GraphWindow& form, MouseButton Button, int X, int Y) {
    if (TopicClick(form, Button, X, Y)) return true;
    if (Button == MouseButton::Left && MeasureWithMouse) return MeasuringClick(form, X, Y);
    return GraphObjects().FinishMouseOperation(form, Button);
}

}  // namespace kv
