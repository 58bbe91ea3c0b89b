// The evaluator's text algorithm: the innermost bracket is reduced to a number
// that is written back into the text, until no bracket is left.
#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaReduction.h"
#include "platform/base/NumberText.h"

namespace kv {

std::int64_t ReductionPasses(const QString& Formula) {
    if (ReuseBracketCount == 0) {
        const qsizetype open = Formula.count(u'(');
        BracketCount = static_cast<std::int32_t>(std::min<qsizetype>(open, 0x7FFFFFFE) + 1);
    }
    return static_cast<std::int64_t>(BracketCount) - 1;
}

void ReduceBrackets(const QString& Formula, std::int64_t Passes, ReductionSteps& Steps) {
    // One pass takes the last "(" before the first ")". Reducing it leaves no
    // ")" before its place, so the next pass's bracket is the next ")" with
    // the nearest open "(" before it: one walk with a stack of open brackets
    // makes all passes, in time linear in the text.
    QString& out = Steps.Text;
    out.clear();
    out.reserve(Formula.size());
    std::vector<qsizetype> opens;
    const qsizetype n = Formula.size();
    const QChar* const f = Formula.constData();
    qsizetype i = 0;
    for (std::int64_t done = 0; done < Passes; ++done) {
        qsizetype close = -1;
        // The text up to the next ")" is copied in one piece.
        const qsizetype from = i;
        for (; i < n; ++i) {
            const QChar c = f[i];
            if (c == u')') {
                close = i;
                break;
            }
            if (c == u'(') opens.push_back(out.size() + (i - from));
        }
        out.append(f + from, i - from);
        if (close < 0) break;  // no ")" left: the remaining passes change nothing
        ++i;
        // Without an open "(" the text from its start is the bracket's content.
        qsizetype open = -1;
        if (!opens.empty()) {
            open = opens.back();
            opens.pop_back();
        }
        qsizetype prefixEnd = open < 0 ? 0 : open;
        int nameLength = 0;
        const int function = MatchFunction(QStringView(out).left(prefixEnd), nameLength);
        QString value;
        if (!Steps.Reduce(QStringView(out).mid(open + 1), function, value)) return;
        if (function >= 0) prefixEnd -= nameLength;
        out.truncate(prefixEnd);
        out += u'$';
        out += value;
    }
    out += QStringView(Formula).mid(i);
    Steps.Finish(out);
}

long double EvaluateFormulaText(const QString& Formula, long double K, long double V, FormulaVariant Variant) {
    struct TextSteps : ReductionSteps {
        TextSteps(long double k, long double v, FormulaVariant variant)
            : K(k), V(v), Variant(variant), List(ParamsOf(variant).Slots) {}
        long double K, V;
        FormulaVariant Variant;
        TokenList List;
        long double Result = 0;

        long double Level(QStringView text) {
            TokenizePreparedExpression(List, text, K, V, Variant);
            if (List.Overflow) {
                EvaluationError = 1;
                return 0;
            }
            return EvaluateTokenList(List);
        }
        bool Reduce(QStringView inner, int function, QString& valueText) override {
            const VariantParams& p = ParamsOf(Variant);
            const long double v = Level(inner);
            if (EvaluationError == 1) return false;
            if (function < 0) {
                valueText = FixedText(v, p.WriteBackPrecision, p.WriteBackDecimals);
                return true;
            }
            long double r = 0;
            bool fixed = false;
            if (!ApplyFunction(function, v, r, fixed)) {
                EvaluationError = 1;
                return false;
            }
            if (fixed) valueText = IntToStr(static_cast<std::int64_t>(r));
            else if (FunctionHasShortValue(function)) valueText = FixedText(r, 12, 10);
            else valueText = FixedText(r, p.WriteBackPrecision, p.WriteBackDecimals);
            return true;
        }
        void Finish(QStringView text) override {
            Result = Level(text);
            Finished = true;
        }
        bool Finished = false;
    };
    TextSteps steps(K, V, Variant);
    ReduceBrackets(Formula, ReductionPasses(Formula), steps);
    return steps.Finished ? steps.Result : 0;
}

}  // namespace kv
