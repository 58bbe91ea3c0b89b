// The legend block of the "Circular segment - Circular section" window: the
// keys of the circle, of the section or segment and of its straight lines,
// and the part's values under them.
#pragma once
#include <QString>
#include <array>
#include <vector>

namespace kv {

struct LegendItem;

// What the block reads of the window, in the legend's snapshot.
struct CirclePartLegendValues {
    bool Segment = false;   // the graph shows the segment (else the section)
    bool Filled = false;    // "Fill area"
    bool Lines = false;     // "Show straight line AB"
    bool Values = false;    // "Show values"
    // The part's values in the order of the legend's value lines, each as
    // the window shows it: the edits' texts as typed, the labels' captions.
    // The section's are radius, area, perimeter, angle, arc (edits) and the
    // circle's area, the segment's area and the chord (labels); the
    // segment's are radius, area, height, angle (edits) and arc, circle's
    // area, sector's area, chord and circle's perimeter (labels).
    std::array<QString, 9> Texts{};
};

void AddCirclePartLegend(std::vector<LegendItem>& items, const CirclePartLegendValues& values);

}  // namespace kv
