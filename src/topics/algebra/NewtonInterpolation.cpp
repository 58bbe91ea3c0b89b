// Newton's divided differences, the expansion into powers of X, the term
// texts and the three scans of the interpolation polynomial's analysis.
#include "topics/algebra/NewtonInterpolation.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/RootFinding.h"
#include "topics/algebra/ExtremumListing.h"

namespace kv {

namespace {

constexpr long double kPoleStep = 1e-5L;
constexpr long double kPoleSlope = 10000;
constexpr long double kFirstStep = 5e-9L;
constexpr long double kSecondStep = 1e-5L;
constexpr long double kZeroValueBound = 1e-7L;
constexpr long double kExtremumStep = 5e-5L;
constexpr long double kInflectionStep = 5e-4L;
constexpr long double kInflectionBound = 1e-6L;
// How many steps pass between two polls of the window.
constexpr int kPollEvery = 2000;

const char* const kPowerSuffix[] = {"", "*X", "*X^2", "*X^3", "*X^4", "*X^5"};

QString Suffix(int power) { return QString::fromLatin1(kPowerSuffix[power]); }

// The coefficient of X^p is C[5 - p].
long double& Of(NewtonCoefficientArray& c, int p) { return c[static_cast<std::size_t>(5 - p)]; }

// The second forward difference quotient ((P(x + 2h) - P(x + h)) - (P(x + h) - P(x))) / h / h,
// x + 2h formed as (x + h) + h; a negative h steps to the left.
long double SecondDifference(const NewtonCoefficientArray& c, long double x, long double h) {
    const long double x1 = x + h;
    const long double x2 = x1 + h;
    const long double p0 = NewtonPolynomialValue(c, x), p1 = NewtonPolynomialValue(c, x1),
                      p2 = NewtonPolynomialValue(c, x2);
    return ((p2 - p1) - (p1 - p0)) / (h < 0 ? -h : h) / (h < 0 ? -h : h);
}

class Scan {
public:
    Scan(const NewtonCoefficientArray& c, long double h) : c_(c), h_(h) {}

    NewtonAnalysis Out;

    long double P(long double x) const { return NewtonPolynomialValue(c_, x); }

    long double Search(int pass, long double x) const {
        switch (pass) {
        case 1: return (P(x + kFirstStep) - P(x)) / kFirstStep;
        // The central difference: the forward one of the same step would
        // estimate P'' at x + 1E-5 and so move every inflection point 1E-5
        // to the left, a unit of the fifth decimal shown.
        case 2: return CentralSecondDifference(x);
        default: return P(x);
        }
    }

    // True when the crossing at r is so steep that it counts as a pole; a
    // pole at an abscissa already known (to 3 decimals) is not listed again.
    bool Pole(long double r) {
        const long double r1 = r + kPoleStep;
        const long double slope = (P(r1 + kPoleStep) - P(r1)) / kPoleStep;
        if (!(std::fabs(slope) >= kPoleSlope)) return false;
        const QString fixed = FloatToStrF(r, ffFixed, 10, 3);
        for (const QString& known : Out.KnownAbscissas)
            if (FloatToStrF(StrToFloatDef(known, 0), ffFixed, 10, 3) == fixed) return true;
        const QString line = QStringLiteral(" Pole : ") + FormatNumber5(r);
        if (!ListBoxHasLine(line, Out.Zeros)) {
            Out.Zeros.append(line);
            Out.KnownAbscissas.append(FloatToStr(r));
        }
        return true;
    }

    void Zero(long double r) {
        const QString x = FormatNumber5(r);
        if (x == u"0" && !(std::fabs(P(r)) < kZeroValueBound)) return;
        const QString line = QStringLiteral("   ( ") + x + QStringLiteral(" / 0 )");
        if (ListBoxHasLine(line, Out.Zeros)) return;
        Out.Zeros.append(line);
        Out.Lists[0].append(FloatToStr(r));
        Out.KnownAbscissas.append(FloatToStr(r));
        Out.Lists[3].append(FloatToStr(0));
    }

    void Extremum(long double r) {
        const long double y = P(r);
        const long double q = SecondDifference(c_, r, kExtremumStep);
        const long double yl = P(r - h_), yr = P(r + h_);
        const std::optional<bool> kind = ExtremumIsMaximum(y, yl, yr, q);
        if (!kind) return;
        const bool maximum = *kind;
        if (ListExtremum(Out.Extrema, maximum, r, y)) {
            Out.Lists[maximum ? 6 : 8].append(FloatToStr(r));
            Out.Lists[maximum ? 7 : 9].append(FloatToStr(y));
        }
        Out.Lists[1].append(FloatToStr(r));
        Out.Lists[4].append(FloatToStr(y));
    }

    void Inflection(long double r) {
        const long double left = SecondDifference(c_, r - h_, -kInflectionStep);
        const long double right = SecondDifference(c_, r + h_, kInflectionStep);
        const bool opposite = (left < 0 && right > 0) || (left > 0 && right < 0);
        if (!opposite || !(std::fabs(left) > kInflectionBound) || !(std::fabs(right) > kInflectionBound)) return;
        const long double y = P(r);
        const QString line =
            QStringLiteral("   ( ") + FormatNumber5(r) + QStringLiteral(" / ") + FormatNumber5(y) + QStringLiteral(" )");
        if (ListBoxHasLine(line, Out.Inflections)) return;
        Out.Inflections.append(line);
        Out.Lists[2].append(FloatToStr(r));
        Out.Lists[5].append(FloatToStr(y));
    }

    // Whether the sign change of the searched quotient over [a, b] is only
    // rounding: where P is large and P' or P'' is nearly 0 throughout (the
    // second quotient of a steep straight line), the differences of nearly
    // equal values change sign at random, and every such "root" would be
    // listed as a pole of the steep line.
    bool RoundingOnly(int pass, long double a, long double b) const {
        if (pass == 0) return false;
        constexpr long double kEpsilon = 1.0842021724855044e-19L;   // of long double
        const long double scale = std::fabs(P(a)) + std::fabs(P(b));
        const long double noise = pass == 1 ? 64 * kEpsilon * scale / kFirstStep
                                            : 256 * kEpsilon * scale / kSecondStep / kSecondStep;
        return std::fabs(Search(pass, a)) <= noise && std::fabs(Search(pass, b)) <= noise;
    }

private:
    long double CentralSecondDifference(long double x) const {
        const long double p0 = P(x - kSecondStep), p1 = P(x), p2 = P(x + kSecondStep);
        return ((p2 - p1) - (p1 - p0)) / kSecondStep / kSecondStep;
    }

    NewtonCoefficientArray c_;
    long double h_;
};

}  // namespace

long double NewtonPolynomialValue(const NewtonCoefficientArray& C, long double X) {
    long double sum = 0;
    for (int p = 0; p <= 5; ++p) {
        long double power = 1;
        for (int i = 0; i < p; ++i) power *= X;
        sum += C[static_cast<std::size_t>(5 - p)] * power;
    }
    return sum;
}

NewtonPolynomial InterpolateNewton(std::span<const long double> X, std::span<const long double> Y) {
    NewtonPolynomial out;
    const int n = static_cast<int>(std::min(X.size(), Y.size()));
    if (n < 2 || n > 6) return out;
    // d[j][k], the divided differences; f[j] = d[j][0].
    std::array<std::array<long double, 6>, 6> d{};
    for (int k = 0; k < n; ++k) d[0][static_cast<std::size_t>(k)] = Y[static_cast<std::size_t>(k)];
    for (int j = 1; j < n; ++j) {
        for (int k = 0; k + j < n; ++k) {
            const long double dx = X[static_cast<std::size_t>(k)] - X[static_cast<std::size_t>(k + j)];
            // Two pairs with the same x: the division has no result.
            if (dx == 0) return out;
            const long double v =
                (d[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k)] -
                 d[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k + 1)]) /
                dx;
            if (!std::isfinite(v)) return out;
            d[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = v;
        }
    }
    // y0 + f1 (X - x0) + f2 (X - x0)(X - x1) + ...: the running product's
    // coefficients by power, updated from the highest power down.
    NewtonCoefficientArray c{};
    std::array<long double, 6> product{};
    product[0] = 1;
    Of(c, 0) = Y[0];
    for (int j = 1; j < n; ++j) {
        const long double x = X[static_cast<std::size_t>(j - 1)];
        for (int p = j; p >= 0; --p)
            product[static_cast<std::size_t>(p)] =
                (p > 0 ? product[static_cast<std::size_t>(p - 1)] : 0) - x * product[static_cast<std::size_t>(p)];
        const long double f = d[static_cast<std::size_t>(j)][0];
        for (int p = 0; p <= j; ++p) Of(c, p) += f * product[static_cast<std::size_t>(p)];
    }
    for (long double v : c)
        if (!std::isfinite(v)) return out;
    out.Coefficients = c;
    const int g = n - 1;
    out.Terms.append(FormatResultNumber(true, Of(c, g)) + Suffix(g));
    for (int k = g - 1; k >= 0; --k)
        out.Terms.append((Of(c, k) >= 0 ? QStringLiteral("+") : QString()) + FormatResultNumber(true, Of(c, k)) +
                         Suffix(k));
    // Pairs that all lie on the x axis give the zero polynomial, whose every
    // x is a zero: no result, as for two pairs on the axis.
    bool zero = true;
    for (long double v : c) zero = zero && v == 0;
    out.Status = zero ? NewtonStatus::OnAxis : NewtonStatus::Polynomial;
    return out;
}

QString NewtonPolynomialTextOf(const QStringList& Terms) {
    QString text;
    for (const QString& term : Terms) text += DropZeroTerm(term);
    return text;
}

QStringList WrapNewtonTerms(const QStringList& Terms, const std::function<bool(const QString&)>& Fits) {
    QStringList lines;
    if (Terms.isEmpty()) return lines;
    QString current = DropZeroTerm(Terms[0]);
    for (qsizetype i = 1; i < Terms.size(); ++i) {
        const QString term = DropZeroTerm(Terms[i]);
        if (!current.isEmpty() && !Fits(current + term)) {
            lines.append(current);
            current = term;
        } else {
            current += term;
        }
    }
    lines.append(current);
    if (lines[0].startsWith(u'+')) lines[0].remove(0, 1);
    return lines;
}

NewtonAnalysis AnalyseInterpolation(const NewtonCoefficientArray& C, long double From, long double To, int Accuracy,
                                    const std::function<bool()>& Poll) {
    const long double h = kNewtonScanSteps[std::clamp(Accuracy, 0, 3)];
    Scan scan(C, h);
    NewtonAnalysis& out = scan.Out;
    int sincePoll = 0;
    for (int pass = 0; pass <= 2 && !out.Aborted; ++pass) {
        const RootSearchFunction search = [&scan, pass](long double x) {
            const long double v = scan.Search(pass, x);
            EvaluationError = std::isfinite(v) ? 0 : 1;
            return v;
        };
        // The first step searched is [From + h, From + 2h]; a step is
        // searched while its left end is not beyond To.
        long double a = From, b = From;
        while (!(b > To)) {
            if (Poll && ++sincePoll >= kPollEvery) {
                sincePoll = 0;
                if (Poll()) {
                    out.Aborted = true;
                    break;
                }
            }
            a = a + h;
            b = a + h;
            long double fRoot = 0;
            std::int32_t iterations = 0, status = 0;
            EvaluationError = 0;
            const long double r =
                FindRootBrent(search, kScanBrentMaxIterations, fRoot, a, b, kScanBrentTolerance, iterations, status);
            EvaluationError = 0;
            if (status != 0 || iterations < 1 || !std::isfinite(r)) continue;
            if (scan.RoundingOnly(pass, a, b)) continue;
            if (scan.Pole(r)) continue;
            switch (pass) {
            case 0: scan.Zero(r); break;
            case 1: scan.Extremum(r); break;
            default: scan.Inflection(r); break;
            }
        }
        if (pass == 1 && out.Extrema.isEmpty() && !out.Aborted)
            out.Extrema.append(QStringLiteral("None extrema were found "));
    }
    if (out.Zeros.isEmpty()) out.Zeros.append(QStringLiteral("None zeros were found "));
    if (out.Extrema.isEmpty()) out.Extrema.append(QStringLiteral("None extrema were found "));
    if (out.Inflections.isEmpty()) out.Inflections.append(QStringLiteral("None inflection points were found "));
    return out;
}

}  // namespace kv
