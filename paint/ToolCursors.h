// The mouse cursors of the paint program's nine drawing tools, drawn by the
// program itself: 32 × 32 pictures with the hot spot where the tool acts.
#pragma once
#include <QCursor>
#include <QPainterPath>
#include <QPoint>

#include "paint/PaintState.h"

namespace kv::paint {

// The cursor of a tool.
QCursor ToolCursor(TPaintTool tool);
// The figure of a tool's cursor in its 32 × 32 square, also its button glyph.
QPainterPath ToolFigure(TPaintTool tool);
// The hot spot of a tool's cursor picture.
QPoint ToolCursorHotSpot(TPaintTool tool);

}  // namespace kv::paint
