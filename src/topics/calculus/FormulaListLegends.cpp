// The formula list legends of the calculation topics: one keyed line per
// curve handed to the graph.
#include "topics/calculus/FormulaListLegends.h"

#include "graph2d/legends/ItemLines.h"

namespace kv {

void AddFunctionsIILegend(std::vector<LegendItem>& items, const FunctionsIILegendValues& values) {
    const QString& f = values.F;
    const QString& g = values.G;
    // Only the combinations use these substitutes, so that neither operand is blank; the lines for
    // f or g alone show the text as given. With f empty and g = x, n = 18 gives "f(x)+g(x) =
    // (0)+(x)".
    const QString f0 = f.isEmpty() ? QStringLiteral("0") : f, g0 = g.isEmpty() ? QStringLiteral("0") : g;
    AddItemLines(items, 1, 0, [&](int, int n) {
        static constexpr const char16_t* kOfF[] = {
            u"f(x) = ",           u"1st derivative of f(x) = ",     u"2nd derivative of f(x) = ",
            u"Inverse function of f(x) = ", u"Curvature function of f(x) = ", u"f(-x) of f(x) = ",
            u"-f(x) of f(x) = ",  u"-f(-x) of f(x) = ",             u"f(f(x)) of f(x) = "};
        static constexpr const char16_t* kOfG[] = {
            u"g(x) = ",           u"1st derivative of g(x) = ",     u"2nd derivative of g(x) = ",
            u"Inverse function of g(x) = ", u"Curvature function of g(x) = ", u"g(-x) of g(x) = ",
            u"-g(x) of g(x) = ",  u"-g(-x) of g(x) = ",             u"g(g(x)) of g(x) = "};
        static constexpr const char16_t* kBoth[] = {u"f(x)+g(x) = (", u"f(x)-g(x) = (", u"f(x)*g(x) = (",
                                                    u"f(x)/g(x) = ("};
        // Must keep the order of kBoth, as n - 18 indexes both: n = 20 picks the product caption
        // and '*'.
        static constexpr char16_t kOperators[] = u"+-*/";
        if (n >= 0 && n <= 8) return QString::fromUtf16(kOfF[n]) + f;
        // The g block repeats the order of the f block nine places later, so n = 11 reads entry 2,
        // the 2nd derivative of g. A new curve kind would shift every range below it.
        if (n >= 9 && n <= 17) return QString::fromUtf16(kOfG[n - 9]) + g;
        if (n >= 18 && n <= 21)
            return QString::fromUtf16(kBoth[n - 18]) + f0 + u')' + QChar(kOperators[n - 18]) + u'(' + g0 + u')';
        if (n == 22) return QStringLiteral("Primitive F(x) of f(x) = ") + f;
        if (n == 23) return QStringLiteral("Primitive G(x) of g(x) = ") + g;
        // A number outside 0 to 23 gets an empty text instead of reading past a table.
        return QString();
    });
}

void AddPiecewiseLegend(std::vector<LegendItem>& items) {
    AddItemLines(items, 3, 0, [](int t, int) {
        // The text follows the line's position t, not the item's number, which is ignored here; t
        // = 0 gives "f1(x) = " and the first line of GraphFormulaList. That list must still be
        // held when the legend is built, and ShowFormulaListGraph releases it after the window
        // closes.
        return u'f' + IntToStr(t + 1) + QStringLiteral("(x) = ") + ListLine(GraphFormulaList, t);
    });
}

void AddEquationsWindowLegend(std::vector<LegendItem>& items, const EquationsWindowLegendValues& values) {
    items.push_back(LegendItem{0, QStringLiteral("Analysis range : ") + values.From + QStringLiteral(" <= x <= ") +
                                      values.To});
    AddItemLines(items, 30, 1, [&values](int, int n) {
        switch (n) {
        // The brackets make the minus apply to the whole right side: for x^2 = x-1 the line reads
        // "f(x) = x^2-(x-1)".
        case 0: return QStringLiteral("f(x) = ") + values.Left + QStringLiteral("-(") + values.Right + u')';
        case 1: return QStringLiteral("f(x) = ") + values.Left;
        case 2: return QStringLiteral("f(x) = ") + values.Right;
        default: return QString();
        }
    });
}

void AddDerivativesLegend(std::vector<LegendItem>& items, const DerivativesLegendValues& values) {
    items.push_back(LegendItem{0, QStringLiteral("Analysis range : ") + values.From + QStringLiteral(" <= x <= ") +
                                      values.To});
    AddItemLines(items, 5, 1, [&values](int, int n) {
        switch (n) {
        case 0: return QStringLiteral("f(x) = ") + values.Formula;
        case 1: return QStringLiteral("1st derivative of f(x) = ") + values.Formula;
        case 2: return QStringLiteral("2nd derivative of f(x) = ") + values.Formula;
        case 3: return QStringLiteral("3rd derivative of f(x) = ") + values.Formula;
        case 4: return QStringLiteral("Pole(s)");
        default: return QString();
        }
    });
}

}  // namespace kv
