// Day counts of the proleptic Gregorian calendar and time differences.
#include "topics/numbers/CalendarDays.h"

#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// 2024 and 2000 are leap years, 1900 is not: a full century counts only when 400 divides it.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, since it indexes the table unchecked; GregorianDayNumber tests it before
// calling.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Works on a copy, so the caller's text keeps its blanks: "_5" reads as 5, "__" as nothing.
std::optional<int> Part(const QString& text, qsizetype from, qsizetype length) {
    std::int32_t value = 0;
    if (!TryStrToInt(Trim(text.mid(from, length).replace(u'_', u' ')), value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> GregorianDayNumber(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    const std::int64_t y = year - 1;
    // Days in the complete years before this one. For 2001, y is 2000: 730000 + 500 - 20 + 5 =
    // 730485, the number of 1 January 2001.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    return days + day - 1;
}

std::optional<std::int64_t> DateEditDayNumber(const QString& text) {
    const QString t = Trim(text);
    const std::optional<int> day = Part(t, 0, 2), month = Part(t, 3, 2), year = Part(t, 6, 4);
    if (!day || !month || !year) return std::nullopt;
    return GregorianDayNumber(*year, *month, *day);
}

QString DateEditMask() {
    return QStringLiteral("!90/90/0000;1;_");
}

DayCount CountDays(const QString& from, const QString& to) {
    const std::optional<std::int64_t> a = DateEditDayNumber(from), b = DateEditDayNumber(to);
    if (!a || !b) return {};
    const std::int64_t days = *b - *a;
    if (days < 0) return {DayCountOutcome::BeforeFrom, days};
    return {DayCountOutcome::Days, days};
}

TimeDifferenceTexts TimeDifference(int fromSeconds, int toSeconds) {
    // The sign is kept and midnight is not bridged: 08:00 to 09:30 gives 5400 s, so 1.5 hours and
    // 90 minutes, while 22:00 to 01:00 gives -21 hours.
    const double hours = static_cast<double>(toSeconds - fromSeconds) / 86400.0 * 24.0;
    return {FormatResultNumber(true, hours), FormatResultNumber(true, hours * 60.0),
            IntToStr(Round(static_cast<long double>(hours) * 3600.0L))};
}

}  // namespace kv
