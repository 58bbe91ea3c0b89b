// Legend block of "Parabola - Straight line": the two functions with their
// colour keys and, with "Show values", the analysis lines of each function
// and the intersection points.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block takes from the window, read where the legend is collected
// (the topic's record).
struct ParabolaLineLegendValues {
    bool Open = false;                 // the window exists
    QString First{}, Second{};         // the right-hand sides of function 1 and 2
    bool ShowValues = false;           // "Show values"
    QStringList Intersections{};       // the window's legend lists: intersections,
    QStringList FirstLines{};          // the lines of function 1
    QStringList SecondLines{};         // and those of function 2
};

// Outside the graph topic modes one line per entry of GraphItemList, keyed in
// the item's slot of style record 6: "f1(x) = " (item 0), "f2(x) = " (item 1).
// With "Show values" then, each on the next line: the lines of function 1 in
// the colour of slot 0, an empty line, those of function 2 in the colour of
// slot 1, an empty line and the intersections in red.
void AddParabolaLineLegend(std::vector<LegendItem>& items, const ParabolaLineLegendValues& values);

}  // namespace kv
