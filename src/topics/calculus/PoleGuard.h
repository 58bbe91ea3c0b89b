// The guard of the Simpson sums against poles: one function sampled at
// t_0 .. t_n, step h, that tells which samples lie across a jump and whether
// a pole lies in the range.
//
// A sample is examined when its value and the previous one are both non-zero
// and differ by more than the factor 1000. That step is a real jump when the
// larger of the two values stands out from its other neighbour as well: a
// spike next to a pole. Next to a zero of the function the smaller value is
// small against both of its neighbours; that step is no jump, and the sample
// counts as every other one.
//
// A pole that no sample comes close to is found where the function changes
// sign between two samples and grows beyond every bound instead of passing
// through zero, or where a steep peak between samples grows beyond every
// bound; a pole at a sample where the function is undefined, by the growth
// towards it.
#pragma once
#include <QString>

namespace kv {

class PoleGuard {
public:
    // `term` is a formula in X; values whose size is below `zeroBelow`
    // count as zero and are never examined (0 always counts as zero).
    PoleGuard(QString term, int n, long double h, long double zeroBelow);

    // Evaluates the function at sample i (0, 1, 2 ... in turn) at position t
    // and returns its value.
    long double Sample(int i, long double t);

    long double Value() const { return value_[0]; }
    // Sample i lies across a real jump from sample i - 1: it adds nothing.
    bool Jumps() const { return jumps_; }
    // A pole lies in the range of the samples so far: the integrals across
    // it grow beyond every bound.
    bool PoleFound() const { return pole_; }

private:
    long double Eval(long double t) const;
    bool Counts(long double v) const;
    bool RealJump(int i) const;
    bool PoleAtFailure(int i) const;
    bool PoleAcrossSignChange() const;
    bool PeakWithoutBound() const;

    QString term_;
    int n_;
    long double h_;
    long double zeroBelow_;
    // [0] the current sample, [1] the previous one, [2] the one before.
    long double value_[3] = {0, 0, 0};
    long double t_[3] = {0, 0, 0};
    bool failed_[3] = {false, false, false};
    bool jumps_ = false;
    bool pole_ = false;
};

}  // namespace kv
