// What the Taylor series window computes, without the window: the Taylor
// polynomials of orders 1 to 6 of a function about a point, through the
// symbolic library, and the lists the graph window draws from them.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

inline constexpr int kTaylorHighestOrder = 6;
// The longest polynomial the graph draws; it and every later one stay listed only.
inline constexpr int kTaylorLongestDrawnLine = 300;
inline constexpr const char* kTaylorTooComplex = "Function too complex - Calculation not possible";
inline constexpr const char* kTaylorNotDefined = "Function not defined at this x-value";

struct TaylorLines {
    bool FormulaRefused = false;   // empty or malformed: the caller shows message 74
    bool Valid = false;            // the polynomials were calculated
    QStringList Lines;             // one polynomial an order, or the single refusal line
};

// The start value as the library takes it: blanks removed, commas as points.
QString TaylorStartText(const QString& StartEdit);

// The polynomials of orders 1 .. 6 of Formula (in X) about the point
// StartEdit (the text of the start edit). A function without a value at
// the point gives the line kTaylorNotDefined alone; names the library is
// not given, and a function the library cannot expand (no closed form, no
// derivatives at the point, too long or too slow), the refusal line alone.
TaylorLines CalculateTaylorLines(const QString& Formula, const QString& StartEdit);

struct TaylorGraphLists {
    QStringList Formulas;   // the function, then the polynomials drawn
    QStringList Items;      // "0" for each polynomial; the function has no item line
};

// The graph's lists: the trimmed function and, when ShowPolynomials is set
// and more than one line is listed, the listed lines up to the first one
// longer than kTaylorLongestDrawnLine.
TaylorGraphLists TaylorGraphListsOf(const QString& Formula, const QStringList& Lines, bool ShowPolynomials);

}  // namespace kv
