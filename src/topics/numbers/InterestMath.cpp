/*
 * Computes yearly, daily and calendar-year interest and returns finished texts, so that callers
 * only have to show them. The yearly and daily calculations produce tab-separated lines of six
 * fields, while the annual one checks dated amounts, turns the dates into day numbers of 1999 and
 * adds up the interest of the periods between them. Failures come back in the result: an overflow
 * becomes a text, a refused entry a message number or an error text. The file functions convert
 * the same rows to lines and back, two lines a row. Nothing is kept between calls.
 */
#include "topics/numbers/InterestMath.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

const QString kPds = QStringLiteral(" PDS");
const QString kOverflow = QStringLiteral("Overflow");

// A value of the computation; an overflow or an invalid operation ends the
// step it belongs to.
long double Finite(long double v) {
    // Infinity and NaN both end here. The MathError handlers in ComputeYearlyInterest rely on this
    // exception.
    if (!std::isfinite(v)) throw OverflowError(QStringLiteral("Floating point overflow"));
    return v;
}

QString TwoDigits(int v) { return (v < 10 ? QStringLiteral("0") : QString()) + IntToStr(v); }

// February has 28 days, so the lengths add up to 365 and 29 February is no valid date.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The date text of a day of 1999: day, separator, month, two digits each.
QString DateText(int dayOfYear, QChar separator) {
    // Whole months are taken off until the rest fits: day 60 loses 31 and 28 and becomes 1 March.
    // The bound of 11 keeps the index inside the table.
    int month = 0;
    while (month < 11 && dayOfYear > kMonthDays[month]) dayOfYear -= kMonthDays[month++];
    return TwoDigits(dayOfYear) + separator + TwoDigits(month + 1);
}

bool AllDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// A date line: one or two digits, one separator, one or two digits.
bool DateLine(const QString& text, QString& date, QChar separator) {
    qsizetype split = -1;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k).isDigit()) continue;
        if (split >= 0) return false;
        split = k;
    }
    // Refuses a line with no separator (-1), one that starts with it (0) and a day of more than
    // two characters.
    if (split < 1 || split > 2) return false;
    const QString day = text.left(split), month = text.mid(split + 1);
    if (!AllDigits(month) || month.size() > 2) return false;
    // Whatever separator was read is replaced by the given one: "3/11" becomes "3.11" for a point.
    // Only the form is checked here; whether the date exists is tested in ComputeAnnualInterest.
    date = day + separator + month;
    return true;
}

// An amount line: a sign, at most five digits, a separator and at most two decimals.
bool AmountLine(const QString& text, QString& amount) {
    QString s = text;
    const QChar separator = FormatSettings.DecimalSeparator;
    // Point and comma both count as the decimal separator, so a file written under another setting
    // can still be read.
    for (QChar& c : s)
        if (c == u',' || c == u'.') c = separator;
    qsizetype start = !s.isEmpty() && (s.at(0) == u'-' || s.at(0) == u'+') ? 1 : 0;
    const qsizetype point = s.indexOf(separator);
    // For "-12,50" start is 1 and point is 3, which gives "12" and "50". A second separator falls
    // into the decimals and fails the digit test.
    const QString whole = s.mid(start, point < 0 ? -1 : point - start);
    const QString decimals = point < 0 ? QString() : s.mid(point + 1);
    if (whole.size() > 5 || decimals.size() > 2) return false;
    if (!whole.isEmpty() && !AllDigits(whole)) return false;
    if (!decimals.isEmpty() && !AllDigits(decimals)) return false;
    // One of the two parts may be missing, as in ",5" or "12,", but a lone sign or separator is no
    // amount.
    if (whole.isEmpty() && decimals.isEmpty()) return false;
    amount = s;
    return true;
}

}  // namespace

QString MoneyText(long double Value) { return FloatToStrF(Value, ffFixed, 10, 2); }
QString MoneyText12(long double Value) { return FloatToStrF(Value, ffFixed, 12, 2); }

YearlyInterest ComputeYearlyInterest(long double K, long double p, long double N, long double R) {
    YearlyInterest out;
    if (K == 0 && R == 0) return out;
    out.Computed = true;
    long double q = p / 100 + 1;
    // A rate of 0 would divide by q - 1 = 0: the growth formulas take the
    // extended nearest to 1.000000000000001 instead.
    const long double nearOne = 1.0L + std::ldexp(9223.0L, -63);
    // Tested before rounding so that the value fits the integer; an infinite, invalid or huge
    // number of years gives 0 and no table lines.
    const std::int64_t years = std::isfinite(N) && std::fabs(N) < 1e15L ? Round(N) : 0;
    std::int64_t last = 0;
    long double E = 0;
    for (std::int64_t i = 1; i <= years; ++i) {
        last = i;
        if (q == 1) q = nearOne;
        try {
            // K is the capital at the start of year i, so it grows from the second year on, and E
            // is the capital at its end.
            if (i > 1) K = Finite(K * q);
            E = Finite(K * q);
            // For 1000 at 10 % with a payment of 100, year 2 has E = 1210 and Q = 1.21. The
            // payments grow to 0.21 * 100 / 0.1 = 210 in arrears or 231 in advance, so the line
            // shows 1210, 1420, 1441, 1000 and 979.
            const long double Q = Finite(std::pow(q, static_cast<long double>(i)));
            const long double growth = Finite((Q - 1) * R / (q - 1));
            const long double growthAdvance = Finite((Q - 1) * (R * q) / (q - 1));
            const long double values[] = {E, Finite(growth + E), Finite(growthAdvance + E), Finite(E - growth),
                                          Finite(E - growthAdvance)};
            QString line = QStringLiteral("Year ") + IntToStr(i);
            for (long double v : values) line += u'\t' + MoneyText(v);
            out.Lines << line;
        } catch (const MathError&) {
            // The loop goes on after a failed year, so the table keeps one line for each year.
            out.Lines << QStringLiteral("OVERFLOW");
        }
    }
    const long double n = last > 0 ? static_cast<long double>(last) : N;
    if (last == 0) E = 0;
    try {
        // The yearly payment that uses up the capital: with E = 1210 after 2 years at 10 %, 121 /
        // 0.21 = 576.19 in arrears, and divided by 1.1 it is 523.81 in advance. For 0 years the
        // division is 0 / 0 and ends in the handler.
        const long double qn = Finite(std::pow(q, n)) - 1;
        const long double arrears = Finite(E * p / 100 / qn);
        const long double advance = Finite(E * p / 100 / Finite(qn * q));
        out.RateInArrears = MoneyText(arrears) + kPds;
        out.RateInAdvance = MoneyText(advance) + kPds;
    } catch (const MathError&) {
        out.RateInArrears = out.RateInAdvance = kOverflow;
    }
    return out;
}

QString RatePerYearText(long double Capital, long double Rate) {
    const long double v = Capital * Rate / 100;
    return std::isfinite(v) ? MoneyText(v) + kPds : kOverflow;
}

DailyInterest ComputeDailyInterest(long double K, long double p, long double t) {
    DailyInterest out;
    const long double q = p / 100 + 1;
    const QString E = MoneyText(K * q);
    out.Line = QStringLiteral("Year 1");
    // The same value fills all five columns, so the line has the six fields of a yearly line.
    for (int k = 0; k < 5; ++k) out.Line += u'\t' + E;
    // 1000 at 9 % for 40 days gives 9 / 360 * 1000 * 40 / 100 = 10.
    out.PerDay = MoneyText(p / 360 * K * t / 100) + kPds;
    out.PerYear = MoneyText(K * p / 100) + kPds;
    return out;
}

int DayOf1999(int Day, int Month) {
    // The month is tested first because it then indexes the table.
    if (Month < 1 || Month > 12 || Day < 1 || Day > kMonthDays[Month - 1]) return 0;
    int day = Day;
    for (int m = 0; m < Month - 1; ++m) day += kMonthDays[m];
    return day;
}

AnnualInterest ComputeAnnualInterest(const QString& RateText, const std::vector<InterestRow>& Rows,
                                     QChar DateSeparator) {
    AnnualInterest out;
    try {
        const double p = static_cast<double>(StrToFloat(RateText));
        if (p == 0) {
            out.Message = kMessageRateZero;
            return out;
        }
        struct Entry {
            QString text;
            int row;
        };
        std::vector<Entry> dates, amounts;
        // The row number is kept with each entry because empty rows are skipped; the pairing test
        // below needs it.
        for (int r = 0; r < static_cast<int>(Rows.size()) && r < kInterestRows; ++r) {
            if (!Rows[r].Date.isEmpty()) dates.push_back({Rows[r].Date, r});
            if (!Rows[r].Amount.isEmpty()) amounts.push_back({Rows[r].Amount, r});
        }
        if (dates.empty() && amounts.empty()) {
            out.Message = kMessageNoDataSet;
            return out;
        }
        bool paired = dates.size() == amounts.size();
        // Equal counts are not enough: a date in row 3 and an amount in row 4 are refused.
        for (std::size_t k = 0; paired && k < dates.size(); ++k) paired = dates[k].row == amounts[k].row;
        if (!paired) {
            out.Message = kMessageUnpaired;
            return out;
        }
        std::vector<int> days;
        for (const Entry& d : dates) {
            const QString text = Trim(d.text);
            // Day and month are read by position, characters 1 to 2 and from 4 on: "03.11" gives 3
            // and 11.
            const int day = StrToInt(Trim(Copy(text, 1, 2)));
            const int month = StrToInt(Trim(Copy(text, 4, 3)));
            const int n = DayOf1999(day, month);
            if (n == 0) throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
            // Each period ends at the next date, so dates must not go back. Equal dates pass and
            // give a period of 0 days.
            if (!days.empty() && n < days.back()) {
                out.Message = kMessageDateSequence;
                return out;
            }
            days.push_back(n);
        }
        out.Report << QStringLiteral("Interest rate: ") + RateText + u'%' << QString() << QString();
        const int yearEnd = DayOf1999(31, 12);
        double sum = 0;
        for (std::size_t k = 0; k < days.size(); ++k) {
            // The last amount runs to 31 December, day 365. A single 1000 at 9 % from 1 July, day
            // 182, counts 183 days and earns 45.75.
            const int start = days[k], end = k + 1 < days.size() ? days[k + 1] : yearEnd;
            const long double amount = StrToFloat(amounts[k].text);
            const long double interest = amount * (static_cast<long double>(end - start) / 360) * p / 100;
            // The unrounded interest is added, so the total can differ by a cent from the sum of
            // the printed amounts.
            sum = sum + static_cast<double>(interest);
            out.Report << QStringLiteral("From ") + DateText(start, DateSeparator) + QStringLiteral(" to ") +
                              DateText(end, DateSeparator) + QStringLiteral("  (Sum of days: ") +
                              IntToStr(end - start) + u')'
                       << QStringLiteral("Capital:  ") + Trim(amounts[k].text) + kPds
                       << QStringLiteral("Interest:  ") + MoneyText12(interest) + kPds << QString();
        }
        out.Report << QString() << QStringLiteral("Interest per year: ") + MoneyText12(sum) + kPds;
        out.Sum = sum;
    } catch (const ConvertError& e) {
        // An amount may fail to convert after some periods were written, so the partial report is
        // dropped; Sum is still 0 then.
        out.Report.clear();
        out.Error = e.Message();
    }
    return out;
}

bool IsEmptyInterestEntry(const QString& Text, QChar DateSeparator) {
    return Text.isEmpty() || Text == QStringLiteral(".") || Text == QStringLiteral(",") ||
           Text == QString(DateSeparator);
}

QStringList InterestFileLines(const std::vector<InterestRow>& Rows, QChar DateSeparator) {
    QStringList lines;
    for (int r = 0; r < kInterestRows; ++r) {
        const InterestRow row = r < static_cast<int>(Rows.size()) ? Rows[r] : InterestRow{};
        for (const QString& text : {StripBlanks(row.Date), StripBlanks(row.Amount)})
            lines << (IsEmptyInterestEntry(text, DateSeparator) ? QStringLiteral(" ") : text);
    }
    return lines;
}

bool ReadInterestFileLines(const QStringList& Lines, QChar DateSeparator, std::vector<InterestRow>& Rows) {
    // The lines are read into a local copy, so a refused file leaves the caller's rows unchanged.
    std::vector<InterestRow> rows(kInterestRows);
    for (int r = 0; r < kInterestRows; ++r) {
        const qsizetype d = 2 * r, a = 2 * r + 1;
        // A line of blanks, or none at all, is an empty entry.
        const QString date = d < Lines.size() ? Trim(Lines.at(d)) : QString();
        const QString amount = a < Lines.size() ? Trim(Lines.at(a)) : QString();
        InterestRow& row = rows[static_cast<std::size_t>(r)];
        if (!date.isEmpty() && !DateLine(date, row.Date, DateSeparator)) return false;
        if (!amount.isEmpty() && !AmountLine(amount, row.Amount)) return false;
    }
    // A file without a single entry is refused as the empty file is: it
    // would empty every entry the user typed.
    if (std::all_of(rows.begin(), rows.end(), [](const InterestRow& row) {
            return row.Date.isEmpty() && row.Amount.isEmpty();
        }))
        return false;
    Rows = std::move(rows);
    return true;
}

}  // namespace kv
