// Permutations, variations and combinations in extended floating point.
#include "topics/stochastics/CombinatoricsMath.h"

#include <cmath>
#include <vector>

#include "core/formula/FormulaEvaluator.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// m! for an integer m; Factorial gives 0 only when the product leaves the
// extended range, which counts as an overflow here.
long double CheckedFactorial(std::int64_t m) {
    const long double f = Factorial(false, static_cast<long double>(m));
    // A true factorial is at least 1, so 0 is free to serve as the sign of failure. The exception
    // ends the whole calculation in the callers' catch blocks.
    if (f == 0) throw OverflowError(QStringLiteral("Floating point overflow"));
    return f;
}

QString CountText(long double value) { return FloatToStrF(CheckFinite(value), ffFixed, 15, 0); }

}  // namespace

// For n = 5 and k = 2: 5! = 120 permutations, 120 / 3! = 20 variations without and 5^2 = 25 with
// repetition, 20 / 2! = 10 combinations without and 6! / (2! * 4!) = 15 with repetition.
ArrangementCounts CountArrangements(const QString& nText, const QString& kText) {
    ArrangementCounts counts;
    try {
        const std::int64_t n = StrToInt(nText);
        const std::int64_t k = StrToInt(kText);
        // Decided before any factorial is taken, so n - k below is never negative.
        if (n < k) {
            counts.Outcome = ArrangementOutcome::NoResult;
            return counts;
        }
        const long double nFactorial = CheckedFactorial(n);
        const long double kFactorial = CheckedFactorial(k);
        const long double restFactorial = CheckedFactorial(n - k);
        const long double power = k == 0 ? 1.0L : std::pow(static_cast<long double>(n), static_cast<long double>(k));
        const long double withRepetition =
            CheckedDiv(CheckedFactorial(n + k - 1), CheckFinite(kFactorial * CheckedFactorial(n - 1)));
        counts.Permutations = CountText(nFactorial);
        counts.VariationsWithout = CountText(CheckedDiv(nFactorial, restFactorial));
        counts.VariationsWith = CountText(power);
        counts.CombinationsWith = CountText(withRepetition);
        counts.CombinationsWithout = CountText(CheckedDiv(CheckedDiv(nFactorial, restFactorial), kFactorial));
    } catch (const Error&) {
        // Texts already filled in are thrown away, so a failure in any one count, or an input that
        // is no integer, leaves no partial result.
        counts = ArrangementCounts{};
        counts.Outcome = ArrangementOutcome::TooHigh;
    }
    return counts;
}

// Divides n! by the factorial of each group size: n = 5 with "2;2" gives 120 / (2 * 2) = 30. A
// leading semicolon is a format error, while other empty pieces are skipped.
MultinomialCount CountPermutationsWithRepetition(const QString& nText, const QString& groups) {
    MultinomialCount count;
    if (groups.startsWith(u';')) {
        count.Outcome = MultinomialOutcome::FormatError;
        return count;
    }
    try {
        const std::int64_t n = StrToInt(nText);
        // The sizes between two semicolons; two semicolons in a row or a
        // trailing one leave an empty piece, which is no group.
        long double divisor = 1;
        for (const QString& piece : groups.split(u';')) {
            if (piece.isEmpty()) continue;
            // Checked after every factor, so a product out of range stops at once instead of
            // reaching the division as infinity.
            divisor = CheckFinite(divisor * CheckedFactorial(StrToInt(piece)));
        }
        const long double R = CheckedDiv(CheckedFactorial(n), divisor);
        const QString fixed = FloatToStrF(R, ffFixed, 8, 5);
        // A text with an exponent is kept whole, since cutting it at the separator would lose the
        // exponent. Otherwise the decimals are cut off: "30.00000" becomes "30".
        if (fixed.contains(u'E')) {
            count.Text = fixed;
        } else {
            const qsizetype separator = fixed.indexOf(FormatSettings.DecimalSeparator);
            count.Text = separator < 0 ? fixed : fixed.left(separator);
        }
        // Replaces the text made above: n = 3 with the group "4" gives 6 / 24 = 0.25, which is no
        // count.
        if (R < 1) count.Text = QStringLiteral("not definable");
    } catch (const Error&) {
        count = MultinomialCount{};
        count.Outcome = MultinomialOutcome::Failed;
    }
    return count;
}

}  // namespace kv
