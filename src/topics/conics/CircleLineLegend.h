// The legend block of "Circle - Straight line - Point": a colour key for each
// object the graph shows and, with "Show values", its equation and the
// results of the topic window.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block takes from the topic window, read where the legend is
// collected.
struct CircleLineLegendValues {
    bool Open = false;          // the window exists
    bool Values = false;        // "Show values"
    bool Circle2 = false;       // "2nd circle"
    bool PointDirection = false;   // "P- D- Form"
    bool TwoPoints = false;     // "2-P-Form"
    bool Point = false;         // "Point"
    bool Chordale = false;      // "Radical axis"
    bool ThreePoints = false;   // "3 point form"
    bool CirclesApart = false;  // the circles have no intersection point (both flags of the cut)
    // The texts of the number fields, in tab order: centre x, y, r²; a, b, c;
    // A, B, C; P; the left and right column of g; C2's centre and r2².
    std::array<QString, 21> Fields{};
    // The captions of the result labels.
    QString Tangent1{}, Tangent2{}, Touch1{}, Touch2{}, CircleCuts{}, LineCuts{};
};

// The block's lines from line 0 on.
void AddCircleLineLegend(std::vector<LegendItem>& items, const CircleLineLegendValues& window);

}  // namespace kv
