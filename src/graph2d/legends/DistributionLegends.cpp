// The legends of the discrete distributions and of the hypothesis test.
#include "graph2d/legends/DistributionLegends.h"

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/NumberText.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "topics/stochastics/StochasticsGraphState.h"
#include "topics/stochastics/Unit220.h"
#include "topics/stochastics/Unit26.h"
#include "topics/stochastics/Unit28.h"
#include "topics/stochastics/Unit29.h"

namespace kv {

namespace {

// Removes blanks but leaves zeros alone, which suits the counts such as n and x; decimal
// parameters such as p go through Value instead. A missing edit yields an empty text in both.
QString Plain(const MaskEdit* edit) { return edit ? StripBlanks(edit->Text()) : QString(); }
QString Value(const MaskEdit* edit) { return TrimTrailingZeros(Plain(edit)); }

// The filled rectangle key of line `line` and its black text.
void RectangleKey(std::vector<LegendItem>& items, int line, TColor fill, const QString& text) {
    const int top = 14 + 15 * line;
    items.push_back(LegendItem{.Line = line,
                               .Text = text,
                               .Key = LegendKey::Rectangle,
                               .Box = {75, top, 85, top + 11},
                               .Fill = fill,
                               .TextColour = clBlack,
                               .KeyColour = clBlack,
                               .ThinSolidKey = true});
}

// Line 0 names what the bars show: the probabilities ("Density") or the
// distribution function ("Distribution").
QString GraphKind() {
    // Any value other than 1 counts as the distribution function. The setting is shared, so all
    // three blocks below name the same kind.
    return ShowDensity == 1 ? QStringLiteral("Density") : QStringLiteral("Distribution");
}

// A probability of the test written as a number; a text that is none is shown as typed.
QString Probability(const MaskEdit* edit) {
    // Read only after a successful parse, so the initial 0 never reaches the legend. Writing the
    // number back evens out the notation: "050" becomes "50".
    long double v = 0;
    const QString plain = Plain(edit);
    if (!TryStrToFloat(plain, v)) return plain;
    return FloatToStr(v);
}

// The first checked button wins, and buttons that do not exist are skipped. With none checked the
// text is empty, but it still takes its place in the list, so the lines after it keep their rows.
QString Kind(const TForm220& form) {
    if (form.Rb_Links && form.Rb_Links->Checked()) return QStringLiteral("Kind: left-sided test");
    if (form.Rb_Rechts && form.Rb_Rechts->Checked()) return QStringLiteral("Kind: right-sided test");
    if (form.Rb_Beide && form.Rb_Beide->Checked()) return QStringLiteral("Kind: two-sided test");
    return {};
}

}  // namespace

// The three tests are independent, and each block numbers its lines from 0 with its own entry of
// FillColours for the bar key.
void AddDistributionLegends(std::vector<LegendItem>& items) {
    if (Form26) {
        RectangleKey(items, 0, FillColours[27], GraphKind());
        items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("n = ") + Plain(Form26->Ed_n)});
        items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("p = ") + Value(Form26->Ed_p)});
        items.push_back(LegendItem{.Line = 3, .Text = QStringLiteral("x = ") + Plain(Form26->Ed_x)});
    }
    if (Form28) {
        RectangleKey(items, 0, FillColours[28], GraphKind());
        // The m is shown as the Greek mu, so this item holds nothing but the letter and its
        // number.
        items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("m = ") + Value(Form28->Ed_my), .Greek = true});
        items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("x = ") + Plain(Form28->Ed_x)});
    }
    if (Form29) {
        RectangleKey(items, 0, FillColours[29], GraphKind());
        items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("N = ") + Plain(Form29->Ed_Anz)});
        items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("d = ") + Plain(Form29->Ed_d)});
        items.push_back(LegendItem{.Line = 3, .Text = QStringLiteral("n = ") + Plain(Form29->Ed_n)});
    }
}

void AddHypothesisTestLegend(std::vector<LegendItem>& items) {
    if (!Form220) return;
    const TForm220& form = *Form220;
    // Stays null without a page control or a current page; the layout with keys is then used.
    const QWidget* page = form.PageControl1 ? form.PageControl1->currentWidget() : nullptr;
    // Built before the page is looked at, because both layouts show these five texts in this
    // order.
    const QStringList lines = {
        Kind(form),
        QStringLiteral("Extend of the sample: ") + Plain(form.Ed_n),
        QStringLiteral("Number of objects with the characteristic: ") + Plain(form.Ed_x),
        QStringLiteral("Probability po = ") + Probability(form.Ed_p),
        QStringLiteral("Probability of mistake: ") + Probability(form.Ed_Signifikanz) + QStringLiteral(" %"),
    };
    if (page && page->objectName() == QStringLiteral("TabSheet2")) {
        // Without keys, 20 pixels lower: line L at y = 15 L + 32, x = 55.
        QStringList second = lines;
        // Sixth line, on this page only. Without the label the text ends after the colon.
        second << QStringLiteral("Error second kind: ") + (form.Lbl_Risiko ? form.Lbl_Risiko->Caption() : QString());
        for (int i = 0; i < second.size(); ++i)
            items.push_back(
                LegendItem{.Line = i, .Text = second[i], .TextX = 55, .TextColour = clBlack, .TextDY = 20});
        // Leaves before the two range keys, which belong to the other layout.
        return;
    }
    RectangleKey(items, 0, FillColours[33], QStringLiteral("Accept range"));
    RectangleKey(items, 1, FillColours[34], QStringLiteral("Non-accept range"));
    for (int i = 0; i < lines.size(); ++i)
        items.push_back(LegendItem{.Line = 3 + i, .Text = lines[i], .TextColour = clBlack});
}

}  // namespace kv
