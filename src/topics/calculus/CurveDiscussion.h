// The curve discussion of the differentiation topic: zeros, poles, extrema,
// inflection points and the symmetry of f over an analysis range, found by
// scanning the range in small intervals with Brent's method on f and on its
// first and second difference quotients.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace kv {

// The scan step (also the neighbour distance) of the accuracy choices
// "Coarse", "Medium", "Fine", "Very fine".
inline constexpr long double kCurveScanSteps[] = {0.1L, 0.05L, 0.01L, 0.005L};

inline constexpr char16_t kNoZerosLine[] = u"None zeros were found ";
inline constexpr char16_t kNoExtremaLine[] = u"None extrema were found";
inline constexpr char16_t kNoInflectionsLine[] = u"None inflection points were found ";
inline constexpr char16_t kCalculationAbortedLine[] = u"Calculation aborted";

// The search function of a pass at x for the term: pass 0 the term, pass 1
// its forward difference quotient with step 5e-9, pass 2 its second forward
// difference quotient with step 5e-6.
long double DerivativeValue(const QString& Term, std::uint8_t Pass, long double X);

struct CurveDiscussion {
    QStringList Zeros;        // lines of the "Zeros" list: zeros and poles
    QStringList Extrema;      // "Max"/"Min" lines
    QStringList Inflections;  // inflection point lines
    std::array<QStringList, 12> Lists;   // the twelve result lists, index 0 is list 1
    std::uint8_t SymmetryKind = 0;       // 0 asymmetric, 1 even, 2 odd
    bool Aborted = false;
};

// "Asymmetrical", "Even" or "Not even".
QString SymmetryText(std::uint8_t Kind);

// Discusses Term (the formula in X as evaluated, with the "+1-1" the window
// appends) from From with the given step. Before each of the three passes
// BetweenPasses runs (the window lets pending messages through there); it
// returns true to abort and may change To (the window reads its edit anew).
// An aborted discussion has "Calculation aborted" in each of the three lists.
CurveDiscussion DiscussCurve(const QString& Term, long double From, long double To, long double Step,
                             const std::function<bool(long double& To)>& BetweenPasses = {});

// The single point analysis at x: slope, curvature, its kind, the centre of
// curvature and the tangent, from forward difference quotients with step
// 1e-5 of the plain formula (without "+1-1").
struct CurvePointAnalysis {
    long double Y = 0, F1 = 0, F2 = 0;
    QString Slope;           // FormatNumber5(f')
    QString Curvature;       // FormatNumber5(k)
    QString CurvatureKind;   // "convex", "concave" or empty when k shows as 0
    QString Centre;          // "M ( xm / ym )", or " " when k shows as 0
    QString Tangent;         // "Y = m*X+b" and its short forms
};
CurvePointAnalysis AnalyseCurvePoint(const QString& Term, long double X);

// The tangent text from the texts of the slope and the intercept.
QString TangentText(const QString& Slope, const QString& Intercept);

}  // namespace kv
