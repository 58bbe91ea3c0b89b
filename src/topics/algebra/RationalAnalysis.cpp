// The rational function analysis: three scans of the range for the roots of
// f, of its first and of its second difference quotient, the pole test of
// every root, and the polynomial division for the asymptote.
#include "topics/algebra/RationalAnalysis.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/algebra/AnalysisScan.h"
#include "topics/calculus/RootFinding.h"
#include "topics/algebra/ExtremumListing.h"

namespace kv {

namespace {

// Two pole roots closer than this are one pole: the passes meet a pole at
// slightly different places (0.49999 and 0.50000), and no two poles the
// scan can tell apart lie so close (its finest step is 0.005).
constexpr long double kSamePole = 1e-3L;

long double Power(long double x, int k) {
    long double p = 1;
    for (int i = 0; i < k; ++i) p *= x;
    return p;
}

long double Polynomial(const RationalCoefficientArray& c, int first, long double x) {
    long double sum = 0;
    for (int i = 0; i < 6; ++i) sum += c[static_cast<std::size_t>(first + i)] * Power(x, 5 - i);
    return sum;
}

QString Shortest(long double v) { return FloatToStr(v); }

bool AllZero(const RationalCoefficientArray& c, int first) {
    for (int i = 0; i < 6; ++i)
        if (c[static_cast<std::size_t>(first + i)] != 0) return false;
    return true;
}

// The power of the only non-zero coefficient of a polynomial, -1 when there
// are none or several.
int OnlyPower(const RationalCoefficientArray& c, int first) {
    int power = -1;
    for (int i = 0; i < 6; ++i) {
        if (c[static_cast<std::size_t>(first + i)] == 0) continue;
        if (power >= 0) return -1;
        power = 5 - i;
    }
    return power;
}

int Degree(const RationalCoefficientArray& c, int first) {
    for (int i = 0; i < 6; ++i)
        if (c[static_cast<std::size_t>(first + i)] != 0) return 5 - i;
    return -1;
}

class Analysis {
public:
    Analysis(const RationalCoefficientArray& c, long double d) : c_(c), d_(d) {}

    RationalOutcome Out;

    long double G(long double x) const { return RationalQuotient(c_, x); }

    // Pass 2 searches the forward second difference, as the window lists its
    // inflection points; the polynomial analysis centres its difference.
    long double Search(int pass, long double x) const {
        switch (pass) {
        case 1: return (G(x + kScanFirstStep) - G(x)) / kScanFirstStep;
        case 2: return SecondForward(x, kScanSecondStep);
        default: return G(x) - kScanZeroOffset;
        }
    }

    // True when r is a pole; a new pole is listed once.
    bool Pole(long double r) {
        const long double slope = (G(r + kScanSteepStep) - G(r)) / kScanSteepStep;
        if (!(std::fabs(slope) >= kScanSteepSlope) && std::isfinite(slope)) return false;
        ListPole(r);
        return true;
    }

    // An end of a scan interval where the denominator evaluates to 0: the
    // search cannot start there, so a pole whose place the scan meets exactly
    // (the denominator (x - 1)^2 cancels to 0 about x = 1) is tested here,
    // by the slope just beside it; a hole has a moderate slope there.
    void UndefinedEnd(long double e) {
        if (std::isfinite(G(e))) return;
        const long double slope = (G(e + 2 * kScanSteepStep) - G(e + kScanSteepStep)) / kScanSteepStep;
        if (!(std::fabs(slope) >= kScanSteepSlope) && std::isfinite(slope)) return;
        ListPole(e);
    }

    void ListPole(long double r) {
        const QString fixed = FloatToStrF(r, ffFixed, 10, 3);
        for (const QString& zero : Out.ResultLists[0])
            if (FloatToStrF(StrToFloatDef(zero, 0), ffFixed, 10, 3) == fixed) return;
        for (const QString& known : Out.PoleTexts)
            if (std::fabs(StrToFloatDef(known, 0) - r) < kSamePole) return;
        Out.Poles.append(QStringLiteral(" Pole : ") + FormatNumber5(r));
        Out.PoleTexts.append(Shortest(r));
    }

    void Zero(long double r) {
        const QString x = FormatNumber5(r);
        if (x == u"0" && !(std::fabs(G(r)) < kScanZeroValueBound)) return;
        const QString line = QStringLiteral("   ( ") + x + QStringLiteral(" / 0 )");
        if (ListBoxHasLine(line, Out.Zeros)) return;
        Out.Zeros.append(line);
        Out.ResultLists[0].append(Shortest(r));
        Out.ResultLists[3].append(Shortest(0));
    }

    void Extremum(long double r) {
        const long double y = G(r);
        if (!std::isfinite(y)) return;
        const long double f2 = SecondForward(r, kScanExtremumStep);
        const long double yl = G(r - d_), yr = G(r + d_);
        const std::optional<bool> kind = ExtremumIsMaximum(y, yl, yr, f2);
        if (!kind) return;
        const bool maximum = *kind;
        if (ListExtremum(Out.Extrema, maximum, r, y)) {
            Out.ExtremaLists[maximum ? 0 : 2].append(Shortest(r));
            Out.ExtremaLists[maximum ? 1 : 3].append(Shortest(y));
        }
        Out.ResultLists[1].append(Shortest(r));
        Out.ResultLists[4].append(Shortest(y));
    }

    void Inflection(long double r) {
        const long double h = kScanInflectionStep;
        const long double x1 = r - d_, x2 = r + d_;
        const long double left = (G(x1 - 2 * h) - G(x1 - h) - (G(x1 - h) - G(x1))) / h / h;
        const long double right = SecondForward(x2, h);
        const bool opposite = (left > 0 && right < 0) || (left < 0 && right > 0);
        if (!opposite || !(std::fabs(left) > kScanInflectionBound) || !(std::fabs(right) > kScanInflectionBound))
            return;
        const long double y = G(r);
        if (!std::isfinite(y)) return;
        const QString line =
            QStringLiteral("   ( ") + FormatNumber5(r) + QStringLiteral(" / ") + FormatNumber5(y) + QStringLiteral(" )");
        if (ListBoxHasLine(line, Out.Inflections)) return;
        Out.Inflections.append(line);
        Out.ResultLists[2].append(Shortest(r));
        Out.ResultLists[5].append(Shortest(y));
    }

private:
    long double SecondForward(long double x, long double h) const {
        return (G(x + 2 * h) - G(x + h) - (G(x + h) - G(x))) / h / h;
    }

    RationalCoefficientArray c_;
    long double d_;
};

}  // namespace

long double RationalQuotient(const RationalCoefficientArray& Coefficients, long double X) {
    return Polynomial(Coefficients, 0, X) / Polynomial(Coefficients, 6, X);
}

void RationalAsymptote(const RationalCoefficientArray& Coefficients, QString& Label, std::array<double, 7>& Fractions,
                       std::array<double, 7>& Work) {
    Fractions = {};
    Work = {};
    Label = QStringLiteral("0");
    std::array<double, 10> num{}, den{};
    for (int p = 0; p <= 5; ++p) {
        num[static_cast<std::size_t>(p)] = static_cast<double>(Coefficients[static_cast<std::size_t>(5 - p)]);
        den[static_cast<std::size_t>(p)] = static_cast<double>(Coefficients[static_cast<std::size_t>(11 - p)]);
    }
    const int n = Degree(Coefficients, 0), m = Degree(Coefficients, 6);
    if (n < 0 || m < 0 || n < m) return;
    // A polynomial over a constant keeps the label "0"; a constant over a
    // constant is that constant.
    if (m < 1 && n > 0) return;
    // What is left of a coefficient after a subtraction that should have
    // cleared it is rounding, not a term.
    double largest = 0;
    for (double v : num) largest = std::max(largest, std::fabs(v));
    const double negligible = largest * 1e-12;
    QString text;
    int count = 0;
    for (int i = n; i >= m; --i) {
        const double lead = num[static_cast<std::size_t>(i)];
        if (lead == 0 || std::fabs(lead) <= negligible) continue;
        const double q = lead / den[static_cast<std::size_t>(m)];
        const int e = i - m;
        for (int j = m; j >= 0; --j) {
            const double product = q * den[static_cast<std::size_t>(j)];
            if (product != 0) num[static_cast<std::size_t>(e + j)] -= product;
        }
        if (!std::isfinite(q)) return;
        QString term = FloatToStrF(q, ffGeneral, 4, 0);
        if (e > 1) term += QStringLiteral("*X^") + IntToStr(e);
        else if (e == 1) term += QStringLiteral("*X");
        if (count > 0 && q > 0) term.prepend(u'+');
        text += term;
        Fractions[static_cast<std::size_t>(count)] = q;
        Work[static_cast<std::size_t>(count)] = e;
        ++count;
    }
    if (text.startsWith(u'+')) text.remove(0, 1);
    if (!text.isEmpty()) Label = text;
}

RationalOutcome AnalyseRational(const RationalInput& Input, const std::function<bool()>& Poll) {
    const RationalCoefficientArray& c = Input.Coefficients;
    const int accuracy = std::clamp(Input.Accuracy, 0, 3);
    const long double step = kRationalScanSteps[accuracy];
    Analysis a(c, step);
    RationalOutcome& out = a.Out;
    if (AllZero(c, 0) || AllZero(c, 6)) return out;
    out.Defined = true;
    const int numeratorPower = OnlyPower(c, 0);
    const bool constant = numeratorPower >= 0 && numeratorPower == OnlyPower(c, 6);
    if (!constant) {
        const AnalysisScan scan{Input.From, Input.To, step, [&a](int pass, long double x) { return a.Search(pass, x); },
                                Poll};
        out.Aborted = RunAnalysisScan(scan, [&a](const ScanInterval& s) {
            // Where the search fails, a pole may stand at an end of the interval.
            if (s.Status != 0) {
                a.UndefinedEnd(s.Left);
                a.UndefinedEnd(s.Right);
                return;
            }
            if (s.Iterations < 1 || !std::isfinite(s.Root)) return;
            if (a.Pole(s.Root)) return;
            switch (s.Pass) {
            case 0: a.Zero(s.Root); break;
            case 1: a.Extremum(s.Root); break;
            default: a.Inflection(s.Root); break;
            }
        });
    }
    if (out.Zeros.isEmpty()) out.Zeros.append(QString::fromUtf16(kRationalNoZerosLine));
    if (out.Extrema.isEmpty()) out.Extrema.append(QString::fromUtf16(kRationalNoExtremaLine));
    if (out.Inflections.isEmpty()) out.Inflections.append(QString::fromUtf16(kRationalNoInflectionsLine));
    RationalAsymptote(c, out.Asymptote, out.Fractions, out.Work);
    return out;
}

QString RationalPolynomialText(const std::array<QString, 6>& Typed) {
    static const char* const kPowers[] = {"*X^5", "*X^4", "*X^3", "*X^2", "*X", ""};
    QString text;
    for (std::size_t i = 0; i < 6; ++i) {
        const QString stripped = StripBlanks(Typed[i]);
        if (stripped.isEmpty()) continue;
        QString term = TrimTrailingZeros(Trim(Typed[i])) + QString::fromLatin1(kPowers[i]);
        // A coefficient 0 left in its edit keeps its term and its "+": without
        // it 2, 0 would run together as 2*X^50*X^4.
        if (i > 0 && !(StrToFloat(stripped) < 0) && !stripped.startsWith(u'-')) term.prepend(u'+');
        text += term;
    }
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text;
}

QStringList RationalFileLines(const RationalCoefficientArray& Coefficients) {
    QStringList lines;
    for (long double v : Coefficients) lines.append(StripBlanks(FloatToStr(v)));
    return lines;
}

QString ReadRationalFileLines(const QStringList& Lines, RationalCoefficientArray& Coefficients) {
    RationalCoefficientArray read{};
    for (int i = 0; i < 12; ++i) {
        if (i >= Lines.size()) return QStringLiteral("List index out of bounds (%1)").arg(i);
        QString text = Trim(Lines[i]);
        text.replace(u',', FormatSettings.DecimalSeparator).replace(u'.', FormatSettings.DecimalSeparator);
        long double v = 0;
        if (!TryStrToFloat(text, v) || !std::isfinite(v))
            return QStringLiteral("'%1' is not a valid floating point value").arg(Trim(Lines[i]));
        if (!(std::fabs(v) < kRationalFileLimit))
            return QStringLiteral("'%1' is not a valid coefficient").arg(Trim(Lines[i]));
        read[static_cast<std::size_t>(i)] = v;
    }
    Coefficients = read;
    return {};
}

}  // namespace kv
