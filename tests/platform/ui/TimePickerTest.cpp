// The time picker typed the way a time is written.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/TimePicker.h"

namespace kv {
namespace {

// Typed from 00:00:00 with the cursor in the hours.
TEST(TimePicker, DigitsFillTheFieldsAndGoOn) {
    struct Case {
        const char* format;
        const char* typed;
        QTime time;
    } cases[] = {
        {"HH:mm:ss", "09:30:00", QTime(9, 30)},
        {"HH:mm:ss", "093000", QTime(9, 30)},
        {"HH:mm:ss", "9:30", QTime(9, 30)},
        {"HH:mm:ss", "9.30", QTime(9, 30)},
        {"HH:mm:ss", "8:5:7", QTime(8, 5, 7)},
        {"HH:mm:ss", "23:59:59", QTime(23, 59, 59)},
        {"HH:mm:ss", "12:45:10", QTime(12, 45, 10)},
        {"HH:mm:ss", "2530", QTime(23, 0)},       // the 5 is refused: no hour 25; the 3 makes 23
        {"HH:mm:ss", "0:75", QTime(0, 7, 5)},     // no minute 75: 7 goes on by itself
        {"HH:mm:ss", "x9", QTime(9, 0)},          // a letter changes nothing
        {"HH:mm", "1415", QTime(14, 15)},
        {"h:mm:ss AP", "9:30", QTime(9, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " <- " + c.typed);
        Form form;
        auto* picker = Make<TimePicker>(&form, "DateTimePicker1", {10, 10, 120, 22});
        picker->setDisplayFormat(QString::fromLatin1(c.format));
        picker->setTime(QTime(0, 0));
        form.Show();
        picker->setFocus();
        picker->setCurrentSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->time(), c.time);
    }
}

// A click chooses the field typed into; the Up key steps the field under the cursor.
TEST(TimePicker, AClickChoosesTheFieldAndTheArrowsStepIt) {
    Form form;
    auto* picker = Make<TimePicker>(&form, "DateTimePicker1", {10, 10, 120, 22});
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker->setTime(QTime(8, 0));
    form.Show();
    QLineEdit* line = picker->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // into the minutes "00" of "08:00:00", past the frame and the hours
    const int x = line->fontMetrics().horizontalAdvance(QStringLiteral("08:0")) + 4;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
    ASSERT_EQ(picker->currentSection(), QDateTimeEdit::MinuteSection);
    QTest::keyClicks(picker, QStringLiteral("45"));
    EXPECT_EQ(picker->time(), QTime(8, 45));
    picker->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->time(), QTime(9, 45));
    QTest::keyClicks(picker, QStringLiteral("10"));   // typing starts the field anew after a step
    EXPECT_EQ(picker->time(), QTime(10, 45));
}

// On a keyboard ":" is typed with Shift held: the Shift key alone does not
// end what is being typed, so 09:30 stays 09:30.
TEST(TimePicker, TheShiftOfASeparatorIsPartOfTyping) {
    Form form;
    auto* picker = Make<TimePicker>(&form, "DateTimePicker1", {10, 10, 120, 22});
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    form.Show();
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::HourSection);
    const auto colon = [picker] {
        QTest::keyPress(picker, Qt::Key_Shift);
        QTest::keyClick(picker, u':', Qt::ShiftModifier);
        QTest::keyRelease(picker, Qt::Key_Shift, Qt::ShiftModifier);
    };
    QTest::keyClicks(picker, QStringLiteral("09"));
    colon();
    QTest::keyClicks(picker, QStringLiteral("30"));
    colon();
    QTest::keyClicks(picker, QStringLiteral("15"));
    EXPECT_EQ(picker->time(), QTime(9, 30, 15));
}

}  // namespace
}  // namespace kv
