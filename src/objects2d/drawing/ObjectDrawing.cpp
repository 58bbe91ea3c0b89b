// The layout of the graph window that the object painters read.
#include "objects2d/drawing/ObjectDrawing.h"

#include "graph2d/window/GraphWindow.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "platform/ui/Containers.h"

namespace kv {

namespace {

// The layout the line painters read, from the graph window while it exists.
ObjectPaintBoxes CurrentPaintBoxes() {
    ObjectPaintBoxes boxes;
    if (!gGraphWindow) return boxes;
    if (gGraphWindow->Pb_PaintBox1) boxes.Box1Left = gGraphWindow->Pb_PaintBox1->Left();
    if (gGraphWindow->Pb_PaintBox2) {
        boxes.Box2Width = gGraphWindow->Pb_PaintBox2->Width();
        boxes.Box2Height = gGraphWindow->Pb_PaintBox2->Height();
        boxes.Box2Top = gGraphWindow->Pb_PaintBox2->Top();
    }
    return boxes;
}

// The reader goes to DrawObjects (ObjectDrawingPass.cpp) when the library is
// loaded: the drawing is widget-free code.
[[maybe_unused]] const bool kReaderHandedOver = [] {
    SetObjectPaintBoxesReader(&CurrentPaintBoxes);
    return true;
}();

}  // namespace

}  // namespace kv
