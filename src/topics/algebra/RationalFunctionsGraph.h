// What the graph window draws and writes for "Rational functions" besides
// its curves: the analysis points with their labels and the pole lines, and
// the legend block. The window's values are read into these snapshots where
// the graph window collects its topics.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "graph2d/legends/LegendPainter.h"
#include "topics/calculus/CalculusGraphMarks.h"

namespace kv {

class Canvas;
struct MarkArea;

// The style record of the topic's curves.
inline constexpr int kRationalStyleRecord = 7;

struct RationalMarks {
    AnalysisPoints Points{};    // "Points", "Mark points" and the result lists ("Max/Z" after a maximum at a zero)
    bool SignPoles = false;     // "Sign poles"
    QStringList PolesX{};
    std::vector<int> Items{};   // the item number of each curve (GraphItemList), -1 where it is no number
};

// The analysis points for curve j; with "Sign poles" the vertical pole
// lines in the pen of the curve's item of style record 7, for every curve.
// A list entry that is no number throws ConvertError.
void DrawRationalMarks(Canvas& canvas, const RationalMarks& marks, const MarkArea& area, int j);

struct RationalLegendValues {
    QString From, To;          // the analysis range, trailing zeros dropped
    QString Function;          // "(" N ") / (" D ")"
    QString Numerator, Denominator;
    QString Asymptote;         // the caption of the asymptote label, as it stands
};

// The analysis range on line 0, then one line per curve keyed in its item's
// slot of record 7: the function, its derivatives, the asymptote, the pole
// lines and the two polynomials.
void AddRationalLegend(std::vector<LegendItem>& items, const RationalLegendValues& values);

}  // namespace kv
