// What the graph window draws and writes for "Newton interpolation" besides
// its curve: the analysis points with their labels, the data pairs, and the
// legend block. The window's values are read into these snapshots where the
// graph window collects its topics.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "graph2d/legends/LegendPainter.h"
#include "topics/calculus/CalculusGraphMarks.h"

namespace kv {

class Canvas;
struct MarkArea;

// The style record of the topic's curve.
inline constexpr int kNewtonStyleRecord = 9;

struct NewtonMarks {
    AnalysisPoints Points{};      // "Show analysis points", "Mark analysis points" and the analysis lists
    bool ShowPairs = false;       // "Show data pairs"
    bool MarkPairs = false;       // "Mark data pairs"
    QStringList PairsX{}, PairsY{};
};

// The analysis points, then with "Show data pairs" a green circle at every
// pair, labelled "P0", "P1", ... with "Mark data pairs". A list entry that is
// no number throws ConvertError.
void DrawNewtonMarks(Canvas& canvas, const NewtonMarks& marks, const MarkArea& area, int j);

struct NewtonLegendValues {
    QString From, To;            // the analysis range, trailing zeros dropped
    QStringList MemoLines;       // the polynomial as the window's memo shows it
    int Slot = -1;               // the item of the curve (entry 0 of the item list)
};

// The analysis range on line 0; on line 1 the curve's key and "f(x) = " with
// the memo's first line; its next lines (up to four) below, indented, in the
// key's colour, each a pixel higher than a normal legend line.
void AddNewtonLegend(std::vector<LegendItem>& items, const NewtonLegendValues& values);

}  // namespace kv
