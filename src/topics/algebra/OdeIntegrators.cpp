/*
 * Turns formula texts with Y1, Y2 and Y3 into texts with one letter per variable, evaluates them
 * as slopes and integrates with the classical fourth-order Runge-Kutta method. The caller joins
 * the halves: it builds a slope object from a run text, wraps it as the derivative F and passes it
 * to the matching solver. A solver advances the state v, derives each stage's trial state w from
 * it and reports points through the list callback. The letters put in and the order of the state
 * arrays must agree.
 */
#include "topics/algebra/OdeIntegrators.h"

#include <cmath>

#include "core/formula/FormulaState.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kListLimit = 1E20L;
constexpr long double kNearZero = 1.2E-16L;

// Every two-letter "Y<digit>" with a digit of `digits` replaced by what
// `with` gives for its index, the rest copied; `highest` notes the highest
// index replaced.
template <class With>
QString ReplaceIndexedY(const QString& formula, int digits, With with, int& highest) {
    QString out;
    out.reserve(formula.size());
    for (qsizetype i = 0; i < formula.size(); ++i) {
        // With digits = 3, "Y2*Y4+Y" gives "X*Y4+Y" for a check text: Y4 is beyond the range and
        // the last Y has no digit, so both are copied.
        if (formula[i] == u'Y' && i + 1 < formula.size()) {
            const int index = formula[i + 1].unicode() - u'0';
            if (index >= 1 && index <= digits) {
                out += with(index);
                if (index > highest) highest = index;
                // Steps over the digit as well; otherwise it would be copied behind the
                // replacement.
                ++i;
                continue;
            }
        }
        out += formula[i];
    }
    return out;
}

}  // namespace

QString OdeRowValueText(long double value) {
    if (value > kListLimit) return QStringLiteral(" infinitely +");
    if (value < -kListLimit) return QStringLiteral(" infinitely -");
    return FloatToStrF(value, ffFixed, 12, 5);
}

// A bare Y stays as it is: "Y1+Y" is checked as "X+Y" but run as "U+Y", where y' needs a letter of
// its own.
QString SecondOrderCheckText(const QString& formula) {
    int highest = 0;
    return ReplaceIndexedY(formula, 1, [](int) { return QStringLiteral("X"); }, highest);
}

QString SecondOrderRunText(const QString& formula) {
    int highest = 0;
    return ReplaceIndexedY(formula, 1, [](int) { return QStringLiteral("U"); }, highest);
}

// Every evaluation counts its own brackets (SubstitutedFormula): a value put
// in as a bare 0 changes their number from one evaluation to the next.
SecondOrderSlope::SecondOrderSlope(const QString& runText) : formula_(runText, QStringLiteral("XYU")) {}

long double SecondOrderSlope::operator()(long double x, long double y, long double y1) const {
    if (std::fabs(y) < kNearZero) y = 1E-12L;
    // Same order as the letters "XYU" in the constructor.
    const long double state[] = {x, y, y1};
    return formula_.Evaluate(state);
}

OdeRunEnd SolveOdeChain(const ChainDerivative& F, long double xStart, long double xEnd,
                        const std::array<long double, kOdeMostOrder>& start, int points, int order, int subSteps,
                        const std::function<bool()>& aborted, const ChainPointSink& list) {
    // An order below 2 is refused because v[1] is listed as y', and a sub-step count below 1
    // because h divides by it.
    if (subSteps < 1 || order > kOdeMostOrder || order < 2 || points > kOdeMostPoints) return OdeRunEnd::NotRun;
    try {
        // From 0 to 3 with 11 points H is 0.3, and h is 0.015 with 20 sub-steps. One point makes
        // the divisor 0, which ends as Overflow below.
        const long double H = CheckedDiv(xEnd - xStart, static_cast<long double>(points - 1));
        const long double h = H / subSteps;
        std::array<long double, kOdeMostOrder> v = start, w{}, k1{}, k2{}, k3{};
        std::vector<long double> y(static_cast<std::size_t>(points) + 1), y1(y.size());
        y[0] = v[0];
        y1[0] = v[1];
        const int last = order - 1;
        long double x = xStart;
        for (int k = 1; k <= points; ++k) {
            if (aborted && aborted()) return OdeRunEnd::Aborted;
            for (int j = 1; j <= subSteps; ++j) {
                // Computed from the step number instead of summed up, so rounding errors do not
                // pile up along the range.
                x = xStart + (static_cast<long double>(k - 1) * subSteps + j - 1) * h;
                w = v;
                // F has to see the whole stage state before the loop overwrites w.
                const long double K1 = h * F(w, x);
                // Ascending order matters: k1[i] needs w[i + 1] from the current stage, which the
                // next pass replaces.
                for (int i = 0; i < last; ++i) {
                    k1[i] = h * w[i + 1];
                    w[i] = v[i] + k1[i] / 2;
                }
                w[last] = v[last] + K1 / 2;
                x = x + h / 2;
                const long double K2 = h * F(w, x);
                for (int i = 0; i < last; ++i) {
                    k2[i] = h * w[i + 1];
                    w[i] = v[i] + k2[i] / 2;
                }
                w[last] = v[last] + K2 / 2;
                const long double K3 = h * F(w, x);
                for (int i = 0; i < last; ++i) {
                    k3[i] = h * w[i + 1];
                    w[i] = v[i] + k3[i];
                }
                w[last] = v[last] + K3;
                x = x + h / 2;
                const long double K4 = h * F(w, x);
                // The fourth increment is h * w[i + 1] itself; w still holds the last stage, so
                // updating v in place does not disturb it.
                for (int i = 0; i < last; ++i) v[i] = CheckFinite(v[i] + (k1[i] + 2 * k2[i] + 2 * k3[i] + h * w[i + 1]) / 6);
                v[last] = CheckFinite(v[last] + (K1 + 2 * K2 + 2 * K3 + K4) / 6);
            }
            y[k] = v[0];
            y1[k] = v[1];
            // x now stands at point k, so x - H is the place of y[k - 1]: in the example above, k
            // = 1 ends at 0.3 and lists 0, k = 11 ends at 3.3 and lists 3.
            if (list) list(x - H, y[k - 1], y1[k - 1]);
        }
    } catch (const MathError&) {
        return OdeRunEnd::Overflow;
    }
    return OdeRunEnd::Finished;
}

// `highest` is raised but not reset, so one variable passed through several calls collects the
// maximum of all equations.
QString SystemCheckText(const QString& formula, int& highest) {
    return ReplaceIndexedY(formula, 3, [](int) { return QStringLiteral("X"); }, highest);
}

QString SystemRunText(const QString& formula) {
    // A slope of 0 leaves the component at its start value.
    if (formula.isEmpty()) return QStringLiteral("0");
    static constexpr char16_t kLetters[] = u"UVW";
    int highest = 0;
    return ReplaceIndexedY(formula, 3, [](int index) { return QString(QChar(kLetters[index - 1])); }, highest);
}

SystemSlope::SystemSlope(const QString& runText) : formula_(runText, QStringLiteral("XUVW")) {}

double SystemSlope::operator()(double x, const std::array<double, 3>& v) const {
    // The angle mode is shared state, so it is set before each evaluation and stays 1 afterwards.
    RadianMode = 1;
    const long double state[] = {x, v[0], v[1], v[2]};
    return static_cast<double>(formula_.Evaluate(state));
}

OdeRunEnd SolveOdeSystem(const SystemDerivative& F, double xStart, double xEnd, const std::array<double, 3>& start,
                         int points, int count, int subSteps, const std::function<bool()>& aborted,
                         const SystemPointSink& list) {
    if (subSteps < 1 || count > 3 || count < 1 || points > kOdeMostPoints) return OdeRunEnd::NotRun;
    const double H = static_cast<double>(CheckedDiv(xEnd - xStart, static_cast<double>(points - 1)));
    const double h = H / subSteps;
    std::array<double, 3> v = start, w{}, k1{}, k2{}, k3{}, k4{};
    std::vector<std::array<double, 3>> buffer(static_cast<std::size_t>(points) + 1);
    buffer[0] = v;
    // A value beyond the double range is a fault, as in the extended range.
    auto finite = [](double value) { return static_cast<double>(CheckFinite(value)); };
    // Fills all slopes of a stage before the caller changes w, so coupled equations see the same
    // state.
    auto stage = [&](std::array<double, 3>& ks, double x) {
        for (int i = 0; i < count; ++i) ks[i] = finite(h * F(i, w, x));
    };
    double x = xStart;
    for (int k = 1; k <= points; ++k) {
        if (aborted && aborted()) return OdeRunEnd::Aborted;
        for (int j = 1; j <= subSteps; ++j) {
            x = xStart + ((static_cast<double>(k) - 1) * subSteps + j - 1) * h;
            w = v;
            stage(k1, x);
            for (int i = 0; i < count; ++i) w[i] = v[i] + k1[i] / 2;
            x = x + h / 2;
            stage(k2, x);
            for (int i = 0; i < count; ++i) w[i] = v[i] + k2[i] / 2;
            stage(k3, x);
            for (int i = 0; i < count; ++i) w[i] = v[i] + k3[i];
            x = x + h / 2;
            stage(k4, x);
            for (int i = 0; i < count; ++i) v[i] = finite(v[i] + (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]) / 6);
        }
        buffer[static_cast<std::size_t>(k)] = v;
        if (list) list(x - H, buffer[static_cast<std::size_t>(k) - 1]);
    }
    return OdeRunEnd::Finished;
}

}  // namespace kv
