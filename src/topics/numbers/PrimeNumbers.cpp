/*
 * Tests and factors 32-bit numbers by trial division and builds from that the rows of eight kinds
 * of number list and the cells of a sieve table. ComputePrimeList checks and adjusts the range,
 * then walks it number by number, asking the step callback before each one and passing each
 * finished row to the row callback. EulerPhi does no factoring of its own but reads back the text
 * PrimeFactorText writes, so the form of that text matters to both. Nothing is kept between calls.
 */
#include "topics/numbers/PrimeNumbers.h"

#include <cmath>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr char16_t kAborted[] = u"Calculation aborted";
constexpr int kMessageRangeReversed = 126;
constexpr int kMessageRangeTooSmall = 127;

QString Num(std::int64_t n) { return IntToStr(n); }

// Round half to even, as the range conversion of the 4n+1 primes does.
std::int32_t RoundHalfEven(long double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

}  // namespace

bool IsPrimeNumber(std::int32_t a) {
    // Needed because SmallestPrimeFactor returns 1 for 1 and the number itself for negative odd
    // numbers, which would then pass as primes.
    if (a < 2) return false;
    return SmallestPrimeFactor(a) == a;
}

std::int32_t SmallestPrimeFactor(std::int32_t a) {
    if (a % 2 == 0) return 2;
    // The product is taken in 64 bits: for 2147483647 the loop gets as far as d = 46341, whose
    // square no longer fits in 32.
    for (std::int32_t d = 3; static_cast<std::int64_t>(d) * d <= a; d += 2)
        if (a % d == 0) return d;
    return a;
}

// Returns 0 when there is no such divisor, so 0 means that an odd n is prime or 1. The root must
// be real, so n may not be negative.
std::int32_t SmallestOddDivisorToRoot(std::int32_t n) {
    const auto root = static_cast<std::int32_t>(std::trunc(std::sqrt(static_cast<long double>(n))));
    // Turns the root into an odd bound, rounding an even one up: root 4 gives 5, root 5 stays 5.
    const std::int32_t last = 2 * (root / 2) + 1;
    for (std::int32_t d = 3; d <= last; d += 2)
        if (n % d == 0) return d;
    return 0;
}

QString PrimeFactorText(std::int32_t n) {
    QString text;
    // The recursion of the definition unrolled: every even step adds "2*",
    // every odd divisor found adds itself and "*".
    while (n % 2 == 0 && n > 0) {
        text += QStringLiteral("2*");
        n /= 2;
    }
    for (;;) {
        const std::int32_t found = SmallestOddDivisorToRoot(n);
        // What is left is the largest prime factor, or 1 after a pure power of two: 60 gives
        // "2*2*3*5", but 8 gives "2*2*2*1".
        if (found == 0) return text + Num(n);
        text += Num(found) + QStringLiteral("*");
        n /= found;
    }
}

// Multiplies p - 1 for the first occurrence of each prime p and p for each repeat. For 12 the
// pieces 2, 2, 3 contribute 1, 2 and 2, which makes 4.
std::int32_t EulerPhi(std::int32_t m) {
    if (m <= 2) return 1;
    const QStringList pieces =
        (QStringLiteral("*") + PrimeFactorText(m) + QStringLiteral("*")).split(u'*', Qt::SkipEmptyParts);
    std::int64_t product = 1;
    std::int32_t largest = 0;
    bool first = true;
    for (const QString& piece : pieces) {
        std::int32_t f = StrToInt(piece);
        // A factor above the largest so far is a new prime. This relies on PrimeFactorText listing
        // the factors in ascending order; the closing 1 of a power of two is not larger and
        // changes nothing.
        if (first || f > largest) {
            largest = f;
            f -= 1;
            first = false;
        }
        if (f != 1) product *= f;
    }
    return static_cast<std::int32_t>(product);
}

// Both squares are at least 1, so 9 = 0 + 9 does not count. The first hit has the smallest i: 13
// gives 2 and 3. On failure i and j keep their values.
bool SumOfTwoSquares(std::int32_t c, std::int32_t& i, std::int32_t& j) {
    if (c < 2) return false;
    const std::int32_t limit = RoundHalfEven(std::sqrt(static_cast<long double>(c))) + 1;
    for (std::int32_t a = 1; a <= limit; ++a)
        for (std::int32_t b = 1; b <= limit; ++b)
            if (static_cast<std::int64_t>(a) * a + static_cast<std::int64_t>(b) * b == c) {
                i = a;
                j = b;
                return true;
            }
    return false;
}

PrimeListOutcome ComputePrimeList(PrimeListKind kind, std::int32_t from, std::int32_t to,
                                  const std::function<bool(std::int32_t)>& step,
                                  const std::function<void(const QString&, int)>& row) {
    PrimeListOutcome out;
    // Returns a copy of the outcome with the message set and no rows, before any callback has run.
    const auto refuse = [&out](int message, const char16_t* argument = nullptr) {
        out.Message = message;
        if (argument) out.MessageArgument = QString::fromUtf16(argument);
        return out;
    };
    const QChar tab(u'\t');
    std::int32_t first = from;
    switch (kind) {
    case PrimeListKind::Primes:
    case PrimeListKind::Factors:
    case PrimeListKind::Euler:
        if (to < from) return refuse(kMessageRangeReversed);
        break;
    case PrimeListKind::Twins:
        // Only the starting number has to lie in the range: 3 to 4 is accepted and lists the pair
        // 3 and 5.
        if (to < from + 1) return refuse(kMessageRangeTooSmall, u"prime number twins");
        first = std::max<std::int32_t>(from, 2);
        break;
    case PrimeListKind::Quadruplets:
        if (to < from + 3) return refuse(kMessageRangeTooSmall, u"quadruplets");
        first = std::max<std::int32_t>(from, 2);
        break;
    case PrimeListKind::Cousins:
    case PrimeListKind::Sexy:
        if (to < from + 1) return refuse(kMessageRangeTooSmall, u"prime number twins");
        first = std::max<std::int32_t>(from, 2);
        break;
    case PrimeListKind::FourNPlusOne:
        // From here on the range counts n, not the number 4n+1: an upper end of 100 becomes 25 - 1
        // = 24, which stands for 97. The order check has to follow the conversion of both ends.
        to = RoundHalfEven(static_cast<long double>(to) / 4) - 1;
        if (from > 1) from = RoundHalfEven(static_cast<long double>(from) / 4) - 1;
        if (to < from) return refuse(kMessageRangeReversed);
        first = from;
        break;
    }
    const auto add = [&](const QString& text) {
        out.Rows << text;
        ++out.Count;
        if (row) row(text, out.Count);
    };
    for (std::int32_t n = first; n <= to; ++n) {
        // Asked for every number, including those that give no row. On an abort the rows found so
        // far stay, and the closing text is added without being counted, so Rows is one longer
        // than Count.
        if (step && step(n)) {
            out.Rows << QString::fromUtf16(kAborted);
            out.Aborted = true;
            return out;
        }
        switch (kind) {
        case PrimeListKind::Primes:
            if (IsPrimeNumber(n)) add(QStringLiteral("       ") + Num(n));
            break;
        case PrimeListKind::Twins:
            if (IsPrimeNumber(n) && IsPrimeNumber(n + 2)) add(Num(n) + tab + Num(n + 2));
            break;
        case PrimeListKind::Quadruplets:
            if (IsPrimeNumber(n) && IsPrimeNumber(n + 2) && IsPrimeNumber(n + 6) && IsPrimeNumber(n + 8))
                add(Num(n) + tab + Num(n + 2) + tab + Num(n + 6) + tab + Num(n + 8));
            break;
        case PrimeListKind::Factors:
            // Even numbers get no row. For the odd ones a "*" in the text marks a composite: 15
            // shows "3*5", while 7 has none and shows "Prime number".
            if (n % 2 != 0) {
                // 1 has no prime factor and is no prime number: it stands for
                // itself, as 0 and the negative numbers do.
                const QString factors = n > 1 ? PrimeFactorText(n) : Num(n);
                add(Num(n) + tab + QStringLiteral("=  ") +
                    (factors.contains(u'*') || n < 2 ? factors : QStringLiteral("Prime number")));
            }
            break;
        case PrimeListKind::Euler:
            // Zero and negative numbers are answered here, since EulerPhi would return 1 for them.
            add(QStringLiteral("f (") + Num(n) + QStringLiteral(")") + tab + QStringLiteral("=  ") +
                Num(n > 0 ? EulerPhi(n) : 0));
            break;
        case PrimeListKind::FourNPlusOne: {
            const std::int64_t c = 4 * static_cast<std::int64_t>(n) + 1;
            std::int32_t i = 0, j = 0;
            // Every prime of the form 4n+1 is a sum of two squares, so the second call mainly
            // supplies i and j: n = 3 gives 13 = 2^2 + 3^2.
            if (IsPrimeNumber(static_cast<std::int32_t>(c)) && SumOfTwoSquares(static_cast<std::int32_t>(c), i, j))
                add(Num(c) + tab + QStringLiteral(" =   ") + Num(i) + QStringLiteral("^2 + ") + Num(j) +
                    QStringLiteral("^2"));
            break;
        }
        case PrimeListKind::Cousins:
            if (IsPrimeNumber(n) && IsPrimeNumber(n + 4)) add(Num(n) + tab + Num(n + 4));
            break;
        case PrimeListKind::Sexy:
            if (IsPrimeNumber(n) && IsPrimeNumber(n + 6)) add(Num(n) + tab + Num(n + 6));
            break;
        }
    }
    return out;
}

// Section 0 covers 1 to 100, section 2 covers 201 to 300. A prime carries its own number as
// crossing text and a composite its smallest prime factor, so 91 carries 7; the number 1 is given
// none.
std::array<SieveCell, 100> SieveSection(int s) {
    std::array<SieveCell, 100> cells;
    for (int k = 0; k < 100; ++k) {
        SieveCell& cell = cells[static_cast<std::size_t>(k)];
        cell.Number = 100 * s + k + 1;
        cell.Prime = IsPrimeNumber(cell.Number);
        if (cell.Prime) cell.CrossingText = Num(cell.Number);
        else if (cell.Number > 1) cell.CrossingText = Num(SmallestPrimeFactor(cell.Number));
    }
    return cells;
}

QString SieveSectionText(int s) {
    return Num(100 * static_cast<std::int64_t>(s) + 1) + QStringLiteral(" - ") + Num(100 * static_cast<std::int64_t>(s) + 100);
}

}  // namespace kv
