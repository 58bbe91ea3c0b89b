// Legend blocks that restate an algebra problem: "Polynomials I", "Equations
// of 2nd - 4th degree" and the three differential equation topics.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the blocks read of the algebra windows, taken where the legend is
// collected (the algebra topics' records).

// The equation window.
struct EquationLegendValues {
    bool Open = false;          // the window exists
    QString Polynomial{};       // the polynomial text of its coefficient edits
    bool ShowValues = false;    // "Show values"
    QStringList Roots{}, Rows{};   // the real roots handed to the graph and their list rows
};

// The "Polynomials I" window: its function label and derivative boxes as
// they show, and for each of its six groups of conditions the button checked.
struct PolynomialsLegendValues {
    bool Open = false;
    QString Function{};   // the caption of the polynomial found
    bool FirstDerivative = false, SecondDerivative = false;
    int Count = 1;        // the count of conditions: the degree chosen + 1 (1 without the degree box)
    // Group j: the first of its four buttons checked (0 f, 1 f`, 2 f``, 3 a
    // coefficient), -1 for none.
    std::array<int, 6> Condition{-1, -1, -1, -1, -1, -1};
    std::array<QString, 6> Coefficients{};   // the captions naming the coefficient of group j
};

// A differential equation window: its formula and initial value edits (up
// to three), the range and the count of steps, as typed.
struct OdeLegendValues {
    bool Open = false;
    std::array<QString, 3> Formulas{}, Starts{};
    QString From{}, To{}, Steps{};
};

// Line 0: "f(x) = " + the polynomial with the colour key of the first item of
// GraphItemList in style record 29; with "Show values", a black line
// "Zero X<row> (<root> / 0)" for every real root.
void AddEquationLegend(std::vector<LegendItem>& items, const EquationLegendValues& values);

// "Polynomials I": the polynomial found and the derivatives shown, in the
// colours of slots 0 to 2 of style record 117, then "Conditions:" and one
// black line per condition; no keys, all at x = 55.
void AddPolynomialsLegend(std::vector<LegendItem>& items, const PolynomialsLegendValues& values);

// The differential equation topics (first order, second order, a set of up to
// three): the equations, initial values, range and count of steps in black at
// x = 55, without keys.
void AddFirstOrderOdeLegend(std::vector<LegendItem>& items, const OdeLegendValues& values);
void AddSecondOrderOdeLegend(std::vector<LegendItem>& items, const OdeLegendValues& values);
void AddOdeSystemLegend(std::vector<LegendItem>& items, const OdeLegendValues& values);

}  // namespace kv
