// Legend block of "Equations of 2nd - 4th degree": the polynomial, keyed in
// the pen of its curve, and on request one line per real root.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block reads of the equation window, taken once per legend.
struct EquationLegendValues {
    bool Open = false;          // the window exists
    QString Polynomial{};       // the polynomial text of its coefficient edits
    bool ShowValues = false;    // "Show values"
    QStringList Roots{}, Rows{};   // the real roots handed to the graph and their list rows
};

// Reads the equation window (GraphTopicRecords.cpp of the algebra topics).
EquationLegendValues CurrentEquationLegendValues();

// Line 0: "f(x) = " + the polynomial with the colour key of the first item of
// GraphItemList in style record 29; with "Show values", a black line
// "Zero X<row> (<root> / 0)" for every real root.
void AddEquationLegend(std::vector<LegendItem>& items, const EquationLegendValues& values);

}  // namespace kv
