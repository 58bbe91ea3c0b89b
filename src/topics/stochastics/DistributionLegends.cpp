// The legends of the discrete distributions and of the hypothesis test.
#include "topics/stochastics/DistributionLegends.h"

#include <QStringList>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

QString Plain(const QString& typed) { return StripBlanks(typed); }
QString Value(const QString& typed) { return TrimTrailingZeros(Plain(typed)); }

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
    // Any value other than 1 reads as "Distribution". The distribution window sets the variable
    // just before it opens the graph and puts it back to 0 afterwards.
    return ShowDensity == 1 ? QStringLiteral("Density") : QStringLiteral("Distribution");
}

// A probability of the test written as a number; a text that is none is shown as typed.
QString Probability(const QString& typed) {
    long double v = 0;
    const QString plain = Plain(typed);
    // The fallback returns the text without its blanks, so an unfinished entry still appears in
    // the legend and raises no error.
    if (!TryStrToFloat(plain, v)) return plain;
    return FloatToStr(v);
}

QString Kind(std::uint8_t kind) {
    switch (kind) {
    case 1: return QStringLiteral("Kind: left-sided test");
    case 2: return QStringLiteral("Kind: right-sided test");
    case 3: return QStringLiteral("Kind: two-sided test");
    // Without a chosen kind the text is empty, but the caller still adds it as a line, so the
    // lines below keep their places.
    default: return {};
    }
}

}  // namespace

void AddBinomialLegend(std::vector<LegendItem>& items, const BinomialLegendValues& b) {
    if (!b.Open) return;
    RectangleKey(items, 0, FillColours[27], GraphKind());
    items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("n = ") + Plain(b.N)});
    // p goes through the trimming of trailing zeros, while n and x are shown as typed apart from
    // blanks.
    items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("p = ") + Value(b.P)});
    items.push_back(LegendItem{.Line = 3, .Text = QStringLiteral("x = ") + Plain(b.X)});
}

void AddPoissonLegend(std::vector<LegendItem>& items, const PoissonLegendValues& p) {
    if (!p.Open) return;
    RectangleKey(items, 0, FillColours[28], GraphKind());
    // Greek applies to this item so that the m is shown as the mean's letter; the x below is an
    // ordinary item.
    items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("m = ") + Value(p.Mean), .Greek = true});
    items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("x = ") + Plain(p.X)});
}

void AddHypergeometricLegend(std::vector<LegendItem>& items, const HypergeometricLegendValues& h) {
    if (!h.Open) return;
    RectangleKey(items, 0, FillColours[29], GraphKind());
    items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("N = ") + Plain(h.Population)});
    items.push_back(LegendItem{.Line = 2, .Text = QStringLiteral("d = ") + Plain(h.Defective)});
    items.push_back(LegendItem{.Line = 3, .Text = QStringLiteral("n = ") + Plain(h.Sample)});
}

void AddHypothesisTestLegend(std::vector<LegendItem>& items, const HypothesisTestLegendValues& test) {
    if (!test.Open) return;
    const QStringList lines = {
        Kind(test.Kind),
        QStringLiteral("Extent of the sample: ") + Plain(test.Sample),
        QStringLiteral("Number of objects with the characteristic: ") + Plain(test.Count),
        QStringLiteral("Probability po = ") + Probability(test.P),
        QStringLiteral("Probability of mistake: ") + Probability(test.Significance) + QStringLiteral(" %"),
    };
    if (test.SecondPage) {
        // Without keys, 20 pixels lower: line L at y = 15 L + 32, x = 55.
        QStringList second = lines;
        second << QStringLiteral("Error second kind: ") + test.Risk;
        for (int i = 0; i < second.size(); ++i)
            items.push_back(
                LegendItem{.Line = i, .Text = second[i], .TextX = 55, .TextColour = clBlack, .TextDY = 20});
        return;
    }
    RectangleKey(items, 0, FillColours[33], QStringLiteral("Accept range"));
    RectangleKey(items, 1, FillColours[34], QStringLiteral("Non-accept range"));
    for (int i = 0; i < lines.size(); ++i)
        items.push_back(LegendItem{.Line = 3 + i, .Text = lines[i], .TextColour = clBlack});
}

}  // namespace kv
