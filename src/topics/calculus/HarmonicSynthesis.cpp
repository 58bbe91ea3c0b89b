// The partial sums of the harmonic synthesis window.
#include "topics/calculus/HarmonicSynthesis.h"

#include <algorithm>

#include "core/formula/FormulaCheck.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Checks the texts of the window and expands f(x,k) into one long formula text for each requested
// curve, by writing K as a number and joining the terms. BuildHarmonicSynthesis returns at the
// first failed check with a message number and no formulas; otherwise one pass over k grows a
// single running sum and copies it wherever the display needs it. Nothing is kept between calls.
constexpr int kMsgIntegers = 125;      // "For computation integer values are necessary !"
constexpr int kMsgOrder = 126;         // "Left number must be smaller than or equal to right number!"
constexpr int kMsgOutOfRange = 130;    // "Single function to be represented is not in the selected range !"

QString NoBlanks(const QString& text) {
    QString out = text;
    out.remove(u' ');
    return out;
}

// A range or index edit's number: digits only (the edits' masks), at most
// four of them; -1 for anything else.
int WholeNumber(const QString& text) {
    const QString digits = NoBlanks(text);
    if (digits.isEmpty() || digits.size() > 4) return -1;
    for (QChar c : digits)
        if (!c.isDigit()) return -1;
    return digits.toInt();
}

}  // namespace

int ClampHarmonicCount(const QString& from, const QString& to, int value) {
    const int a = WholeNumber(from), b = WholeNumber(to);
    if (NoBlanks(from).isEmpty() || NoBlanks(to).isEmpty() || a < 0 || b < 0) return 1;
    // For 2 .. 4 the difference is 2, so 5 comes back as 3 while 2 stays 2. A reversed range such
    // as 5 .. 3 wraps to 254 and leaves a small value as it is; the order is checked in
    // BuildHarmonicSynthesis.
    const int d = static_cast<std::uint8_t>(b - a);
    return d < value ? d + 1 : value;
}

HarmonicOutcome BuildHarmonicSynthesis(const HarmonicInput& input) {
    HarmonicOutcome out;
    out.Display = input.Display;
    // Decided before the checks, so that a refusal also reports the display used.
    if (out.Display == HarmonicDisplay::Selection &&
        std::all_of(input.Indices.begin(), input.Indices.end(), [](const QString& t) { return NoBlanks(t).isEmpty(); }))
        out.Display = HarmonicDisplay::Complete;
    const QString trimmed = input.Formula.trimmed();
    if (trimmed.isEmpty() || !CheckFormula({QStringLiteral("X"), QStringLiteral("K")}, trimmed)) {
        out.Message = kMessageFormulaIncorrect;
        return out;
    }
    int from = WholeNumber(input.From), to = WholeNumber(input.To);
    if (from < 0 || to < 0) {
        out.Message = kMsgIntegers;
        return out;
    }
    if (to < from) {
        out.Message = kMsgOrder;
        return out;
    }
    if (from == 0 && to == 0) {
        to = 1;
        out.ToBecomesOne = true;
    }
    if (to - from > kHarmonicMaxRange) {
        out.Message = kMessageRangeTooWide;
        return out;
    }
    std::array<int, kHarmonicSlots> wanted{};
    for (int i = 0; i < kHarmonicSlots; ++i) {
        wanted[i] = -1;
        if (out.Display != HarmonicDisplay::Selection || NoBlanks(input.Indices[i]).isEmpty()) continue;
        const int k = WholeNumber(input.Indices[i]);
        // The -1 that WholeNumber gives for unreadable text is refused here too, since from is not
        // negative at this point.
        if (k < from || k > to) {
            out.Message = kMsgOutOfRange;
            return out;
        }
        wanted[i] = k;
    }

    // Every K of the formula stands for the summation index.
    const int count = to - from + 1;
    std::array<QString, kHarmonicSlots> lastSums{}, chosen{};
    QString sum;
    for (int k = from; k <= to; ++k) {
        QString term = input.Formula;
        term.replace(u'K', QString::number(k));
        // A term with its own minus is joined without a plus: -X*1 and -X*2 give -X*1-X*2.
        if (k == from) sum = term;
        else sum += term.startsWith(u'-') ? term : QStringLiteral("+") + term;
        const int terms = k - from + 1;
        // Up to four terms fill the slots from the first sum on; from five terms on, the last five
        // sums are stored newest first. With 0 .. 5 the count is 6 and terms 2 to 6 go to slots 4
        // to 0, so slot 0 holds the complete sum.
        if (count <= 4) {
            lastSums[terms - 1] = sum;
        } else if (terms >= count - 4) {
            lastSums[count - terms] = sum;
        }
        for (int i = 0; i < kHarmonicSlots; ++i)
            if (wanted[i] == k) chosen[i] = sum;
    }
    switch (out.Display) {
    case HarmonicDisplay::Complete: out.Formulas.append(sum); break;
    case HarmonicDisplay::Single:
        for (int i = 0; i < std::clamp(input.Count, 1, kHarmonicSlots); ++i) out.Formulas.append(lastSums[i]);
        break;
    case HarmonicDisplay::Selection:
        for (int i = 0; i < kHarmonicSlots; ++i) {
            if (wanted[i] < 0) continue;
            out.Formulas.append(chosen[i]);
            out.Legend.append(NoBlanks(input.Indices[i]));
        }
        break;
    }
    return out;
}

}  // namespace kv
