// The legends of the continuous distributions and of the normal distribution.
#include "graph2d/legends/ContinuousLegends.h"

#include "core/forms/NumberFieldText.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/ui/MaskEdit.h"
#include "topics/stochastics/StochasticsGraphState.h"
#include "topics/stochastics/Unit30.h"
#include "topics/stochastics/Unit91.h"

namespace kv {

namespace {

// Record of the two keyed items in the normal distribution block, which share it and differ only
// in Slot.
constexpr int kStyleNormal = 37;
constexpr int kStyleContinuous = 38;

// The edit's text without blanks and without trailing zeros.
QString Value(const MaskEdit* edit) { return edit ? TrimTrailingZeros(StripBlanks(edit->Text())) : QString(); }
// The edit's text trimmed at both ends and without trailing zeros.
QString Trimmed(const MaskEdit* edit) { return edit ? TrimTrailingZeros(edit->Text().trimmed()) : QString(); }

// The exponent 2 of sigma squared, raised 3 pixels above line 1.
LegendItem SquareExponent() { return LegendItem{.Line = 1, .Text = QStringLiteral("2"), .TextX = 113, .TextDY = -3}; }

}  // namespace

void AddContinuousDistributionLegend(std::vector<LegendItem>& items) {
    if (!Form91) return;
    const TForm91& form = *Form91;
    const QString page = captions::ActivePage(form.Pg_Cont_1);
    // Takes the parameter item by value and sets its Line to 1 here, so the branches below leave
    // Line out of their braces.
    const auto named = [&](const char* name, LegendItem parameter) {
        items.push_back(LegendItem{.Line = 0, .Text = QString::fromLatin1(name)});
        parameter.Line = 1;
        items.push_back(parameter);
    };
    if (page == QStringLiteral("TabSheet1")) {
        // Greek applies to the whole item, so a parameter letter is typed as its Latin
        // counterpart, here s for sigma. A missing edit gives an empty Value and leaves just "s =
        // ".
        named("Maxwell distribution", {.Text = QStringLiteral("s = ") + Value(form.Ed_Param_A), .Greek = true});
    } else if (page == QStringLiteral("TabSheet2")) {
        named("Exponential distribution", {.Text = QStringLiteral("l = ") + Value(form.Ed_Param_Exp), .Greek = true});
    } else if (page == QStringLiteral("TabSheet3")) {
        // Both parameters share one item without Greek, so a and b stay Latin letters.
        named("Weibull distribution", {.Text = QStringLiteral("a = ") + Value(form.Ed_Param_A_Weib) +
                                               QStringLiteral("    b = ") + Value(form.Ed_Param_B_Weib)});
    } else if (page == QStringLiteral("TabSheet4")) {
        named("Gaussian distribution", {.Text = QStringLiteral("s"), .Greek = true});
        items.push_back(SquareExponent());
        items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral(" = ") + Value(form.Ed_Varianz), .TextX = 121});
    } else if (page == QStringLiteral("TabSheet5")) {
        named("Chi square distribution", {.Text = QStringLiteral("Degrees of freedom : ") + Value(form.Ed_Freiheit_Chr)});
    } else if (page == QStringLiteral("TabSheet6")) {
        named("Student-t distribution", {.Text = QStringLiteral("Degrees of freedom : ") + Value(form.Ed_Freiheit_Stu)});
    }
    // Every page, the F-distribution's too: the density formula keyed in the
    // colour of the first curve.
    const int slot = GraphItemList && !GraphItemList->isEmpty() ? StrToIntDef(GraphItemList->at(0).trimmed(), 0) : 0;
    // The slot is the number in the first entry of GraphItemList, so " 3 " gives 3. A missing or
    // empty list, or an entry that is no number, gives 0; the list is tested before at(0) because
    // reading an empty list is not allowed.
    items.push_back(LegendItem{.Line = 2,
                               .Text = QStringLiteral("f(x) = ") + DistributionFormulaText,
                               .Record = kStyleContinuous,
                               .Slot = slot});
}

// Unlike the block above, this one reads its edits with Trimmed, which keeps blanks inside the
// text.
void AddNormalDistributionLegend(std::vector<LegendItem>& items) {
    if (!Form30) return;
    const TForm30& form = *Form30;
    items.push_back(LegendItem{.Line = 0, .Text = QStringLiteral("m  ="), .Greek = true});
    items.push_back(LegendItem{.Line = 0, .Text = Trimmed(form.Ed_My_Oben), .TextX = 125});
    // The blanks before the equals sign leave room for the exponent at 113; the value follows as
    // its own item at 135, outside the Greek text.
    items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("s    = "), .Greek = true});
    items.push_back(LegendItem{.Line = 1, .Text = Trimmed(form.Ed_Sigma_Oben), .TextX = 135});
    items.push_back(SquareExponent());
    items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("Density"), .Record = kStyleNormal, .Slot = 0});
    items.push_back(LegendItem{.Line = 3, .Text = QStringLiteral("Distribution"), .Record = kStyleNormal, .Slot = 1});
}

}  // namespace kv
