// The value systems window opened from the main menu: its keys, the base,
// the keyboard, the examples and the print preview of the protocol.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "topics/numbers/ValueSystemsWindow.h"

// Drives the real window with clicks, key events and menu commands, and reads the results from its
// display label, base box and protocol memo. InWindow opens the window from the main menu, hands
// it to the steps of a test and afterwards checks that the global window pointer is null again.
// Whatever a test needs after that must be copied out inside the steps. PrintTo makes failed
// QString comparisons readable.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class ValueSystemsWindowTest : public test::TopicReportTest {
protected:
    // The steps run while the window is open; the reference they get must not be kept, because the
    // window is gone when InWindow returns.
    void InWindow(const std::function<void(ValueSystemsWindow&)>& steps) {
        InMenuWindow<ValueSystemsWindow>("M_Stellenwert", "Form242", gValueSystemsWindow, [&](ValueSystemsWindow& w) {
            // The window is made active and pending events are handled before the steps, so that
            // focus and key input do not depend on what was active before.
            QApplication::setActiveWindow(&w);
            QCoreApplication::processEvents();
            w.Repaint();
            steps(w);
        });
        // Deletion is deferred, so it has to be carried out here before the pointer can be
        // checked.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gValueSystemsWindow, nullptr);
    }
    // Copies the memo's lines into a list that can be compared as a whole.
    static QStringList Protocol(ValueSystemsWindow& w) {
        QStringList lines;
        for (int i = 0; i < w.Memo1->Lines().Count(); ++i) lines << w.Memo1->Lines()[i];
        return lines;
    }
};

TEST_F(ValueSystemsWindowTest, KeysBaseAndProtocol) {
    QString status;
    InWindow([&](ValueSystemsWindow& w) {
        // Read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Value systems"));
        EXPECT_EQ(w.Sp_Rang->Value(), 16);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("0"));
        test::Click(w, "Btn_Zahl_7");
        test::Click(w, "Btn_Addi");
        test::Click(w, "Btn_Zahl_5");
        test::Click(w, "Btn_Gleich");
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("C"));
        EXPECT_EQ(Protocol(w), (QStringList{"Base 16:    7 + 5 = C", "Decimal:     7 + 5 = 12", ""}));
        // A change of base clears everything and leaves only its digit keys working.
        w.Sp_Rang->SetValue(2);
        // Joining the lines accepts a memo without lines as well as one holding just empty lines.
        EXPECT_TRUE(Protocol(w).join(QString()).isEmpty());
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("0"));
        for (SpeedButton* key : w.DigitKeys)
            EXPECT_EQ(key->Enabled(), key->Caption() == QStringLiteral("0") || key->Caption() == QStringLiteral("1"))
                << key->Caption().toStdString();
        // The keyboard: a digit the base disables does nothing.
        QTest::keyClicks(&w, QStringLiteral("1021"));
        // The 2 of "1021" is dropped in base 2, and the digits around it still arrive in order.
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("101"));
        QTest::keyClick(&w, Qt::Key_Plus);
        QTest::keyClicks(&w, QStringLiteral("11"));
        QTest::keyClick(&w, Qt::Key_Return);
        // 101 + 11 is 5 + 3 = 8, in base 2 1000.
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("1000"));
        // The keypad's multiply key carries on with the shown result: 1000 * 11 is 8 * 3 = 24, or
        // 11000.
        QTest::keyClick(&w, Qt::Key_Asterisk, Qt::KeypadModifier);
        QTest::keyClicks(&w, QStringLiteral("11"));
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("11000"));
        test::Click(w, "Btn_Pos_Neg");
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("-11000"));
        test::Click(w, "Btn_Loesch_Eingabe");
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("0"));
        // CE resets the display but leaves the protocol: two evaluations with three lines each.
        EXPECT_EQ(Protocol(w).size(), 6);
        // The Delete key acts as C and empties the protocol too.
        QTest::keyClick(&w, Qt::Key_Delete);
        EXPECT_TRUE(Protocol(w).join(QString()).isEmpty());
        test::Snapshot(w, QStringLiteral("value-systems"));
    });
    EXPECT_EQ(status, QStringLiteral(" Value systems"));
}

// The "=" key of the keyboard works as the window's "=" key: it completes
// the operation typed before it, and right after an operator key it drops
// the operation, where Enter carries it out with the display.
TEST_F(ValueSystemsWindowTest, TheEqualsKeyOfTheKeyboardEvaluates) {
    InWindow([&](ValueSystemsWindow& w) {
        w.Sp_Rang->SetValue(10);
        QTest::keyClicks(&w, QStringLiteral("7+5="));
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("12"));
        EXPECT_EQ(Protocol(w), (QStringList{"Base 10:    7 + 5 = 12", "Decimal:     7 + 5 = 12", ""}));
        // "=" right after "*" leaves 12 on display and logs nothing; the next step needs that 12.
        QTest::keyClicks(&w, QStringLiteral("*="));
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("12"));
        EXPECT_EQ(Protocol(w).size(), 3);
        QTest::keyClicks(&w, QStringLiteral("*"));
        // Enter takes the displayed 12 as second operand as well, so 12 * 12 = 144.
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("144"));
        // Index 3 is the first line of the second evaluation. value() yields an empty string when
        // the line is absent, so a short protocol fails the comparison instead of stopping the
        // program.
        EXPECT_EQ(Protocol(w).value(3), QStringLiteral("Base 10:    12 * 12 = 144"));
    });
}

TEST_F(ValueSystemsWindowTest, ExamplesAndErrors) {
    InWindow([&](ValueSystemsWindow& w) {
        test::Trigger(w, "Beispiel11");
        EXPECT_EQ(w.Sp_Rang->Value(), 16);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("13E0"));
        EXPECT_EQ(Protocol(w).size(), 6);
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(w.Sp_Rang->Value(), 2);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("-101"));
        // Index 6 holds the third calculation only if the first example's six lines were cleared;
        // otherwise the first calculation of this example would stand there.
        EXPECT_EQ(Protocol(w).value(6), QStringLiteral("Base 2:    1000 - 1101 = -101"));
        w.Sp_Rang->SetValue(10);
        for (const char* key : {"Btn_Zahl_7", "Btn_Divi", "Btn_Zahl_2", "Btn_Gleich"}) test::Click(w, key);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("ERROR"));
        test::Click(w, "Btn_Zahl_3");
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("ERROR"));
        // C lifts the error lock; without it the digits that follow would be ignored like the 3
        // above.
        test::Click(w, "Btn_Loesch_Alles");
        for (const char* key : {"Btn_Zahl_6", "Btn_Zahl_0", "Btn_Zahl_0", "Btn_Zahl_0", "Btn_Multi", "Btn_Zahl_6",
                                "Btn_Zahl_0", "Btn_Zahl_0", "Btn_Zahl_0", "Btn_Gleich"})
            test::Click(w, key);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("Overflow"));
        // Neither the failed division nor 6000 * 6000 = 36000000 leaves a line in the protocol.
        EXPECT_TRUE(Protocol(w).join(QString()).isEmpty());
    });
}

// The base box is not typeable, but its arrows, the Up and Down keys and the
// wheel step it through every base from 2 to 16; each step is a base change.
TEST_F(ValueSystemsWindowTest, TheBaseStepsByArrowsKeysAndWheel) {
    InWindow([&](ValueSystemsWindow& w) {
        // Starts from base 2 with a filled protocol and a result on display, so that the first
        // step has something to clear.
        test::Trigger(w, "Beispiel21");
        SpinEdit* base = w.Sp_Rang;
        ASSERT_EQ(base->Value(), 2);
        QTest::mouseClick(base, Qt::LeftButton, {}, QPoint(base->width() - 4, 4));   // the up arrow
        EXPECT_EQ(base->Value(), 3);
        EXPECT_TRUE(Protocol(w).join(QString()).isEmpty());
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("0"));
        // Comparing captions as text works because they are single characters and digits sort
        // before letters: "0", "1" and "2" are below "3", "A" is not.
        for (SpeedButton* key : w.DigitKeys) EXPECT_EQ(key->Enabled(), key->Caption() < QStringLiteral("3"));
        base->setFocus();
        QTest::keyClick(base, Qt::Key_Up);
        QTest::keyClick(base, Qt::Key_Up);
        QTest::keyClick(base, Qt::Key_Down);
        // Two steps up and one down from 3.
        EXPECT_EQ(base->Value(), 4);
        const QPointF at(base->width() / 2.0, base->height() / 2.0);
        // An angle delta of 120 is one notch of a usual mouse wheel and must count as one step.
        QWheelEvent wheel(at, base->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(base, &wheel);
        EXPECT_EQ(base->Value(), 5);
        // typing a digit into the box is still the calculator's key, not a base
        QTest::keyClicks(base, QStringLiteral("4"));
        // The box has the focus, yet the typed 4, a valid digit in base 5, goes to the display and
        // leaves the base alone.
        EXPECT_EQ(base->Value(), 5);
        EXPECT_EQ(w.Lbl_Anzeig->Caption(), QStringLiteral("4"));
        // Eleven steps lead from 5 to 16; the remaining nine must stop at the upper end and not
        // wrap round.
        for (int i = 0; i < 20; ++i) QTest::keyClick(base, Qt::Key_Up);
        EXPECT_EQ(base->Value(), 16);
    });
}

TEST_F(ValueSystemsWindowTest, PrintsTheProtocol) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // The directory is removed when the test ends, so the PDF has to be read before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("value-systems.pdf"));
    test::PreviewShown shown;
    InWindow([&](ValueSystemsWindow& w) {
        test::Trigger(w, "Beispiel11");
        // The example must run first, since its protocol is what gets printed.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-value-systems"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // The page is compared with single spaces and without the empty separator lines, unlike the
    // memo's own text.
    EXPECT_EQ(test::PdfPageLines(pdf, 1),
              (QStringList{"Value systems", "Base 16: 7 + 5 = C", "Decimal: 7 + 5 = 12", "Base 16: C * 1A8 = 13E0",
                           "Decimal: 12 * 424 = 5088", "Page : 1"}));
}

}  // namespace
}  // namespace kv
