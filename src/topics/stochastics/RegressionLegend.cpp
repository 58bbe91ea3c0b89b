#include "topics/stochastics/RegressionLegend.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr const char16_t* kKindNames[] = {u"Linear regression",      u"Logarithmical regression",
                                          u"Geometrical regression", u"Reciprocal regression",
                                          u"Exponential regression", u"Trigonometrical regression"};

// Five decimals here, while the window's own term in RegressionMath.cpp carries six: 2.5 becomes
// "2.50000".
QString Fixed(double v) {
    return FloatToStrF(v, ffFixed, 12, 5);
}

// The empty text for 0, "+" and the number when positive, the number (with
// its own sign) when negative.
QString Signed(double v) {
    if (v > 0) return QLatin1Char('+') + Fixed(v);
    if (v < 0) return Fixed(v);
    return {};
}

}  // namespace

// Kind 0 with a = 2 and b = -1 gives "2.00000*X-1.00000", because Signed leaves the minus to the
// number itself.
QString RegressionLegendFunction(int kind, double a, double b) {
    switch (kind) {
    case 0: return Fixed(a) + QStringLiteral("*X") + Signed(b);
    case 1: return Fixed(a) + QStringLiteral("*LN(X)") + Signed(b);
    case 2: return Fixed(b) + QStringLiteral("*X^(") + Signed(a) + QLatin1Char(')');
    case 3: return Fixed(a) + QStringLiteral("/X") + Signed(b);
    // The model is A*B^X with A handed over as b and B as a.
    case 4: return Fixed(b) + QLatin1Char('*') + Fixed(a) + QStringLiteral("^X");
    case 5: return Fixed(a) + QStringLiteral("*SIN(X)") + Signed(b);
    default: return {};
    }
}

void AddRegressionLegend(std::vector<LegendItem>& items, const RegressionLegendValues& w) {
    if (!w.Open) return;
    const bool chosen = w.Kind >= 0 && w.Kind < 6;
    const int slot = w.Slot >= 0 && w.Slot < 24 ? w.Slot : 0;
    const TColor colour = GraphStyles[kStyleRegression].Colors[slot];
    items.push_back(LegendItem{.Line = 0, .Text = chosen ? QString::fromUtf16(kKindNames[w.Kind]) : QString(),
                               .TextColour = colour});
    items.push_back(LegendItem{.Line = 1, .Text = QStringLiteral("Count of values : ") + w.Count, .TextColour = colour});
    items.push_back(LegendItem{.Line = 2,
                               .Text = QStringLiteral("f(x) = ") + RegressionLegendFunction(w.Kind, w.A, w.B),
                               .Record = kStyleRegression,
                               .Slot = slot});
    items.push_back(
        LegendItem{.Line = 3, .Text = QStringLiteral("Correl. coeff.: ") + w.Correlation, .TextColour = colour});
}

}  // namespace kv
