// The Runge-Kutta integrators of "Differential equations second order" and
// "Set of differential equations": a chain v[i]' = v[i+1], v[last]' =
// f(x, v) and a system of up to three coupled first-order equations, both
// with a fixed number of sub-steps between two listed points. The slopes are
// formula texts with the state put in as numbers, each compiled once per
// run. No widgets: the window lists the points, pumps its events and asks
// for an abort through the callbacks.
#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/formula/SubstitutedFormula.h"

namespace kv {

// The most listed points, sub-steps and chain order an integrator takes.
inline constexpr int kOdeMostPoints = 2048;
inline constexpr int kOdeMostOrder = 9;
inline constexpr int kOdeSubSteps = 20;

// A value of a result row: fixed notation with 5 decimals (12 significant
// digits), " infinitely +" above 1E20 and " infinitely -" below -1E20.
QString OdeRowValueText(long double value);

// --- second order ------------------------------------------------------------------------

// The two texts of a second-order formula: each two-letter "Y1" turned into
// "X" (to check it with the letters X and Y) and into "U" (to run it).
QString SecondOrderCheckText(const QString& formula);
QString SecondOrderRunText(const QString& formula);

// f(x, y, y') of a run text: x, y and y' put in as their general number
// texts in brackets (a text with a negative exponent as 0), y taken as 1E-12
// (so as 0) when it is closer to 0 than 1.2E-16. An undefined step gives 0.
// The text is compiled once, for all the states of a run.
class SecondOrderSlope {
public:
    explicit SecondOrderSlope(const QString& runText);
    long double operator()(long double x, long double y, long double y1) const;

private:
    SubstitutedFormula formula_;
};

using ChainDerivative = std::function<long double(const std::array<long double, kOdeMostOrder>& v, long double x)>;

enum class OdeRunEnd {
    NotRun,     // the limits refused the run: nothing happened
    Finished,
    Aborted,    // the abort callback said so
    Overflow,   // a number fault ended the run (also a single point)
};

// One listed point: its x and the state the integration had there.
using ChainPointSink = std::function<void(long double x, long double y, long double y1)>;

// The chain of `order` equations from `start` at xStart to xEnd, `points`
// points listed from xStart to xEnd inclusive, `subSteps` classical
// Runge-Kutta steps between two of them. The run lists point k - 1 after it
// has integrated to point k, so the value one interval beyond xEnd is
// computed and never listed. `aborted` is asked once a listed point, before
// its steps. Runs only with subSteps >= 1, order <= 9 and points <= 2048.
OdeRunEnd SolveOdeChain(const ChainDerivative& F, long double xStart, long double xEnd,
                        const std::array<long double, kOdeMostOrder>& start, int points, int order, int subSteps,
                        const std::function<bool()>& aborted, const ChainPointSink& list);

// --- systems -------------------------------------------------------------------------------

// The texts of a system equation: each two-letter "Y1", "Y2", "Y3" turned
// into "X" (to check it), or into "U", "V", "W" (to run it; an empty
// formula runs as "0"); `highest` gets the highest index met, if higher.
QString SystemCheckText(const QString& formula, int& highest);
QString SystemRunText(const QString& formula);

// The value of one equation's run text at x for the state v: X, U, V and W
// put in, in this order, as their general number texts in brackets. The
// text is compiled once, for all the states of a run.
class SystemSlope {
public:
    explicit SystemSlope(const QString& runText);
    double operator()(double x, const std::array<double, 3>& v) const;

private:
    SubstitutedFormula formula_;
};

using SystemDerivative = std::function<double(int equation, const std::array<double, 3>& v, double x)>;
using SystemPointSink = std::function<void(double x, const std::array<double, 3>& v)>;

// The system of `count` equations (the window passes 3) as SolveOdeChain
// runs the chain: all components of a stage from one state, the point k - 1
// listed after the steps to point k. A number fault (one point divides by
// zero, a value beyond the double range) raises the MathError of it; the
// points listed before stay listed.
OdeRunEnd SolveOdeSystem(const SystemDerivative& F, double xStart, double xEnd, const std::array<double, 3>& start,
                         int points, int count, int subSteps, const std::function<bool()>& aborted,
                         const SystemPointSink& list);

}  // namespace kv
