// Calculus method legends.
#include "topics/calculus/CalculusMethodLegends.h"

#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// kIntegralsStyle indexes GraphStyles directly below; the other three are handed on as the record
// of a keyed item.
constexpr int kFourierStyle = 11, kZerosStyle = 14, kIntegralsStyle = 41, kPolarStyle = 2;

// The item number of entry t of GraphItemList, or -1 when there is none.
int ItemNumber(int t) {
    std::int32_t n = -1;
    // The list pointer and the index are tested first, because at() needs a valid index. A text
    // that is no whole number also ends in -1.
    if (!GraphItemList || t < 0 || t >= GraphItemList->size() || !TryStrToInt(Trim(GraphItemList->at(t)), n)) return -1;
    return n;
}

LegendItem Plain(int line, const QString& text) {
    return LegendItem{line, text};
}

// The slot comes from ItemNumber in every call here and can therefore be -1.
LegendItem Keyed(int line, const QString& text, int record, int slot) {
    return LegendItem{line, text, record, slot};
}

// A key in a fixed colour, the text in the same colour.
LegendItem Coloured(int line, const QString& text, TColor colour) {
    LegendItem item{line, text};
    item.KeyColour = colour;
    return item;
}

void AddFourier(std::vector<LegendItem>& items, const FourierLegendValues& v) {
    if (!v.Analysis) return;
    items.push_back(Keyed(0, QStringLiteral("Function"), kFourierStyle, ItemNumber(0)));
    items.push_back(Keyed(1, QStringLiteral("f(x) = ") + v.Formula, kFourierStyle, ItemNumber(1)));
    items.push_back(Plain(2, QStringLiteral("Count of abscissas  = ") + v.Abscissas));
}

// A text at a fixed place of the block, in black.
LegendItem At(int line, int x, const QString& text) {
    LegendItem item{line, text};
    item.TextX = x;
    return item;
}

// A key line and its text in a fixed colour, 1 pixel wide and solid.
LegendItem ThinKey(int line, const QString& text, TColor colour) {
    LegendItem item = Coloured(line, text, colour);
    item.ThinSolidKey = true;
    return item;
}

void AddHarmonicSynthesis(std::vector<LegendItem>& items, const HarmonicLegendValues& v) {
    // Black, blue, green, purple on lines 2 to 5; fuchsia from line 6 on.
    auto colour = [](int line) {
        static constexpr TColor kColours[] = {clBlack, clBlue, clGreen, clPurple, clFuchsia};
        return kColours[std::min(line, 6) - 2];
    };
    const QString step = QStringLiteral("Complete function after execution of step ");
    items.push_back(At(0, 55, QStringLiteral("f(x,k) = ") + v.Formula));
    items.push_back(At(1, 55, QStringLiteral("Summation range ") + v.From + QStringLiteral(" to ") + v.To));
    if (v.Display == 1) items.push_back(At(2, 55, QStringLiteral("Complete function")));
    if (v.Display == 2) {
        // The steps count down from the end of the summation range; without
        // a whole number there the lines are left out.
        std::int32_t last = 0;
        if (!TryStrToInt(StripBlanks(v.To), last)) return;
        for (int line = 2; line <= v.Count + 1; ++line)
            items.push_back(ThinKey(line, step + IntToStr(last - line + 2), colour(line)));
    }
    if (v.Display == 3) {
        const int lines = GraphFormulaList ? static_cast<int>(GraphFormulaList->size()) : 0;
        for (int line = 2; line <= std::min(lines + 1, 6); ++line) {
            std::int32_t n = 0;
            // A missing or non-numeric step leaves its line blank. The later ones keep their line
            // and, with it, their colour.
            if (line - 2 >= v.Steps.size() || !TryStrToInt(Trim(v.Steps.at(line - 2)), n)) continue;
            items.push_back(ThinKey(line, step + IntToStr(n), colour(line)));
        }
    }
}

void AddTaylor(std::vector<LegendItem>& items, const TaylorLegendValues& v) {
    items.push_back(At(0, 55, QStringLiteral("Initial position x = ") + v.Start));
    items.push_back(ThinKey(1, QStringLiteral("f(x) = ") + v.Formula, clBlack));
    static constexpr TColor kColours[] = {clBlue, clGreen, clPurple, clFuchsia, clNavy, clMaroon};
    const int lines = GraphFormulaList ? static_cast<int>(GraphFormulaList->size()) : 0;
    for (int line = 3; line <= lines + 1; ++line) {
        const qsizetype k = line - 3;
        // When there are fewer polynomials than lines, the line is still added, with nothing after
        // the equals sign.
        const QString polynomial = k < v.Polynomials.size() ? v.Polynomials.at(k) : QString();
        if (polynomial.size() > 300) break;   // this and every later polynomial are left out
        items.push_back(ThinKey(line, QStringLiteral("f(x) = ") + Trim(polynomial), kColours[std::min(line, 8) - 3]));
    }
}

void AddZeros(std::vector<LegendItem>& items, const ZerosLegendValues& v) {
    struct Method {
        const char* text;
        TColor colour;
    };
    static constexpr Method kMethods[] = {{"Newton method", clPurple},
                                          {"Bisection method", clBlue},
                                          {"Regula falsi", clRed},
                                          {"Secant method", clGreen},
                                          {"Brent method", clBlack}};
    items.push_back(Plain(0, QStringLiteral("Analysis range : ") + v.From + QStringLiteral(" <= x <= ") + v.To));
    items.push_back(Keyed(1, QStringLiteral("f(x) = ") + v.Formula, kZerosStyle, ItemNumber(0)));
    auto mark = [&items](int line, int method) {
        if (method < 0 || method > 4) return;
        LegendItem item = Coloured(line, QString::fromLatin1(kMethods[method].text), kMethods[method].colour);
        item.Key = LegendKey::Ellipse;
        item.Box = {72, 15 * line + 15, 78, 15 * line + 21};
        items.push_back(item);
    };
    if (v.ShowLeft) mark(2, v.LeftMethod);
    if (v.ShowRight) mark(v.ShowLeft ? 3 : 2, v.RightMethod);
}

void AddIntegrationMethods(std::vector<LegendItem>& items, const IntegrationMethodsLegendValues& v) {
    if (GraphMode != kModeNone) return;
    int line = 0;
    if (!v.Checking) {
        static const char* const kNames[] = {"Rectangular method", "Trapezoidal method", "Simpson method"};
        const TColor fill = FillColours[35];
        // Method -1 gives an empty text, yet the coloured rectangle is still added. Other values
        // index kNames and must stay within 0 to 2.
        LegendItem item = Coloured(0, v.Method >= 0 ? QString::fromLatin1(kNames[v.Method]) : QString(), fill);
        item.Key = LegendKey::Rectangle;
        item.Box = {70, 14, 80, 24};
        item.Fill = fill;
        items.push_back(item);
        line = 1;
    }
    items.push_back(Keyed(line, QStringLiteral("f(x) = ") + v.Formula, 49, ItemNumber(0)));
    if (!v.Checking) {
        items.push_back(Plain(line + 1, QStringLiteral("Integration range : ") + v.From +
                                            QStringLiteral(" <= x <= ") + v.To));
        items.push_back(Plain(line + 2, QStringLiteral("Step count : ") + IntToStr(v.Steps)));
    }
}

// Page 0 adds nothing, and neither page adds anything unless GraphMode is kModeNone.
void AddIntegrals(std::vector<LegendItem>& items, const IntegralsLegendValues& v) {
    if (GraphMode != kModeNone) return;
    if (v.Page == 1) {
        items.push_back(Plain(0, QStringLiteral("Integration range : ") + v.From + QStringLiteral(" <= x <= ") +
                                     v.To));
        const TopicGraphStyle& style = GraphStyles[kIntegralsStyle];
        // Text and key share the colour that the style record holds for the slot, so a changed
        // graph style shows in the legend as well.
        auto key = [&](int line, const QString& text, int slot) {
            LegendItem item = Coloured(line, text, style.Colors[slot]);
            item.ThinSolidKey = true;
            items.push_back(item);
        };
        if (GraphFormulaListMode) {
            key(1, QStringLiteral("f1(x) = ") + v.Upper, 0);
            key(2, QStringLiteral("f2(x) = ") + v.Lower, 1);
        } else {
            if (!v.Upper.isEmpty()) key(1, QStringLiteral("f(x) = ") + v.Upper, 0);
            if (!v.Lower.isEmpty()) key(1, QStringLiteral("f(x) = ") + v.Lower, 1);
        }
    }
    if (v.Page == 2) {
        items.push_back(Plain(0, QStringLiteral("Integration range : ") + v.PolarFrom +
                                     QStringLiteral(" <= w <= ") + v.PolarTo));
        items.push_back(Keyed(1, QStringLiteral("r = f(w) = ") + v.Polar, kPolarStyle, ItemNumber(1)));
    }
}

}  // namespace

// The type of the record picks the block. All six overloads only append to items, so entries
// collected earlier stay in front.
void AddCalculusMethodLegend(std::vector<LegendItem>& items, const FourierLegendValues& values) {
    AddFourier(items, values);
}

void AddCalculusMethodLegend(std::vector<LegendItem>& items, const HarmonicLegendValues& values) {
    AddHarmonicSynthesis(items, values);
}

void AddCalculusMethodLegend(std::vector<LegendItem>& items, const TaylorLegendValues& values) {
    AddTaylor(items, values);
}

void AddCalculusMethodLegend(std::vector<LegendItem>& items, const ZerosLegendValues& values) {
    AddZeros(items, values);
}

void AddCalculusMethodLegend(std::vector<LegendItem>& items, const IntegrationMethodsLegendValues& values) {
    AddIntegrationMethods(items, values);
}

void AddCalculusMethodLegend(std::vector<LegendItem>& items, const IntegralsLegendValues& values) {
    AddIntegrals(items, values);
}

}  // namespace kv
