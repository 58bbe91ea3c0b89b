// The value tables: the row loops of the four pages of the value tables window.
#include "topics/calculus/ValueTablesCalc.h"

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "topics/calculus/GammaBesselFunctions.h"

namespace kv {

namespace {

// Used by Snapped only. It has to stay far below the smallest step, 0.001, so that no genuine
// table position is taken for 0.
constexpr long double kNearZero = 1e-10L;
// The distance of the second point of the difference quotient in TabulateFunction. It is fixed and
// does not follow the step width of the table.
constexpr long double kDerivativeStep = 0.005L;
// Must not be below kInfiniteFrom, because SpecialFunctionText stores it for a result that is not
// finite and relies on the comparison with that limit to choose the text.
constexpr long double kFailedValue = 1e30L;
constexpr long double kInfiniteFrom = 1e20L;
const QString kTab = QStringLiteral("\t");

// The position a table evaluates at: a value closer to zero than 1e-10 is 0,
// so that the row shown as 0 is evaluated at 0.
long double Snapped(long double x) { return x != 0 && std::fabs(x) < kNearZero ? 0.0L : x; }

QString Fixed6(long double value) { return FixedText(value, 10, 6); }

// The value text of one evaluation, "not defined" when it failed.
QString EvaluatedText(const QString& formula, long double k, long double x, long double& value, bool& failed) {
    // value is stored even when the evaluation failed, so a caller has to look at failed before it
    // calculates with value.
    value = EvaluateFormula(formula, k, x);
    // EvaluationError is shared state that belongs to the evaluation just made, so it is read here
    // before another formula is evaluated.
    failed = EvaluationError != 0;
    return failed ? QString::fromUtf16(kNotDefined) : Fixed6(value);
}

// Runs `row` for steps + 1 positions; false when the run was stopped first.
template <class Row>
bool ForEachPosition(long double from, long double step, std::int64_t steps, const ValueTableRun& run, Row row) {
    long double x = from;
    // The end is included: 0 steps still give one row at from, while a negative count gives none
    // and the function returns true.
    for (std::int64_t i = 0; i <= steps; ++i) {
        // An empty Stopped is allowed and means that the run cannot be stopped. AddRow has no such
        // test, so the caller must set it.
        if (run.Stopped && run.Stopped()) return false;
        const QString text = Fixed6(x);
        try {
            // Only the copy handed to the row is snapped. The running x keeps its rounding error,
            // for example 1e-18 where 0 is meant, and goes on from there.
            row(text, Snapped(x));
        } catch (...) {
            // A failure inside one row skips that row.
        }
        // Stands after the catch so that a skipped row still moves the position on and the later
        // rows keep their places.
        x += step;
    }
    return true;
}

}  // namespace

std::int64_t ValueTableStepCount(long double from, long double to, long double step) {
    // The last row can miss the upper limit by up to half a step. From -3.141593 to 3.141593 with
    // step 0.1 the quotient is 62.83, which rounds to 63, and the last row stands at 3.158407.
    return Round((to - from) / step);
}

QStringList ValueTableStepTexts() {
    // The order matters: the window selects entries by index, and index 2 has to be 0.1.
    QStringList steps = {QStringLiteral("0.5"),  QStringLiteral("0.2"),   QStringLiteral("0.1"),
                         QStringLiteral("0.05"), QStringLiteral("0.02"),  QStringLiteral("0.01"),
                         QStringLiteral("0.005"), QStringLiteral("0.002"), QStringLiteral("0.001")};
    // The chosen text is read back with StrToFloat, so it needs the decimal sign that is in force.
    if (DecimalComma == 1)
        for (QString& s : steps) s.replace(u'.', u',');
    return steps;
}

bool TabulateFunction(const QString& formula, long double from, long double step, std::int64_t steps,
                      bool showFunction, bool derivative, const ValueTableColumns& columns, const ValueTableRun& run) {
    // The X and f(x) columns are filled whatever the check boxes say, and showFunction decides
    // only about the list line. With both boxes off the list stays empty, but the columns can
    // still be saved.
    return ForEachPosition(from, step, steps, run, [&](const QString& xText, long double x) {
        columns.X->append(Fixed6(x));
        long double f = 0;
        bool fFailed = false;
        const QString fText = EvaluatedText(formula, 0, x, f, fFailed);
        columns.Fx->append(fText);
        QString dText;
        if (derivative) {
            // A forward difference, (f(x + 0.005) - f(x)) / 0.005. For X^2 at x = 1 it gives
            // (1.010025 - 1) / 0.005 = 2.005, where the exact slope is 2.
            const long double f2 = EvaluateFormula(formula, 0, x + kDerivativeStep);
            // Both points must be defined. fFailed was kept from the first evaluation because
            // EvaluationError now tells about the second one.
            const bool failed = fFailed || EvaluationError != 0;
            dText = failed ? QString::fromUtf16(kNotDefined) : Fixed6((f2 - f) / kDerivativeStep);
            columns.Third->append(dText);
        }
        // lead ends with a tab. The derivative-only line below adds another one, which leaves the
        // f(x) column blank and puts the value under the f'(x) heading.
        const QString lead = QStringLiteral(" ") + xText + kTab;
        if (showFunction && derivative)
            run.AddRow(lead + fText + kTab + dText);
        else if (showFunction)
            run.AddRow(lead + fText);
        else if (derivative)
            run.AddRow(lead + kTab + dText);
    });
}

bool TabulateParametric(const QString& xFormula, const QString& yFormula, long double from, long double step,
                        std::int64_t steps, const ValueTableColumns& columns, const ValueTableRun& run) {
    return ForEachPosition(from, step, steps, run, [&](const QString& kText, long double k) {
        columns.X->append(Fixed6(k));
        long double value = 0;
        bool failed = false;
        // k is passed both as K and as X, so a formula may use either letter. TabulatePolar
        // depends on this, since the factors it adds are written with X.
        const QString xText = EvaluatedText(xFormula, k, k, value, failed);
        columns.Fx->append(xText);
        const QString yText = EvaluatedText(yFormula, k, k, value, failed);
        columns.Third->append(yText);
        run.AddRow(QStringLiteral(" ") + kText + kTab + xText + kTab + yText);
    });
}

bool TabulatePolar(const QString& formula, long double from, long double step, std::int64_t steps,
                   const ValueTableColumns& columns, const ValueTableRun& run) {
    // The brackets keep the whole radius as one factor: 1+X has to become (1+X)*COS(X), not
    // 1+X*COS(X).
    const QString xFormula = QStringLiteral("(") + formula + QStringLiteral(")*COS(X)");
    const QString yFormula = QStringLiteral("(") + formula + QStringLiteral(")*SIN(X)");
    // A polar curve is tabulated as the parametric curve it draws, with the angle as parameter.
    return TabulateParametric(xFormula, yFormula, from, step, steps, columns, run);
}

QStringList SpecialFunctionNames() {
    // The index of an entry in the list is used directly as the SpecialFunction number, so the
    // texts must keep the order of the enum.
    return {QStringLiteral("Beta - Function"),
            QStringLiteral("Gamma - Function"),
            QStringLiteral("Logarithmic Gamma - Function"),
            QStringLiteral("Bessel J0 - Function"),
            QStringLiteral("Bessel J1 - Function"),
            QStringLiteral("Bessel I0 - Function modified"),
            QStringLiteral("Bessel I1 - Function modified"),
            QStringLiteral("Bessel I - Function 1. kind of integer order"),
            QStringLiteral("Bessel J - Function 1. kind of integer order"),
            QStringLiteral("Bessel K0 - Function"),
            QStringLiteral("Bessel K1 - Function"),
            QStringLiteral("Bessel K - Function 2. kind of integer order"),
            QStringLiteral("Bessel Y0 - Weber-Function"),
            QStringLiteral("Bessel Y1 - Weber-Function"),
            QStringLiteral("Bessel Y - Function 2. kind of integer order")};
}

bool SpecialFunctionTakesN(int function) {
    // The window also asks this to decide whether the edit for n is shown, so a new function with
    // an order has to be added here as well as in the switch of SpecialFunctionText.
    return function == kSpecialBeta || function == kSpecialIn || function == kSpecialJn || function == kSpecialKn ||
           function == kSpecialYn;
}

bool SpecialFunctionText(int function, std::int32_t n, long double x, QString& text) {
    const bool positiveOnly = function == kSpecialBeta || function == kSpecialGamma ||
                              function == kSpecialLogGamma || function == kSpecialK0 || function == kSpecialK1 ||
                              function == kSpecialKn || function == kSpecialY0 || function == kSpecialY1 ||
                              function == kSpecialYn;
    // text is left untouched when false is returned, and the caller then writes no row at all.
    if (positiveOnly && x < 0) return false;
    // Zero gets a fixed text and the function is not called there. The row is kept, unlike those
    // for negative x.
    if (positiveOnly && x == 0) {
        text = function == kSpecialYn ? QStringLiteral("near infinitely") : QString::fromUtf16(kNotDefined);
        return true;
    }
    const double d = static_cast<double>(x);
    long double value = 0;
    switch (function) {
    case kSpecialBeta: value = BetaFunction(n, d); break;
    case kSpecialGamma: value = GammaFunction(d); break;
    case kSpecialLogGamma: value = LogGamma(d); break;
    case kSpecialJ0: value = BesselJ0(d); break;
    case kSpecialJ1: value = BesselJ1(d); break;
    case kSpecialI0: value = BesselI0(d); break;
    case kSpecialI1: value = BesselI1(d); break;
    case kSpecialIn: value = BesselIn(n, d); break;
    case kSpecialJn: value = BesselJn(n, d); break;
    case kSpecialK0: value = BesselK0(d); break;
    case kSpecialK1: value = BesselK1(d); break;
    case kSpecialKn: value = BesselKn(n, d); break;
    case kSpecialY0: value = BesselY0(d); break;
    case kSpecialY1: value = BesselY1(d); break;
    case kSpecialYn: value = BesselYn(n, d); break;
    // A number outside the list, such as -1 for no selection, gives no rows.
    default: return false;
    }
    // An overflow, a division by zero or an invalid step counts as a huge value.
    if (!std::isfinite(value)) value = kFailedValue;
    // As an example of the limit, 21! is about 5.1e19 and is printed as a number, while 22!, about
    // 1.1e21, gets the text.
    if (value < kInfiniteFrom)
        text = FixedText(value, 10, 8);
    else
        text = function == kSpecialBeta ? QStringLiteral(" infinitely") : QStringLiteral("near infinitely");
    return true;
}

void TabulateSpecial(int function, std::int32_t n, long double from, long double step, std::int64_t steps,
                     const ValueTableColumns& columns, const std::function<void(const QString&)>& addRow) {
    long double x = from;
    // This loop runs through without asking for a stop. The window bounds it beforehand by
    // refusing more than 10000 steps.
    for (std::int64_t i = 0; i <= steps; ++i) {
        QString value;
        // A position without a value goes into neither column nor list, so X and Fx stay equally
        // long. Third is left empty.
        if (SpecialFunctionText(function, n, x, value)) {
            columns.X->append(FixedText(x, 10, 8));
            columns.Fx->append(value);
            addRow(QStringLiteral(" ") + FixedText(x, 10, 6) + kTab + value);
        }
        x += step;
    }
}

std::uint8_t ValueTableFileMode(const QStringList& fx, const QStringList& third) {
    // The mode follows from which columns have entries: 1 for positions alone, 2 after a special
    // function or a plain f(x) table, 3 with a derivative or y column. An empty fx gives 1 even if
    // third has entries.
    if (fx.isEmpty()) return 1;
    return third.isEmpty() ? 2 : 3;
}

}  // namespace kv
