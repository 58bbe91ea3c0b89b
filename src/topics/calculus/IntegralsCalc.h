// The calculations of the "Integrals" window without its controls: checks of
// the typed inputs, composite Simpson sums over explicit functions (one, or
// the region between two) and over a curve in polar form, and the result
// lines the window lists.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace kv {

// The first refusal of a calculation: catalogue message and its arguments;
// Message 0 lets the calculation go on.
struct IntegralRefusal {
    int Message = 0;
    QStringList Args;
};

// Checks the explicit page in the window's order: no function at all, the
// order of the limits, then f1 and f2 against the formula check. The limits
// are read from their edit texts into x1 and x2; a text that is no number
// throws ConvertError.
IntegralRefusal CheckExplicitIntegralInput(const QString& f1, const QString& f2, const QString& x1Text,
                                           const QString& x2Text, long double& x1, long double& x2);

// Checks the polar page: the order of the angle limits, then the formula
// (not empty, no K, valid in X once every W is X). On success term holds the
// formula with every W written as X.
IntegralRefusal CheckPolarIntegralInput(const QString& formula, const QString& w1Text, const QString& w2Text,
                                        long double& w1, long double& w2, QString& term);

// The number of Simpson intervals for a scroll bar position: odd positions
// are lowered by one, so the count is even.
int IntegrationIntervals(int position);

// Asked before every sample; true stops the calculation.
using IntegrationStop = std::function<bool()>;

struct ExplicitIntegrals {
    bool TwoFunctions = false;
    long double AreaAbsolute = 0;   // A(a)
    long double AreaOriented = 0;   // A(o)
    long double VolumeX = 0;        // V(x)
    long double VolumeY = 0;        // V(y)
    long double Length1 = 0;        // s, or s1 of f1
    long double Length2 = 0;        // s2 of f2 (two functions)
    long double Surface = 0;        // A(x) (one function)
    long double MomentX = 0;        // M(x)
    long double MomentY = 0;        // M(y)
    bool SignChange = false;        // a function changes sign: no centre of mass
    bool Pole = false;              // a pole lies in the range: the listed values overflow
};

// Integrates f1 (or f2 when f1 is empty), or the region between f1 and f2
// when both are given, over x1..x2 with the given scroll bar position. The
// formulas must have passed the check. A sample across a jump of a function
// (next to a pole) adds nothing (PoleGuard.h). Sets RadianMode and clears
// ReuseBracketCount. Returns false when stop() asked to end the run.
bool IntegrateExplicit(const QString& f1, const QString& f2, long double x1, long double x2, int position,
                       const IntegrationStop& stop, ExplicitIntegrals& out);

struct PolarIntegrals {
    long double Area = 0;      // swept area A
    long double VolumeX = 0;   // V(x), the swept region turned about the x-axis
    long double VolumeY = 0;   // V(y), the swept region turned about the y-axis
    long double Length = 0;    // s
    long double Surface = 0;   // A(x), the surface the curve sweeps about the x-axis
    bool Pole = false;         // a pole lies in the range: the listed values overflow
};

// Integrates the curve r = term(X) (W already written as X) over w1..w2.
// The area and the length are Simpson sums over the angle, where a jump of
// x = r cos w or y = r sin w drops the sample. The solids of rotation are
// those of the region the radius sweeps, each place of a solid counted once
// however often the region reaches it (the two halves of a circle turn into
// one sphere, not two): in every direction of the half-plane beside the axis
// the longest radius of the curve counts, summed over those directions.
bool IntegratePolar(const QString& term, long double w1, long double w2, int position, const IntegrationStop& stop,
                    PolarIntegrals& out);

// The result lines of the explicit page; x1Text and x2Text are the limit
// edits' texts as typed. Every value of a result with a pole in its range is
// listed as OVERFLOW: an integral across a pole grows beyond every bound.
QStringList ExplicitIntegralLines(const ExplicitIntegrals& result, const QString& x1Text, const QString& x2Text);
// The result lines of the polar page (OVERFLOW for every value likewise).
QStringList PolarIntegralLines(const PolarIntegrals& result, const QString& w1Text, const QString& w2Text);

// The single line a stopped calculation leaves.
QString IntegrationAbortedLine();

}  // namespace kv
