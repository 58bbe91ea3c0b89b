// Curve families and functions with a parameter P without their window: the
// checks of the Graph command, and the formulas it hands to the graph
// window, one per value of the family parameter.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

// The three forms of a family: y = f(p,x), x = f(p,k) with y = f(p,k), r = f(p,w).
enum class FamilyForm : std::uint8_t { Explicit, Parametric, Polar };

// The most curves one graph draws: a longer family is refused.
inline constexpr int kMaxFamilyCurves = 1000;

// What the Graph command reads of the window, the texts as the edits hold them.
struct FamilyGraphInput {
    FamilyForm Form = FamilyForm::Explicit;
    bool WithParameters = false;   // "Functions with parameters": the formula goes over once, with its P
    QString Formula, X, Y, Polar;
    QString From, To, Step;        // the family parameter p
    QString KFrom, KTo;            // the curve parameter k or the angle w
};

// What the Graph command hands over, or why it stops: a catalogue message
// with its arguments, or the text of a conversion error.
struct FamilyGraphPlan {
    int Message = 0;               // 0 and no Error: the graph opens
    QStringList Args;
    QString Error;                 // a range text that is no number
    QStringList Formulas;          // the lines of GraphFormulaList
    QStringList XFormulas, YFormulas;   // parametric: the x and y formula of each curve
    QString X, Y;                  // parametric: the edits' texts after an empty one became "0"
    double KFrom = 0, KTo = 0;     // parametric and polar: the range of k or w
    bool Ok() const { return Message == 0 && Error.isEmpty(); }
};

FamilyGraphPlan PlanFamilyGraph(const FamilyGraphInput& input);

// Every P that is not followed by I replaced by `letter`: the copy of a
// formula its check sees.
QString FamilyParameterReplaced(const QString& formula, QChar letter);

// PI replaced by "(" + the general text of pi + ")".
QString WithPiValue(const QString& formula);

// The copies of `prepared`, one per p from `from` while p <= `to`, p going
// up by `step`; every P of a copy is "(" + the result text of p + ")". A p
// whose general text has an exponent is taken as 0, and the values go on
// from there. `step` must be above 0.
QStringList ExpandFamily(const QString& prepared, double from, double to, double step);

// The number of values p takes by those rules, counted up to `limit` + 1 at most.
int FamilyCurveCount(double from, double to, double step, int limit = kMaxFamilyCurves);

}  // namespace kv
