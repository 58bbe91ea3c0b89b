// The scan of the equations window: Brent's method on small intervals of the
// analysis range, with the pole, zero and duplicate tests of the listed roots.
#include "topics/calculus/EquationScan.h"

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/RootFinding.h"

namespace kv {

namespace {

constexpr long double kPoleSlope = 10000;
constexpr long double kPoleStep = 5e-6L;
constexpr long double kZeroValueBound = 1e-7L;

long double D(const QString& term, long double x) {
    ReuseBracketCount = 0;
    return EvaluateFormulaPrecise(term, 0, x);
}

}  // namespace

QString EquationDifferenceTerm(const QString& Left, const QString& Right) {
    return Left + QStringLiteral("-(") + Right + QStringLiteral(")+1-1");
}

EquationSolutions SolveEquation(const QString& Term, const QString& Left, long double From, long double To,
                                long double Step, const std::function<bool(long double& To)>& BeforeInterval) {
    EquationSolutions s;
    const RootSearchFunction search = [&Term](long double x) { return D(Term, x); };
    long double left = From;
    long double right = From;
    bool first = true;
    while (right <= To) {
        if (BeforeInterval && BeforeInterval(To)) {
            s.Lines = QStringList{QString::fromUtf16(kEquationAbortedLine)};
            s.Aborted = true;
            return s;
        }
        // The first interval starts at the range's start, so that a root
        // within one step of it is found too.
        if (!first) left = left + Step;
        first = false;
        right = left + Step;
        long double fRoot = 0;
        std::int32_t iterations = 0;
        std::int32_t status = 0;
        const long double root =
            FindRootBrent(search, kScanBrentMaxIterations, fRoot, left, right, kScanBrentTolerance, iterations, status);
        if (status != 0 || iterations < 1) continue;
        const long double atRoot = D(Term, root);
        if (std::fabs((D(Term, root + kPoleStep) - atRoot) / kPoleStep) >= kPoleSlope) continue;
        const QString text = FormatNumber5(root);
        if (text == u"0" && !(std::fabs(atRoot) < kZeroValueBound)) continue;
        const QString listed = QStringLiteral("  ") + text;
        if (s.X.contains(listed)) continue;
        s.Lines << u'x' + IntToStr(static_cast<std::int32_t>(s.Lines.size() + 1)) + QStringLiteral(" = ") + text;
        s.X << listed;
        ReuseBracketCount = 0;
        s.Y << QStringLiteral("  ") + FormatNumber5(EvaluateFormulaPrecise(Left, 0, root));
    }
    if (s.Lines.isEmpty()) s.Lines << QString::fromUtf16(kEquationNoResultsLine);
    return s;
}

}  // namespace kv
