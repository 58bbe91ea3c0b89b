// Which stored formulas the function picker of the 3D window offers for the
// open topic: letters a formula must not contain, the parameter P, and for
// the explicit surfaces the formulas in X and Y or without any variable.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

enum class PickerFormulas : std::uint8_t {
    Curves,                // space curves in k
    CurvesWithParameter,   // space curves in k with the parameter p
    IntegralsExplicit,     // 3D integrals: f(x)
    IntegralsParametric,   // 3D integrals: x(k), y(k)
    IntegralsPolar,        // 3D integrals: r(w)
    Surfaces,              // explicit surfaces z = f(x,y)
};

// Whether a P stands in the text other than in PI.
bool HasFreeP(const QString& formula);

// The lines of the stored formula list that the picker offers, in order.
QStringList PickerEntries(const QStringList& lines, PickerFormulas kind);

}  // namespace kv
