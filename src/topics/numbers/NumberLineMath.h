// "Addition - Subtraction": the sum and the difference of two numbers a and
// b (tenths of the scroll bar positions) as arrows on a number line, with
// the numbers written beside the arrows' ends and the two equations.
#pragma once
#include <QString>
#include <vector>

#include "platform/gfx/Color.h"
#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

enum class NumberLineOperations : std::uint8_t { Both, Addition, Subtraction };

struct NumberLineSettings {
    int a = 15, b = 9;   // scroll bar positions, tenths of the numbers
    NumberLineOperations operations = NumberLineOperations::Both;
    long double rowsPerUnit = 200.0L / 3;   // pixels of one unit of y on the picture
};

// An arrow with one head from (x1, y) to (x2, y), in world units.
struct NumberLineArrow {
    long double x1 = 0, x2 = 0, y = 0;
    TColor colour = clBlack;
};

// A dotted line from (x, y1) down to (x, y2).
struct NumberLineDrop {
    long double x = 0, y1 = 0, y2 = 0;
};

struct NumberLineFigure {
    std::vector<NumberLineArrow> arrows;      // those of length 0 left out
    std::vector<NumberLineDrop> drops;
    std::vector<FigureLabel> labels;          // the numbers beside the arrows
    std::vector<FigureText> equations;
};

// A number of the topic: position / 10 with one decimal.
QString NumberLineText(int tenths);

// The equation of the sum stands at (20, 110); that of the difference as far
// below it as the difference's arrows lie below the sum's (2.1 units of y),
// so it is written in the lower half whatever the picture's scale.
NumberLineFigure NumberLineFigureOf(const NumberLineSettings& s);

}  // namespace kv
