// The curve lists and formula checks of "Mathematical functions II".
#include "topics/calculus/FunctionsIICurves.h"

#include "core/formula/FormulaCheck.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Turns two formula texts and the ticked boxes into three parallel lists, with the row number of
// kFunctionsIICurves as the common index. BuildFunctionsIILists walks the table and gets each text
// from FunctionsIIFormula; it tests only for empty formulas, while CheckFunctionsIIFormulas judges
// their content. The row constant here points at Chb_4_2 and must move with it if the table
// changes.
constexpr int kInverseGRow = 13;

}  // namespace

QString FunctionsIIFormula(int row, const QString& f, const QString& g) {
    // at() throws for a row outside 0 to 23; a negative row becomes a huge index and is caught
    // too.
    const FunctionsIICurve& curve = kFunctionsIICurves.at(static_cast<std::size_t>(row));
    switch (curve.Source) {
    case CurveSource::F: return f;
    case CurveSource::G: return g;
    case CurveSource::Both: break;
    }
    static constexpr char16_t kOperators[] = u"+-*/";
    // Row 20 picks '+' and row 23 '/'. The brackets keep each formula whole: X+1 and X-2 in row 22
    // give (X+1)*(X-2), not X+1*X-2.
    return u'(' + f + u')' + QChar(kOperators[row - kFirstCombinedCurve]) + u'(' + g + u')';
}

std::uint8_t OnlyFunctionFOf(const FunctionsIIBoxes& ticked) {
    // Starting at row 10 covers the g rows and the combinations in one pass. With no box ticked at
    // all the result is also 1.
    for (int row = kFirstGCurve; row < kFunctionsIICurveCount; ++row) {
        if (ticked[static_cast<std::size_t>(row)]) return 0;
    }
    return 1;
}

FunctionsIILists BuildFunctionsIILists(const QString& f, const QString& g, const FunctionsIIBoxes& ticked) {
    FunctionsIILists lists;
    for (int row = 0; row < kFunctionsIICurveCount; ++row) {
        const FunctionsIICurve& curve = kFunctionsIICurves[static_cast<std::size_t>(row)];
        if (!ticked[static_cast<std::size_t>(row)]) continue;
        const bool formulas = curve.Source == CurveSource::F   ? !f.isEmpty()
                              : curve.Source == CurveSource::G ? !g.isEmpty()
                                                               : !f.isEmpty() && !g.isEmpty();
        if (!formulas) continue;
        // The three appends belong together: entry n of each list describes the same curve, so a
        // skipped row must add to none of them.
        lists.Formulas.append(FunctionsIIFormula(row, f, g));
        lists.Kinds.append(QString::fromUtf16(curve.Kind));
        lists.Items.append(QString::fromUtf16(curve.Item));
        if (row == kInverseGRow) lists.InverseG = 1;
    }
    return lists;
}

FunctionsIIRefusal CheckFunctionsIIFormulas(const QString& f, const QString& g) {
    // One empty formula is accepted, two are not. Since f is checked first, only f is named when
    // both are faulty.
    if (f.isEmpty() && g.isEmpty()) return {kMessageNoDisplay, {}};
    if (!f.isEmpty() && !CheckFormula({QStringLiteral("X")}, f))
        return {kMessageFormulaIncorrect, QStringLiteral("Function f1(x)")};
    if (!g.isEmpty() && !CheckFormula({QStringLiteral("X")}, g))
        return {kMessageFormulaIncorrect, QStringLiteral("Function g(x)")};
    return {};
}

}  // namespace kv
