// The legend blocks of the polynomial, equation and differential equation topics.
#include "graph2d/legends/EquationLegends.h"

#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/window/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit132.h"
#include "topics/algebra/Unit133.h"
#include "topics/algebra/Unit297.h"

namespace kv {

namespace {

// Both numbers index GraphStyles, whose colours, pen styles and widths give a keyed line its look.
constexpr int kEquationsRecord = 29;
constexpr int kPolynomialsRecord = 117;
constexpr int kTextX = 55;

// The value text of a number edit: trimmed, trailing zeros dropped.
QString Value(const Edit* edit) { return edit ? TrimTrailingZeros(Trim(edit->Text())) : QString(); }
// A formula edit: trimmed only.
QString Formula(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

bool Checked(const CheckBox* box) { return box && box->Checked(); }

// Record keeps its default of -1 and no KeyColour is set, so DrawLegendItems draws no key in front
// of the text.
void Black(std::vector<LegendItem>& items, int line, const QString& text, int x = kTextX) {
    items.push_back(LegendItem{.Line = line, .Text = text, .TextX = x, .TextColour = clBlack});
}

// The text of condition j (1-based) of "Polynomials I"; empty when no button
// of its group is checked.
QString PolynomialCondition(const TForm297& form, int j) {
    // The two value arrays are indexed by j itself, while the buttons and labels below count from
    // 0 and need j - 1.
    const QString x = FloatToStrF(PolyConditionX[j], ffFixed, 12, 3);
    const QString v = FloatToStrF(PolyConditionValue[j], ffFixed, 12, 3);
    static const QString kPrefixes[] = {QStringLiteral("f("), QStringLiteral("f`("), QStringLiteral("f``(")};
    for (int k = 0; k < 4; ++k) {
        // Each condition owns four consecutive buttons: j = 2 with k = 1 reads button 4 * 1 + 1 =
        // 5. The first checked one decides the text.
        const RadioButton* button = form.RadioButtons[static_cast<std::size_t>(4 * (j - 1) + k)];
        if (!button || !button->Checked()) continue;
        if (k < 3) return kPrefixes[k] + x + QStringLiteral(") = ") + v;
        // The fourth button has no fixed prefix; the caption of the group's label stands on the
        // left of the equals sign, and the x value is not shown.
        const Label* label = form.Lbl[static_cast<std::size_t>(j - 1)];
        return (label ? label->Caption() : QString()) + QStringLiteral(" = ") + v;
    }
    return {};
}

// The range and the count of steps on lines `line` and `line` + 1.
template <class F>
void RangeAndSteps(std::vector<LegendItem>& items, int line, const F& form) {
    // Works for any form that has these three edits, so each differential equation block only
    // chooses its first line. It always takes up two lines.
    Black(items, line,
          QStringLiteral("Range : ") + Value(form.Ed_Von_Anz) + QStringLiteral(" <= x <= ") + Value(form.Ed_Bis_Anz));
    Black(items, line + 1, QStringLiteral("Count of steps : ") + Value(form.Ed_Anz));
}

}  // namespace

void AddPolynomialsLegend(std::vector<LegendItem>& items) {
    if (!Form297) return;
    const TForm297& form = *Form297;
    const auto& colours = GraphStyles[kPolynomialsRecord].Colors;
    int line = 0;
    // Moves `line` on after each item, so a derivative that is not ticked leaves no gap. Slots are
    // fixed per curve, so the second derivative keeps slot 2 even when the first is hidden.
    const auto coloured = [&](int slot, const QString& text) {
        items.push_back(LegendItem{.Line = line++, .Text = text, .TextX = kTextX, .TextColour = colours[slot]});
    };
    coloured(0, QStringLiteral("f(x) = ") + (form.Lbl_Funktion ? Trim(form.Lbl_Funktion->Caption()) : QString()));
    if (Checked(form.Chb_Ableit1)) coloured(1, QStringLiteral("1st derivative of f(x)"));
    if (Checked(form.Chb_Ableit2)) coloured(2, QStringLiteral("2nd derivative of f(x)"));
    Black(items, line + 1, QStringLiteral("Conditions:"));
    line += 3;
    // One condition more than the value of Spin_Grad: a value of 3 gives four conditions. Without
    // the control a single condition is tried.
    const int count = form.Spin_Grad ? form.Spin_Grad->Value() + 1 : 1;
    for (int j = 1; j <= count; ++j, ++line) {
        if (j > 6) continue;   // the form has six groups; the line stays empty
        const QString text = PolynomialCondition(form, j);
        // A condition without a checked button still uses up its line, so condition j always
        // stands j - 1 lines below the first.
        if (!text.isEmpty()) Black(items, line, text);
    }
}

void AddEquationLegend(std::vector<LegendItem>& items, const EquationLegendValues& values) {
    if (!values.Open) return;
    // Starts as a black line without a key; only a readable item number below turns it into a
    // keyed one.
    LegendItem first{0, QStringLiteral("f(x) = ") + values.Polynomial};
    std::int32_t item = 0;
    // Only the first entry counts. If the list is missing or empty, or the entry is no number,
    // Record stays -1 and the polynomial is still written.
    if (GraphItemList && !GraphItemList->isEmpty() && TryStrToInt(Trim(GraphItemList->at(0)), item)) {
        first.Record = kEquationsRecord;
        first.Slot = item;
    }
    items.push_back(first);
    if (!values.ShowValues) return;
    for (qsizetype i = 0; i < values.Roots.size(); ++i) {
        long double root = 0;
        if (!TryStrToFloat(values.Roots.at(i), root)) continue;
        // Rows may be shorter than Roots; the root is then written without its row text.
        const QString row = i < values.Rows.size() ? values.Rows.at(i) : QString();
        items.push_back(LegendItem{static_cast<int>(i) + 1, QStringLiteral("Zero X") + row + QStringLiteral(" (") +
                                                                 FloatToStrF(root, ffFixed, 4, 4) +
                                                                 QStringLiteral(" / 0)")});
    }
}

void AddFirstOrderOdeLegend(std::vector<LegendItem>& items) {
    if (!Form116) return;
    const TForm116& form = *Form116;
    Black(items, 0, QStringLiteral("Results of the differential equation:  dy = ") + Formula(form.Ed_Formel));
    Black(items, 1,
          QStringLiteral("Initial value: y(") + Value(form.Ed_Von_Anz) + QStringLiteral(") = ") + Value(form.Ed_Start));
    RangeAndSteps(items, 2, form);
}

void AddSecondOrderOdeLegend(std::vector<LegendItem>& items) {
    if (!Form132) return;
    const TForm132& form = *Form132;
    // Both initial values are given at the same x, the lower end of the range, so it is read once.
    const QString x0 = Value(form.Ed_Von_Anz);
    Black(items, 0, QStringLiteral("Results of differential equation:  f`` = ") + Formula(form.Ed_Formel1));
    Black(items, 1, QStringLiteral("Initial value: y(") + x0 + QStringLiteral(") = ") + Value(form.Ed_Start1));
    Black(items, 2,
          QStringLiteral("Initial value: y") + QChar(0x00B4) + QStringLiteral("(") + x0 + QStringLiteral(") = ") +
              Value(form.Ed_Start2));
    RangeAndSteps(items, 3, form);
}

void AddOdeSystemLegend(std::vector<LegendItem>& items) {
    if (!Form133) return;
    const TForm133& form = *Form133;
    const QString x0 = Value(form.Ed_Von_Anz);
    // The further "dy = " stand under the one of line 0.
    const int x = GraphTextBold == 1 ? 225 : 198;
    const Edit* formulas[] = {form.Ed_Formel1, form.Ed_Formel2, form.Ed_Formel3};
    const Edit* starts[] = {form.Ed_Start1, form.Ed_Start2, form.Ed_Start3};
    Black(items, 0, QStringLiteral("Results of the set of equations:  dy = ") + Formula(formulas[0]));
    // The clamp keeps every index into the two three-element arrays valid; a count of 0 still
    // shows one equation.
    const int count = std::clamp<int>(OdeSystemCount, 1, 3);
    for (int i = 1; i < count; ++i) Black(items, i, QStringLiteral("dy = ") + Formula(formulas[i]), x);
    for (int i = 0; i < count; ++i)
        Black(items, 3 + i,
              QStringLiteral("Initial value: y") + QString::number(i + 1) + QStringLiteral("(") + x0 +
                  QStringLiteral(") = ") + Value(starts[i]));
    RangeAndSteps(items, 6, form);
}

}  // namespace kv
