// Legend blocks that restate an algebra problem: "Polynomials I", "Equations
// of 2nd - 4th degree" and the three differential equation topics.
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

// "Polynomials I": the polynomial found and the derivatives shown, in the
// colours of slots 0 to 2 of style record 117, then "Conditions:" and one
// black line per condition; no keys, all at x = 55.
void AddPolynomialsLegend(std::vector<LegendItem>& items);

// The differential equation topics (first order, second order, a set of up to
// three): the equations, initial values, range and count of steps in black at
// x = 55, without keys.
void AddFirstOrderOdeLegend(std::vector<LegendItem>& items);
void AddSecondOrderOdeLegend(std::vector<LegendItem>& items);
void AddOdeSystemLegend(std::vector<LegendItem>& items);

}  // namespace kv
