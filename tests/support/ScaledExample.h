// Runs a window's example again with its inputs scaled by a power of ten,
// typed as a user types them, and checks that every number field the window
// fills shows the number it computed at the field's decimals, or nothing
// together with message 81 when that number needs more places than the field
// has. The value a field should show follows from the example's own value:
// an area is an area scaled twice, an angle not at all.
#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace kv {
class Form;
class MaskEdit;
}  // namespace kv

namespace kv::test {

// A number field of a window and the power of the inputs' scale its value
// follows: 0 for angles, ratios and counts, 1 for lengths and coordinates,
// 2 for areas and squares, and so on.
struct ScaledField {
    const char* Name;
    int Power = 1;
};

struct ScaledExample {
    // The fields the example fills with its inputs, typed anew scaled.
    std::vector<ScaledField> Inputs;
    // The fields the window fills with its results.
    std::vector<ScaledField> Results;
    // The button that empties the window before new inputs, if the window
    // needs it (a window that counts its filled fields); "" for none.
    const char* Clear = "";
    const char* Calculate = "Btn_Berechnen";
};

// The number a field shows, none for a field that shows no number.
std::optional<long double> ShownNumber(const MaskEdit& field);
// The decimals a number text shows after the current decimal separator.
int ShownDecimals(const QString& text);
// The places before the separator of a field's number mask, or -1 for a
// field without one.
int IntegerPlaces(const MaskEdit& field);
// A number text with its separator moved by `digits` places (right for
// positive), written without an exponent: "2000" by 6 is "2000000000", by
// -6 "0.002"; the current decimal separator.
QString ShiftedNumberText(const QString& text, int digits);
// Types the text into the named edit as a user does: clicks it, selects its
// text, types the keys and leaves it.
void TypeInto(Form& window, const char* name, const QString& text);

// Runs the check in `window`, which shows the example's inputs and results
// now: types the inputs scaled by 10^exponent, calculates and compares each
// result field (gtest failures name the field). The window holds the scaled
// inputs and their results afterwards.
void CheckScaledExample(Form& window, const ScaledExample& example, int exponent);

}  // namespace kv::test
