// The range scan the polynomial and the rational function analyses share:
// three passes over the range in small intervals, with Brent's method on f,
// on its first and on its second difference quotient, and the steps and
// bounds of the tests their found places go through. Widget-free.
#pragma once
#include <cstdint>
#include <functional>

namespace kv {

// A root with a slope this steep or steeper, measured over kScanSteepStep,
// is a pole or a jump, not a place of the curve.
inline constexpr long double kScanSteepSlope = 10000;
inline constexpr long double kScanSteepStep = 5e-6L;
// The zeros are searched of f minus this offset.
inline constexpr long double kScanZeroOffset = 1e-25L;
// The steps of the first and second difference quotients searched.
inline constexpr long double kScanFirstStep = 5e-9L;
inline constexpr long double kScanSecondStep = 5e-6L;
// A zero listed as "0" must have a value below this.
inline constexpr long double kScanZeroValueBound = 1e-7L;
// The step of the second difference that tells a maximum from a minimum.
inline constexpr long double kScanExtremumStep = 5e-5L;
// The step of the second differences on both sides of an inflection point,
// which must change their sign and both be larger than the bound.
inline constexpr long double kScanInflectionStep = 5e-4L;
inline constexpr long double kScanInflectionBound = 1e-6L;

// What one interval of the scan gave.
struct ScanInterval {
    int Pass;                    // 0: f, 1: the first, 2: the second difference quotient
    long double Left, Right;     // the interval
    long double Root;            // what Brent's method returned
    std::int32_t Iterations, Status;   // as FindRootBrent leaves them
};

struct AnalysisScan {
    long double From = 0, To = 0, Step = 0;
    // The function of a pass at x; a value that is not finite is undefined.
    std::function<long double(int pass, long double x)> Search;
    // Asked every 2000 intervals; true ends the scan.
    std::function<bool()> Poll;
};

// Runs passes 0, 1 and 2. Each searches [From + Step, From + 2 Step] first
// and goes on by Step while the right end of the last interval is not
// beyond To; `visit` sees every interval, EvaluationError cleared. True when
// the poll ended the scan.
bool RunAnalysisScan(const AnalysisScan& scan, const std::function<void(const ScanInterval&)>& visit);

}  // namespace kv
