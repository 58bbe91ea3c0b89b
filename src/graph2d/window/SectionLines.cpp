// Drawing the section topics' cutting line on the graph window.
#include "graph2d/window/SectionLines.h"

#include <algorithm>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {

namespace {

void DrawSectionLine(int styleIndex, std::uint8_t topicShown) {
    if (!gGraphWindow) return;
    Canvas& canvas = gGraphWindow->PaintBox2Canvas();
    const TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(styleIndex)];
    // The pen is set even when the topic is not shown; the test below skips only the drawing.
    SetCanvasPen(canvas, style.Colors[1], style.Styles[1], style.Bold[1] ? 2 : 1);
    if (!topicShown) return;
    // The limit keeps the loop inside the topic points. The counter is a shared variable, so
    // nothing called in the loop may change it.
    const int count = std::min<int>(LinePickerCount, kTopicPointCount);
    for (SharedIterationCount = 1; SharedIterationCount <= count; ++SharedIterationCount)
        DrawSectionPointMark(LinePickers[SharedIterationCount]);
    gGraphWindow->PaintBox2Canvas().Pen.Mode = PenMode::NotXor;
    // A missing end point coincides with the last one given.
    if (LinePickerCount <= 2) {
        // Writes to the shared points themselves: with one point given, LinePickers[2] becomes a
        // copy of [1] and the line has no length. With two, the last is merely assigned to itself.
        for (SharedIterationCount = LinePickerCount; SharedIterationCount <= 2; ++SharedIterationCount)
            LinePickers[SharedIterationCount] = LinePickers[LinePickerCount];
    }
    gGraphWindow->MovetoLn(LinePickers[1].x(), LinePickers[1].y());
    gGraphWindow->LinetoLn(LinePickers[2].x(), LinePickers[2].y());
    Canvas& after = gGraphWindow->PaintBox2Canvas();
    // Puts width and colour back, so that a bold or coloured style does not carry over into later
    // drawing on this canvas.
    after.Pen.Width = 1;
    after.Pen.Color = clBlack;
}

}  // namespace

void DrawConicSectionLine() {
    DrawSectionLine(25, ConicSectionMode);
}

void DrawPyramidSectionLine() {
    DrawSectionLine(26, PyramidSectionMode);
}

void DrawSectionPointMark(QPoint Point) {
    if (!gGraphWindow) return;
    // Uses the canvas's current pen and brush. For the point (100, 50) and SnapRange 5 the corners
    // are (95, 45) and (105, 55).
    gGraphWindow->PaintBox2Canvas().Rectangle(Point.x() - SnapRange, Point.y() - SnapRange, Point.x() + SnapRange,
                                       Point.y() + SnapRange);
}

}  // namespace kv
