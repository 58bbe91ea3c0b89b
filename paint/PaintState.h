// The paint program's state: one picture at a time, its undo copy, the
// floating selection, the figure being drawn, the view's zoom and grid, and
// the pen, background and font of all drawing.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace kv::paint {

// The drawing tools, in the order of their buttons on the left tool bar.
enum class TPaintTool : std::uint8_t { Select, Freehand, Line, Circle, Rectangle, RoundRect, Spray, Eraser, Text };
inline constexpr int kPaintToolCount = 9;

// The picture being edited; all drawing goes into it.
inline constinit std::unique_ptr<Bitmap> Picture{};
// One level of undo: the picture before the last drawing action.
inline constinit std::unique_ptr<Bitmap> UndoPicture{};
// The floating selection, while SelectionActive.
inline constinit std::unique_ptr<Bitmap> SelectionPicture{};
inline constinit bool SelectionActive = false;
// The selection has been dragged since the select tool made it.
inline constinit bool SelectionMoved = false;
// Top-left corner of the floating selection in view pixels (zoomed, relative to the view).
inline constinit std::int32_t SelectionLeft = 0, SelectionTop = 0;
// Pointer at the last step of a selection drag: view point plus scroll position.
inline constinit std::int32_t DragAnchorX = 0, DragAnchorY = 0;
// Start and current point of the figure being drawn, in picture pixels.
inline constinit std::int32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;
// 1 or 2: one picture pixel shows as ZoomFactor × ZoomFactor view pixels.
inline constinit std::int32_t ZoomFactor = 1;
// Grid spacing in pixels; 1 means no snapping.
inline constinit std::int32_t GridSize = 1;
inline constinit TPaintTool CurrentTool = TPaintTool::Freehand;
// The picture has changed since it was opened, saved or made new.
inline constinit bool PictureModified = false;
// Full path of the picture's file; empty for a picture without one.
inline constinit QString PictureFileName{};
// The file picked in the open dialog, or empty.
inline constinit QString ChosenPath{};
// The folder current at start; the help file lies below it.
inline constinit QString BaseFolder{};

// The pen of all figures: colour, style, width.
inline constinit CanvasPen DrawPen{};
// Its colour is the background colour (eraser, right-button freehand, select,
// cut, clear); its style stays clear, so figures are drawn as outlines.
struct PaintBrush {
    TColor Color = clWhite;
    BrushStyle Style = BrushStyle::Clear;
};
inline constinit PaintBrush DrawBrush{};
// The font of the text tool, with its colour.
inline constinit std::unique_ptr<CanvasFont> TextFont{};

// Sets every value above to its start value and frees the pictures.
void ResetPaintState();

}  // namespace kv::paint
