// The drawing dispatcher: one painter per kind, in the draw order.
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/DrawOrder.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

using BoxesReader = ObjectPaintBoxes (*)();
// Constant initialization makes this null before any dynamic initializer runs, so a reader handed
// over while the library loads is not overwritten afterwards.
constinit BoxesReader boxesReader = nullptr;

}  // namespace

void DrawObjects(Canvas& canvas) {
    if (ParametricCurveMode) GraphTopOffset = 0;
    canvas.Font.Style |= fsBold;
    // The layout is read once, so all painters of one pass work with the same values.
    const ObjectPaintBoxes boxes = boxesReader ? boxesReader() : ObjectPaintBoxes{};
    // A kind for which PainterOfKind gives null is passed over.
    for (std::uint8_t kind : ObjectDrawOrder(FrontObjectKind, BackObjectKind))
        if (ObjectKindPainter painter = PainterOfKind(kind)) painter(canvas, boxes);
    canvas.Font.Style &= static_cast<FontStyles>(~fsBold);
}

void SetObjectPaintBoxesReader(ObjectPaintBoxes (*reader)()) {
    boxesReader = reader;
}

}  // namespace kv
