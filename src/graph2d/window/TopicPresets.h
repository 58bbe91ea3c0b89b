// Start positions of the draggable points of the interactive topics, set once
// when the graph window opens.
#pragma once
#include <QPoint>
#include <initializer_list>
#include <utility>

namespace kv {

// The pixel of a world point as the presets place it: the fixed 5 stands in
// for the painters' GraphTopOffset.
QPoint PresetPixel(double x, double y);

// The section topics' cutting line from (0.5, 0) to (-3.5, 1): pickers 1 and
// 2, LinePickers[1..2] and LinePickerCount := 2.
void PresetSectionLinePickers();

// The topic points P1..Pn of the current GraphMode, PointCount and the grab
// positions of the points in use: the points every topic starts from, then
// the starting points of the topic records (GraphTopics.cpp). Returns true
// when points are in use (the window then offers its "hide all pickers"
// command).
bool PresetTopicPoints();

// For the topics' starting points: sets P1, P2, ... from the given points.
void SetTopicPoints(std::initializer_list<std::pair<double, double>> points);
// Sets Pk.
void SetTopicPoint(int k, double x, double y);
// Puts the figure back where the mouse has not shifted it.
void ResetFigureDrag();

// The triangle of the triangle topics from the three pickers: vertices A, B,
// C, the sides, the angles at B and C in degrees (kept when they cannot be
// computed), the corners in pixels, and LinePickerCount := 3.
void PresetTriangleFromPickers();

}  // namespace kv
