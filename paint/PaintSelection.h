// The floating selection: a rectangle of pixels above the picture that can be
// dragged, transformed, copied and cut, and is placed back into the picture
// when the user works elsewhere. The scroll positions hpos and vpos are those
// of the view's scroll bars.
#pragma once
#include <QImage>
#include <QRect>

#include "paint/PaintState.h"

namespace kv::paint {

// The selection's rectangle on the view: W × Z by H × Z view pixels at
// (SelectionLeft, SelectionTop).
QRect SelectionViewRect();

// Draws the selection stretched to its view rectangle at (x, y), then a dotted
// black frame around it in not-xor mode, which shows on any background.
void DrawSelection(Canvas& view, int x, int y);

// Lifts the rectangle (StartX, StartY)–(EndX, EndY) out of the picture as a
// floating selection; its place in the picture is filled with the background
// colour of the picture's brush.
void MakeSelection(int hpos, int vpos);

// Places the selection into the picture at its place and ends it. The undo
// copy is taken first.
void CommitSelection(int hpos, int vpos);

// Ends the selection without placing it.
void DropSelection();

// Floats a picture (pasted or loaded) at the view's top-left corner.
void FloatPicture(const QImage& image);

// Floats a copy of the whole picture over it; the picture is not lifted.
void MarkAll(int hpos, int vpos);

// Puts the selection on the clipboard. Cut also fills its place in the
// picture with the background colour unless it has been dragged, and drops it.
void CopySelection();
void CutSelection(int hpos, int vpos);
// The bitmap on the clipboard, or a null image.
QImage ClipboardPicture();

// Transformations of the selection's own pixels.
void InvertSelection();
void MirrorSelection(bool leftRight);
// One step of "Zoom in 10%" (factor 1.1) or "Zoom out 10%" (factor 0.9): the
// content is stretched to the new size from the top-left corner.
void ScaleSelection(double factor);

// Fills the whole picture with the colour of its canvas brush.
void ClearPicture();

}  // namespace kv::paint
