// "Functions in parametric and polar form" without its window: the checks of
// its formulas, the formula and item lists its Graph command hands to the
// graph window, and when the labels at multiples of pi can be offered.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// What the Graph command hands over, or why it stops: message 76 (no
// formula) or 74 with the name of the faulty formula.
struct CurveGraphPlan {
    int Message = 0;              // 0: the graph opens
    QString Name;                 // the first argument of message 74
    QStringList Formulas;         // the lines of GraphFormulaList
    QString X, Y;                 // parametric: the edits' texts after an empty one became "0"
};

// A parametric pair: both empty is refused; one empty becomes "0"; each must
// be a formula in X and K; both are handed over with X turned into K.
CurveGraphPlan PlanParametricGraph(const QString& xText, const QString& yText);
// A polar function r = f(w): it must not contain K and must be a formula in
// K once W and X are turned into K; handed over bracketed, in K, with an
// empty second line.
CurveGraphPlan PlanPolarGraph(const QString& text);

// The items of the curves: "0" the function, "1" its first derivative.
QStringList CurveItems(bool function, bool derivative);

// The labels at multiples of pi need the range -pi .. pi exactly as the
// edits show it with five decimals in the locale's separator.
bool PiLabelsAllowed(const QString& from, const QString& to, bool decimalComma);

}  // namespace kv
