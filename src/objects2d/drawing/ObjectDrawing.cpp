// The drawing dispatcher: one painter per kind, in the draw order.
#include "objects2d/drawing/ObjectDrawing.h"

#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/drawing/DrawOrder.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Containers.h"

namespace kv {

namespace {

// The layout the line painters read, from the graph window while it exists.
ObjectPaintBoxes CurrentPaintBoxes() {
    ObjectPaintBoxes boxes;
    if (!Form2) return boxes;
    if (Form2->Pb_PaintBox1) boxes.Box1Left = Form2->Pb_PaintBox1->Left();
    if (Form2->Pb_PaintBox2) {
        boxes.Box2Width = Form2->Pb_PaintBox2->Width();
        boxes.Box2Height = Form2->Pb_PaintBox2->Height();
        boxes.Box2Top = Form2->Pb_PaintBox2->Top();
    }
    return boxes;
}

}  // namespace

void DrawObjects(Canvas& canvas) {
    if (ParametricCurveMode) GraphTopOffset = 0;
    canvas.Font.Style |= fsBold;
    const ObjectPaintBoxes boxes = CurrentPaintBoxes();
    for (std::uint8_t kind : ObjectDrawOrder(FrontObjectKind, BackObjectKind))
        if (ObjectKindPainter painter = PainterOfKind(kind)) painter(canvas, boxes);
    canvas.Font.Style &= static_cast<FontStyles>(~fsBold);
}

}  // namespace kv
