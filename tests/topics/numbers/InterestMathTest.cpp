// The interest computations against an independent amortisation table: the
// balances carried year by year with exact fractions (capital growth,
// deposits in arrears and in advance, withdrawals in arrears and in advance)
// and the repayment rates solved from a loan's balance after n years; the
// annual interest's day counts against a calendar library's dates.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/FormatSettings.h"
#include "topics/numbers/InterestMath.h"

// GoogleTest finds this overload through the namespace of its argument. QString lives in the
// global namespace, so the function has to stand outside kv to be picked up; the attribute keeps a
// build without any use of it free of a warning.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Splits the values at single blanks and puts a tab before each, so Row(1, "110.00 121.00") gives
// "Year 1", tab, "110.00", tab, "121.00". Two blanks in a row would add an empty column, because
// split keeps empty parts.
QString Row(int year, const char* values) {
    QString line = QStringLiteral("Year %1").arg(year);
    for (const QString& v : QString::fromLatin1(values).split(u' ')) line += u'\t' + v;
    return line;
}

// One loan or savings plan with its expected table. The order of the five values can be checked on
// 100 at 5 % with a payment of 20: 100 × 1.05 = 105, deposit in arrears 105 + 20 = 125, in advance
// (100 + 20) × 1.05 = 126, withdrawal in arrears 105 - 20 = 85, in advance (100 - 20) × 1.05 = 84.
struct YearlyCase {
    long double capital, rate, years, payment;
    // The list needs one entry per year of the case, because its length decides how many lines are
    // expected.
    std::vector<const char*> rows;   // the five values of each year
    // The repayment texts depend on capital, rate and years but not on the payment. For 100 at 10
    // % over 15 years the rate in arrears is 100 × 0.1 × 4.177 / 3.177 = 13.15, and the one in
    // advance is that divided by 1.1, 11.95.
    const char *arrears, *advance, *perYear;
};

TEST(YearlyInterest, MatchesTheAmortisationTable) {
    const YearlyCase cases[] = {
        {100, 10, 15, 0,
         {"110.00 110.00 110.00 110.00 110.00", "121.00 121.00 121.00 121.00 121.00",
          "133.10 133.10 133.10 133.10 133.10", "146.41 146.41 146.41 146.41 146.41",
          "161.05 161.05 161.05 161.05 161.05", "177.16 177.16 177.16 177.16 177.16",
          "194.87 194.87 194.87 194.87 194.87", "214.36 214.36 214.36 214.36 214.36",
          "235.79 235.79 235.79 235.79 235.79", "259.37 259.37 259.37 259.37 259.37",
          "285.31 285.31 285.31 285.31 285.31", "313.84 313.84 313.84 313.84 313.84",
          "345.23 345.23 345.23 345.23 345.23", "379.75 379.75 379.75 379.75 379.75",
          "417.72 417.72 417.72 417.72 417.72"},
         "13.15 PDS", "11.95 PDS", "10.00 PDS"},
        // Year 3 in advance is 181.965 exactly; the extended power 1.05^3
        // lies just below it, and so does the value, which rounds down.
        {100, 5, 10, 20,
         {"105.00 125.00 126.00 85.00 84.00", "110.25 151.25 153.30 69.25 67.20", "115.76 178.81 181.96 52.71 49.56",
          "121.55 207.75 212.06 35.35 31.04", "127.63 238.14 243.67 17.12 11.59", "134.01 270.05 276.85 -2.03 -8.83",
          "140.71 303.55 311.69 -22.13 -30.27", "147.75 338.73 348.28 -43.24 -52.79",
          "155.13 375.66 386.69 -65.40 -76.43", "162.89 414.45 427.03 -88.67 -101.25"},
         "12.95 PDS", "12.33 PDS", "5.00 PDS"},
        {1000, 3.7L, 4, 100,
         {"1037.00 1137.00 1140.70 937.00 933.30", "1075.37 1279.07 1286.61 871.67 864.13",
          "1115.16 1426.39 1437.91 803.92 792.40", "1156.42 1579.17 1594.81 733.67 718.02"},
         "273.54 PDS", "263.78 PDS", "37.00 PDS"},
        {-500, 4, 3, 50,
         {"-520.00 -470.00 -468.00 -570.00 -572.00", "-540.80 -438.80 -434.72 -642.80 -646.88",
          "-562.43 -406.35 -400.11 -718.51 -724.76"},
         "-180.17 PDS", "-173.24 PDS", "-20.00 PDS"},
        // A rate of 0: the deposits add up without interest, and nothing is to be repaid.
        {100, 0, 3, 10,
         {"100.00 110.00 110.00 90.00 90.00", "100.00 120.00 120.00 80.00 80.00",
          "100.00 130.00 130.00 70.00 70.00"},
         "0.00 PDS", "0.00 PDS", "0.00 PDS"},
        // A capital of 0 with a rate: a savings plan.
        {0, 10, 2, 100, {"0.00 100.00 110.00 -100.00 -110.00", "0.00 210.00 231.00 -210.00 -231.00"},
         "0.00 PDS", "0.00 PDS", "0.00 PDS"},
    };
    for (const YearlyCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.capital));
        const YearlyInterest out = ComputeYearlyInterest(c.capital, c.rate, c.years, c.payment);
        // A capital of 0 still counts as computed when there is a payment, as in the savings plan:
        // 100, then 100 × 1.1 + 100 = 210 in arrears, and 110, then (110 + 100) × 1.1 = 231 in
        // advance.
        EXPECT_TRUE(out.Computed);
        QStringList expected;
        for (std::size_t k = 0; k < c.rows.size(); ++k) expected << Row(static_cast<int>(k) + 1, c.rows[k]);
        // Joining the lines compares count and content at once, and as std::string a mismatch is
        // reported by GoogleTest line by line.
        EXPECT_EQ(out.Lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        EXPECT_EQ(out.RateInArrears, QString::fromLatin1(c.arrears));
        EXPECT_EQ(out.RateInAdvance, QString::fromLatin1(c.advance));
        // This text comes from a separate function that knows neither years nor payment: -500 at 4
        // % gives -20.00, and the sign of the capital is kept.
        EXPECT_EQ(RatePerYearText(c.capital, c.rate), QString::fromLatin1(c.perYear));
    }
}

// Here the payment is 0 as well as the capital, so neither the interest of 7 % nor the 5 years
// leave anything to compute. Computed is what tells this result from the one for 0 years, whose
// list of lines is empty too.
TEST(YearlyInterest, NothingIsComputedWithoutCapitalAndRate) {
    const YearlyInterest out = ComputeYearlyInterest(0, 7, 5, 0);
    EXPECT_FALSE(out.Computed);
    EXPECT_TRUE(out.Lines.isEmpty());
    EXPECT_TRUE(out.RateInArrears.isEmpty());
}

// With n = 0 the annuity formula divides by q^0 - 1 = 0, so no repayment rate exists. The result
// still counts as computed, and the two texts carry the mark instead of a number.
TEST(YearlyInterest, NoYearLeavesTheRatesAtOverflow) {
    const YearlyInterest out = ComputeYearlyInterest(100, 5, 0, 0);
    EXPECT_TRUE(out.Computed);
    EXPECT_TRUE(out.Lines.isEmpty());
    EXPECT_EQ(out.RateInArrears, QStringLiteral("Overflow"));
    EXPECT_EQ(out.RateInAdvance, QStringLiteral("Overflow"));
}

// 9999 years at 9999.99 %: q = 101, q^i passes the extended range after
// about 2466 years; the years before are computed, the later ones overflow,
// and so do the rates.
TEST(YearlyInterest, LateYearsOverflowWhileEarlyOnesAreComputed) {
    const YearlyInterest out = ComputeYearlyInterest(1, 9999.99L, 9999, 0);
    // A year that overflows keeps its place in the list, so index k stays year k + 1. The check
    // has to stop the test on failure, since the fixed indices below would otherwise run past the
    // end.
    ASSERT_EQ(out.Lines.size(), 9999);
    EXPECT_EQ(out.Lines.at(0), Row(1, "101.00 101.00 101.00 101.00 101.00"));
    // Year 1001 is a number of about two thousand digits, so only the start of the line is
    // compared.
    EXPECT_TRUE(out.Lines.at(1000).startsWith(QStringLiteral("Year 1001\t")));
    // Year 2601 would be about 10^5213, beyond the extended type's limit near 10^4932. The whole
    // line is replaced by the mark, without a year or tabs.
    EXPECT_EQ(out.Lines.at(2600), QStringLiteral("OVERFLOW"));
    EXPECT_EQ(out.Lines.back(), QStringLiteral("OVERFLOW"));
    EXPECT_EQ(out.RateInArrears, QStringLiteral("Overflow"));
    // The scan takes in the years around the limit, where a single column could turn infinite
    // before its neighbours and slip into the text as a formatted infinity.
    for (const QString& line : out.Lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("INF"), Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("NAN"), Qt::CaseInsensitive)) << line.toStdString();
    }
}

TEST(MoneyText, TwoDecimalsWithinTenSignificantDigits) {
    // 0.125 has an exact binary form, so this is a true tie: it goes away from zero to 0.13, where
    // rounding to even would give 0.12.
    EXPECT_EQ(MoneyText(0.125L), QStringLiteral("0.13"));
    EXPECT_EQ(MoneyText(-88.666L), QStringLiteral("-88.67"));
    // The digits beyond the precision are rounded away before the decimals.
    EXPECT_EQ(MoneyText(1234567890.123L), QStringLiteral("1234567890.00"));
    // Nine digits fit within the ten, so nothing is lost before the two decimals are rounded.
    EXPECT_EQ(MoneyText(123456.786L), QStringLiteral("123456.79"));
    // The twelve-digit variant behaves the same way two digits later: the integer part uses up all
    // twelve, which leaves .00.
    EXPECT_EQ(MoneyText12(123456789012.345L), QStringLiteral("123456789012.00"));
}

// PerDay is the interest for the number of days given, not for a single one: 100 × 5 % × 10 / 360
// = 0.139, shown as 0.14. The value in the line ignores the days and is the capital after a full
// year, 100 × 1.05 = 105.00. Days beyond a year are accepted, as the case of 9999 shows.
TEST(DailyInterest, SimpleInterestOverA360DayYear) {
    const struct {
        long double capital, rate, days;
        const char *value, *perDay, *perYear;
    } cases[] = {
        {100, 5, 10, "105.00", "0.14 PDS", "5.00 PDS"},
        {50, 1, 200, "50.50", "0.28 PDS", "0.50 PDS"},
        {1234567.89L, 8.75L, 9999, "1342592.58", "3000385.78 PDS", "108024.69 PDS"},
    };
    for (const auto& c : cases) {
        const DailyInterest out = ComputeDailyInterest(c.capital, c.rate, c.days);
        QString line = QStringLiteral("Year 1");
        // Without a payment there is nothing to deposit or withdraw, so the five columns agree.
        for (int k = 0; k < 5; ++k) line += u'\t' + QString::fromLatin1(c.value);
        EXPECT_EQ(out.Line, line);
        EXPECT_EQ(out.PerDay, QString::fromLatin1(c.perDay));
        EXPECT_EQ(out.PerYear, QString::fromLatin1(c.perYear));
    }
}

// --- annual interest ------------------------------------------------------------


TEST(AnnualInterest, DaysAndInterestOfEachPeriod) {
    const struct {
        const char* rate;
        std::vector<InterestRow> rows;
        // A period runs from its row's date to the next row's date, the last one to 31.12, and its
        // days are the difference of the days of the year. 01.01 to 31.12 is 365 - 1 = 364 days,
        // and 100 × 10 % × 364 / 360 = 10.11.
        std::vector<std::pair<const char*, const char*>> periods;   // "from to days", interest
        // The sum is taken before rounding: 0.1528 + 116.4931 = 116.6458 gives 116.65, although
        // the printed interests 0.15 and 116.49 add up to 116.64.
        const char* sum;
    } cases[] = {
        {"10", {{"01.01", "100.00"}}, {{"01.01 31.12 364", "10.11"}}, "10.11"},
        {"10", {{"01.03", "100.00"}, {"05.04", "200.00"}}, {{"01.03 05.04 35", "0.97"}, {"05.04 31.12 270", "15.00"}},
         "15.97"},
        {"10",
         {{"07.02", "100.00"}, {"29.03", "300.00"}, {"30.04", "200.00"}, {"07.05", "440.00"}, {"09.07", "880.00"},
          {"01.10", "300.00"}, {"12.12", "50.00"}},
         {{"07.02 29.03 50", "1.39"}, {"29.03 30.04 32", "2.67"}, {"30.04 07.05 7", "0.39"},
          {"07.05 09.07 63", "7.70"}, {"09.07 01.10 84", "20.53"}, {"01.10 12.12 72", "6.00"},
          {"12.12 31.12 19", "0.26"}},
         "38.94"},
        // Across the end of February of a year of 365 days, two equal dates and the last day.
        {"5.5", {{"28.02", "1000.00"}, {"01.03", "2500.00"}, {"31.12", "99999.00"}},
         {{"28.02 01.03 1", "0.15"}, {"01.03 31.12 305", "116.49"}, {"31.12 31.12 0", "0.00"}}, "116.65"},
        {"10", {{"14.06", "80.00"}, {"14.06", "90.00"}}, {{"14.06 14.06 0", "0.00"}, {"14.06 31.12 200", "5.00"}},
         "5.00"},
        {"-3", {{"01.01", "-250.00"}, {"31.07", "400.00"}}, {{"01.01 31.07 211", "4.40"}, {"31.07 31.12 153", "-5.10"}},
         "-0.70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.front().Date.toStdString());
        const AnnualInterest out = ComputeAnnualInterest(QString::fromLatin1(c.rate), c.rows, u'.');
        ASSERT_TRUE(out.Done()) << out.Message << out.Error.toStdString();
        // The rate is echoed as it was entered, so "5.5" appears as 5.5% and not as 5.50%.
        QStringList expected = {QStringLiteral("Interest rate: ") + QString::fromLatin1(c.rate) + u'%', QString(),
                                QString()};
        for (std::size_t k = 0; k < c.periods.size(); ++k) {
            const QStringList p = QString::fromLatin1(c.periods[k].first).split(u' ');
            expected << QStringLiteral("From %1 to %2  (Sum of days: %3)").arg(p[0], p[1], p[2])
                     << QStringLiteral("Capital:  ") + c.rows[k].Amount + QStringLiteral(" PDS")
                     << QStringLiteral("Interest:  ") + QString::fromLatin1(c.periods[k].second) +
                            QStringLiteral(" PDS")
                     << QString();
        }
        // The last period already ended with an empty line; together with this one, two stand
        // before the total.
        expected << QString() << QStringLiteral("Interest per year: ") + QString::fromLatin1(c.sum) +
                                     QStringLiteral(" PDS");
        EXPECT_EQ(out.Report.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        EXPECT_EQ(MoneyText12(out.Sum), QString::fromLatin1(c.sum));
    }
}

// Where an input has several flaws, the earlier check wins: a rate of 0 without rows reports the
// rate, not the missing data. Dates must not run backwards, though two equal ones pass in the test
// above.
TEST(AnnualInterest, RefusesEntriesInTheOrderOfItsChecks) {
    const struct {
        const char* rate;
        std::vector<InterestRow> rows;
        int message;
        // A refusal fills either the message number or this text. The '7.' in one of them shows
        // that the day is read from the first two characters, so "7.02" fails on its point.
        const char* error;
    } cases[] = {
        {"0", {}, kMessageRateZero, ""},
        {"0.00", {{"01.01", "100.00"}}, kMessageRateZero, ""},
        {"10", {}, kMessageNoDataSet, ""},
        {"10", std::vector<InterestRow>(30), kMessageNoDataSet, ""},
        // A date in row 1 and its amount in row 2.
        {"10", {{"01.01", ""}, {"", "100.00"}}, kMessageUnpaired, ""},
        {"10", {{"01.01", "100.00"}, {"02.01", ""}}, kMessageUnpaired, ""},
        {"10", {{"05.05", "1.00"}, {"04.05", "1.00"}, {"06.05", "1.00"}}, kMessageDateSequence, ""},
        // Not a number, no date of 1999, a blank in place of a leading zero.
        {",", {{"01.01", "100.00"}}, 0, "',' is not a valid floating point value"},
        {"10", {{"29.02", "100.00"}}, 0, "'29.02' is not a valid date"},
        {"10", {{"31.04", "100.00"}}, 0, "'31.04' is not a valid date"},
        {"10", {{"01.13", "100.00"}}, 0, "'01.13' is not a valid date"},
        {"10", {{"7.02", "100.00"}}, 0, "'7.' is not a valid integer value"},
        {"10", {{"01.01", "."}}, 0, "'.' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const AnnualInterest out = ComputeAnnualInterest(QString::fromLatin1(c.rate), c.rows, u'.');
        EXPECT_FALSE(out.Done());
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.Error, QString::fromLatin1(c.error));
        // A refusal leaves no partial report, even if the rows before the faulty one were in
        // order.
        EXPECT_TRUE(out.Report.isEmpty());
    }
}

TEST(AnnualInterest, DayOfTheYear1999) {
    // Against the calendar: 1 March is day 60, 31 December day 365.
    EXPECT_EQ(DayOf1999(1, 1), 1);
    EXPECT_EQ(DayOf1999(28, 2), 59);
    EXPECT_EQ(DayOf1999(1, 3), 60);
    EXPECT_EQ(DayOf1999(31, 12), 365);
    // Real days start at 1, which leaves 0 free to mean that there is no such date.
    EXPECT_EQ(DayOf1999(29, 2), 0);
    EXPECT_EQ(DayOf1999(0, 5), 0);
    EXPECT_EQ(DayOf1999(1, 0), 0);
}

TEST(InterestFile, SixtyLinesWithABlankForEachEmptyEntry) {
    // Entries holding only a separator or blanks count as empty. Four rows are passed, so the rest
    // of the 30 pairs of date and amount has to be filled up.
    std::vector<InterestRow> rows = {{"07.02", "100.00"}, {"29.03", "-5.50"}, {".", ","}, {"", "  "}};
    const QStringList lines = InterestFileLines(rows, u'.');
    ASSERT_EQ(lines.size(), kInterestFileLines);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"07.02", "100.00", "29.03", "-5.50"}));
    for (int k = 4; k < kInterestFileLines; ++k) EXPECT_EQ(lines.at(k), QStringLiteral(" ")) << k;

    std::vector<InterestRow> read;
    ASSERT_TRUE(ReadInterestFileLines(lines, u'.', read));
    // Reading gives 30 rows however many carried data, and the blank that stands for an empty
    // entry comes back as an empty string.
    ASSERT_EQ(read.size(), 30u);
    EXPECT_EQ(read[0].Date, QStringLiteral("07.02"));
    EXPECT_EQ(read[1].Amount, QStringLiteral("-5.50"));
    EXPECT_TRUE(read[2].Date.isEmpty() && read[2].Amount.isEmpty());
}

TEST(InterestFile, ReadsShortFilesAndOtherSeparatorsAndRefusesOthers) {
    std::vector<InterestRow> read;
    // Fewer lines than 60: the rows after them are empty; a date of another
    // locale takes this one's separator, an amount with a comma its point.
    ASSERT_TRUE(ReadInterestFileLines({"07/02", "100,5"}, u'.', read));
    EXPECT_EQ(read[0].Date, QStringLiteral("07.02"));
    EXPECT_EQ(read[0].Amount, QStringLiteral("100.5"));
    EXPECT_TRUE(read[1].Date.isEmpty());
    // Lines of blanks, or empty ones, are empty entries too.
    ASSERT_TRUE(ReadInterestFileLines({"", "   ", "01.05", "3"}, u'.', read));
    EXPECT_TRUE(read[0].Date.isEmpty() && read[0].Amount.isEmpty());
    EXPECT_EQ(read[1].Date, QStringLiteral("01.05"));
    // One bad entry is enough to refuse the whole file: letters, a date with misplaced digits or a
    // year, too many digits before or after the point, or a sign without a number.
    for (const QStringList& damaged : {QStringList{"hello", " "}, QStringList{"07.02", "12x"},
                                       QStringList{"123.4", " "}, QStringList{"07.02.1999", " "},
                                       QStringList{" ", "1234567.00"}, QStringList{" ", "1.234"},
                                       QStringList{" ", "-"}}) {
        // The target starts with one row, so any change to it before the refusal would show; a
        // successful read would have left 30.
        std::vector<InterestRow> untouched = {{"01.01", "1.00"}};
        EXPECT_FALSE(ReadInterestFileLines(damaged, u'.', untouched)) << damaged.join(u'|').toStdString();
        EXPECT_EQ(untouched.size(), 1u);
    }
}

}  // namespace
}  // namespace kv
