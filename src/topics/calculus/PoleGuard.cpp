#include "topics/calculus/PoleGuard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"

namespace kv {

namespace {

// Two samples are examined when one is more than this many times the other.
constexpr long double kJumpFactor = 1000;
// The larger value of an examined pair is a spike when it is more than this
// many times its neighbour on the other side too. Next to a pole that
// neighbour is about as small as the other one (both lie about a step from
// the pole); next to a zero of the function it is about as large or larger.
constexpr long double kSpikeFactor = 10;
// Where the function is undefined at a sample, it is probed this fraction of
// a step beside it.
constexpr long double kProbeFraction = 1e-3L;
// Growing by more than this factor over the last thousandth of the way
// towards a point means a pole of first order or more, whose integral has
// no value; a slower growth (1/SQRT(X) grows by about 32) can be integrated.
constexpr long double kPoleGrowth = 500;
// Halvings and golden-section steps: enough to come down to the resolution
// of an extended number.
constexpr int kMaxRefinements = 160;

}  // namespace

PoleGuard::PoleGuard(QString term, int n, long double h, long double zeroBelow)
    : term_(std::move(term)), n_(n), h_(h), zeroBelow_(zeroBelow) {}

long double PoleGuard::Eval(long double t) const { return EvaluateFormula(term_, 0, t); }

bool PoleGuard::Counts(long double v) const { return v != 0 && std::fabs(v) >= zeroBelow_; }

long double PoleGuard::Sample(int i, long double t) {
    if (i > 0) {
        for (int k = 2; k > 0; --k) {
            value_[k] = value_[k - 1];
            t_[k] = t_[k - 1];
            failed_[k] = failed_[k - 1];
        }
    }
    t_[0] = t;
    value_[0] = Eval(t);
    failed_[0] = EvaluationError != 0;
    jumps_ = false;
    if (i > 0 && Counts(value_[1]) && Counts(value_[0])) {
        const long double ratio = std::fabs(value_[1]) / std::fabs(value_[0]);
        if (ratio > kJumpFactor || ratio < 1 / kJumpFactor) jumps_ = RealJump(i);
    }
    if (jumps_) pole_ = true;
    if (pole_) return value_[0];
    if (failed_[0]) {
        if ((i == 0 || !failed_[1]) && PoleAtFailure(i)) pole_ = true;
    } else if (i > 0 && !failed_[1] && value_[0] != 0 && value_[1] != 0 && (value_[0] < 0) != (value_[1] < 0)) {
        pole_ = PoleAcrossSignChange();
    } else if (i > 1 && !failed_[1] && !failed_[2] && value_[1] != 0) {
        const long double peak = std::fabs(value_[1]);
        if (peak > kSpikeFactor * std::max(std::fabs(value_[0]), std::fabs(value_[2]))) pole_ = PeakWithoutBound();
    }
    return value_[0];
}

bool PoleGuard::RealJump(int i) const {
    // The neighbour of the larger value on its far side; at the ends of the
    // range, where there is none, the point halfway between the two.
    const bool previousLarger = std::fabs(value_[1]) > std::fabs(value_[0]);
    const long double larger = previousLarger ? value_[1] : value_[0];
    long double outer = 0;
    if (previousLarger && i >= 2) outer = value_[2];
    else if (!previousLarger && i < n_) outer = Eval(t_[0] + h_);
    else outer = Eval((t_[1] + t_[0]) / 2);
    return std::fabs(outer) * kSpikeFactor < std::fabs(larger);
}

bool PoleGuard::PoleAtFailure(int i) const {
    const long double offset = h_ * kProbeFraction;
    const auto grows = [this](long double probeAt, long double neighbour) {
        if (neighbour == 0) return false;
        const long double probe = Eval(probeAt);
        return EvaluationError == 0 && std::fabs(probe) > kPoleGrowth * std::fabs(neighbour);
    };
    if (i > 0 && grows(t_[0] - offset, value_[1])) return true;
    if (i < n_) {
        const long double next = Eval(t_[0] + h_);
        if (EvaluationError == 0 && grows(t_[0] + offset, next)) return true;
    }
    return false;
}

bool PoleGuard::PoleAcrossSignChange() const {
    // Halving keeps the change of sign between a and b: next to a zero the
    // two values shrink, next to a pole they grow beyond every bound.
    long double a = t_[1], fa = value_[1], b = t_[0], fb = value_[0];
    const long double start = std::max(std::fabs(fa), std::fabs(fb));
    for (int k = 0; k < kMaxRefinements; ++k) {
        const long double m = a + (b - a) / 2;
        if (m == a || m == b) break;
        const long double fm = Eval(m);
        if (EvaluationError) break;   // at the pole itself, or where the function ends
        if (fm == 0) return false;    // a zero
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
            fb = fm;
        }
    }
    return std::max(std::fabs(fa), std::fabs(fb)) > kPoleGrowth * start;
}

bool PoleGuard::PeakWithoutBound() const {
    // The highest point of |f| between the neighbours of the peak sample, by
    // golden sections: a pole grows beyond every bound, a peak stays finite.
    constexpr long double kGolden = 0.6180339887498948482L;
    const long double start = std::fabs(value_[1]);
    long double a = t_[2], b = t_[0];
    long double best = start;
    long double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
    long double fc = std::fabs(Eval(c));
    if (EvaluationError) return false;
    long double fd = std::fabs(Eval(d));
    if (EvaluationError) return false;
    for (int k = 0; k < kMaxRefinements && c < d; ++k) {
        best = std::max({best, fc, fd});
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGolden * (b - a);
            fc = std::fabs(Eval(c));
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGolden * (b - a);
            fd = std::fabs(Eval(d));
        }
        if (EvaluationError) break;   // at the pole itself
    }
    best = std::max({best, fc, fd});
    return best > kPoleGrowth * start;
}

}  // namespace kv
