// The calendar's day counts and time differences, and its window driven
// from the main menu. Day counts computed with Python's datetime across
// century and leap-year boundaries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TimePicker.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/CalendarDays.h"
#include "topics/numbers/CalendarWindow.h"

namespace kv {
namespace {

// Checks the day count and the time difference first as plain functions and then through the
// calendar window, opened from the main menu. One table of date pairs serves both levels: the
// direct test runs each row, the window test takes the rows that give a day count and expects the
// same numbers in the result label. The window fixture opens the form modally, runs a test's
// script inside it, closes it by Esc and checks that it is gone. Expected decimals are fixed by a
// scoped separator, while dates for the window are rewritten with the program's own date
// separator.
struct DayCase {
    const char* from;
    const char* to;
    DayCountOutcome outcome;
    std::int64_t days;
};

// The count is "to" minus "from", so equal dates give 0 and 01.01.2004 to 01.01.2005 gives 366,
// the length of a leap year. Gregorian rules also hold before their introduction: 04.10.1582 to
// 15.10.1582 is 11 days, not 1. Rows with NoDate carry 0 only to fill the field.
constexpr DayCase kDayCases[] = {
    {"01.01.2004", "01.01.2005", DayCountOutcome::Days, 366},
    {"28.02.1900", "01.03.1900", DayCountOutcome::Days, 1},
    {"28.02.2000", "01.03.2000", DayCountOutcome::Days, 2},
    {"28.02.2100", "01.03.2100", DayCountOutcome::Days, 1},
    {"31.12.1899", "01.01.1900", DayCountOutcome::Days, 1},
    {"31.12.1999", "01.01.2000", DayCountOutcome::Days, 1},
    {"01.01.1600", "01.01.2000", DayCountOutcome::Days, 146097},
    {"01.01.0001", "31.12.9999", DayCountOutcome::Days, 3652058},
    {"04.10.1582", "15.10.1582", DayCountOutcome::Days, 11},
    {"29.02.2004", "01.03.2005", DayCountOutcome::Days, 366},
    {"29.02.1996", "29.02.2000", DayCountOutcome::Days, 1461},
    {"05.05.2005", "05.05.2005", DayCountOutcome::Days, 0},
    {"01.03.1900", "28.02.1900", DayCountOutcome::BeforeFrom, -1},
    {"31.02.2005", "01.03.2005", DayCountOutcome::NoDate, 0},
    {"29.02.1900", "01.03.1900", DayCountOutcome::NoDate, 0},
    {"01.13.2005", "01.01.2006", DayCountOutcome::NoDate, 0},
    {"00.01.2005", "01.01.2006", DayCountOutcome::NoDate, 0},
    {"01.01.0000", "01.01.2006", DayCountOutcome::NoDate, 0},
    {"01.01.2005", "__.__.____", DayCountOutcome::NoDate, 0},
    {"1x.01.2005", "01.01.2006", DayCountOutcome::NoDate, 0},
    {"", "", DayCountOutcome::NoDate, 0},
};

TEST(Calendar, CountsDaysOfTheGregorianCalendar) {
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(testing::Message() << c.from << " - " << c.to);
        const DayCount count = CountDays(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        EXPECT_EQ(count.Outcome, c.outcome);
        // Days means nothing without two valid dates, so it is compared for the other outcomes
        // only. BeforeFrom still has a count: 01.03.1900 back to 28.02.1900 is -1, as 1900 had no
        // 29 February.
        if (c.outcome != DayCountOutcome::NoDate) {
            EXPECT_EQ(count.Days, c.days);
        }
    }
    EXPECT_EQ(DateEditMask(), QStringLiteral("!90/90/0000;1;_"));
}

TEST(Calendar, TimeDifferences) {
    test::ScopedDecimalSeparator point(u'.');
    // Times are seconds since midnight. From 28800 to 34200 is 5400 s, which is 90 minutes or 1.5
    // hours; swapped, the result is negative and does not wrap past midnight. Fractions are
    // rounded to five places without trailing zeros: 1 s is 1/3600 = 0.000277... hours, shown as
    // 0.00028.
    const struct {
        int from, to;
        const char *hours, *minutes, *seconds;
    } cases[] = {
        {8 * 3600, 9 * 3600 + 30 * 60, "1.5", "90", "5400"},
        {9 * 3600 + 30 * 60, 8 * 3600, "-1.5", "-90", "-5400"},
        {0, 0, "0", "0", "0"},
        {0, 86399, "23.99972", "1439.98333", "86399"},
        {1, 2, "0.00028", "0.01667", "1"},
        {12 * 3600, 12 * 3600 + 45 * 60, "0.75", "45", "2700"},
    };
    for (const auto& c : cases) {
        // The seconds text differs in each case, so it is enough to identify the one that failed.
        SCOPED_TRACE(c.seconds);
        const TimeDifferenceTexts t = TimeDifference(c.from, c.to);
        EXPECT_EQ(t.Hours, QString::fromLatin1(c.hours));
        EXPECT_EQ(t.Minutes, QString::fromLatin1(c.minutes));
        EXPECT_EQ(t.Seconds, QString::fromLatin1(c.seconds));
    }
    // Same difference as the first case, now with a comma: the separator must be read at the call
    // and not be fixed in the formatting.
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(TimeDifference(8 * 3600, 9 * 3600 + 30 * 60).Hours, QStringLiteral("1,5"));
}

class CalendarWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The script is registered before the menu item is triggered, because it runs while the modal
    // window is open. Results captured by reference can be checked once Run has returned.
    void Run(const std::function<void(CalendarWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form229"), [&](Form& form) {
            // The cast is unchecked and relies on Form229 being the calendar window.
            auto& window = static_cast<CalendarWindow&>(form);
            // setFocus takes effect only in the active window, and the typing test depends on it
            // for the time pickers.
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // A failed ASSERT in the script returns from the script alone, so Esc is still sent
            // and the window does not stay open.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Kalender");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form229")});
        // The closed form is destroyed by a deferred delete, so the global pointer can be checked
        // only after this.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCalendarWindow, nullptr);
    }
    // A date written with the program's date separator.
    static QString Date(const char* text) {
        // The separator is read at each call; a text without points, such as the empty one, comes
        // back unchanged.
        return QString::fromLatin1(text).replace(u'.', FormatSettings.DateSeparator);
    }
};

TEST_F(CalendarWindowTest, CountsDaysAndTimes) {
    test::ScopedDecimalSeparator point(u'.');
    QString status;
    Run([&](CalendarWindow& form) {
        // Read while the window is open, since the panel text belongs to that time, and compared
        // after closing.
        status = Panel(1);
        EXPECT_EQ(form.Caption(), QStringLiteral("Calendar"));
        EXPECT_EQ(form.MonthCalendar1->selectedDate(), QDate::currentDate());
        EXPECT_EQ(form.MonthCalendar1->firstDayOfWeek(), Qt::Sunday);
        EXPECT_EQ(form.Lbl_Tage->Caption(), QString());
        // Set once for all date pairs: the time results must stay at 5400 s whatever the dates
        // are.
        form.DateTimePicker3->setTime(QTime(8, 0));
        form.DateTimePicker4->setTime(QTime(9, 30));
        for (const DayCase& c : kDayCases) {
            // The other outcomes bring up message boxes, and this test ends by expecting none.
            if (c.outcome != DayCountOutcome::Days) continue;
            SCOPED_TRACE(c.from);
            form.Ed_Datum_Von->SetText(Date(c.from));
            form.Ed_Datum_Bis->SetText(Date(c.to));
            test::Click(form, "Btn_Berechnen");
            EXPECT_EQ(form.Lbl_Tage->Caption(), QString::number(c.days));
            EXPECT_EQ(form.Lbl_Zeit1->Caption(), QStringLiteral("1.5"));
            EXPECT_EQ(form.Lbl_Zeit2->Caption(), QStringLiteral("90"));
            EXPECT_EQ(form.Lbl_Zeit3->Caption(), QStringLiteral("5400"));
        }
        test::Snapshot(form, QStringLiteral("days-and-times"));
    });
    EXPECT_EQ(status, QStringLiteral(" Calendar"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CalendarWindowTest, RefusedDates) {
    Run([&](CalendarWindow& form) {
        // A successful count comes first, so that the empty labels below prove that old results
        // are cleared and not just that none were written.
        form.Ed_Datum_Von->SetText(Date("01.01.2004"));
        form.Ed_Datum_Bis->SetText(Date("01.01.2005"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(form.Lbl_Tage->Caption(), QStringLiteral("366"));
        // "to" before "from": message 215, no results
        form.Ed_Datum_Von->SetText(Date("01.03.1900"));
        form.Ed_Datum_Bis->SetText(Date("28.02.1900"));
        test::Click(form, "Btn_Berechnen");
        // ASSERT, not EXPECT, because the next lines index the first box.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 215);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        for (Label* result : {form.Lbl_Tage, form.Lbl_Zeit1, form.Lbl_Zeit2, form.Lbl_Zeit3})
            EXPECT_EQ(result->Caption(), QString());
        // a date that does not exist, an incomplete one or an empty edit
        // beside a date: no result, and the message names the text as it stands
        for (const char* from : {"31.02.2005", "01.13.2005", "28.02", ""}) {
            SCOPED_TRACE(from);
            form.Ed_Datum_Von->SetText(Date(from));
            form.Ed_Datum_Bis->SetText(Date("01.01.2006"));
            // Boxes add up over the whole test, so each round compares with the number before its
            // click.
            const std::size_t before = boxes.Shown().size();
            test::Click(form, "Btn_Berechnen");
            EXPECT_EQ(form.Lbl_Tage->Caption(), QString());
            EXPECT_EQ(form.Lbl_Zeit3->Caption(), QString());
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 116);
            EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
            // The expected text uses what the edit holds, not the loop's text, so it fits whatever
            // the edit makes of a short date like 28.02. Blanks around the message are ignored.
            EXPECT_EQ(Trim(boxes.Shown().back().Text),
                      QStringLiteral("Error in input format \"%1\" !").arg(form.Ed_Datum_Von->Text()));
        }
        EXPECT_EQ(form.Ed_Datum_Bis->Text(), Date("01.01.2006"));
        // both edits empty: nothing to count, nothing to say
        form.Ed_Datum_Von->SetText(QString());
        form.Ed_Datum_Bis->SetText(QString());
        const std::size_t before = boxes.Shown().size();
        test::Click(form, "Btn_Berechnen");
        // CountDays gives NoDate for two empty texts as well, so the outcome alone does not decide
        // whether the window shows a message.
        EXPECT_EQ(boxes.Shown().size(), before);
        EXPECT_EQ(form.Lbl_Tage->Caption(), QString());
    });
}

// Dates and times typed as a user writes them: the digits alone, or with
// points, slashes or the program's separator between them; a character the
// date cannot take is refused, named beside the field without a box.
TEST_F(CalendarWindowTest, DatesAndTimesTypedAsWritten) {
    test::ScopedDecimalSeparator point(u'.');
    Run([&](CalendarWindow& form) {
        for (const QString& typed : {QStringLiteral("28021900"), QStringLiteral("28.02.1900"),
                                     QStringLiteral("28/02/1900"), Date("28.02.1900")}) {
            SCOPED_TRACE(typed.toStdString());
            QTest::mouseClick(form.Ed_Datum_Von, Qt::LeftButton);   // selects the whole date
            QTest::keyClicks(form.Ed_Datum_Von, typed);
            EXPECT_EQ(form.Ed_Datum_Von->Text(), Date("28.02.1900"));
        }
        QTest::mouseClick(form.Ed_Datum_Bis, Qt::LeftButton);
        // Day and month of one digit are ended by the point. The count of 1 from 28.02.1900 shows
        // that this was read as 1 March.
        QTest::keyClicks(form.Ed_Datum_Bis, QStringLiteral("1.3.1900"));
        form.DateTimePicker3->setFocus();
        QTest::keyClicks(form.DateTimePicker3, QStringLiteral("08:00:00"));
        form.DateTimePicker4->setFocus();
        QTest::keyClicks(form.DateTimePicker4, QStringLiteral("09:30:00"));
        EXPECT_EQ(form.DateTimePicker4->time(), QTime(9, 30));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(form.Lbl_Tage->Caption(), QStringLiteral("1"));
        EXPECT_EQ(form.Lbl_Zeit1->Caption(), QStringLiteral("1.5"));
        EXPECT_EQ(form.Lbl_Zeit3->Caption(), QStringLiteral("5400"));
        EXPECT_TRUE(boxes.Shown().empty());
        QTest::mouseClick(form.Ed_Datum_Von, Qt::LeftButton);
        // The 2 is accepted and the x refused, which gives the hint an accepted part and a refused
        // one to show together.
        QTest::keyClicks(form.Ed_Datum_Von, QStringLiteral("2x"));
        EXPECT_TRUE(boxes.Shown().empty());
        // The refusal names the text as typed, the refused letter in its place.
        EXPECT_EQ(form.Ed_Datum_Von->ShownHint(), QStringLiteral("Error in input format \"2x\" !"));
        test::Snapshot(form, QStringLiteral("typed-dates-and-times"));
    });
}

}  // namespace
}  // namespace kv
