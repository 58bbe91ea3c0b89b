// The figure of "Circle - Straight line - Point" in the graph window: the
// circles C1 and C2 with their centres, the chordale with the intersection
// points of the circles, the point P with its tangents and touch points, and
// the straight line g with its intersection points. It computes no geometry:
// the topic window's calculation left every point and flag in the topic's
// shared values; the figure maps them to pixels and draws them in the pens of
// the topic's style record.
#pragma once
#include <QString>
#include <array>

namespace kv {

class Canvas;

// What the figure takes from the topic window, read once where a paint pass
// starts.
struct CircleLinePointFigure {
    bool Shown = false;          // the graph shows the window's figure
    bool Chordale = false;       // "Radical axis"
    bool Circle2Box = false;     // "2nd circle"
    bool Points = false;         // "Points": dots at centres and special points
    bool Inscription = false;    // "Point inscription": most labels
    bool ThreePoints = false;    // "3 point form": the points A, B, C are drawn
    // The texts of the fields of A, B and C: x and y of each.
    std::array<QString, 6> ThreePointTexts{};
    // The caption of the intersection points of the circles.
    QString CircleCuts{};
};

// Draws the figure on the canvas with the view mapping of the graph window.
void PaintCircleLinePoint(Canvas& canvas, const CircleLinePointFigure& figure);

}  // namespace kv
