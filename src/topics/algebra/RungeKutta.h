// The initial value problem y' = f(x, y), y(x0) = y0 of "Differential
// equations first order", solved by the classical fourth-order Runge-Kutta
// method at equally spaced points. The slope f is a formula text in X and Y
// that is evaluated afresh at every stage, its variables put into the text as
// numbers. No widgets: the window reads its edits, steps through the points
// and lists them.
#pragma once
#include <QString>
#include <functional>

namespace kv {

// The text a value takes in the slope formula: its general number text,
// "0" for a value written with a negative exponent (below 1E-5 in
// magnitude), 99999999999999 (with its sign) for one written with a positive
// exponent, and a negative text in brackets.
QString SlopeArgumentText(long double value);

// Every operand `letter` of the formula replaced by the value text. A letter
// that stands nowhere as an operand stays (the evaluator then gives it a
// value itself), so the loop always ends.
QString SubstituteEvery(QChar letter, QString formula, const QString& value);

// f(x, y): the formula with every operand X and Y replaced by the texts of x
// and y, evaluated. An undefined step gives 0, as the formula engine gives it.
long double EvaluateSlope(const QString& formula, long double x, long double y);

// The texts of one listed point: x and y in fixed notation with 5 decimals
// (12 significant digits) as the graph takes them, and the y shown in the
// list, where a value beyond +-1E20 reads " infinitely +" or " infinitely -".
struct OdePointTexts {
    QString X, Y, ListY;
};
OdePointTexts FirstOrderPointTexts(long double x, long double y);

// The row of the result list: a blank, x, a tab and the listed y.
QString FirstOrderRow(const OdePointTexts& point);

// The solution point by point. The formula is asked for at every evaluation
// (the window reads its edit each time).
class FirstOrderRungeKutta {
public:
    FirstOrderRungeKutta(std::function<QString()> formula, long double x0, long double y0, long double h);

    long double X() const { return x_; }
    long double Y() const { return y_; }

    // One step of width h: four evaluations of f, the abscissa advanced by
    // two half steps. A y beyond the number range throws OverflowError.
    void Step();

private:
    std::function<QString()> formula_;
    long double x_, y_, h_;
};

}  // namespace kv
