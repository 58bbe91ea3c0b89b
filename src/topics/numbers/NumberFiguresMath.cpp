/*
 * Computes the balances, text positions, axis range and decimal digits behind the number figures,
 * without touching a canvas. InterestValuesOf feeds both InterestBlock, which turns the values
 * into placed texts and bars, and InterestAxisTop, which finds a round upper end for the axis.
 * Text sizes come in through a TextMeasure, so the layout follows whatever font the caller
 * measures with. The nested intervals work on the decimal text of the value, from which each row
 * takes its digit, mark and caption.
 */
#include "topics/numbers/NumberFiguresMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

// For 1000 at 5 percent over 10 years: interest 500, simple balance 1500, compound balance
// 1628.89.
InterestValues InterestValuesOf(long double capital, long double rate, long double years) {
    InterestValues v{capital, rate, years};
    v.simpleInterest = capital * rate / 100 * years;
    v.simpleBalance = capital + v.simpleInterest;
    v.compoundBalance = CompoundBalanceAt(capital, rate, years);
    return v;
}

long double CompoundBalanceAt(long double capital, long double rate, long double x) {
    // x may be a fraction of a year, which gives the curve its values between whole years. A rate
    // below -100 makes the base negative, and a fractional x then yields NaN; CompoundRow and
    // InterestAxisTop both test for values that are not finite.
    return capital * std::pow(1 + rate / 100, x);
}

namespace {

// Places the pieces of one formula line from left to right at the row y
// (the top of its text): plain texts, fractions whose numerator stands a
// line higher and denominator a line lower around their bar, and exponents
// raised half a line.
class FormulaLine {
public:
    FormulaLine(InterestBlockLayout& block, const TextMeasure& m, int x, int y) : block_(block), m_(m), x_(x), y_(y) {}

    // Each piece moves x_ past itself plus a gap and returns the line, so the order of the chained
    // calls is the order from left to right.
    FormulaLine& Text(const QString& text) {
        Put(x_, y_, text);
        x_ += m_.width(text) + kGap;
        return *this;
    }
    FormulaLine& Exponent(const QString& text) {
        // Takes back the gap left by the piece before, so the exponent sits directly at its base.
        x_ -= kGap;
        Put(x_, y_ - m_.height / 2, text);
        x_ += m_.width(text) + kGap;
        return *this;
    }
    // A fraction; the numerator may be two texts written side by side.
    FormulaLine& Fraction(const QString& numerator, const QString& denominator, const QString& numerator2 = {}) {
        const int second = numerator2.isEmpty() ? 0 : kGap + m_.width(numerator2);
        const int top = m_.width(numerator) + second, bottom = m_.width(denominator);
        // The bar extends kGap beyond the wider part on both sides, and each part is centred on
        // it. With parts 40 and 24 wide the bar is 48, the numerator starts 4 and the denominator
        // 12 pixels in.
        const int bar = std::max(top, bottom) + 2 * kGap;
        const int upper = y_ - m_.height + 1, lower = y_ + m_.height - 1;
        Put(x_ + (bar - top) / 2, upper, numerator);
        if (!numerator2.isEmpty()) Put(x_ + (bar - top) / 2 + m_.width(numerator) + kGap, upper, numerator2);
        Put(x_ + (bar - bottom) / 2, lower, denominator);
        block_.bars.push_back({x_, y_ + m_.height / 2, x_ + bar});
        block_.bottom = std::max(block_.bottom, lower + m_.height);
        x_ += bar + kGap;
        return *this;
    }

private:
    static constexpr int kGap = 4;
    // The texts of a line go through here so that the block's right and bottom edges grow with
    // them; FitInterestView reserves its room from these edges.
    void Put(int x, int y, const QString& text) {
        block_.texts.push_back({x, y, text});
        block_.right = std::max(block_.right, x + m_.width(text));
        block_.bottom = std::max(block_.bottom, y + m_.height);
    }
    InterestBlockLayout& block_;
    const TextMeasure& m_;
    int x_, y_;
};

}  // namespace

InterestBlockLayout InterestBlock(const InterestValues& v, const TextMeasure& m) {
    const auto f = [](long double value, int decimals) { return FixedText(value, 12, decimals); };
    const QString interest = f(v.simpleInterest, 2);
    // Rounded for display, 1.050 at 5 percent. The compound balance was computed from the
    // unrounded rate.
    const QString factor = f(1 + v.rate / 100, 3);
    const QString years = f(v.years, 0);
    InterestBlockLayout block;
    constexpr int kLeft = 20, kTop = 40;
    // Rows keep 20 pixels until the font needs more: a height of 13 gives 20, a height of 20 gives
    // 24.
    const int step = std::max(20, m.height + 4);
    // The keys' words name the two lines: the straight line of the simple
    // interest and the curve of the compounded interest.
    const QString words[] = {
        QStringLiteral("Simple interest"),
        QStringLiteral("Compounded interest"),
        QStringLiteral("Capital :") + f(v.capital, 2),
        QStringLiteral("Interest rate : ") + f(v.rate, 2) + QStringLiteral(" %"),
        QStringLiteral("after ") + years + QStringLiteral(" years:"),
        QStringLiteral("Balance with simple interest B = ") + f(v.simpleBalance, 2),
        QStringLiteral("Balance with compounded interest A = ") + f(v.compoundBalance, 2),
    };
    int y = kTop;
    for (const QString& word : words) {
        FormulaLine(block, m, kLeft, y).Text(word);
        y += step;
    }
    // The keys stand right of their words, a line's middle high.
    const auto key = [&m](int left, int row, const QString& word) {
        // `left` is the usual column, and a long word pushes the key further right: a word 60 wide
        // keeps 95, one 80 wide moves the key to 110.
        const int x = std::max(left, kLeft + m.width(word) + 10);
        return TextBar{x, row + m.height / 2, x + 20};
    };
    block.rateKey = key(95, kTop, words[0]);
    block.compoundKey = key(145, kTop + step, words[1]);
    // The keys do not pass through FormulaLine, so their right ends are added by hand.
    block.right = std::max({block.right, block.rateKey.x2, block.compoundKey.x2});

    // SI = P*R/100 * T = P * R/100 * T = SI, a line lower than the words.
    const int si = y + step - (step - 20) / 2;
    FormulaLine(block, m, kLeft, si)
        .Text(QStringLiteral("SI ="))
        .Fraction(QStringLiteral("P*R"), QStringLiteral("100"))
        .Text(QStringLiteral("*T ="))
        .Fraction(f(v.capital, 2) + QStringLiteral(" *"), QStringLiteral("100"), f(v.rate, 2))
        .Text(QStringLiteral("*") + years)
        .Text(QStringLiteral("= ") + interest);
    // A = P*r^n = P * r^T = A, its exponents clear of the denominators above.
    const int a = si + 2 * m.height + m.height / 2 + 2;
    FormulaLine(block, m, kLeft, a)
        .Text(QStringLiteral("A = P*r"))
        .Exponent(QStringLiteral("n"))
        .Text(QStringLiteral("=") + f(v.capital, 2) + QStringLiteral(" * ") + factor)
        .Exponent(years)
        .Text(QStringLiteral("= ") + f(v.compoundBalance, 2));
    const int with = a + m.height + 7;
    FormulaLine(block, m, kLeft, with).Text(QStringLiteral("with"));
    // r = 1 + R/100 = 1 + R/100 = r, its numerators clear of "with".
    const int r = with + 2 * m.height;
    FormulaLine(block, m, kLeft, r)
        .Text(QStringLiteral("r = 1 +"))
        .Fraction(QStringLiteral("R"), QStringLiteral("100"))
        .Text(QStringLiteral("= 1 +"))
        .Fraction(f(v.rate, 2), QStringLiteral("100"))
        .Text(QStringLiteral("= ") + factor);
    return block;
}

long double InterestAxisTop(const InterestValues& v, long double top, long double textYears, long double text) {
    const long double atEnd = std::max(v.simpleBalance, v.compoundBalance);
    // The curves must also pass below the text block, so their height at its right edge is taken
    // separately from that at the last year.
    const long double atText = std::max(v.capital + v.capital * v.rate / 100 * textYears,
                                        CompoundBalanceAt(v.capital, v.rate, textYears));
    // Raises the axis so that the value stays below the covered share: 1500 under a share of 0.4
    // needs 2500. A share of 1 or more cannot be met by any axis, so the value is then used as it
    // is.
    const auto room = [](long double value, long double share) {
        return share < 1 ? value / (1 - share) : value;
    };
    const long double least = std::max(room(atEnd, top), room(atText, text));
    // The negated comparison catches NaN along with zero and negative values, none of which has a
    // usable logarithm below.
    if (!(least > 0) || !std::isfinite(least)) return 1;
    // The next round number: a power of ten times one of these.
    const long double power = std::pow(10.0L, std::floor(std::log10(least)));
    // For 2714.8 the power is 1000, 2.5 falls short and the top becomes 3000. The small tolerance
    // keeps a value that rounding lifted just above a round number from jumping to the next step.
    for (const long double m : {1.0L, 1.5L, 2.0L, 2.5L, 3.0L, 4.0L, 5.0L, 6.0L, 8.0L})
        if (m * power >= least * (1 - 1e-12L)) return m * power;
    // Reached when the leading part is above 8: 8500 gives 10000.
    return 10 * power;
}

QString IntervalDigits(long double v) { return FloatToStrF(v, ffFixed, 18, 18); }

// The rows show levels k - 1 to k + 2, each a tenfold enlargement of the one before. For
// 1.41421... and k = 1 the starts are 1, 4, 1, 4, and the captions from the second row on 1.4,
// 1.41, 1.414. k must be at least 1, and k + 2 must not pass the last decimal of the text.
std::array<IntervalRow, 4> NestedIntervalRows(long double v, int k) {
    const QString digits = IntervalDigits(v);
    const QChar separator = FormatSettings.DecimalSeparator;
    const qsizetype p = digits.indexOf(separator);
    constexpr long double kRowY[4] = {4.8L, 3.6L, 2.4L, 1.2L};
    std::array<IntervalRow, 4> rows{};
    for (int r = 0; r < 4; ++r) {
        IntervalRow& row = rows[static_cast<std::size_t>(r)];
        row.y = kRowY[r];
        row.level = k - 1 + r;
        const int L = row.level;
        // Level 0 shows the value itself on the scale and has no caption. A text without a
        // separator has no decimals to index, so its rows are all treated this way.
        if (L == 0 || p < 0) {
            row.mark = v;
            row.start = StrToIntDef(p < 0 ? digits : digits.left(p), 0);
            continue;
        }
        const QChar digit = digits.at(p + L);
        row.start = digit.digitValue();
        // Moves the separator behind the row's digit: 1.41421... at level 1 becomes 4.1421....
        // Start and mark come from the same digits, so the mark lies in the interval that begins
        // at start.
        row.mark = StrToFloatDef(QString(digit) + separator + digits.mid(p + L + 1), 0);
        row.caption = digits.left(p + 1 + L);
    }
    return rows;
}

// The text begins with the bare number because PaintNestedIntervals draws the radical sign
// separately.
QString SquareRootLine(int radicand) {
    return IntToStr(radicand) + QStringLiteral(" = ") +
           FloatToStrF(std::sqrt(static_cast<long double>(radicand)), ffFixed, 16, 16);
}

QString FractionLine(int numerator, int denominator) {
    // The cast comes before the division; two ints would divide to 0 for 1 / 3.
    const long double value = static_cast<long double>(numerator) / denominator;
    return IntToStr(numerator) + QStringLiteral(" / ") + IntToStr(denominator) + QStringLiteral(" = ") +
           FloatToStrF(value, ffFixed, 16, 16);
}

}  // namespace kv
