#include "topics/calculus/PiecewisePieces.h"

#include <algorithm>
#include <vector>

#include "core/formula/FormulaCheck.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

QString PieceName(int n) { return IntToStr(n + 1) + QStringLiteral(". function segment"); }

// The text with every blank removed; a lone sign counts as empty, as in the
// number edits.
QString NoBlanks(QString text) {
    const QString trimmed = text.trimmed();
    if (trimmed == QStringLiteral("-") || trimmed == QStringLiteral("+")) return QString();
    return text.remove(u' ');
}

}  // namespace

QString ParameterAsVariable(const QString& formula) {
    QString copy = formula;
    for (qsizetype i = 0; i < copy.size(); ++i) {
        if (copy[i] == u'P' && !(i + 1 < copy.size() && copy[i + 1] == u'I')) copy[i] = u'X';
    }
    return copy;
}

PiecewiseRefusal CheckPiecewisePieces(const PiecewisePieceTexts& pieces, bool parameterMode) {
    bool any = false;
    for (const PiecewisePieceText& piece : pieces) any = any || !piece.Formula.trimmed().isEmpty();
    if (!any) return {kMessageNoFunction, {}, {}};
    for (int n = 0; n < kPiecewisePieces; ++n) {
        const QString formula = pieces[static_cast<std::size_t>(n)].Formula.trimmed();
        if (formula.isEmpty()) continue;
        const QString checked = parameterMode ? ParameterAsVariable(formula) : formula;
        if (!CheckFormula({QStringLiteral("X")}, checked))
            return {kMessageFormulaIncorrect, {PieceName(n), QString()}, {}};
    }
    if (parameterMode) return {};
    struct Range {
        int piece;
        long double left, right;
    };
    std::vector<Range> ranges;
    for (int n = 0; n < kPiecewisePieces; ++n) {
        const PiecewisePieceText& piece = pieces[static_cast<std::size_t>(n)];
        if (piece.Formula.trimmed().isEmpty()) continue;
        const long double left = StrToFloat(NoBlanks(piece.Left));
        const long double right = StrToFloat(NoBlanks(piece.Right));
        if (right <= left) return {kMessageBoundsOrder, {QStringLiteral("x"), QStringLiteral("x")}, {}};
        ranges.push_back({n, left, right});
    }
    // Ranges may touch (a bound shared by two pieces) but not overlap.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        for (std::size_t j = i + 1; j < ranges.size(); ++j) {
            if (std::max(ranges[i].left, ranges[j].left) < std::min(ranges[i].right, ranges[j].right))
                return {0, {},
                        QStringLiteral("The ranges of the ") + PieceName(ranges[i].piece) + QStringLiteral(" and the ") +
                            PieceName(ranges[j].piece) + QStringLiteral(" overlap !")};
        }
    }
    return {};
}

PiecewiseHandOver CollectPiecewisePieces(const PiecewisePieceTexts& pieces) {
    PiecewiseHandOver out;
    for (int n = 0; n < kPiecewisePieces; ++n) {
        const PiecewisePieceText& piece = pieces[static_cast<std::size_t>(n)];
        if (NoBlanks(piece.Formula).isEmpty()) continue;
        out.Formulas.append(piece.Formula.trimmed());
        out.Left.append(NoBlanks(piece.Left));
        out.Right.append(NoBlanks(piece.Right));
        out.Items.append(IntToStr(n));
    }
    return out;
}

}  // namespace kv
