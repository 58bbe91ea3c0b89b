// The computations of the two interest windows, free of widgets: the growth
// of a capital over whole years with a constant rate paid in or taken out
// and the repayment rates that pay it off, the simple interest for a number
// of days, and the interest a changing capital earns in one calendar year,
// with the lines of the files that keep those entries.
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace kv {

// A money amount as the interest window shows it: two decimals, at most ten
// significant digits before the notation turns scientific.
QString MoneyText(long double Value);
// The same with twelve significant digits, as the annual interest report writes it.
QString MoneyText12(long double Value);

// The per-year calculation of capital K, interest rate p (percent a year),
// years N and yearly rate R.
struct YearlyInterest {
    // False when K and R are both 0: nothing was computed and the result
    // labels keep what they show.
    bool Computed = false;
    // One line a year: "Year i", the final value, the increases in arrears
    // and in advance, the reductions in arrears and in advance, separated by
    // tabs; "OVERFLOW" for a year that could not be computed.
    QStringList Lines;
    // The repayment rates with " PDS", or "Overflow" when either fails.
    QString RateInArrears, RateInAdvance;
};
YearlyInterest ComputeYearlyInterest(long double Capital, long double Rate, long double Years, long double Payment);

// One year's interest on a capital: the money text with " PDS", or
// "Overflow" when it cannot be computed.
QString RatePerYearText(long double Capital, long double Rate);

// The per-day calculation of capital K, rate p and t days.
struct DailyInterest {
    QString Line;      // "Year 1" and the capital after a year's interest five times, separated by tabs
    QString PerDay;    // interest for t days (a year of 360 days), with " PDS"
    QString PerYear;   // one year's interest, with " PDS"
};
DailyInterest ComputeDailyInterest(long double Capital, long double Rate, long double Days);

// --- annual interest ------------------------------------------------------------

inline constexpr int kInterestRows = 30;
inline constexpr int kInterestFileLines = 2 * kInterestRows;

inline constexpr int kMessageDateSequence = 209;   // "Date sequence incorrect !"
inline constexpr int kMessageRateZero = 210;       // "Interest rate must not be 0 !"
inline constexpr int kMessageNoDataSet = 211;      // "For computation at least one data set is necessary !"
inline constexpr int kMessageUnpaired = 212;       // "To each date an amount must be be assigned !"

// One row of the entries: the date and the amount as the entries show them
// without blanks; an empty text where the entry is empty.
struct InterestRow {
    QString Date, Amount;
};

struct AnnualInterest {
    int Message = 0;         // a catalogue message that ended the calculation, or 0
    QString Error;           // a conversion error that ended it, or empty
    QStringList Report;      // the text report
    double Sum = 0;          // the year's interest
    bool Done() const { return Message == 0 && Error.isEmpty(); }
};

// The day of the year 1999 (1 to 365) of a day and month, or 0 when they
// form no date of that year.
int DayOf1999(int Day, int Month);

// The calculation of rate text `RateText` (without blanks) over the rows in
// row order; dates are written with `DateSeparator` between day and month.
AnnualInterest ComputeAnnualInterest(const QString& RateText, const std::vector<InterestRow>& Rows,
                                     QChar DateSeparator);

// Whether an entry's text without blanks counts as empty in a file: nothing,
// or only a separator.
bool IsEmptyInterestEntry(const QString& Text, QChar DateSeparator);
// The 60 lines of a data file: per row the date line, then the amount line,
// each the text without blanks or a single blank for an empty entry.
QStringList InterestFileLines(const std::vector<InterestRow>& Rows, QChar DateSeparator);
// The rows a file's lines give (lines after the 60th are ignored; missing lines
// and lines of blanks are empty entries); a date is given `DateSeparator` between day
// and month. False for lines that no window wrote: a date line that is not
// one or two digits, a separator and one or two digits, or an amount line
// that is not a number of the amount field; false as well for lines that
// hold no entry at all (blanks only), which would empty every entry.
bool ReadInterestFileLines(const QStringList& Lines, QChar DateSeparator, std::vector<InterestRow>& Rows);

}  // namespace kv
