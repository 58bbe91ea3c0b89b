// The numerical integrals of a solid of rotation, without the window: the
// checks of the typed inputs, the Simpson sums of the volumes about both
// axes, the arc length, the lateral surface and the first moments, and the
// result lines the window lists.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace kv {

// The shape of the function: one explicit function, the region between two,
// or a curve x(k), y(k).
enum class RotationShape : std::uint8_t { OneFunction, TwoFunctions, Parametric };

// The first refusal of a calculation (catalogue message and its arguments);
// Message 0 lets the calculation go on. For the parametric form, ZeroUpper
// and ZeroLower tell that an empty edit is to show "0".
struct RotationCheck {
    int Message = 0;
    QStringList Args;
    bool ZeroUpper = false, ZeroLower = false;
    RotationShape Shape = RotationShape::OneFunction;
    QString First, Second;   // the formulas to integrate, K written as X
    long double From = 0, To = 0;
};

// Checks the inputs in the window's order: the order of the limits, no
// formula at all, then each formula. `parametric` selects the curve form.
// A limit that is no number throws ConvertError.
RotationCheck CheckRotationInput(bool parametric, const QString& upper, const QString& lower, const QString& fromText,
                                 const QString& toText);

struct RotationIntegrals {
    long double VolumeX = 0;   // V(x)
    long double VolumeY = 0;   // V(y)
    long double Length1 = 0;   // s, or s1 of f1
    long double Length2 = 0;   // s2 of f2
    long double Surface = 0;   // A(x)
    long double MomentX = 0;   // M(x)
    long double MomentY = 0;   // M(y)
    bool Pole = false;         // a pole lies in the range: the listed values overflow
};

// Asked once per sample, after the window's messages went through; true
// stops the calculation.
using RotationStop = std::function<bool()>;

// Integrates over from..to with the scroll bar position as the step count
// (lowered by one when odd). The formulas must have passed the check. Sets
// RadianMode and clears ReuseBracketCount. False when stop() ended the run.
bool IntegrateRotation(RotationShape shape, const QString& first, const QString& second, long double from,
                       long double to, int position, const RotationStop& stop, RotationIntegrals& out);

// The result lines; fromText and toText are the limit edits' texts. With a
// pole in the range every value is listed as OVERFLOW.
QStringList RotationIntegralLines(RotationShape shape, const RotationIntegrals& result, const QString& fromText,
                                  const QString& toText);

// The single line a stopped calculation leaves.
QString RotationAbortedLine();

}  // namespace kv
