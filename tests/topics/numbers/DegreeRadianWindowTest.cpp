// The degree and radian measure window driven from the main menu: both
// directions of the conversion, the zero angle, the slider and its picture,
// and input it refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/AngleMeasure.h"
#include "topics/numbers/AngleMeasureWindow.h"

namespace kv {
namespace {

// Runs a script inside the modal window and checks that opening and closing leave nothing behind.
// The tests call the edits' handlers directly, so they don't depend on real focus changes.
class DegreeRadianWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void Run(const std::function<void(AngleMeasureWindow&)>& script) {
        test::ModalScript modal;
        // The expectation has to stand before the menu item is triggered, because the script runs
        // while the window is shown modally. Escape then ends the window and lets the trigger
        // return.
        modal.Expect(QStringLiteral("Form73"), [&](Form& form) {
            auto& window = static_cast<AngleMeasureWindow&>(form);
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Bogenmass");
        // Without this check a window that never opened would skip the script, and the test would
        // pass with nothing tested.
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form73")});
        // The form is deleted later through the event loop, so the global pointer is checked only
        // after the pending deletes have run.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gAngleMeasureWindow, nullptr);
    }
    // Enters the edit as a user's click does and types `text` into it.
    static void Type(AngleMeasureWindow& form, MaskEdit* edit, const QString& text) {
        // The order matters: entering an edit may switch the direction and empty the fields, so
        // the text is set afterwards. Leaving the edit brings it into its form with four decimals,
        // 20000 becoming 20000.0000.
        form.AngleEditEnter(edit);
        form.AngleEditClick(edit);
        edit->SetText(text);
        form.AngleEditExit(edit);
    }
    // Minutes and seconds are marked with acute accents, one and two, not with apostrophes. A
    // negative angle carries its sign on the degrees alone.
    static QString Dms(const char* d, const char* m, const char* s) {
        return QString::fromLatin1(d) + QChar(0x00B0) + QString::fromLatin1(m) + QChar(0x00B4) +
               QString::fromLatin1(s) + QChar(0x00B4) + QChar(0x00B4);
    }
};

TEST_F(DegreeRadianWindow, ConvertsBothWaysAndMovesTheSlider) {
    const struct {
        bool degrees;
        const char* input;
        const char* other;   // the other edit, blanks removed
        // Seconds are cut, not rounded: 1 radian is 57.29578 degrees, 0.29578 * 60 = 17.747
        // minutes, 0.747 * 60 = 44.8 seconds, shown as 44.
        QString dms;
        // The slider takes the angle rounded to whole degrees and brought into one turn: 45.5
        // gives 46, -90 + 360 = 270, 405 - 360 = 45, and two full turns give 0.
        int slider;
    } cases[] = {
        // pi, 45.5 pi/180 = 0.79412, 45.5125 pi/180 = 0.79434, -pi/2, 9 pi/4, 4 pi
        {true, "180", "3.1416", Dms("180", "0", "0"), 180},
        {true, "45.5", "0.7941", Dms("45", "30", "0"), 46},
        {true, "45.5125", "0.7943", Dms("45", "30", "45"), 46},
        {true, "-90", "-1.5708", Dms("-90", "0", "0"), 270},
        {true, "405", "7.0686", Dms("405", "0", "0"), 45},
        {true, "720", "12.5664", Dms("720", "0", "0"), 0},
        {true, "0.0001", "0.0000", Dms("0", "0", "0"), 0},
        // 180/pi = 57.29578, -90/pi = -28.64789 (-29 degrees lie at 331 on the slider)
        {false, "1", "57.2958", Dms("57", "17", "44"), 57},
        {false, "-0.5", "-28.6479", Dms("-28", "38", "52"), 331},
    };
    QString status;
    Run([&](AngleMeasureWindow& form) {
        // Read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(form.Caption(), QStringLiteral("Degree measure - Radian measure"));
        EXPECT_EQ(form.Rg_Winkel->ItemIndex(), 0);
        EXPECT_EQ(form.ScrollBar1->Position(), 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.input);
            MaskEdit* input = c.degrees ? form.Ed_Grad : form.Ed_Bogen;
            MaskEdit* other = c.degrees ? form.Ed_Bogen : form.Ed_Grad;
            Type(form, input, QString::fromLatin1(c.input));
            // Typing into an edit has already chosen the direction, so the button converts from
            // the edit used last.
            EXPECT_EQ(form.Rg_Winkel->ItemIndex(), c.degrees ? 0 : 1);
            test::Click(form, "Btn_Berechnen");
            EXPECT_EQ(StripBlanks(other->Text()), QString::fromLatin1(c.other));
            EXPECT_EQ(form.Ed_Grad_Minuten->Text(), c.dms);
            EXPECT_EQ(form.ScrollBar1->Position(), c.slider);
        }
        test::Snapshot(form, QStringLiteral("radians-to-degrees"));
    });
    EXPECT_EQ(status, QStringLiteral(" Degree measure - Radian measure"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DegreeRadianWindow, ZeroAngleAndTheOtherDirectionClearing) {
    Run([&](AngleMeasureWindow& form) {
        Type(form, form.Ed_Grad, QStringLiteral("30"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(StripBlanks(form.Ed_Bogen->Text()), QStringLiteral("0.5236"));
        // entering the radian edit switches the direction and empties the fields
        form.AngleEditEnter(form.Ed_Bogen);
        EXPECT_EQ(form.Rg_Winkel->ItemIndex(), 1);
        EXPECT_EQ(form.Ed_Grad_Minuten->Text(), QString());
        // Only the old value must be gone; what the emptied edit still shows is left open.
        EXPECT_NE(StripBlanks(form.Ed_Grad->Text()), QStringLiteral("30.0000"));
        Type(form, form.Ed_Bogen, QStringLiteral("0"));
        test::Click(form, "Btn_Berechnen");
        // An angle of exactly zero has its own text, unlike 0.0001 degrees, which is written as
        // zero degrees, minutes and seconds.
        EXPECT_EQ(form.Ed_Grad_Minuten->Text(), ZeroAngleText());
        EXPECT_EQ(StripBlanks(form.Ed_Grad->Text()), QStringLiteral("0.0000"));
        EXPECT_EQ(StripBlanks(form.Ed_Bogen->Text()), QStringLiteral("0.0000"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DegreeRadianWindow, InputItCannotConvert) {
    Run([&](AngleMeasureWindow& form) {
        Type(form, form.Ed_Grad, QStringLiteral("12"));
        test::Click(form, "Btn_Berechnen");
        // Kept to show that the next click leaves the result for 12 degrees standing.
        const QString radians = form.Ed_Bogen->Text();
        // a lone sign still in the edit holds no angle: nothing is converted, nothing is lost
        form.Ed_Grad->SetText(QStringLiteral("-"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(form.Ed_Bogen->Text(), radians);
        EXPECT_EQ(form.ScrollBar1->Position(), 12);
        // once the edit is left it reads zero, which converts to the zero angle
        form.AngleEditExit(form.Ed_Grad);
        EXPECT_EQ(StripBlanks(form.Ed_Grad->Text()), QStringLiteral("0.0000"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(form.Ed_Grad_Minuten->Text(), ZeroAngleText());
        EXPECT_TRUE(boxes.Shown().empty());
        // radians whose degrees need more than six digits: refused, the edits keep their texts
        Type(form, form.Ed_Bogen, QStringLiteral("20000"));
        // Read after typing, since entering the radian edit has emptied this one. 20000 radians
        // are about 1145916 degrees, seven digits before the point.
        const QString degrees = form.Ed_Grad->Text();
        test::Click(form, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 81);
        EXPECT_EQ(form.Ed_Grad->Text(), degrees);
        EXPECT_EQ(StripBlanks(form.Ed_Bogen->Text()), QStringLiteral("20000.0000"));
        // the largest radian value that fits still converts
        Type(form, form.Ed_Bogen, QStringLiteral("17453"));
        // 17453 * 180/pi = 999983.2398 keeps to six digits, while 17454 would pass 1000000.
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(StripBlanks(form.Ed_Grad->Text()), QStringLiteral("999983.2398"));
    });
    // Still the one message from 20000: the value that fits adds none.
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(DegreeRadianWindow, SliderDrawsTheSectorAndWritesTheFormulas) {
    Run([&](AngleMeasureWindow& form) {
        // Moving the slider is enough to rewrite the labels and the picture, without the button.
        // The labels have five decimals, pi/4 = 0.78540, where the edits have four.
        form.ScrollBar1->SetPosition(45);
        EXPECT_EQ(form.Label1->Caption(), QStringLiteral("45") + QChar(0x00B0));
        EXPECT_EQ(form.Label9->Caption(), QStringLiteral("45") + QChar(0x00B0));
        EXPECT_EQ(form.Label2->Caption(), QStringLiteral("0.78540"));
        EXPECT_EQ(form.Label8->Caption(), QStringLiteral("0.78540"));
        const QImage& picture = form.Picture();
        // The mask drops the alpha byte that QImage puts above the colour. With the centre at
        // (100, 100) the point lies 40 right and 10 up, and atan(10/40) is about 14 degrees.
        EXPECT_EQ(picture.pixel(140, 90) & 0xFFFFFF, 0xFF0000u);   // 14 degrees inside the sector
        EXPECT_EQ(picture.pixel(100, 50) & 0xFFFFFF, kUnitCircleFace);   // 90 degrees: outside
        // The paint box must show the same picture that the form holds.
        EXPECT_EQ(form.PaintBox1->Picture().pixel(140, 90) & 0xFFFFFF, 0xFF0000u);
        test::Snapshot(form, QStringLiteral("slider-45"));
        form.ScrollBar1->SetPosition(360);
        EXPECT_EQ(form.Label2->Caption(), QStringLiteral("6.28319"));
        EXPECT_EQ(form.Picture().pixel(100, 50) & 0xFFFFFF, 0xFF0000u);
        // 40 left and 30 below the centre is about 217 degrees. Red here shows that 360 fills the
        // whole circle and is not taken for 0.
        EXPECT_EQ(form.Picture().pixel(60, 130) & 0xFFFFFF, 0xFF0000u);
    });
}

}  // namespace
}  // namespace kv
