// The legends of the continuous distributions and of the normal distribution.
#include "topics/stochastics/ContinuousLegends.h"

#include "core/forms/NumberFieldText.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

// Passed as Record, with a Slot, by the keyed items only; the plain text items leave both at their
// defaults.
constexpr int kStyleNormal = 37;
constexpr int kStyleContinuous = 38;

// A typed number without blanks and without trailing zeros.
QString Value(const QString& typed) { return TrimTrailingZeros(StripBlanks(typed)); }
// A typed number trimmed at both ends and without trailing zeros.
QString Trimmed(const QString& typed) { return TrimTrailingZeros(typed.trimmed()); }

// The exponent 2 of sigma squared, raised 3 pixels above line 1.
LegendItem SquareExponent() { return LegendItem{.Line = 1, .Text = QStringLiteral("2"), .TextX = 113, .TextDY = -3}; }

}  // namespace

// Appends to items without clearing them, and adds nothing when the window is not open. The texts
// come from the edits as typed, so a value is only stripped of blanks and trailing zeros, not
// checked as a number.
void AddContinuousDistributionLegend(std::vector<LegendItem>& items, const ContinuousLegendValues& form) {
    if (!form.Open) return;
    const auto named = [&](const char* name, LegendItem parameter) {
        items.push_back(LegendItem{.Line = 0, .Text = QString::fromLatin1(name)});
        parameter.Line = 1;
        items.push_back(parameter);
    };
    if (form.Page == 1) {
        named("Maxwell distribution", {.Text = QStringLiteral("s = ") + Value(form.MaxwellSigma), .Greek = true});
    } else if (form.Page == 2) {
        named("Exponential distribution",
              {.Text = QStringLiteral("l = ") + Value(form.ExponentialLambda), .Greek = true});
    } else if (form.Page == 3) {
        named("Weibull distribution", {.Text = QStringLiteral("a = ") + Value(form.WeibullA) +
                                               QStringLiteral("    b = ") + Value(form.WeibullB)});
    } else if (form.Page == 4) {
        named("Gaussian distribution", {.Text = QStringLiteral("s"), .Greek = true});
        items.push_back(SquareExponent());
        items.push_back(
            LegendItem{.Line = 1, .Text = QStringLiteral(" = ") + Value(form.GaussianVariance), .TextX = 121});
    } else if (form.Page == 5) {
        named("Chi square distribution",
              {.Text = QStringLiteral("Degrees of freedom : ") + Value(form.ChiSquareFreedom)});
    } else if (form.Page == 6) {
        named("Student-t distribution", {.Text = QStringLiteral("Degrees of freedom : ") + Value(form.StudentFreedom)});
    }
    // Every page, the F-distribution's too: the density formula keyed in the
    // colour of the first curve.
    const int slot = GraphItemList && !GraphItemList->isEmpty() ? StrToIntDef(GraphItemList->at(0).trimmed(), 0) : 0;
    // Slot is the number in the first entry of GraphItemList, so an entry " 3 " gives slot 3. A
    // null or empty list, or an entry that is not a number, gives slot 0.
    items.push_back(LegendItem{.Line = 2,
                               .Text = QStringLiteral("f(x) = ") + DistributionFormulaText,
                               .Record = kStyleContinuous,
                               .Slot = slot});
}

// Here the values are only trimmed at the ends, so blanks inside a typed number stay, unlike in
// the continuous block.
void AddNormalDistributionLegend(std::vector<LegendItem>& items, const NormalLegendValues& form) {
    if (!form.Open) return;
    items.push_back(LegendItem{.Line = 0, .Text = QStringLiteral("m  ="), .Greek = true});
    items.push_back(LegendItem{.Line = 0, .Text = Trimmed(form.Mean), .TextX = 125});
    items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("s    = "), .Greek = true});
    // Starts at x 135 to leave room for the exponent, which SquareExponent puts at x 113 on this
    // same line.
    items.push_back(LegendItem{.Line = 1, .Text = Trimmed(form.Variance), .TextX = 135});
    items.push_back(SquareExponent());
    // The two curve keys use fixed slots, 0 for the density and 1 for the distribution, and do not
    // consult GraphItemList.
    items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("Density"), .Record = kStyleNormal, .Slot = 0});
    items.push_back(LegendItem{.Line = 3, .Text = QStringLiteral("Distribution"), .Record = kStyleNormal, .Slot = 1});
}

}  // namespace kv
