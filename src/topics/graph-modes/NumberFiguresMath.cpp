/*
 * Computes the values and texts behind the interest figure and the ladder of nested decimal
 * intervals, without drawing. For interest, the values are computed first and then turned into
 * text lines at fixed positions, with fraction bars placed to match. The ladder works on the
 * decimal text of a number rather than on arithmetic, picking its digits one place per row.
 */
#include "topics/graph-modes/NumberFiguresMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

InterestValues InterestValuesOf(long double capital, long double rate, long double years) {
    // The braces fill capital, rate and years in declaration order. For 1, 5 and 10 the interest
    // is 0.5, the simple balance 1.5 and the compound balance 1.05^10, about 1.629.
    InterestValues v{capital, rate, years};
    v.simpleInterest = capital * rate / 100 * years;
    v.simpleBalance = capital + v.simpleInterest;
    v.compoundBalance = CompoundBalanceAt(capital, rate, years);
    return v;
}

long double CompoundBalanceAt(long double capital, long double rate, long double x) {
    return capital * std::pow(1 + rate / 100, x);
}

std::vector<FigureText> InterestTexts(const InterestValues& v) {
    const auto f = [](long double value, int decimals) { return FixedText(value, 12, decimals); };
    const QString interest = f(v.simpleBalance - v.capital, 2);
    const QString factor = f(1 + v.rate / 100, 3);
    return {
        {20, 40, QStringLiteral("Interest rate")},
        {20, 60, QStringLiteral("Compounded interest")},
        {20, 80, QStringLiteral("Capital :") + f(v.capital, 2)},
        {20, 100, QStringLiteral("Interest rate : ") + f(v.rate, 2) + QStringLiteral(" %")},
        {20, 120, QStringLiteral("after ") + f(v.years, 0) + QStringLiteral(" years:")},
        {20, 140, QStringLiteral("Rate balance SI = ") + interest},
        {20, 160, QStringLiteral("Balance with compounded interest A = ") + f(v.compoundBalance, 2)},
        {20, 200, QStringLiteral("SI = ")},
        {48, 188, QStringLiteral("P*R")},
        {48, 212, QStringLiteral("100")},
        {84, 200, QStringLiteral("*T =")},
        {108, 188, f(v.capital, 2) + QStringLiteral(" *")},
        {148, 188, f(v.rate, 2)},
        {118, 212, QStringLiteral("100")},
        {180, 200, QStringLiteral("*") + f(v.years, 0)},
        {215, 200, QStringLiteral("= ") + interest},
        {20, 230, QStringLiteral("A = P*r")},
        {67, 224, QStringLiteral("n")},
        {80, 230, QStringLiteral("=") + f(v.capital, 2) + QStringLiteral(" * ") + factor},
        {165, 224, f(v.years, 0)},
        {190, 230, QStringLiteral("= ") + f(v.compoundBalance, 2)},
        {20, 250, QStringLiteral("with")},
        {20, 270, QStringLiteral("r = 1 + ")},
        {80, 258, QStringLiteral("R")},
        {75, 282, QStringLiteral("100")},
        {109, 270, QStringLiteral("= 1 +")},
        {150, 258, f(v.rate, 2)},
        {150, 282, QStringLiteral("100")},
        {185, 270, QStringLiteral("= ") + factor},
    };
}

// Each bar lies between a numerator and a denominator of InterestTexts, for example y = 206
// between the texts at 188 and 212. Move the texts and bars together.
std::array<TextBar, 4> InterestFractionBars() {
    return {{{45, 206, 80}, {108, 206, 175}, {70, 276, 100}, {145, 276, 180}}};
}

QString IntervalDigits(long double v) { return FloatToStrF(v, ffFixed, 18, 18); }

std::array<IntervalRow, 4> NestedIntervalRows(long double v, int k) {
    const QString digits = IntervalDigits(v);
    // The text is searched for the same separator that is put back into the mark below, so a
    // decimal comma works too.
    const QChar separator = FormatSettings.DecimalSeparator;
    const qsizetype p = digits.indexOf(separator);
    constexpr long double kRowY[4] = {4.8L, 3.6L, 2.4L, 1.2L};
    std::array<IntervalRow, 4> rows{};
    for (int r = 0; r < 4; ++r) {
        IntervalRow& row = rows[static_cast<std::size_t>(r)];
        row.y = kRowY[r];
        row.level = k - 1 + r;
        const int L = row.level;
        // Level 0 shows the whole value over its integer part. Text without a separator has no
        // decimals to zoom into, so all four rows then take this branch.
        if (L == 0 || p < 0) {
            row.mark = v;
            row.start = StrToIntDef(p < 0 ? digits : digits.left(p), 0);
            continue;
        }
        // The digit at decimal place L becomes the integer part and the later digits its decimals.
        // For 1.41421... and L = 1 the start is 4, the mark 4.1421... and the caption 1.4.
        const QChar digit = digits.at(p + L);
        row.start = digit.digitValue();
        row.mark = StrToFloatDef(QString(digit) + separator + digits.mid(p + L + 1), 0);
        row.caption = digits.left(p + 1 + L);
    }
    return rows;
}

QString SquareRootLine(int radicand) {
    return IntToStr(radicand) + QStringLiteral(" = ") +
           FloatToStrF(std::sqrt(static_cast<long double>(radicand)), ffFixed, 16, 16);
}

QString FractionLine(int numerator, int denominator) {
    // The cast comes before the division; otherwise 1 / 3 would be cut to 0.
    const long double value = static_cast<long double>(numerator) / denominator;
    return IntToStr(numerator) + QStringLiteral(" / ") + IntToStr(denominator) + QStringLiteral(" = ") +
           FloatToStrF(value, ffFixed, 16, 16);
}

}  // namespace kv
