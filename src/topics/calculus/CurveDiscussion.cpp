// The curve discussion: three scans of the analysis range, for the zeros of
// f, of its first and of its second difference quotient.
#include "topics/calculus/CurveDiscussion.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/DifferentiationState.h"
#include "topics/calculus/RootFinding.h"

namespace kv {

namespace {

// Slope from which a found root is taken for a pole. Over kPoleStep the term must change by at
// least 10000 * 5e-6 = 0.05.
constexpr long double kPoleSlope = 10000;
constexpr long double kPoleStep = 5e-6L;
constexpr long double kZeroValueBound = 1e-7L;
// Steps of second quotients are far wider than the 5e-9 of the first one, because dividing by h
// twice magnifies the rounding error of the samples.
constexpr long double kExtremumStep = 5e-5L;
constexpr long double kInflectionStep = 5e-4L;
constexpr long double kInflectionBound = 1e-6L;
constexpr long double kSymmetryTolerance = 1e-12L;

// The one way to sample the term here: ReuseBracketCount is shared state and must be 0 before each
// evaluation, so that no count is carried over from the previous abscissa.
long double G(const QString& term, long double x) {
    ReuseBracketCount = 0;
    return EvaluateFormulaPrecise(term, 0, x);
}

// The second forward difference quotient of the term at x with step h.
long double SecondQuotient(const QString& term, long double x, long double h) {
    // For x*x at 0 this is (4hh - hh - (hh - 0)) / h / h = 2.
    return (G(term, x + 2 * h) - G(term, x + h) - (G(term, x + h) - G(term, x))) / h / h;
}

// The same, looking backwards from x.
long double SecondQuotientBackwards(const QString& term, long double x, long double h) {
    // The step enters squared, so looking backwards does not turn the sign.
    return (G(term, x - 2 * h) - G(term, x - h) - (G(term, x - h) - G(term, x))) / h / h;
}

// The number lists keep this fuller text, while the lines shown to the user are rounded by
// FormatNumber5.
QString ListNumber(long double v) { return FloatToStr(v); }

// Poles are compared at three decimals: 1.00001 and 1.0002 both give 1.000 and count as one pole.
QString PoleCompareText(long double v) { return FloatToStrF(v, ffFixed, 10, 3); }

// Gathers the findings of all three passes over one term. The caller hands in candidate roots;
// each method decides whether its root qualifies and drops repeats.
class Discussion {
public:
    Discussion(const QString& term, long double step) : term_(term), step_(step) {}

    // Lists by index: 0 abscissas of zeros and poles, 1 and 4 zeros (x, y), 2 and 5 extrema, 3 and
    // 6 inflections, 7 poles, 8 and 9 maxima, 10 and 11 minima. Paired lists are appended
    // together, so equal positions belong to one point.
    CurveDiscussion Result;

    // Compares g(-x) with g(x) at one abscissa of the scan. The function is
    // even (or odd) only when that holds at every abscissa of the range;
    // "+1-1" and the evaluator's 18 digits leave a rounding difference
    // between mirrored values, which does not count.
    void Symmetry(long double x) {
        const long double left = G(term_, -x);
        const long double right = G(term_, x);
        even_ = even_ && NearlyEqual(left, right);
        odd_ = odd_ && NearlyEqual(left, -right);
        // Odd is asked first: for the term 0 both flags hold and the kind is 2.
        Result.SymmetryKind = odd_ ? 2 : even_ ? 1 : 0;
    }

    // True when r is a pole; a new pole is listed once.
    bool Pole(long double r) {
        // Measured on the term itself in every pass, even when the root belongs to a difference
        // quotient.
        const long double slope = (G(term_, r + kPoleStep) - G(term_, r)) / kPoleStep;
        if (std::fabs(slope) < kPoleSlope) return false;
        const QString text = PoleCompareText(r);
        for (const QString& known : Result.Lists[0]) {
            if (PoleCompareText(StrToFloatDef(known, 0)) == text) return true;
        }
        const QString line = QStringLiteral(" Pole : ") + FormatNumber5(r);
        // Lines can coincide although the three-decimal texts differ; the root is still reported
        // as a pole, only not listed again.
        if (!ListBoxHasLine(line, Result.Zeros)) {
            Result.Zeros.append(line);
            Result.Lists[0].append(ListNumber(r));
            Result.Lists[7].append(ListNumber(r));
        }
        return true;
    }

    void Zero(long double r) {
        const QString x = FormatNumber5(r);
        // A root shown as 0 must also have a value below the bound; the negated comparison rejects
        // a NaN value too.
        if (x == u"0" && !(std::fabs(G(term_, r)) < kZeroValueBound)) return;
        const QString line = QStringLiteral("   ( ") + x + QStringLiteral(" / 0 )");
        // A zero on the border of two scan intervals can be found from both sides; the equal line
        // keeps it single.
        if (ListBoxHasLine(line, Result.Zeros)) return;
        Result.Zeros.append(line);
        Result.Lists[1].append(ListNumber(r));
        Result.Lists[0].append(ListNumber(r));
        Result.Lists[4].append(QStringLiteral("0"));
    }

    void Extremum(long double r) {
        const long double y = G(term_, r);
        const long double f2 = SecondQuotient(term_, r, kExtremumStep);
        const long double yl = G(term_, r - step_);
        const long double yr = G(term_, r + step_);
        const bool below = y < yl && y < yr;
        const bool above = y > yl && y > yr;
        // The root must lie below or above both neighbours one scan step away. For x^3 at 0 with
        // step 0.1 these are -0.001 and 0.001, so the saddle is dropped.
        if (!below && !above) return;
        bool maximum;
        if (f2 < 0) {
            maximum = true;
        } else if (f2 > 0) {
            // A minimum found at this one abscissa is not listed.
            if (r >= 9.31321e-11L && r <= 9.31323e-11L) return;
            maximum = false;
        } else {
            // With a second quotient of exactly 0 the comparison with the neighbours decides.
            maximum = above;
        }
        const QString line = (maximum ? QStringLiteral("   Max  ( ") : QStringLiteral("   Min  ( ")) + FormatNumber5(r) +
                             QStringLiteral(" / ") + FormatNumber5(y) + QStringLiteral(" )");
        if (ListBoxHasLine(line, Result.Extrema)) return;
        Result.Extrema.append(line);
        Result.Lists[2].append(ListNumber(r));
        Result.Lists[5].append(ListNumber(y));
        Result.Lists[maximum ? 8 : 10].append(ListNumber(r));
        Result.Lists[maximum ? 9 : 11].append(ListNumber(y));
    }

    void Inflection(long double r) {
        // Both quotients look away from r, so their samples stay on their own side. For x^3 at 0
        // with step 0.1 they are -0.603 and 0.603, a change of sign; x^4 gives two positive values
        // and is dropped.
        const long double left = SecondQuotientBackwards(term_, r - step_, kInflectionStep);
        const long double right = SecondQuotient(term_, r + step_, kInflectionStep);
        const bool opposite = (left > 0 && right < 0) || (left < 0 && right > 0);
        // Quotients this small may be mere rounding noise, as on a nearly straight stretch, and
        // their sign proves nothing.
        if (!opposite || !(std::fabs(left) > kInflectionBound) || !(std::fabs(right) > kInflectionBound)) return;
        const long double y = G(term_, r);
        const QString line =
            QStringLiteral("   ( ") + FormatNumber5(r) + QStringLiteral(" / ") + FormatNumber5(y) + QStringLiteral(" )");
        if (ListBoxHasLine(line, Result.Inflections)) return;
        Result.Inflections.append(line);
        Result.Lists[3].append(ListNumber(r));
        Result.Lists[6].append(ListNumber(y));
    }

private:
    static bool NearlyEqual(long double a, long double b) {
        // Absolute up to magnitude 1, relative above it: values around 1000 may differ by 1e-9.
        return std::fabs(a - b) <= kSymmetryTolerance * std::max({1.0L, std::fabs(a), std::fabs(b)});
    }

    QString term_;
    // Scan step, used again as the distance to the neighbours of extrema and inflections.
    long double step_;
    // Both start true and can only be cleared, so one mismatch settles the matter for the whole
    // range.
    bool even_ = true, odd_ = true;
};

}  // namespace

// Pass 0, like any value other than 1 and 2, gives the term's own value. For x*x at 3, pass 1
// gives 6 + h.
long double DerivativeValue(const QString& Term, std::uint8_t Pass, long double X) {
    switch (Pass) {
    case 1: {
        constexpr long double h = 5e-9L;
        return (G(Term, X + h) - G(Term, X)) / h;
    }
    case 2: return SecondQuotient(Term, X, 5e-6L);
    default: return G(Term, X);
    }
}

QString SymmetryText(std::uint8_t Kind) {
    switch (Kind) {
    case 1: return QStringLiteral("Even");
    case 2: return QStringLiteral("Not even");
    default: return QStringLiteral("Asymmetrical");
    }
}

// Step must be greater than 0, or the scan never gets past To. BetweenPasses also runs before the
// first pass and may move To for the passes that follow; when it returns true, the three text
// lists are replaced by the aborted line, while the number lists stay as gathered.
CurveDiscussion DiscussCurve(const QString& Term, long double From, long double To, long double Step,
                             const std::function<bool(long double& To)>& BetweenPasses) {
    Discussion d(Term, Step);
    for (std::uint8_t pass = 0; pass <= 2; ++pass) {
        // Set before the callback, which can therefore read which pass is about to start.
        DerivativePass = pass;
        if (BetweenPasses && BetweenPasses(To)) {
            d.Result.Zeros = d.Result.Extrema = d.Result.Inflections = QStringList{QString::fromUtf16(kCalculationAbortedLine)};
            d.Result.Aborted = true;
            return d.Result;
        }
        const RootSearchFunction search = [&Term, pass](long double x) { return DerivativeValue(Term, pass, x); };
        // The intervals [From + k*Step, From + (k+1)*Step], k = 0, 1, ...,
        // while their left end lies in the range: the first one starts at
        // From, and the last one may reach up to a step beyond To.
        for (long double left = From; left <= To; left = left + Step) {
            const long double right = left + Step;
            long double fRoot = 0;
            std::int32_t iterations = 0;
            std::int32_t status = 0;
            const long double root = FindRootBrent(search, kScanBrentMaxIterations, fRoot, left, right,
                                                   kScanBrentTolerance, iterations, status);
            // Stands before the root checks, because symmetry needs every abscissa, including
            // those of intervals without a root.
            if (pass == 0) d.Symmetry(left);
            if (status != 0 || iterations < 1) continue;
            // Poles are sorted out in each pass, since a quotient can change sign there as well
            // and would otherwise be tried as an extremum or inflection.
            if (d.Pole(root)) continue;
            switch (pass) {
            case 0: d.Zero(root); break;
            case 1: d.Extremum(root); break;
            default: d.Inflection(root); break;
            }
        }
        if (pass == 1 && d.Result.Extrema.isEmpty()) d.Result.Extrema.append(QString::fromUtf16(kNoExtremaLine));
    }
    // Waits for the end of all passes, because the later ones can still add poles to this list.
    if (d.Result.Zeros.isEmpty()) d.Result.Zeros.append(QString::fromUtf16(kNoZerosLine));
    if (d.Result.Inflections.isEmpty()) d.Result.Inflections.append(QString::fromUtf16(kNoInflectionsLine));
    return d.Result;
}

// A negative intercept brings its own sign: 2 and -3 give "Y = 2*X-3", 2 and 3 give "Y = 2*X+3".
// Zero is recognised by its text, so a slope rounded to "0" drops the X part.
QString TangentText(const QString& Slope, const QString& Intercept) {
    const bool noSlope = Slope == u"0";
    if (Intercept.startsWith(u'-')) {
        return noSlope ? QStringLiteral("Y = ") + Intercept : QStringLiteral("Y = ") + Slope + QStringLiteral("*X") + Intercept;
    }
    if (Intercept == u"0") {
        return noSlope ? QStringLiteral("Y = 0") : QStringLiteral("Y = ") + Slope + QStringLiteral("*X");
    }
    return noSlope ? QStringLiteral("Y = ") + Intercept
                   : QStringLiteral("Y = ") + Slope + QStringLiteral("*X+") + Intercept;
}

// Three samples at X, X + h and X + 2h yield both quotients; curvature, centre of curvature and
// tangent follow from these. For x*x at 0, F2 is 2, the curvature about 2 and the centre about (0
// / 0.5).
CurvePointAnalysis AnalyseCurvePoint(const QString& Term, long double X) {
    constexpr long double h = 1e-5L;
    CurvePointAnalysis a;
    a.Y = G(Term, X);
    const long double g1 = G(Term, X + h);
    const long double g2 = G(Term, X + 2 * h);
    a.F1 = (g1 - a.Y) / h;
    a.F2 = (g2 - g1 - (g1 - a.Y)) / h / h;
    const long double grade = a.F1 * a.F1 + 1;
    const long double k = a.F2 / std::pow(grade, 1.5L);
    long double xm = 0, ym = 0;
    // Avoids dividing by 0; the zero centre kept then is not shown, since the curvature is 0 too.
    if (a.F2 != 0) {
        xm = X - grade * a.F1 / a.F2;
        ym = grade / a.F2 + a.Y;
    }
    a.Curvature = FormatNumber5(k);
    // The rounded text decides, so a tiny curvature gets a blank centre and no kind.
    if (a.Curvature != u"0") {
        a.CurvatureKind = k < 0 ? QStringLiteral("convex") : QStringLiteral("concave");
        a.Centre = QStringLiteral("M ( ") + FormatNumber5(xm) + QStringLiteral(" / ") + FormatNumber5(ym) +
                   QStringLiteral(" )");
    } else {
        a.Centre = QStringLiteral(" ");
    }
    a.Slope = FormatNumber5(a.F1);
    // The intercept is Y - F1 * X: for 2*x+1 at 3 that is 7 - 6 = 1, giving "Y = 2*X+1".
    a.Tangent = TangentText(a.Slope, FormatNumber5(a.Y - a.F1 * X));
    return a;
}

}  // namespace kv
