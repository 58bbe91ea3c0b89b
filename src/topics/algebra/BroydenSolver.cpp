/*
 * Solves up to three equations in U, V and W, each read as "formula = 0", by trying Broyden's
 * method from a row of fixed starting points. SolveNonlinearSystem checks the texts, then hands
 * each start to BroydenRun, tests the residuals of the point it returns, sharpens the point with
 * Newton steps and lists it unless it is already known. Every residual goes through SystemResidual
 * and the shared formula evaluator. That evaluator reports some faults in the global
 * EvaluationError and others as exceptions, so callers reset the first and catch the second.
 */
#include "topics/algebra/BroydenSolver.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "topics/algebra/RungeKutta.h"

namespace kv {

namespace {

using Vector = std::array<long double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr long double kSingularPivot = 1E-20L;
// 21 starts, each with the same value in all components.
constexpr int kFirstStart = -10, kLastStart = 10;
constexpr char16_t kLetters[] = {u'U', u'V', u'W'};

QString Replaced(QString text, QChar from, QChar to) {
    text.replace(from, to);
    return text;
}

// Case counts: a lower-case letter is not found.
bool Uses(const QString& text, char16_t letter) { return text.contains(QChar(letter)); }

bool UsesAnyLetter(const QString& text) {
    for (char16_t letter : kLetters)
        if (Uses(text, letter)) return true;
    return false;
}

// The inverse of the n x n matrix by Gauss-Jordan elimination with partial
// pivoting; false for a pivot of magnitude 1E-20 or less.
bool Invert(Matrix m, int n, Matrix& inverse) {
    Matrix right{};
    for (int i = 0; i < n; ++i) right[i][i] = 1;
    for (int i = 0; i < n; ++i) {
        int pivot = i;
        for (int r = i + 1; r < n; ++r)
            if (std::fabs(m[r][i]) > std::fabs(m[pivot][i])) pivot = r;
        // Both halves swap the same rows, otherwise the right half would not end as the inverse.
        std::swap(m[i], m[pivot]);
        std::swap(right[i], right[pivot]);
        if (std::fabs(m[i][i]) <= kSingularPivot) return false;
        // Clears the column above the pivot as well as below, which leaves a diagonal matrix; the
        // division by the pivots follows at the end.
        for (int r = 0; r < n; ++r) {
            if (r == i) continue;
            const long double factor = m[r][i] / m[i][i];
            for (int c = 0; c < n; ++c) {
                m[r][c] -= factor * m[i][c];
                right[r][c] -= factor * right[i][c];
            }
        }
    }
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < n; ++c) right[i][c] = CheckFinite(right[i][c] / m[i][i]);
    inverse = right;
    return true;
}

// -A v over the first n components.
Vector MinusProduct(const Matrix& a, const Vector& v, int n) {
    Vector result{};
    for (int i = 0; i < n; ++i) {
        long double sum = 0;
        for (int j = 0; j < n; ++j) sum += a[i][j] * v[j];
        result[i] = CheckFinite(-sum);
    }
    return result;
}

// Components beyond the number of equations stay 0 in the result. All three values of x are still
// passed on.
Vector Residuals(const std::vector<QString>& equations, const Vector& x) {
    Vector f{};
    for (std::size_t i = 0; i < equations.size(); ++i) f[i] = CheckFinite(SystemResidual(equations[i], x[0], x[1], x[2]));
    return f;
}

QString ComponentText(long double value, int decimals) { return FloatToStrF(value, ffFixed, 10, decimals); }

long double Norm(const Vector& v, int n) {
    long double sum = 0;
    for (int i = 0; i < n; ++i) sum += v[i] * v[i];
    return std::sqrt(sum);
}

// Newton steps with a central-difference Jacobian from a point the Broyden
// run accepted. The run stops at a step length of 0.0001, and at a multiple
// root (where the residuals stay small far from the root) the point can then
// lie several thousandths away; the rows show four decimals. A step is kept
// only while it does not raise the residuals and evaluates without error;
// a failing step leaves the point where it was.
void RefineSteps(const std::vector<QString>& equations, Vector& x) {
    const int n = static_cast<int>(equations.size());
    // A fault left over from an earlier evaluation would otherwise end the loop before its first
    // step.
    EvaluationError = 0;
    Vector f = Residuals(equations, x);
    for (int k = 0; k < 100 && Norm(f, n) > 0 && EvaluationError == 0; ++k) {
        Matrix j{};
        for (int c = 0; c < n; ++c) {
            // The distance grows with the component: 1E-7 up to magnitude 1, 1E-4 at 1000, so that
            // it does not vanish in the rounding of a large value.
            const long double h = 1E-7L * std::fmax(1, std::fabs(x[c]));
            Vector up = x, down = x;
            up[c] += h;
            down[c] -= h;
            const Vector fu = Residuals(equations, up), fd = Residuals(equations, down);
            for (int r = 0; r < n; ++r) j[r][c] = (fu[r] - fd[r]) / (2 * h);
        }
        Matrix inverse{};
        if (!Invert(j, n, inverse)) return;
        const Vector step = MinusProduct(inverse, f, n);
        Vector next = x;
        for (int i = 0; i < n; ++i) next[i] = CheckFinite(x[i] + step[i]);
        if (EvaluationError != 0) return;
        const Vector fNext = Residuals(equations, next);
        // Written as a negated comparison so that a NaN counts as a failed step.
        if (EvaluationError != 0 || !(Norm(fNext, n) <= Norm(f, n))) return;
        x = next;
        f = fNext;
        if (!(Norm(step, n) > 1E-13L)) return;
    }
}

void Refine(const std::vector<QString>& equations, Vector& x) {
    try {
        RefineSteps(equations, x);
    } catch (const std::exception&) {
        // x holds the last point whose residuals were computed
    }
    // A fault met while refining does not reject the root, which had passed its test before.
    EvaluationError = 0;
}

}  // namespace

// U becomes X, the variable of the evaluator, and is passed as a value; V and W are replaced in
// the text by their numbers.
long double SystemResidual(const QString& text, long double u, long double v, long double w) {
    // v and w go into the formula in fixed notation: the substitution reads a
    // text in exponent form with a negative exponent as 0, and a v or w of
    // 1E-5 read as 0 hides a residual from the run and the check alike.
    const auto plain = [](long double value) {
        return std::fabs(value) < 1E-4L ? FloatToStrF(value, ffFixed, 18, 24) : FloatToStr(value);
    };
    QString formula = Replaced(text, u'U', u'X');
    formula = SubstituteEvery(u'V', formula, plain(v));
    formula = SubstituteEvery(u'W', formula, plain(w));
    return EvaluateFormula(formula, u, u);
}

// The partial derivatives of 3u - cos(vw), u^2 - 81(v + 0.1)^2 + sin(w) and exp(-uv) + 20w. They
// do not depend on the equations entered and serve as a first guess that BroydenRun corrects. With
// one equation just the entry 3 is used, so the first step is -f/3.
Matrix BroydenStartMatrix(long double u, long double v, long double w) {
    return {{{3, w * std::sin(v * w), v * std::sin(v * w)},
             {2 * u, -162 * (v + 0.1L), std::cos(w)},
             {-v * std::exp(-u * v), -u * std::exp(-u * v), 20}}};
}

// Moves x in place and keeps an approximate inverse Jacobian, so no matrix is inverted after the
// start. True means that the last step was short, not that x is a root; the caller has to test the
// residuals.
bool BroydenRun(const std::vector<QString>& equations, Vector& x) {
    const int n = static_cast<int>(equations.size());
    const Matrix s0 = BroydenStartMatrix(x[0], x[1], x[2]);
    Matrix j{};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) j[r][c] = CheckFinite(s0[r][c]);
    Vector f = Residuals(equations, x);
    Matrix a{};
    if (!Invert(j, n, a)) return false;
    Vector s = MinusProduct(a, f, n);
    for (int i = 0; i < n; ++i) x[i] = CheckFinite(x[i] + s[i]);
    // Counts from 2 because the first step was taken above.
    for (int k = 2; k < kBroydenIterationLimit; ++k) {
        const Vector next = Residuals(equations, x);
        Vector y{};
        for (int i = 0; i < n; ++i) y[i] = CheckFinite(next[i] - f[i]);
        f = next;
        const Vector z = MinusProduct(a, y, n);
        long double p = 0;
        for (int i = 0; i < n; ++i) p -= s[i] * z[i];
        Vector t{};
        for (int c = 0; c < n; ++c)
            for (int i = 0; i < n; ++i) t[c] += s[i] * a[i][c];
        // Sherman-Morrison update of the inverse. For U-2 from 0: the inverse is 1/3 and the step
        // 2/3, the residual goes from -2 to -4/3, z = -2/9, p = 4/27 and t = 2/9. The inverse
        // becomes 1/3 + (4/9 * 2/9) / (4/27) = 1, and the next step of 4/3 lands on 2.
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < n; ++c) a[i][c] = CheckFinite(a[i][c] + CheckedDiv((s[i] + z[i]) * t[c], p));
        s = MinusProduct(a, f, n);
        long double length = 0;
        for (int i = 0; i < n; ++i) {
            x[i] = CheckFinite(x[i] + s[i]);
            length += s[i] * s[i];
        }
        if (!(std::sqrt(length) > kBroydenTolerance)) return true;
    }
    return false;
}

NonlinearResult SolveNonlinearSystem(const std::array<QString, 3>& formulas) {
    NonlinearResult result;
    for (const QString& text : formulas) {
        if (text.isEmpty()) continue;
        // This copy serves the syntax check alone, where X is the one variable name allowed.
        const QString copy = Replaced(Replaced(Replaced(text, u'U', u'X'), u'V', u'X'), u'W', u'X');
        if (!CheckFormula({QStringLiteral("X")}, copy)) {
            result.Outcome = NonlinearOutcome::InvalidFormula;
            return result;
        }
    }
    std::array<QString, 3> kept = formulas;
    RadianMode = 1;
    ReuseBracketCount = 0;
    EvaluationError = 0;
    int n = 0;
    for (const QString& text : kept) n += text.isEmpty() ? 0 : 1;

    for (const QString& text : kept) {
        // An equation without a letter is a constant: 0 holds everywhere and is let through, any
        // other number rules out a solution of the whole system.
        if (text.isEmpty() || UsesAnyLetter(text)) continue;
        long double value = 0;
        try {
            value = StrToFloat(text);
        } catch (const ConvertError& error) {
            result.Outcome = NonlinearOutcome::ConstantNotNumber;
            result.Message = error.Message();
            return result;
        }
        if (value != 0) {
            result.Rows = {QStringLiteral("None results were found")};
            return result;
        }
    }

    bool fits = true;
    if (n == 1) {
        // A single equation may stand in any edit and use any one letter. It is renamed to U
        // because the run changes just the first n components: W^2-4 becomes U^2-4.
        for (QString& text : kept) {
            if (text.isEmpty()) continue;
            int letters = 0;
            for (char16_t letter : kLetters) letters += Uses(text, letter) ? 1 : 0;
            if (letters > 1) fits = false;
            text = Replaced(Replaced(text, u'V', u'U'), u'W', u'U');
        }
    } else if (n == 2) {
        fits = kept[2].isEmpty() && !Uses(kept[0], u'W') && !Uses(kept[1], u'W');
    } else if (n == 3) {
        // Each letter has to occur in at least one of the three equations, not in every one.
        for (char16_t letter : kLetters)
            if (!Uses(kept[0], letter) && !Uses(kept[1], letter) && !Uses(kept[2], letter)) fits = false;
    }
    if (!fits) {
        result.Outcome = NonlinearOutcome::VariableMismatch;
        return result;
    }

    // The equations in edit order: with one equation, whichever edit holds it.
    std::vector<QString> equations;
    for (const QString& text : kept)
        if (!text.isEmpty()) equations.push_back(text);
    QStringList listed[3];
    for (int q = kFirstStart; q <= kLastStart && n > 0; ++q) {
        Vector x{static_cast<long double>(q), static_cast<long double>(q), static_cast<long double>(q)};
        try {
            if (!BroydenRun(equations, x)) continue;
            bool accepted = true;
            for (const QString& equation : equations) {
                // Reset for each equation, so that a fault is charged to the equation that caused
                // it.
                EvaluationError = 0;
                const long double value = SystemResidual(equation, x[0], x[1], x[2]);
                if (EvaluationError != 0 || !(std::fabs(value) < kBroydenTolerance)) accepted = false;
            }
            if (!accepted) continue;
            Refine(equations, x);
        } catch (const std::exception&) {
            continue;   // the run ends without a result; the next start follows
        }
        bool known = false;
        for (qsizetype row = 0; row < listed[0].size() && !known; ++row) {
            bool same = true;
            // Roots are compared by their text with three decimals, while the rows show four:
            // 1.99998 and 2.00001 both give 2.000 and are listed once.
            for (int i = 0; i < n; ++i) same = same && listed[i][row] == ComponentText(x[i], 3);
            known = same;
        }
        if (known) continue;
        QString line;
        for (int i = 0; i < 3; ++i) listed[i] << ComponentText(x[i], 3);
        for (int i = 0; i < n; ++i) line += (i > 0 ? QStringLiteral("\t") : QString()) + ComponentText(x[i], 4);
        result.Rows << line;
    }
    // Also the result when all three texts are empty, since no start is tried then.
    if (result.Rows.isEmpty()) result.Rows = {QStringLiteral("No solution found")};
    return result;
}

}  // namespace kv
