/*
 * Sets up the picture's canvas for a press and draws the current tool's figure between the shared
 * start and end points. PreparePictureCanvas has to run before DrawShape, which relies on the pen,
 * brush and mode it leaves. Strokes are drawn in copy mode and stay, while other figures use
 * not-xor, where drawing the same points again removes them. SaveUndo must come before the change
 * it is meant to take back.
 */
#include "paint/PaintTools.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/Clock.h"

namespace kv::paint {

namespace {

// The end pixel of a 1-pixel line, combined with the picture by the pen mode,
// so that a rubber band drawn twice in not-xor mode leaves no dot behind.
void SetEndPixel(Canvas& canvas, int x, int y) {
    // Keeps the 24 colour bits, so that the inversions below work on colour alone.
    const TColor pen = canvas.Pen.Color & 0xFFFFFF;
    if (canvas.Pen.Mode == PenMode::Copy) {
        canvas.SetPixel(x, y, pen);
        return;
    }
    const TColor below = canvas.Pixel(x, y);
    if (below < 0) return;   // outside the picture
    TColor combined = pen;
    switch (canvas.Pen.Mode) {
    // Drawing twice restores the pixel: a black pen on white gives ~(0 ^ FFFFFF) = 0, and black on
    // that 0 gives FFFFFF again.
    case PenMode::NotXor: combined = ~(pen ^ below) & 0xFFFFFF; break;
    case PenMode::Xor: combined = (pen ^ below) & 0xFFFFFF; break;
    case PenMode::Mask: combined = pen & below; break;
    case PenMode::Merge: combined = pen | below; break;
    case PenMode::Not: combined = ~below & 0xFFFFFF; break;
    case PenMode::Copy: break;
    }
    canvas.SetPixel(x, y, combined);
}

// Completes a line at its end point: the end pixel for a thin pen, a filled
// cap (square for the eraser, round otherwise) for a wider one.
void CompleteLineEnd(Canvas& canvas, bool squareCap) {
    const int width = canvas.Pen.Width;
    if (width <= 1) {
        SetEndPixel(canvas, EndX, EndY);
        return;
    }
    // The cap reaches w to both sides of the end point: a width of 8 gives w = 4 and a square from
    // EndX - 4 to EndX + 4.
    const int w = width / 2;
    const TColor oldBrushColor = canvas.Brush.Color();
    const BrushStyle oldBrushStyle = canvas.Brush.Style();
    const PenStyle oldPenStyle = canvas.Pen.Style;
    // The cap's outline is drawn with a thin solid pen, since the wide one would enlarge the cap
    // by its own width.
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Brush.SetColor(canvas.Pen.Color);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    if (squareCap)
        canvas.Rectangle(EndX - w, EndY - w, EndX + w, EndY + w);
    else
        canvas.Ellipse(EndX - w, EndY - w, EndX + w, EndY + w);
    // Pen and brush go back as they were, because the next piece of a stroke is drawn with the
    // same canvas settings.
    canvas.Pen.Width = width;
    canvas.Pen.Style = oldPenStyle;
    canvas.Brush.SetColor(oldBrushColor);
    canvas.Brush.SetStyle(oldBrushStyle);
}

}  // namespace

void SaveUndo() {
    if (!Picture) return;
    // The undo bitmap is made once and then overwritten, so there is just one step to go back.
    if (!UndoPicture) UndoPicture = std::make_unique<Bitmap>();
    UndoPicture->Assign(*Picture);
}

bool ToolDrawsStrokes(TPaintTool tool) {
    return tool == TPaintTool::Freehand || tool == TPaintTool::Spray || tool == TPaintTool::Eraser;
}

// Needs an existing Picture. Pen and brush are set afresh from DrawPen and DrawBrush, so changes
// for an earlier tool, such as the eraser's width, do not carry over.
void PreparePictureCanvas(bool rightButton) {
    Canvas& canvas = Picture->Canvas();
    canvas.Pen = DrawPen;
    canvas.Brush.SetColor(DrawBrush.Color);
    canvas.Brush.SetStyle(DrawBrush.Style);
    if (TextFont) canvas.Font = *TextFont;
    canvas.Pen.Mode = ToolDrawsStrokes(CurrentTool) ? PenMode::Copy : PenMode::NotXor;
    switch (CurrentTool) {
    case TPaintTool::Freehand:
        if (rightButton) canvas.Pen.Color = DrawBrush.Color;
        break;
    case TPaintTool::Eraser:
        canvas.Pen.Color = DrawBrush.Color;
        // A pen of width 3 erases 8 wide, one of width 12 stays at 12.
        if (DrawPen.Width < 8) canvas.Pen.Width = 8;
        break;
    case TPaintTool::Select:
        canvas.Pen.Style = PenStyle::Dot;
        canvas.Pen.Color = clBlack;
        canvas.Pen.Width = 1;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        break;
    default: break;
    }
}

void DrawShape() {
    Canvas& canvas = Picture->Canvas();
    switch (CurrentTool) {
    case TPaintTool::Freehand:
    case TPaintTool::Line:
    case TPaintTool::Eraser:
        canvas.MoveTo(StartX, StartY);
        canvas.LineTo(EndX, EndY);
        // LineTo leaves out the end pixel, so the line is finished separately.
        CompleteLineEnd(canvas, CurrentTool == TPaintTool::Eraser);
        break;
    case TPaintTool::Circle:
        canvas.Ellipse(StartX, StartY, EndX, EndY);
        break;
    case TPaintTool::Rectangle:
    case TPaintTool::Select:
        canvas.Rectangle(StartX, StartY, EndX, EndY);
        break;
    case TPaintTool::RoundRect:
        // The corners measure a quarter of each side: a figure of 80 by 40 gets corners of 20 by
        // 10.
        canvas.RoundRect(StartX, StartY, EndX, EndY, std::abs(StartX - EndX) / 4, std::abs(StartY - EndY) / 4);
        break;
    case TPaintTool::Spray:
        SprayAt(EndX, EndY, canvas);
        break;
    case TPaintTool::Text:
        // Nothing is drawn here; the text editor writes the lines itself.
        break;
    }
}

std::vector<QPoint> SprayDots(int x, int y, int w, const std::function<int(int)>& random) {
    std::vector<QPoint> dots;
    if (w <= 0) return dots;
    dots.reserve(static_cast<std::size_t>(10 * w));
    for (int i = 0; i < 10 * w; ++i) {
        // For w = 3 there are 30 dots, and each draw lies in 0 to 29, which puts the offsets
        // between -15 and 14. The first draw is the vertical one; swapping the two would change
        // the pattern for a given sequence.
        const int r1 = random(10 * w);
        const int r2 = random(10 * w);
        dots.emplace_back(x + r2 - 5 * w, y + r1 - 5 * w);
    }
    return dots;
}

// The program's dice, which the paint program never seeds: every run sprays alike.
void SprayAt(int x, int y, Canvas& canvas) {
    const auto dice = [](int range) { return static_cast<int>(Random(range)); };
    // The canvas's pen width sets both the number of dots and their spread.
    for (const QPoint dot : SprayDots(x, y, canvas.Pen.Width, dice))
        canvas.SetPixel(dot.x(), dot.y(), canvas.Pen.Color);
}

}  // namespace kv::paint
