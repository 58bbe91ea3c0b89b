#include "topics/numbers/SequenceTerms.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

const QString kPreviousTerm = QStringLiteral("A(K-1)");
// Half a unit of the limit's second decimal.
constexpr long double kLimitBand = 0.005L;
const QString kPreviousTermInX = QStringLiteral("A(X-1)");

struct Term {
    long double Value = 0;
    bool Defined = false;
};

// a(k) of the term text; an undefined step, or a value beyond the extended
// range, is not defined.
Term Evaluate(const QString& text, long double previous, int k) {
    ReuseBracketCount = 0;
    const long double v = EvaluateFormula(text, previous, static_cast<long double>(k));
    const bool defined = EvaluationError == 0 && std::isfinite(v);
    return {defined ? v : 0.0L, defined};
}

QString Fixed(long double v, int precision, int digits) {
    if (!std::isfinite(v)) return QStringLiteral("not defined");
    return FloatToStrF(v, ffFixed, precision, digits);
}

}  // namespace

bool ContainsPreviousTerm(const QString& Text, const QString& Pattern) {
    const QString p = Trim(Pattern);
    if (p.isEmpty()) return false;
    for (qsizetype i = 0; i + 6 <= Text.size(); ++i)
        if (Text.mid(i, 6) == p) return true;
    return false;
}

QString SubstitutePreviousTerm(const QString& Text, const QString& Pattern, const QString& Value) {
    const QString p = Trim(Pattern);
    if (p.isEmpty()) return Text;
    QString result = Text;
    result.replace(p, Value);
    return result;
}

QString SequenceTermText(const QString& formula, bool recursive) {
    QString text = Trim(formula);
    text.replace(u'K', u'X');
    if (recursive) text = SubstitutePreviousTerm(text, kPreviousTermInX, QStringLiteral("K"));
    return text;
}

bool SequenceFormulaValid(const QString& formula, bool recursive) {
    const QString trimmed = Trim(formula);
    if (trimmed.isEmpty()) return false;
    QString copy = trimmed;
    if (recursive) {
        if (!ContainsPreviousTerm(trimmed, kPreviousTerm)) return false;
        copy = SubstitutePreviousTerm(trimmed, kPreviousTerm, QStringLiteral("111"));
    }
    copy.replace(u'K', u'X');
    return CheckFormula({QStringLiteral("X")}, copy);
}

int SequenceEndIndex(int max) { return max >= 1000 ? max + 1000 : 1000; }

SequenceOutcome ComputeSequence(const SequenceInput& input, const std::function<bool()>& stopPolled) {
    SequenceOutcome out;
    const QString text = SequenceTermText(input.Formula, input.Recursive);
    const int end = SequenceEndIndex(input.Max);
    const int first = input.Recursive ? input.Start + 1 : input.Start;
    auto shown = [&](long double previous) {
        return input.Recursive ? SubstitutePreviousTerm(text, QStringLiteral("K"), FloatToStr(previous)) : text;
    };

    // Pass 1: convergence, the graph's points and the partial sum. Two last
    // terms that differ by 0.01 at most are not enough for a limit (ln k
    // grows by 0.001 there): the terms of the second half of the pass must
    // also stay within half a unit of the second decimal of the last one.
    try {
        long double previous = input.Recursive ? input.StartValue : 0.0L;
        long double sum = 0;
        long double lowest = 0, highest = 0;   // of the defined terms from k = end / 2 on
        bool settling = false;
        for (int k = first; k <= end; ++k) {
            if (stopPolled && stopPolled()) {
                out.Aborted = true;
                out.Rows = QStringList{QStringLiteral("Calculation aborted")};
                return out;
            }
            out.LastTermText = shown(previous);
            const Term a = Evaluate(text, previous, k);
            if (k >= input.From && k <= input.To) sum += a.Value;
            const long double diff = a.Value - previous;
            if (a.Defined) {
                out.Indices << IntToStr(k);
                out.Values << FloatToStr(a.Value);
                if (2 * k >= end) {
                    lowest = settling ? std::min(lowest, a.Value) : a.Value;
                    highest = settling ? std::max(highest, a.Value) : a.Value;
                    settling = true;
                }
            }
            if (k == end) {
                out.LastTerm = a.Value;
                out.PartialSumText = input.PartialSum ? Fixed(sum, 12, 4) : QString();
                const bool settled = highest - a.Value <= kLimitBand && a.Value - lowest <= kLimitBand;
                if (std::fabs(diff) <= 0.01L && a.Defined && settled) {
                    out.LimitText = Fixed(a.Value, 15, 2);
                } else {
                    out.LimitText = QStringLiteral("divergent");
                    out.Computed = false;
                }
            }
            previous = a.Value;
        }
    } catch (const Error&) {
        // the pass ends; the table is still listed
    }

    // Pass 2: the table.
    try {
        long double previous = input.Recursive ? input.StartValue : 0.0L;
        long double sum = 0;
        for (int k = first; k <= input.Max; ++k) {
            const Term a = Evaluate(text, previous, k);
            if (!a.Defined) {
                out.Rows << IntToStr(k) + QStringLiteral("\tnot defined");
            } else {
                sum += a.Value;
                out.Rows << IntToStr(k) + u'\t' + Fixed(a.Value, 15, 4) + u'\t' + Fixed(sum, 15, 4);
            }
            previous = a.Value;
        }
    } catch (const Error&) {
        // the pass ends with the rows listed so far
    }
    return out;
}

}  // namespace kv
