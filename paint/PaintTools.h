// The drawing tools' work on the picture: the undo copy, the set-up of the
// picture's canvas for a press, the figures and the spray.
#pragma once
#include <QPoint>
#include <functional>
#include <vector>

#include "paint/PaintState.h"

namespace kv::paint {

// Copies Picture into UndoPicture (same size).
void SaveUndo();

// Gives the picture's canvas the settings of a press with the current tool:
// DrawPen, DrawBrush and TextFont; copy mode for freehand, spray and eraser,
// not-xor for the rest; the background colour for the eraser (at least
// 8 wide) and the right-button freehand stroke; a dotted black frame for select.
void PreparePictureCanvas(bool rightButton);

// Draws the current tool's figure from (StartX, StartY) to (EndX, EndY) on the
// picture's canvas.
void DrawShape();

// Whether the tool draws as the pointer moves (its strokes stay) rather than
// as a rubber band that mouse up draws for good.
bool ToolDrawsStrokes(TPaintTool tool);

// The dots of one spray burst around (x, y) for a pen of width w: 10 × w dots
// at (x + r2 − 5w, y + r1 − 5w), with r1 and r2 drawn in that order from
// random(10w), which returns an integer from 0 to its argument − 1.
std::vector<QPoint> SprayDots(int x, int y, int w, const std::function<int(int)>& random);
// Sprays one burst in the pen colour of the canvas, with the program's dice
// (Random), which are never seeded here: every run sprays alike.
void SprayAt(int x, int y, Canvas& canvas);

}  // namespace kv::paint
