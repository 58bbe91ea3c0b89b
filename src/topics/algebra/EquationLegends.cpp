// The legend blocks of the polynomial, equation and differential equation topics.
#include "topics/algebra/EquationLegends.h"

#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/algebra/AlgebraGraphValues.h"

namespace kv {

namespace {

// Turns the inputs and results of the algebra windows into legend lines appended to a shared item
// vector. Each public function takes a record of values read beforehand, returns without adding
// anything when its Open flag is false, and gives its lines fixed numbers counted from 0. Some
// values do not come through the record but from global state: the conditions of the polynomial,
// the count of equations in a system, the style colours and the bold setting of the graph text.
// Those globals must therefore belong to the same calculation as the record.
constexpr int kEquationsRecord = 29;
constexpr int kPolynomialsRecord = 117;
constexpr int kTextX = 55;

// A typed number: trimmed, trailing zeros dropped.
QString Value(const QString& typed) { return TrimTrailingZeros(Trim(typed)); }
// A typed formula: trimmed only.
QString Formula(const QString& typed) { return Trim(typed); }

// Leaves the key fields of the item at their defaults, so the line is plain text without a colour
// key.
void Black(std::vector<LegendItem>& items, int line, const QString& text, int x = kTextX) {
    items.push_back(LegendItem{.Line = line, .Text = text, .TextX = x, .TextColour = clBlack});
}

// The text of condition j (1-based) of "Polynomials I"; empty when no button
// of its group is checked.
QString PolynomialCondition(const PolynomialsLegendValues& form, int j) {
    // The condition arrays are indexed by j itself, while the arrays of the form start at 0 and
    // need j - 1. With j = 2, x = 1 and value 0, button 1 gives "f`(1.000) = 0.000" where the
    // decimal separator is a point.
    const QString x = FloatToStrF(PolyConditionX[j], ffFixed, 12, 3);
    const QString v = FloatToStrF(PolyConditionValue[j], ffFixed, 12, 3);
    static const QString kPrefixes[] = {QStringLiteral("f("), QStringLiteral("f`("), QStringLiteral("f``(")};
    const std::size_t group = static_cast<std::size_t>(j - 1);
    const int k = form.Condition[group];
    if (k >= 0 && k < 3) return kPrefixes[k] + x + QStringLiteral(") = ") + v;
    // A condition on a coefficient has no x, so the caption of the group takes the place of
    // "f(x)".
    if (k == 3) return form.Coefficients[group] + QStringLiteral(" = ") + v;
    return {};
}

// The range and the count of steps on lines `line` and `line` + 1.
void RangeAndSteps(std::vector<LegendItem>& items, int line, const OdeLegendValues& form) {
    Black(items, line, QStringLiteral("Range : ") + Value(form.From) + QStringLiteral(" <= x <= ") + Value(form.To));
    Black(items, line + 1, QStringLiteral("Count of steps : ") + Value(form.Steps));
}

}  // namespace

void AddPolynomialsLegend(std::vector<LegendItem>& items, const PolynomialsLegendValues& form) {
    if (!form.Open) return;
    int line = 0;
    const auto coloured = [&](int slot, const QString& text) {
        items.push_back(LegendItem{.Line = line++, .Text = text, .TextX = kTextX, .TextColour = TColor{GraphStyles[kPolynomialsRecord].Colors[slot]}});
    };
    coloured(0, QStringLiteral("f(x) = ") + Trim(form.Function));
    if (form.FirstDerivative) coloured(1, QStringLiteral("1st derivative of f(x)"));
    if (form.SecondDerivative) coloured(2, QStringLiteral("2nd derivative of f(x)"));
    Black(items, line + 1, QStringLiteral("Conditions:"));
    line += 3;
    for (int j = 1; j <= form.Count; ++j, ++line) {
        if (j > 6) continue;   // the form has six groups; the line stays empty
        // An empty text means that no button of the group is checked; the loop still counts the
        // line, so later conditions keep their places.
        const QString text = PolynomialCondition(form, j);
        if (!text.isEmpty()) Black(items, line, text);
    }
}

void AddEquationLegend(std::vector<LegendItem>& items, const EquationLegendValues& values) {
    if (!values.Open) return;
    LegendItem first{0, QStringLiteral("f(x) = ") + values.Polynomial};
    std::int32_t item = 0;
    // The order of the tests matters: the list must exist and hold an entry before its first text
    // is read. If that text is no whole number, the line is still added, only without the style
    // record and slot.
    if (GraphItemList && !GraphItemList->isEmpty() && TryStrToInt(Trim(GraphItemList->at(0)), item)) {
        first.Record = kEquationsRecord;
        first.Slot = item;
    }
    items.push_back(first);
    if (!values.ShowValues) return;
    for (qsizetype i = 0; i < values.Roots.size(); ++i) {
        long double root = 0;
        if (!TryStrToFloat(values.Roots.at(i), root)) continue;
        // The row texts may be fewer than the roots; a root without one is labelled "Zero X" with
        // no number.
        const QString row = i < values.Rows.size() ? values.Rows.at(i) : QString();
        items.push_back(LegendItem{static_cast<int>(i) + 1, QStringLiteral("Zero X") + row + QStringLiteral(" (") +
                                                                 FloatToStrF(root, ffFixed, 4, 4) +
                                                                 QStringLiteral(" / 0)")});
    }
}

void AddFirstOrderOdeLegend(std::vector<LegendItem>& items, const OdeLegendValues& form) {
    if (!form.Open) return;
    Black(items, 0, QStringLiteral("Results of the differential equation:  dy = ") + Formula(form.Formulas[0]));
    Black(items, 1,
          QStringLiteral("Initial value: y(") + Value(form.From) + QStringLiteral(") = ") + Value(form.Starts[0]));
    RangeAndSteps(items, 2, form);
}

void AddSecondOrderOdeLegend(std::vector<LegendItem>& items, const OdeLegendValues& form) {
    if (!form.Open) return;
    // One x serves both initial conditions: the function value and the first derivative are given
    // at the start of the range.
    const QString x0 = Value(form.From);
    Black(items, 0, QStringLiteral("Results of differential equation:  f`` = ") + Formula(form.Formulas[0]));
    Black(items, 1, QStringLiteral("Initial value: y(") + x0 + QStringLiteral(") = ") + Value(form.Starts[0]));
    Black(items, 2,
          QStringLiteral("Initial value: y") + QChar(0x00B4) + QStringLiteral("(") + x0 + QStringLiteral(") = ") +
              Value(form.Starts[1]));
    RangeAndSteps(items, 3, form);
}

void AddOdeSystemLegend(std::vector<LegendItem>& items, const OdeLegendValues& form) {
    if (!form.Open) return;
    const QString x0 = Value(form.From);
    // The further "dy = " stand under the one of line 0.
    const int x = GraphTextBold == 1 ? 225 : 198;
    const auto& formulas = form.Formulas;
    const auto& starts = form.Starts;
    Black(items, 0, QStringLiteral("Results of the set of equations:  dy = ") + Formula(formulas[0]));
    // Keeps the index within the three formula and start fields whatever the global count holds;
    // at least one equation is always listed.
    const int count = std::clamp<int>(OdeSystemCount, 1, 3);
    for (int i = 1; i < count; ++i)
        Black(items, i, QStringLiteral("dy = ") + Formula(formulas[static_cast<std::size_t>(i)]), x);
    for (int i = 0; i < count; ++i)
        Black(items, 3 + i,
              QStringLiteral("Initial value: y") + QString::number(i + 1) + QStringLiteral("(") + x0 +
                  QStringLiteral(") = ") + Value(starts[static_cast<std::size_t>(i)]));
    RangeAndSteps(items, 6, form);
}

}  // namespace kv
