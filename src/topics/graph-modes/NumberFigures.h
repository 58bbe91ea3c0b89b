// The number figures of the graph window on the object layer: interest and
// compound interest over the visible years, and the ladder of nested decimal
// intervals of a square root or a fraction with its result line.
#pragma once

namespace kv {

class Canvas;

struct InterestSettings {
    long double rate = 5;      // R in percent
    long double capital = 1;   // P
};
void PaintInterest(Canvas& c, const InterestSettings& s);

// The radicand N (square roots) or Z / D (decimal fraction), and the level k
// of the top row.
struct NestedIntervalSettings {
    bool fraction = false;
    int radicand = 2;
    int numerator = 1, denominator = 3;
    int level = 1;
};
void PaintNestedIntervals(Canvas& c, const NestedIntervalSettings& s);

}  // namespace kv
