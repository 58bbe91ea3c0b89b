// The formula list legends: one keyed line per curve handed to the graph.
#include "graph2d/legends/FormulaListLegends.h"

#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/algebra/AlgebraGraphValues.h"

namespace kv {

namespace {

// Callers put the result behind a fixed prefix, so a missing list or entry shows as a line that
// ends after its equals sign.
QString ListLine(const std::unique_ptr<QStringList>& list, int t) {
    if (!list || t < 0 || t >= list->size()) return QString();
    return list->at(t);
}

// Item lines of a member: for every entry t of GraphItemList the key of its
// item number in `record` on line t + offset, and the text the member gives
// for (t, n). An entry that is no number gets neither key nor text.
template <class TextOf>
void AddItemLines(std::vector<LegendItem>& items, int record, int offset, TextOf textOf) {
    if (!GraphItemList) return;
    for (int t = 0; t < GraphItemList->size(); ++t) {
        std::int32_t n = 0;
        if (!TryStrToInt(Trim(GraphItemList->at(t)), n)) continue;
        // The item is added even when textOf returns an empty text; its key is then drawn alone if
        // n is a valid slot. The text starts at 105, just right of the line key, which ends at 95.
        items.push_back(LegendItem{t + offset, textOf(t, n), record, n, 105});
    }
}

}  // namespace

void AddFunctionsILegend(std::vector<LegendItem>& items, const std::array<QString, 8>& formulas) {
    AddItemLines(items, 0, 0, [&formulas](int, int n) {
        // Item numbers count from 0 and the names from 1: item 0 is written as f1(x).
        if (n < 0 || n >= static_cast<int>(formulas.size())) return QString();
        return u'f' + IntToStr(n + 1) + QStringLiteral("(x) = ") + formulas[static_cast<std::size_t>(n)];
    });
}

void AddFunctionsIILegend(std::vector<LegendItem>& items, const FunctionsIILegendValues& values) {
    const QString& f = values.F;
    const QString& g = values.G;
    const QString f0 = f.isEmpty() ? QStringLiteral("0") : f, g0 = g.isEmpty() ? QStringLiteral("0") : g;
    AddItemLines(items, 1, 0, [&](int, int n) {
        static constexpr const char16_t* kOfF[] = {
            u"f(x) = ",           u"1st derivative of f(x) = ",     u"2nd derivative of f(x) = ",
            u"Inverse function of f(x) = ", u"Curvatue function of f(x) = ", u"f(-x) of f(x) = ",
            u"-f(x) of f(x) = ",  u"-f(-x) of f(x) = ",             u"f(f(x)) of f(x) = "};
        static constexpr const char16_t* kOfG[] = {
            u"g(x) = ",           u"1st derivative of g(x) = ",     u"2nd derivative of g(x) = ",
            u"Inverse function of g(x) = ", u"Curvatue function of g(x) = ", u"g(-x) of g(x) = ",
            u"-g(x) of g(x) = ",  u"-g(-x) of g(x) = ",             u"g(g(x)) of g(x) = "};
        static constexpr const char16_t* kBoth[] = {u"f(x)+g(x) = (", u"f(x)-g(x) = (", u"f(x)*g(x) = (",
                                                    u"f(x)/g(x) = ("};
        static constexpr char16_t kOperators[] = u"+-*/";
        // Item numbers run in blocks: 0 to 8 for f, 9 to 17 for g in the same order, 18 to 21 for
        // the combinations. Item 11 gives kOfG[2], the second derivative of g. The tables must
        // keep this order.
        if (n >= 0 && n <= 8) return QString::fromUtf16(kOfF[n]) + f;
        if (n >= 9 && n <= 17) return QString::fromUtf16(kOfG[n - 9]) + g;
        // kBoth and kOperators share one index. Item 20 with f = "x" and g = "x+1" gives
        // "f(x)*g(x) = (x)*(x+1)"; the brackets keep each formula whole under the operator.
        if (n >= 18 && n <= 21)
            return QString::fromUtf16(kBoth[n - 18]) + f0 + u')' + QChar(kOperators[n - 18]) + u'(' + g0 + u')';
        if (n == 22) return QStringLiteral("Primitive F(x) of f(x) = ") + f;
        if (n == 23) return QStringLiteral("Primitive G(x) of g(x) = ") + g;
        return QString();
    });
}

void AddPiecewiseLegend(std::vector<LegendItem>& items) {
    // Name and formula follow the position t in the list, and the item number only picks the key's
    // slot. GraphFormulaList must therefore run in step with GraphItemList.
    AddItemLines(items, 3, 0, [](int t, int) {
        return u'f' + IntToStr(t + 1) + QStringLiteral("(x) = ") + ListLine(GraphFormulaList, t);
    });
}

void AddEquationsWindowLegend(std::vector<LegendItem>& items, const EquationsWindowLegendValues& values) {
    items.push_back(LegendItem{0, QStringLiteral("Analysis range : ") + values.From + QStringLiteral(" <= x <= ") +
                                      values.To});
    AddItemLines(items, 30, 1, [&values](int, int n) {
        switch (n) {
        // The right side is bracketed so that the minus applies to all of it: "x^2" and "x+1" give
        // "x^2-(x+1)".
        case 0: return QStringLiteral("f(x) = ") + values.Left + QStringLiteral("-(") + values.Right + u')';
        case 1: return QStringLiteral("f(x) = ") + values.Left;
        case 2: return QStringLiteral("f(x) = ") + values.Right;
        default: return QString();
        }
    });
}

// True in exactly the case where AddCramerLegend has no text for any item.
bool CramerLegendWithoutLines() {
    return !CramerFirstNonzero && !CramerSecondNonzero;
}

void AddCramerLegend(std::vector<LegendItem>& items) {
    AddItemLines(items, 31, 0, [](int, int n) {
        // With both flags set, the item number selects the formula. With one set, every numbered
        // entry gets that one formula, whatever its item number.
        if (CramerFirstNonzero && CramerSecondNonzero) {
            if (n == 0) return QStringLiteral("g1 = f(x) = ") + ListLine(GraphFormulaList, 0);
            if (n == 1) return QStringLiteral("g2 = f(x) = ") + ListLine(GraphFormulaList, 1);
            return QString();
        }
        if (CramerFirstNonzero) return QStringLiteral("g1 = f(x) = ") + ListLine(GraphFormulaList, 0);
        // The only line left is called g1 even though its formula is the second in the list.
        if (CramerSecondNonzero) return QStringLiteral("g1 = f(x) = ") + ListLine(GraphFormulaList, 1);
        return QString();
    });
}

}  // namespace kv
