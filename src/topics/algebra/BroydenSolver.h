// Real solutions of one, two or three equations f1 = 0, f2 = 0, f3 = 0 in
// u, v and w ("Non-linear equation system"): Broyden's quasi-Newton method
// from the 21 starting points (q, q, q), q = -10 .. 10, each run starting
// from the inverse of one fixed 3 x 3 matrix function, whatever the
// equations are. No widgets: the window passes the three edit texts and
// lists the rows it gets back.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace kv {

inline constexpr int kBroydenIterationLimit = 50;
inline constexpr long double kBroydenTolerance = 0.0001L;

// What a calculation ends with.
enum class NonlinearOutcome : std::uint8_t {
    Rows,                // the rows to list (solutions, or "No solution found")
    InvalidFormula,      // an equation fails the formula check: message 74
    VariableMismatch,    // the letters do not fit the number of equations: message 216
    ConstantNotNumber,   // a constant equation is no plain number: the conversion message
};

struct NonlinearResult {
    NonlinearOutcome Outcome = NonlinearOutcome::Rows;
    QStringList Rows;
    QString Message;   // the conversion message of ConstantNotNumber
};

// The value of equation `text` (its U, V and W already turned into the
// window's letters) at (u, v, w): U becomes X and takes u from the
// evaluator, every operand V and W is replaced by the general number text of
// v and w. A failed step sets EvaluationError and gives 0.
long double SystemResidual(const QString& text, long double u, long double v, long double w);

// The fixed start matrix S(x) of every run: rows the equations, columns u, v, w.
std::array<std::array<long double, 3>, 3> BroydenStartMatrix(long double u, long double v, long double w);

// One run of Broyden's method for the n equations from x; true with x the
// converged point, false when the start matrix is singular, the run does not
// converge within the iteration limit or a step faults (a division by zero,
// an overflow, a number text the evaluator cannot read).
bool BroydenRun(const std::vector<QString>& equations, std::array<long double, 3>& x);

// The whole calculation over the three trimmed edit texts, in edit order.
NonlinearResult SolveNonlinearSystem(const std::array<QString, 3>& formulas);

}  // namespace kv
