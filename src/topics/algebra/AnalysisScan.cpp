/*
 * Searches a range three times, once for each pass, in adjoining intervals and hands what Brent's
 * method gives for each interval to the caller's visitor.
 */
#include "topics/algebra/AnalysisScan.h"

#include <cmath>

#include "core/formula/FormulaState.h"
#include "topics/calculus/RootFinding.h"

namespace kv {

namespace {

// How many intervals pass between two polls of the window.
constexpr int kPollEvery = 2000;

}  // namespace

bool RunAnalysisScan(const AnalysisScan& scan, const std::function<void(const ScanInterval&)>& visit) {
    // Counts on through all three passes, so short passes add up to a poll too.
    int sincePoll = 0;
    for (int pass = 0; pass <= 2; ++pass) {
        const RootSearchFunction search = [&scan, pass](long double x) {
            const long double v = scan.Search(pass, x);
            EvaluationError = std::isfinite(v) ? 0 : 1;
            return v;
        };
        long double left = scan.From, right = scan.From;
        // With From 0, To 1 and Step 0.25 the intervals run from [0.25, 0.5] to [1, 1.25], so the
        // last reaches past To. Step must be positive, or right never passes To.
        while (right <= scan.To) {
            if (scan.Poll && ++sincePoll >= kPollEvery) {
                sincePoll = 0;
                if (scan.Poll()) return true;
            }
            left = left + scan.Step;
            right = left + scan.Step;
            ScanInterval interval{pass, left, right, 0, 0, 0};
            long double fRoot = 0;
            interval.Root = FindRootBrent(search, kScanBrentMaxIterations, fRoot, left, right, kScanBrentTolerance,
                                          interval.Iterations, interval.Status);
            EvaluationError = 0;
            visit(interval);
        }
    }
    return false;
}

}  // namespace kv
