// The number experiments of the "Numbers" window.
#include "topics/numbers/NumberExperiments.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/CheckedMath.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr QChar kTab = u'\t';
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Newton's step for x^n = a. Pass 0 merely halves the start value; from pass 1 on, x becomes (a /
// x^(n-1) + (n-1) * x) / n. With a = 2 and n = 2 the lines read 1, 1.5, 1.4166666667 and so on,
// until two values differ by less than 1E-6.
void RunHeron(long double a, long double x, long double n, QStringList& lines) {
    long double previous = 0;
    int k = -1;
    while (std::fabs(previous - x) >= 1E-6L) {
        ++k;
        previous = x;
        if (k == 0) {
            x = x / 2;
        } else {
            const long double power = CheckFinite(std::pow(x, n - 1));
            x = CheckFinite((CheckedDiv(a, power) + (n - 1) * x) / n);
        }
        lines << IntToStr(k) + kTab + ExperimentFixed(x);
    }
    lines << QString() << QStringLiteral("Exactly  ") + FloatToStr(CheckFinite(std::pow(a, 1 / n)));
}

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
    // A zero first number yields 0 instead of b, so the caller's test for 1 rejects each pair with
    // a = 0.
    if (a == 0) return 0;
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace

QString ExperimentFixed(long double x) { return FloatToStrF(x, ffFixed, 16, 10); }

HeronOutcome HeronRoot(const QString& radicandText, const QString& exponentText) {
    HeronOutcome out;
    try {
        const long double a = StrToFloat(radicandText);
        long double n = StrToFloat(exponentText);
        // An exponent of 0 would put a zero under 1 / n and under the step's division by n.
        // Negative and fractional exponents pass unchanged.
        if (n == 0 || n > 1000) {
            out.ExponentReset = true;
            n = 2;
        }
        // RunHeron appends straight into out.Lines, which is why an Error halfway leaves the
        // earlier lines in place. The radicand doubles as the start value.
        RunHeron(a, a, n, out.Lines);
    } catch (const Error& e) {
        // The lines written stay; the user learns why no result follows.
        out.Message = e.Message();
    }
    return out;
}

TriplesOutcome PythagoreanTriples(std::int32_t from, std::int32_t to, const StopPoll& poll) {
    TriplesOutcome out;
    if (to > kTripleLimit) to = kTripleLimit;
    if (from > kTripleLimit) from = kTripleLimit;
    // The limits are applied before this test, so 40000 to 50000 becomes 32767 to 32767 and still
    // counts as a run.
    if (from > to) return out;
    out.Ran = true;
    for (std::int64_t a = from; a <= to; ++a) {
        if (poll && poll()) {
            out.Lines << QStringLiteral(" Calculation aborted");
            out.Aborted = true;
            return out;
        }
        for (std::int64_t b = a; b <= to; ++b) {
            const std::int64_t s = a * a + b * b;
            const long double root = std::sqrt(static_cast<long double>(s));
            const std::int64_t c = std::llrint(root);
            const std::int64_t floor = static_cast<std::int64_t>(root);
            // s is a perfect square exactly when its truncated root squares back to it: 3 and 4
            // give 25 = 5 * 5. 6, 8, 10 passes that test but falls out with a common divisor of 2.
            // The limit holds for c as well, not just for a and b.
            if (floor * floor != s || !(b < c) || !(a < b) || !(a < c) || Gcd(a, b) != 1 || !(c < kTripleLimit))
                continue;
            out.Lines << IntToStr(a) + kTab + IntToStr(b) + kTab + IntToStr(c);
        }
    }
    return out;
}

PiOutcome PiDigits(std::int32_t digits, const StopPoll& poll) {
    PiOutcome out;
    if (digits < 1) return out;
    const std::int64_t n = digits;
    const std::int64_t length = (10 * n) / 3;
    // 64-bit cells: with 32 bits the products overflow from about 4400 digits on.
    std::vector<std::uint64_t> cells(static_cast<std::size_t>(length) + 1, 2);
    QString text = QStringLiteral("3.");
    bool shown = false;
    // Once the text is n - 1 characters long, it is cut into lines of 50 and `shown` ends the
    // outer loop. With digits = 4 that happens at "3.1".
    auto append = [&](std::uint64_t d) {
        text += QChar(char16_t(u'0' + d));
        // the next digit would go to position text.size() + 1 (1-based)
        if (!shown && text.size() + 1 == n) {
            shown = true;
            const QString head = text.left(n - 1);
            for (qsizetype at = 0; at < head.size(); at += 50) out.Lines << head.mid(at, 50);
        }
    };
    // A digit cannot be written as soon as it appears, since a later carry may raise it. predigit
    // holds the last digit below 9, nines the number of 9s after it. With 2 and two 9s held, q =
    // 10 writes 3, 0, 0, while a q below 9 writes 2, 9, 9.
    std::uint64_t predigit = 0, nines = 0;
    for (std::int64_t j = 0; j <= n && !shown; ++j) {
        if (poll && poll()) {
            out.Lines = {QStringLiteral(" Calculation aborted")};
            out.Aborted = true;
            return out;
        }
        std::uint64_t q = 0;
        for (std::int64_t i = length; i >= 1; --i) {
            const std::uint64_t x = 10 * cells[static_cast<std::size_t>(i)] + q * static_cast<std::uint64_t>(i);
            const std::uint64_t divisor = static_cast<std::uint64_t>(2 * i - 1);
            cells[static_cast<std::size_t>(i)] = x % divisor;
            q = x / divisor;
        }
        // At i = 1 the divisor is 1, so the loop leaves 0 in the cell and the whole value in q.
        // Its last decimal goes back into the cell here, and the rest is the new digit.
        cells[1] = q % 10;
        q /= 10;
        if (q == 9) {
            ++nines;
        } else if (q == 10) {
            append(predigit + 1);
            for (; nines > 0; --nines) append(0);
            predigit = 0;
        } else {
            // The first two passes would write the initial 0 and the leading 3, which "3." already
            // covers.
            if (j > 1) append(predigit);
            for (; nines > 0; --nines) append(9);
            predigit = q;
        }
    }
    if (!shown) append(predigit);
    return out;
}

LeibnizOutcome LeibnizSeries(const StopPoll& poll) {
    LeibnizOutcome out;
    long double s = 1;
    bool minus = true;
    for (int i = 3; i <= 2000; ++i) {
        if (poll && poll()) {
            out.Lines = {QStringLiteral(" Calculation aborted")};
            out.Aborted = true;
            return out;
        }
        // Even i add no term, but the poll above has run for them too. The first term, i = 3,
        // gives 4 * s = 2.6666666667.
        if (i % 2 == 0) continue;
        s += minus ? -1.0L / i : 1.0L / i;
        minus = !minus;
        out.Lines << IntToStr(std::int64_t(i - 3) * 1000) + kTab + ExperimentFixed(4 * s) + kTab +
                         QStringLiteral("Error =  ") + ExperimentFixed(4 * s - kPi);
    }
    out.Lines << QString() << QStringLiteral("Exactly: ") + FloatToStr(4 * s);
    return out;
}

QStringList RandomReals(std::int32_t count) {
    QStringList lines;
    Randomize();
    for (std::int32_t k = 1; k <= count; ++k) lines << IntToStr(k) + kTab + ExperimentFixed(Random());
    return lines;
}

QStringList RandomIntegers(std::int32_t count, std::int32_t range) {
    QStringList lines;
    Randomize();
    for (std::int32_t k = 1; k <= count; ++k) lines << IntToStr(k) + kTab + IntToStr(Random(range));
    return lines;
}

// The start itself gets no line: 6 writes 3, 10, 5, 16, 8, 4, 2, 1 as steps 1 to 8.
QStringList CollatzSequence(std::int64_t start) {
    QStringList lines;
    std::int64_t v = start, step = 0;
    while (v > 1) {
        v = v % 2 != 0 ? 3 * v + 1 : v / 2;
        ++step;
        lines << IntToStr(step) + kTab + IntToStr(v);
    }
    return lines;
}

// The needle is as long as the lines are apart, so it reaches 0.5 * Sin to either side. That
// length makes the chance of crossing 2 / pi, on which PiEstimateText rests.
bool Needle::Crosses() const { return 0.5f * Sin >= std::fabs(Offset); }

Needle TossNeedle() {
    Needle needle;
    needle.Offset = static_cast<float>(Random()) - 0.5f;
    float u = 0, v = 0, r = 0;
    // Points outside the upper half of the unit circle are thrown again; keeping the corners of
    // the rectangle would favour slanted directions. Dividing by r then gives the direction
    // without using pi.
    do {
        u = (static_cast<float>(Random()) - 0.5f) * 2;
        v = static_cast<float>(Random());
        r = std::sqrt(u * u + v * v);
    } while (r > 1);
    // Catches u = v = 0 as well, where the division by r would be 0 / 0.
    if (u == 0) {
        needle.Cos = 0;
        needle.Sin = 1;
    } else {
        needle.Cos = u / r;
        needle.Sin = v / r;
    }
    return needle;
}

QString PiEstimateText(std::int64_t tosses, std::int64_t crossings) {
    if (crossings <= 0) return {};
    return Format(QStringLiteral("%.6f"), {2.0L * static_cast<long double>(tosses) / static_cast<long double>(crossings)});
}

}  // namespace kv
