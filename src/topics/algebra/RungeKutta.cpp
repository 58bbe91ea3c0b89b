/*
 * Advances a first-order initial value problem point by point, with the slope given as text. Each
 * stage of a step turns the current x and y into number texts, puts them into the formula and
 * hands the result to the formula evaluator. The stepper keeps only the current point, and turning
 * a point into list texts is separate from stepping.
 */
#include "topics/algebra/RungeKutta.h"

#include <utility>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kListLimit = 1E20L;
constexpr long double kSixth = 0.16666666666666666667L;

}  // namespace

QString SubstituteEvery(QChar letter, QString formula, const QString& value) {
    const QString name(letter);
    while (formula.contains(letter)) {
        QString next = SubstituteVariable(name, formula, value);
        if (next == formula) break;
        formula = std::move(next);
    }
    return formula;
}

QString SlopeArgumentText(long double value) {
    QString text = FloatToStr(value);
    if (text.contains(QStringLiteral("E-"))) text = QStringLiteral("0");
    else if (text.contains(u'E')) text = value < 0 ? QStringLiteral("-99999999999999") : QStringLiteral("99999999999999");
    // For x = 1 and y = -2 the formula X-Y becomes 1-(-2), where the bare text would give 1--2.
    if (text.startsWith(u'-')) text = u'(' + text + u')';
    return text;
}

long double EvaluateSlope(const QString& formula, long double x, long double y) {
    QString text = SubstituteEvery(u'X', formula, SlopeArgumentText(x));
    text = SubstituteEvery(u'Y', text, SlopeArgumentText(y));
    return EvaluateFormula(text, 0, 0);
}

OdePointTexts FirstOrderPointTexts(long double x, long double y) {
    OdePointTexts point;
    point.X = FloatToStrF(x, ffFixed, 12, 5);
    point.Y = FloatToStrF(y, ffFixed, 12, 5);
    point.ListY = point.Y;
    if (y > kListLimit) point.ListY = QStringLiteral(" infinitely +");
    if (y < -kListLimit) point.ListY = QStringLiteral(" infinitely -");
    return point;
}

QString FirstOrderRow(const OdePointTexts& point) { return u' ' + point.X + u'\t' + point.ListY; }

FirstOrderRungeKutta::FirstOrderRungeKutta(std::function<QString()> formula, long double x0, long double y0,
                                           long double h)
    : formula_(std::move(formula)), x_(x0), y_(y0), h_(h) {}

void FirstOrderRungeKutta::Step() {
    const long double h = h_;
    long double x = x_;
    const long double y = y_;
    // Each k already holds the factor h. For the slope Y with y = 1 and h = 0.1 the stages are
    // 0.1, 0.105, 0.10525 and 0.110525, which give y = 1.105171.
    const long double k1 = h * EvaluateSlope(formula_(), x, y);
    x = x + h / 2;
    const long double k2 = h * EvaluateSlope(formula_(), x, y + k1 / 2);
    const long double k3 = h * EvaluateSlope(formula_(), x, y + k2 / 2);
    x = x + h / 2;
    const long double k4 = h * EvaluateSlope(formula_(), x, y + k3);
    // The members change only after the last evaluation and the range check, so an exception
    // leaves the old point in place.
    y_ = CheckFinite(y + (k1 + 2 * k2 + 2 * k3 + k4) * kSixth);
    x_ = x;
}

}  // namespace kv
