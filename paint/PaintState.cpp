/*
 * Returns the shared variables of the paint program to their start values and frees its bitmaps.
 */
#include "paint/PaintState.h"

namespace kv::paint {

void ResetPaintState() {
    Picture.reset();
    UndoPicture.reset();
    SelectionPicture.reset();
    SelectionActive = false;
    SelectionMoved = false;
    SelectionLeft = SelectionTop = 0;
    DragAnchorX = DragAnchorY = 0;
    StartX = StartY = EndX = EndY = 0;
    ZoomFactor = 1;
    GridSize = 1;
    CurrentTool = TPaintTool::Freehand;
    PictureModified = false;
    PictureFileName.clear();
    ChosenPath.clear();
    BaseFolder.clear();
    DrawPen = CanvasPen{};
    DrawBrush = PaintBrush{};
    // Leaves no font at all; the main window's FormCreate makes a default one when it finds none.
    TextFont.reset();
}

}  // namespace kv::paint
