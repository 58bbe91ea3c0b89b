/*
 * Computes the densities, writes their formulas as text and produces table rows through callbacks.
 * A ContinuousDensity works out its constant factor on construction, and both table runs then ask
 * it for one value after another. The density run steps through a range given by the caller, while
 * the quantile run integrates over a grid chosen from the parameters. Both poll for an abort on
 * each pass and hand rows on as they arise, so an aborted or failed run has already delivered its
 * earlier rows. The functions share no state beyond their arguments.
 */
#include "topics/stochastics/ContinuousDistributionMath.h"

#include <cmath>
#include <numbers>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr QChar kTab = u'\t';

// The gamma logarithm of a positive argument.
long double LogGamma(long double x) { return std::lgamma(x); }

// False for infinities and for NaN, so one test covers overflow and undefined operations.
bool Finite(long double y) { return std::isfinite(y); }

// Ten significant digits hide the binary error that builds up when a step such as 0.1 is added
// again and again.
QString G10(long double x) { return FloatToStrF(x, ffGeneral, 10, 0); }
QString Fixed(long double x, int precision, int decimals) { return FloatToStrF(x, ffFixed, precision, decimals); }

QString ParameterText(const QString& typed) { return TrimTrailingZeros(StripBlanks(typed)); }

// Catches the residue left where a sum of steps should have met zero, for example when a table
// runs from -1 in steps of 0.1. An exact zero is excluded because it needs no correction.
bool Tiny(long double x) { return x != 0 && std::fabs(x) < 1E-14L; }

}  // namespace

// An argument of 0 also gives 1E200, since tgamma is infinite there.
long double GammaProduct(long double x) {
    const long double g = std::tgamma(x);
    return Finite(g) ? g : 1E200L;
}

// The parameters must be positive on the pages handled here, because their halves go into
// logarithms. The other pages have simple factors, which Value works out itself.
ContinuousDensity::ContinuousDensity(ContinuousPage page, ContinuousParameters p) : page_(page), p_(p) {
    switch (page) {
    case ContinuousPage::ChiSquare: {
        const long double h = p.A / 2;
        // This is the logarithm of 1 / (2^h Gamma(h)). For n = 2, h is 1 and the factor is 1/2.
        logK_ = -h * std::log(2.0L) - LogGamma(h);
        break;
    }
    case ContinuousPage::Student: {
        const long double n = p.A;
        studentC_ = std::exp(LogGamma((n + 1) / 2) - LogGamma(n / 2)) / std::sqrt(n * kPi);
        break;
    }
    case ContinuousPage::F: {
        // Here a and b are half the degrees of freedom, while in Value they are the full ones. The
        // powers of 2 this brings in cancel against the division by 2 inside the last logarithm
        // there, so the two expressions must be changed together.
        const long double a = p.A / 2, b = p.B / 2;
        logK_ = a * std::log(a) + b * std::log(b) + LogGamma(a + b) - LogGamma(a) - LogGamma(b);
        break;
    }
    default: break;
    }
}

bool ContinuousDensity::Value(long double x, long double& y) const {
    const long double a = p_.A, b = p_.B;
    switch (page_) {
    case ContinuousPage::Maxwell:
        // sqrt(2/pi) x^2 / a^3 e^(-x^2 / (2 a^2)), whose integral over x >= 0 is 1.
        y = std::sqrt(2 / kPi) * x * x / (a * a * a) * std::exp(-x * x / (2 * a * a));
        break;
    case ContinuousPage::Exponential: y = x < 0 ? 0 : a * std::exp(-a * x); break;
    case ContinuousPage::Weibull: y = a * b * std::pow(x, b - 1) * std::exp(-a * std::pow(x, b)); break;
    case ContinuousPage::Gaussian: y = std::exp(-x * x / (2 * a)) / std::sqrt(2 * kPi * a); break;
    case ContinuousPage::ChiSquare: {
        const long double e = a / 2 - 1;
        if (x < 0) return false;
        // The logarithm in the general branch can't be taken at 0, so the limit is chosen by the
        // exponent: n = 2 gives 0.5, a larger n gives 0, and n = 1 gives infinity, which ends as
        // false.
        if (x == 0) y = e == 0 ? std::exp(logK_) : e > 0 ? 0 : INFINITY;
        else y = std::exp(logK_ + e * std::log(x) - x / 2);
        break;
    }
    case ContinuousPage::Student: y = studentC_ * std::pow(1 + x * x / a, -(a + 1) / 2); break;
    case ContinuousPage::F: {
        if (x <= 0) return false;
        y = std::exp(logK_ + (a / 2 - 1) * std::log(x) - (a + b) / 2 * std::log((a * x + b) / 2));
        break;
    }
    }
    return Finite(y);
}

// The parameters go in as text, so the formula shows the digits that were typed: "0,400" on the
// exponential page becomes "0,4*E^(-0,4*X)".
QString ContinuousFormulaText(ContinuousPage page, const QString& typedA, const QString& typedB, bool forGraph) {
    const QString a = ParameterText(typedA), b = ParameterText(typedB);
    switch (page) {
    case ContinuousPage::Maxwell:
        return QStringLiteral("SQRT(2/PI)*X^2/") + a + QStringLiteral("^3*E^(-X^2/(2*") + a + QStringLiteral("^2))");
    case ContinuousPage::Exponential: return a + QStringLiteral("*E^(-") + a + QStringLiteral("*X)");
    case ContinuousPage::Weibull:
        return a + u'*' + b + QStringLiteral("*X^(") + b + QStringLiteral("-1)*E^(-") + a + QStringLiteral("*X^") + b +
               u')';
    case ContinuousPage::Gaussian:
        // The exponent is written with a comma whatever the separator.
        return QStringLiteral("1/((2*PI*") + a + QStringLiteral(")^0,5)*E^(-X^2/(2*") + a + QStringLiteral("))");
    case ContinuousPage::ChiSquare: {
        const QString n = forGraph ? StripBlanks(typedA) : a;
        const long double degrees = StrToFloatDef(StripBlanks(typedA), 0);
        // For 3 degrees of freedom this is Gamma(1.5), written with the digits 0.886227.
        QString g = Fixed(GammaProduct(degrees / 2), 10, 6);
        if (!forGraph) g = TrimTrailingZeros(g);
        return QStringLiteral("(X^((") + n + QStringLiteral("/2)-1)*E^(-X/2))/((2^(") + n + QStringLiteral("/2))*") +
               g + u')';
    }
    case ContinuousPage::Student: {
        const QString n = forGraph ? StripBlanks(typedA) : a;
        const long double degrees = StrToFloatDef(StripBlanks(typedA), 0);
        // The constant is rounded to four decimals in the text; 3 degrees of freedom give 0.3676.
        // The second parameter is a filler that the Student-t density doesn't use.
        QString c = Fixed(ContinuousDensity(page, {degrees, 1}).StudentConstant(), 12, 4);
        if (!forGraph) c = TrimTrailingZeros(StripBlanks(c));
        return c + QStringLiteral("*((1+X^2/") + n + QStringLiteral("))^(-(") + n + QStringLiteral("+1)/2)");
    }
    case ContinuousPage::F: break;
    }
    return {};
}

// The step must not be zero, as it is a divisor below; the window refuses such a step beforehand.
TableEnd RunDensityTable(ContinuousPage page, ContinuousParameters p, ContinuousRange range,
                         const TableCallbacks& callbacks) {
    const ContinuousDensity density(page, p);
    long double x = range.From;
    // The F density has no value at 0, and the Weibull density is infinite there for b below 1, so
    // both start just above it. On the F page the offset stays in x: 0.1000000001 is brought back
    // to 0.1 when its row is written.
    if (range.From == 0 && page == ContinuousPage::F) x = 1E-10L;
    if (range.From == 0 && page == ContinuousPage::Weibull) x = 1E-20L;
    // The number of steps to the range's end; the rows stop at To.
    const long double steps = std::nearbyint((range.To - range.From) / range.Step);
    // From 0 to 1 in steps of 0.1 allows 11 passes. The count bounds the loop, and the comparison
    // with To usually ends it.
    const long double passes = steps < 0 ? 0 : steps + 1;
    for (long double pass = 0; pass < passes; ++pass) {
        if (callbacks.Aborted()) return TableEnd::Aborted;
        if (pass > 0) x += range.Step;
        if (x >= range.To) break;
        QString xText = G10(x), yText;
        long double y = 0;
        const bool ok = density.Value(x, y);
        switch (page) {
        case ContinuousPage::Weibull:
            if (Tiny(x)) xText = yText = QStringLiteral("0");
            else yText = ok ? Fixed(y, 10, 6) : QStringLiteral("0");
            break;
        case ContinuousPage::Maxwell:
        case ContinuousPage::Exponential:
            if (!ok) return TableEnd::Failed;
            yText = Fixed(y, 10, 6);
            break;
        case ContinuousPage::Gaussian:
            if (!ok) return TableEnd::Failed;
            if (Tiny(x)) xText = QStringLiteral("0"), yText = Fixed(y, 10, 3);
            else yText = Fixed(y, 10, 5);
            break;
        case ContinuousPage::ChiSquare:
            if (!ok) return TableEnd::Failed;
            // For n = 2 the density starts at exactly 0.5 and larger n stay below that, so the cap
            // matters only for n = 1 near zero.
            yText = Fixed(y > 0.5L ? 0.5L : y, 10, 5);
            break;
        case ContinuousPage::Student:
            if (!ok) return TableEnd::Failed;
            if (Tiny(x)) xText = QStringLiteral("0");
            yText = Fixed(y, 10, 5);
            break;
        case ContinuousPage::F:
            if (pass == 0) {
                xText = QStringLiteral("0");
                yText = QStringLiteral("Overflow");
                break;
            }
            if (!ok) return TableEnd::Failed;
            // The start offset of 1E-10 is taken off the last digit.
            if (xText.size() > 8) xText = G10(StrToFloatDef(xText.left(xText.size() - 1), x));
            yText = Fixed(y, 10, 3);
            break;
        }
        callbacks.AddRow(u' ' + xText + kTab + yText);
    }
    return TableEnd::Completed;
}

// The interval counts are even, as Simpson's rule requires. Chi-square and F start slightly above
// 0, where their densities can be infinite or undefined. Pages without quantiles get 0 intervals,
// by which RunQuantileTable would divide, so it must not be called for them.
QuantileGrid QuantileGridOf(ContinuousPage page, ContinuousParameters p) {
    switch (page) {
    case ContinuousPage::Gaussian: return {0, p.A + 10, 1000000};
    case ContinuousPage::ChiSquare: return {1E-15L, p.A + 30, 1000000};
    case ContinuousPage::Student: return {0, p.A <= 10 ? 12.0L : 5.0L, 10000};
    case ContinuousPage::F: return {1E-10L, p.A + p.B + 50, 1000000};
    default: return {};
    }
}

TableEnd RunQuantileTable(ContinuousPage page, ContinuousParameters p, const TableCallbacks& callbacks) {
    // The Gaussian quantiles are those of the variance typed, sqrt(v) times
    // the standard normal ones.
    const ContinuousDensity density(page, p);
    const QuantileGrid grid = QuantileGridOf(page, p);
    const long double h = (grid.End - grid.Start) / grid.Intervals;
    // The Gaussian and Student-t densities are symmetric, so the half from 0 upwards is integrated
    // and doubled. Their alpha is therefore two-sided.
    const long double sided = page == ContinuousPage::Gaussian || page == ContinuousPage::Student ? 2 : 1;
    const int limit = page == ContinuousPage::Gaussian ? 999 : page == ContinuousPage::Student ? -1 : 1000;
    const int decimals = page == ContinuousPage::Gaussian ? 5 : page == ContinuousPage::F ? 3 : 4;
    const int precision = page == ContinuousPage::Gaussian ? 15 : 10;
    long double x = grid.Start, ends = 0, odd = 0, even = 0, probability = 0;
    int k = 0;
    for (int i = 0; i <= grid.Intervals; ++i) {
        if (callbacks.Aborted()) return TableEnd::Aborted;
        if (i > 0) {
            // Looks at the sum up to the current x before moving on. The first positive sum raises
            // k from 0 to 1 without a row; after that, row k carries alpha = 1 - k/1000. With
            // variance 1 the sum passes 0.950 near x = 1.96, which gives the row for alpha 0.05.
            // At most one thousandth is handled per pass.
            if (probability > k * 0.001L) {
                if (k > 0) {
                    const QString alpha = G10(1 - k * 0.001L);
                    // Rows left out: an alpha in exponent form (not on the F
                    // page), an alpha of "1" (not on the Gaussian page).
                    const bool leftOut = (alpha.contains(u'E') && page != ContinuousPage::F) ||
                                         (alpha == QStringLiteral("1") && page != ContinuousPage::Gaussian);
                    if (!leftOut) callbacks.AddRow(u' ' + alpha + kTab + Fixed(x, precision, decimals));
                }
                ++k;
            }
            x += h;
        }
        long double y = 0;
        if (!density.Value(x, y)) return TableEnd::Failed;
        // The latest point already has its inner weight of 4 or 2 while the sum is still running,
        // so values along the way are off by at most about h times the density. The end weight is
        // applied at the last grid point.
        if (i == 0 || i == grid.Intervals) ends += y;
        else if (i % 2) odd += y;
        else even += y;
        probability = sided * std::fabs(h / 3 * (ends + 4 * odd + 2 * even));
        // k rises after its row is written, so the Gaussian run stops once the row for k = 999,
        // alpha 0.001, is out. The negative limit for Student-t lets the run cover its whole grid.
        if (limit >= 0 && k > limit) break;
    }
    return TableEnd::Completed;
}

}  // namespace kv
