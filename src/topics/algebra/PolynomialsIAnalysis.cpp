// "Polynomials I": the polynomial from its conditions and its analysis.
#include "topics/algebra/PolynomialsIAnalysis.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/numeric/LinearSolvers.h"
#include "platform/base/NumberText.h"
#include "topics/algebra/AnalysisScan.h"
#include "topics/calculus/RootFinding.h"
#include "topics/algebra/ExtremumListing.h"

namespace kv {

namespace {

// A power of 0 gives 1 even at x = 0, so a value condition at 0 still has 1 in the column of the
// constant.
double PowerD(double x, int p) {
    double r = 1;
    for (int i = 0; i < p; ++i) r *= x;
    return r;
}

long double PowerL(long double x, int p) {
    long double r = 1;
    for (int i = 0; i < p; ++i) r *= x;
    return r;
}

QString Shortest(long double v) { return FloatToStr(v); }

// Works for a single scan: Search supplies the function whose sign changes are sought, and Zero,
// Extremum and Inflection test a root found and add it to Out. Passes are numbered 0 for zeros, 1
// for extrema and 2 for inflection points, and Search and the callback in AnalysePolynomial must
// agree on that.
class Analysis {
public:
    Analysis(const PolyAnalysisInput& in, long double h) : in_(in), h_(h) {}

    PolyAnalysisOutcome Out;

    long double F(long double x) const { return PolyValue(in_.Coefficients, in_.Count, x); }

    // Pass 1 uses a forward quotient, so for a parabola its zero lies half of kScanFirstStep to
    // the left of the vertex. Pass 0 falls to the default and looks for the level kScanZeroOffset
    // instead of 0, so f at the root found is near that offset and not exactly 0.
    long double Search(int pass, long double x) const {
        switch (pass) {
        case 1: return (F(x + kScanFirstStep) - F(x)) / kScanFirstStep;
        case 2: return SecondCentral(x, kScanSecondStep);
        default: return F(x) - kScanZeroOffset;
        }
    }

    // Measures the slope of f itself, whatever the pass. The negated comparison makes a NaN slope
    // count as steep, so such a place is dropped too.
    bool Steep(long double r) const {
        const long double s = (F(r + kScanSteepStep) - F(r)) / kScanSteepStep;
        return !(std::fabs(s) < kScanSteepSlope);
    }

    // Repeats are recognised by the formatted line: two roots that print alike become one entry,
    // while the hand-off lists keep the more exact number of the first.
    void Zero(long double r) {
        const QString x = FormatNumber5(r);
        if (x == u"0" && !(std::fabs(F(r)) < kScanZeroValueBound)) return;
        const QString line = QStringLiteral("   ( ") + x + QStringLiteral(" / 0 )");
        if (ListBoxHasLine(line, Out.Zeros)) return;
        Out.Zeros.append(line);
        Out.Lists[kPolyZerosX].append(Shortest(r));
        Out.Lists[kPolyZerosY].append(Shortest(0));
    }

    // The kind is decided from f one scan step to either side together with the second difference
    // at r; without a decision nothing is listed.
    void Extremum(long double r) {
        const long double y = F(r);
        if (!std::isfinite(y)) return;
        const long double q = SecondForward(r, kScanExtremumStep);
        const long double yl = F(r - h_), yr = F(r + h_);
        const std::optional<bool> kind = ExtremumIsMaximum(y, yl, yr, q);
        if (!kind) return;
        const bool maximum = *kind;
        if (ListExtremum(Out.Extrema, maximum, r, y)) {
            Out.Lists[maximum ? kPolyMaximaX : kPolyMinimaX].append(Shortest(r));
            Out.Lists[maximum ? kPolyMaximaY : kPolyMinimaY].append(Shortest(y));
        }
        // The list of all extrema takes a repeated one again.
        Out.Lists[kPolyExtremaX].append(Shortest(r));
        Out.Lists[kPolyExtremaY].append(Shortest(y));
    }

    // The curvature is sampled one scan step to each side of r, with the points of each sample
    // running away from r, and must change sign between them. For x^3 at r = 0 with a scan step of
    // 0.1 the samples are -0.6 - 6h and 0.6 + 6h, so the place counts; for x^4 both are positive
    // and it does not.
    void Inflection(long double r) {
        const long double h = kScanInflectionStep;
        const long double m = r - h_, m2 = r + h_;
        const long double left = ((F(m - 2 * h) - F(m - h)) - (F(m - h) - F(m))) / h / h;
        const long double right = SecondForward(m2, h);
        const bool opposite = (left < 0 && right > 0) || (left > 0 && right < 0);
        if (!opposite || !(std::fabs(left) > kScanInflectionBound) || !(std::fabs(right) > kScanInflectionBound))
            return;
        const long double y = F(r);
        if (!std::isfinite(y)) return;
        const QString line =
            QStringLiteral("   ( ") + FormatNumber5(r) + QStringLiteral(" / ") + FormatNumber5(y) + QStringLiteral(" )");
        if (ListBoxHasLine(line, Out.Inflections)) return;
        Out.Inflections.append(line);
        Out.Lists[kPolyInflectionX].append(Shortest(r));
        Out.Lists[kPolyInflectionY].append(Shortest(y));
    }

private:
    // The second difference centred on x: a forward one would put every
    // inflection point h = 5e-6 to the left, which shows in the fifth
    // decimal of the listed place.
    long double SecondCentral(long double x, long double h) const {
        return ((F(x + h) - F(x)) - (F(x) - F(x - h))) / h / h;
    }

    // The forward second difference; x + 2h is formed as (x + h) + h.
    long double SecondForward(long double x, long double h) const {
        const long double x1 = x + h;
        const long double x2 = x1 + h;
        return ((F(x2) - F(x1)) - (F(x1) - F(x))) / h / h;
    }

    // A reference, not a copy: the input must outlive this object.
    const PolyAnalysisInput& in_;
    // The scan step, used as the distance to the neighbours of a candidate; the parameter h of the
    // difference functions is a separate, local step.
    long double h_;
};

}  // namespace

// A zero coefficient keeps its term, unlike in EquationPolynomialText, so there are as many terms
// as coefficients.
QString PolynomialFunctionText(const std::array<long double, 6>& coefficients, int count) {
    count = std::clamp(count, 1, 6);
    QString text;
    for (int j = 0; j < count; ++j) {
        const long double c = coefficients[static_cast<std::size_t>(j)];
        const int power = count - 1 - j;
        QString term = FormatResultNumber(true, c);
        // The sign goes by the text: a coefficient that rounding left a tiny
        // bit below 0 prints as "0" and still needs its "+".
        if (j > 0 && !term.startsWith(u'-')) term.prepend(u'+');
        if (power >= 2) term += QStringLiteral("*X^") + IntToStr(power);
        else if (power == 1) term += QStringLiteral("*X");
        text += term;
    }
    return text;
}

// Row k is condition k and column j the coefficient of x^(n - j), both counted from 1 in the
// shared LinSys arrays. Each call overwrites those arrays, so calls must not overlap. A slope at x
// = 3 for order 2 gives the row 6, 1, 0.
PolyConditionsSolution SolvePolynomialConditions(int order, const std::array<PolyCondition, 6>& conditions) {
    PolyConditionsSolution out;
    order = std::clamp(order, 1, 5);
    const int n = order + 1;
    out.Count = n;
    LinSysSolution = {};
    for (int k = 1; k <= n; ++k) {
        const PolyCondition& c = conditions[static_cast<std::size_t>(k - 1)];
        const double x = static_cast<double>(c.X);
        for (int j = 1; j <= n; ++j) {
            const int p = n - j;
            double entry = 0;
            switch (c.Kind) {
            case PolyConditionKind::Value: entry = PowerD(x, p); break;
            case PolyConditionKind::Slope: entry = p >= 1 ? p * PowerD(x, p - 1) : 0; break;
            case PolyConditionKind::Curvature: entry = p >= 2 ? p * (p - 1) * PowerD(x, p - 2) : 0; break;
            // The place of the condition in the list selects the coefficient: condition k reads X
            // * c(k) = Value. An X of 0 leaves the row all zeros, which fixes nothing.
            case PolyConditionKind::Coefficient: entry = j == k ? x : 0; break;
            }
            LinSysMatrix[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = entry;
        }
        LinSysRhs[static_cast<std::size_t>(k)] = static_cast<double>(c.Value);
    }
    LinSysSize = n;
    SolveLinearSystem(n, LinSysMatrix, LinSysRhs, LinSysSolution);
    bool finite = true;
    for (int j = 1; j <= n; ++j) finite = finite && std::isfinite(LinSysSolution[static_cast<std::size_t>(j)]);
    // Numbers beyond what a double holds (conditions typed at the edge of the
    // edits' range) make no polynomial either.
    if (LinSysSingular || !finite) {
        // Set here as well for a result that is not finite, so that the shared flag agrees with
        // out.Singular.
        LinSysSingular = 1;
        out.Singular = true;
        return out;
    }
    static const char* const kLetters[] = {"a = ", "b = ", "c = ", "d = ", "e = ", "f = "};
    for (int j = 1; j <= n; ++j) {
        const long double c = LinSysSolution[static_cast<std::size_t>(j)];
        out.Coefficients[static_cast<std::size_t>(j - 1)] = c;
        out.CoefficientLines.append(QString::fromLatin1(kLetters[j - 1]) + FormatResultNumber(true, c));
    }
    out.Function = PolynomialFunctionText(out.Coefficients, n);
    return out;
}

// With coefficients 1, 0, -2 and count 3, x = 3 gives 9 + 0 - 2 = 7. An overflow is not caught
// here; Extremum and Inflection test the value themselves.
long double PolyValue(const std::array<long double, 6>& coefficients, int count, long double x) {
    count = std::clamp(count, 1, 6);
    long double sum = 0;
    for (int j = 0; j < count; ++j) sum += coefficients[static_cast<std::size_t>(j)] * PowerL(x, count - 1 - j);
    return sum;
}

PolyAnalysisOutcome AnalysePolynomial(const PolyAnalysisInput& input, const std::function<bool()>& poll) {
    const long double h = kPolyScanSteps[std::clamp(input.Accuracy, 0, 3)];
    Analysis a(input, h);
    PolyAnalysisOutcome& out = a.Out;
    const AnalysisScan scan{input.From, input.To, h, [&a](int pass, long double x) { return a.Search(pass, x); },
                            poll};
    out.Aborted = RunAnalysisScan(scan, [&a](const ScanInterval& s) {
        // Only a converged, finite root goes on to the tests; the steepness check then comes
        // before the choice by pass, so it holds for all three kinds.
        if (s.Status != 0 || s.Iterations < 1 || !std::isfinite(s.Root)) return;
        if (a.Steep(s.Root)) return;
        switch (s.Pass) {
        case 0: a.Zero(s.Root); break;
        case 1: a.Extremum(s.Root); break;
        default: a.Inflection(s.Root); break;
        }
    });
    // The placeholder goes only into the displayed lines; the hand-off lists stay empty. It is
    // also added when the scan was stopped before finding a zero.
    if (out.Zeros.isEmpty()) out.Zeros.append(QString::fromUtf16(kPolyNoZerosLine));
    if (out.Inflections.isEmpty()) out.Inflections.append(QString::fromUtf16(kPolyNoInflectionsLine));
    return out;
}

}  // namespace kv
