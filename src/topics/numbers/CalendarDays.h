// The computations of the window "Calendar": the count of days between two
// dates of the proleptic Gregorian calendar and a time difference in hours,
// minutes and seconds.
#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace kv {

// The number of the day (day 0 is 1 January of year 1); nothing for a date
// that does not exist or lies outside the years 1 to 9999.
std::optional<std::int64_t> GregorianDayNumber(int year, int month, int day);

// The date of a date edit's text: day in characters 1-2, month in 4-5,
// year in 7-10, each trimmed and read as an integer (the mask's blank "_" is
// an empty place); nothing when a part is no number or the date does not exist.
std::optional<std::int64_t> DateEditDayNumber(const QString& text);

// The mask of the date edits, "!90/90/0000;1;_": the mask edit writes the
// program's date separator for "/".
QString DateEditMask();

enum class DayCountOutcome : std::uint8_t { Days, BeforeFrom, NoDate };

struct DayCount {
    DayCountOutcome Outcome = DayCountOutcome::NoDate;
    std::int64_t Days = 0;
};

// The days from the date of `from` to the date of `to`.
DayCount CountDays(const QString& from, const QString& to);

// The three texts of a time difference given in seconds of the day: hours
// and minutes as result numbers, seconds rounded to a whole number.
struct TimeDifferenceTexts {
    QString Hours, Minutes, Seconds;
};
TimeDifferenceTexts TimeDifference(int fromSeconds, int toSeconds);

}  // namespace kv
