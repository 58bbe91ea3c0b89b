// What the 2D graph window asks of the topic "Sine - Cosine graphically": the
// construction drawn in place of the curves. (Its caption and help page are
// kept with the record "Sine - Cosine"; the trigonometry panel under the
// graph belongs to the window.)
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/EscapeKey.h"
#include "topics/geometry/graph-topics/SineCosineConstruction.h"

namespace kv {

namespace {

// The construction ends the paint: no axis arrows over it, no copy onto the
// curve layer and no topic redraw.
FigureStep SineCosineConstructionPass(FigureCanvas& canvas, const CurveTopics&, int) {
    if (!SineCosineMode) return FigureStep::Continue;
    PaintSineCosineConstruction(canvas.Curves());
    SetScreenCursor(CursorShape::Default);
    CaptureGraphToBuffer();
    return FigureStep::EndPainting;
}

}  // namespace

namespace {

bool SineCosineConstructionShown() { return SineCosineMode != 0; }

}  // namespace

extern const GraphTopicRecord kSineCosineConstructionTopic{
    .Name = "Sine - Cosine graphically",
    .Figure = {105, SineCosineConstructionPass},
    .Mouse = {.Place = 20, .Holds = SineCosineConstructionShown, .Blocked = true},
};
const GraphTopicRegistration kSineCosineConstructionTopicRegistration{kSineCosineConstructionTopic};

}  // namespace kv
