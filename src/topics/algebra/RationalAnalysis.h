// The analysis of a rational function f = N / D with numerator and
// denominator of degree up to 5: zeros, extrema, inflection points and poles
// found by scanning a range in small intervals with Brent's method on f and
// on its first and second difference quotients, and the asymptote as the
// polynomial part of the division of N by D. Widget-free: the window reads
// its edits into a RationalInput and shows the outcome.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

// The scan step (also the neighbour distance) of "Coarse", "Medium", "Fine"
// and "Very fine".
inline constexpr long double kRationalScanSteps[] = {0.1L, 0.05L, 0.01L, 0.005L};

inline constexpr char16_t kRationalNoZerosLine[] = u"None zeros were found ";
inline constexpr char16_t kRationalNoExtremaLine[] = u"None extrema were found ";
inline constexpr char16_t kRationalNoInflectionsLine[] = u"None inflection points were found ";

// The results the graph painter and the report read while the window is
// open (created with the window, freed when it closes; null meanwhile):
// the poles' x texts; the six lists zero x, extremum x, inflection x, zero
// y, extremum y, inflection y; the four lists maximum x, maximum y, minimum
// x, minimum y. All as shortest number texts.
inline constinit std::unique_ptr<QStringList> RationalPoles{};
inline constinit std::array<std::unique_ptr<QStringList>, 6> RationalResultLists{};
inline constinit std::array<std::unique_ptr<QStringList>, 4> RationalExtremaLists{};

// The coefficients a5, a4, a3, a2, a1, a0, b5, b4, b3, b2, b1, b0.
using RationalCoefficientArray = std::array<long double, 12>;

// N(x) / D(x) at x; not finite where D vanishes.
long double RationalQuotient(const RationalCoefficientArray& Coefficients, long double X);

struct RationalInput {
    RationalCoefficientArray Coefficients{};
    long double From = -10, To = 10;
    int Accuracy = 0;   // 0 coarse .. 3 very fine
};

struct RationalOutcome {
    // False: the numerator or the denominator is 0 throughout (message 134).
    bool Defined = false;
    // The four list boxes' lines.
    QStringList Zeros, Extrema, Inflections, Poles;
    // The module lists' contents.
    QStringList PoleTexts;
    std::array<QStringList, 6> ResultLists;
    std::array<QStringList, 4> ExtremaLists;
    // The asymptote: the caption of its label and its terms (factors and
    // exponents, seven slots, unused slots 0).
    QString Asymptote;
    std::array<double, 7> Fractions{}, Work{};
    bool Aborted = false;   // the scan was stopped on request
};

// The analysis over [From, To]. Every so many intervals Poll runs (the
// window lets the user act there); it returns true to stop the scan, which
// leaves the lists found so far and sets Aborted.
RationalOutcome AnalyseRational(const RationalInput& Input, const std::function<bool()>& Poll = {});

// The asymptote of N / D: its label text and terms, as the outcome holds
// them. The degrees are those of the highest non-zero coefficients.
void RationalAsymptote(const RationalCoefficientArray& Coefficients, QString& Label, std::array<double, 7>& Fractions,
                       std::array<double, 7>& Work);

// One polynomial of the window as text from its six typed coefficient texts
// (x^5 first): an empty text gives no term; a term's coefficient is the
// trimmed text without trailing zeros of its fraction, preceded by "+" when
// it is not negative and not the first; a leading "+" is removed. A text
// that is no number throws ConvertError.
QString RationalPolynomialText(const std::array<QString, 6>& Typed);

// The coefficient file: twelve lines a5 .. b0, each the shortest text of its
// number with the program's decimal separator.
QStringList RationalFileLines(const RationalCoefficientArray& Coefficients);
// The largest coefficient a file may hold: what a coefficient edit shows.
inline constexpr long double kRationalFileLimit = 100000;
// Reads the lines of a coefficient file (either decimal separator). The
// error text, empty when the file was read: a file with fewer than twelve
// lines, a line of the first twelve that is no number or a number beyond
// the edits' range leaves the coefficients as they were.
QString ReadRationalFileLines(const QStringList& Lines, RationalCoefficientArray& Coefficients);

}  // namespace kv
