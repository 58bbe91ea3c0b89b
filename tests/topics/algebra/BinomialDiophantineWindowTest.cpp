// The "Special equations" window, opened from the main menu: its four
// examples under both decimal separators, the refusals, a long expansion
// stopped by a key or by "&Close", the range fault, and the radio button
// and Enter key that follow the inputs.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/BinomialDiophantineWindow.h"

namespace kv {
namespace {

// Runs the window as a user would, through its menu items, fields, radio buttons and keys, and
// reads the results from its two lists and labels. WithWindow opens it modally for each test and
// makes sure it is gone afterwards; Binomial and Diophantine fill one half of the window and press
// the button both halves share. A calculation returns to the test only when it has ended or been
// stopped, so lists can be read right after it. Tests that act during a long expansion post a
// timer first, which fires when the running calculation lets events through.
QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->Items().Count(); ++i) lines << list->Items()[i];
    return lines;
}

// Results stand 11 blanks in, the leading term of a longer expansion 13 and the overflow row 12;
// the tests compare these blanks too.
QString B(int n) { return QString(n, u' '); }

class BinomialDiophantineWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and, while it
    // is still open, closes it with Esc.
    void WithWindow(const std::function<void(BinomialDiophantineWindow&)>& action) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form114"), [&action](Form& form) {
            // The tests check focus and send keys, which depends on the window being the active
            // one; the wait is limited to two seconds and its outcome is not checked.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<BinomialDiophantineWindow&>(form));
            // An action may have closed the window itself, as the test of "&Close" does; a key
            // sent then would go to a hidden form.
            if (form.isVisible()) QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_SpezGleichungen");
        test::ProcessDeferredDeletes();
        // The global pointer has to be cleared once the deferred deletion has run, so that the
        // next opening starts with a new window.
        EXPECT_EQ(gBinomialDiophantineWindow, nullptr);
    }

    static void Binomial(BinomialDiophantineWindow& w, const char* a, const char* b, const char* n) {
        // The button calculates the half whose radio button is checked. It is set here directly,
        // as no input of that half receives the focus first.
        w.Rb_1->SetChecked(true);
        w.Ed_A->SetText(QString::fromLatin1(a));
        w.Ed_B->SetText(QString::fromLatin1(b));
        w.Ed_N->SetText(QString::fromLatin1(n));
        test::Click(w, "Btn_Berechnen");
    }
    static void Diophantine(BinomialDiophantineWindow& w, const char* a, const char* b, const char* c) {
        w.Rb_2->SetChecked(true);
        w.Ed_AD->SetText(QString::fromLatin1(a));
        w.Ed_BD->SetText(QString::fromLatin1(b));
        w.Ed_CD->SetText(QString::fromLatin1(c));
        test::Click(w, "Btn_Berechnen");
    }
};

TEST_F(BinomialDiophantineWindowTest, BinomialExamplesUnderBothSeparators) {
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        test::ScopedDecimalSeparator scoped(separator);
        // Takes its text by value, so the expected texts can be written once with the point.
        const auto local = [separator](QString text) { return text.replace(u'.', separator); };
        // Results are copied out of the window, since it no longer exists when WithWindow returns.
        QStringList first, second;
        QString heading, equation1, equation2, status;
        WithWindow([&](BinomialDiophantineWindow& w) {
            // Lets pending events run first, so that the status panel already shows the window's
            // text when it is read.
            QCoreApplication::processEvents();
            status = Panel(1);
            EXPECT_EQ(w.Caption(), QStringLiteral("Special equations"));
            EXPECT_FALSE(w.Lbl_Gleich->Visible());
            EXPECT_TRUE(w.Rb_1->Checked());
            test::Trigger(w, "Beispiel1");
            first = Lines(w.Lb_Ausgabe);
            heading = w.Lbl_Gleich->Caption();
            equation1 = w.Lbl_Lsg->Caption();
            EXPECT_TRUE(w.Lbl_Lsg->Visible());
            test::Trigger(w, "Beispiel2");
            second = Lines(w.Lb_Ausgabe);
            equation2 = w.Lbl_Lsg->Caption();
            EXPECT_FALSE(w.Busy);
            test::Snapshot(w, QStringLiteral("binomial"));
        });
        EXPECT_EQ(status, QStringLiteral(" Special equations"));
        EXPECT_EQ(first, (QStringList{B(13) + "4*X^2", B(11) + "+4*X*Y", B(11) + "+1*Y^2"}));
        EXPECT_EQ(heading, QStringLiteral("Result of equation  "));
        // The heading shows the inputs as the window aligned them.
        EXPECT_EQ(equation1, local(QStringLiteral("(2.000*X+1.000*Y)^2")));
        // The first example's heading and rows must be gone by now: the second calculation
        // replaces them.
        EXPECT_EQ(equation2, local(QStringLiteral("(-7.420*X+1.350*Y)^5")));
        EXPECT_EQ(second, (QStringList{B(13) + local("-22491.5572827232*X^5"), B(11) + local("+20460.64847148*X^4*Y"),
                                       B(11) + local("-7445.2494438*X^3*Y^2"), B(11) + local("+1354.5939015*X^2*Y^3"),
                                       B(11) + local("-123.227881875*X*Y^4"), B(11) + local("+4.4840334375*Y^5")}));
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BinomialDiophantineWindowTest, DiophantineExamplesAndAnEquationWithoutSolution) {
    WithWindow([&](BinomialDiophantineWindow& w) {
        test::Trigger(w, "Beispiel3");
        EXPECT_TRUE(w.Rb_2->Checked());
        // Divided by the common divisor 2, the equation reads X + 2*Y = 1, solved by X = 1 and Y =
        // 0.
        EXPECT_EQ(Lines(w.Lb_Dio), (QStringList{"   X = 1 +  2*K", "   Y = 0 -  1*K"}));
        EXPECT_EQ(w.Lbl_Gleich1->Caption(), QStringLiteral("Result of equation "));
        EXPECT_EQ(w.Lbl_Lsg1->Caption(), QStringLiteral("2*X+4*Y = 2"));
        EXPECT_TRUE(w.Lbl_Lsg1->Visible());
        // The right side is kept as typed, while the coefficients DioA and DioB are kept after
        // division by the common divisor: 2, 4, 2 gives 1 and 2 beside the right side 2.
        EXPECT_EQ(w.DioRight, 2);
        EXPECT_EQ(w.DioX0, 1);
        EXPECT_EQ(w.DioY0, 0);
        EXPECT_EQ(w.DioA, 1);
        EXPECT_EQ(w.DioB, 2);
        test::Trigger(w, "Beispiel4");
        EXPECT_EQ(Lines(w.Lb_Dio), (QStringList{"   X = 0 +  1*K", "   Y = -7 +  4*K"}));
        EXPECT_EQ(w.Lbl_Lsg1->Caption(), QStringLiteral("4*X-1*Y = 7"));
        test::Snapshot(w, QStringLiteral("diophantine"));
        // The common divisor 2 of both coefficients does not divide 3, so no pair of whole numbers
        // fits.
        Diophantine(w, "2", "4", "3");
        EXPECT_EQ(Lines(w.Lb_Dio), QStringList{" None result"});
        // The binomial side is left as it was.
        EXPECT_TRUE(Lines(w.Lb_Ausgabe).isEmpty());
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// A coefficient 0: 0*X + 3*Y = 6 holds for Y = 2 and every whole X; 5*X + 0*Y
// = -10 for X = -2 and every Y; 0*X + 4*Y = 6 for no whole Y; 0*X + 0*Y = 0
// for every pair and 0*X + 0*Y = 1 for none.
TEST_F(BinomialDiophantineWindowTest, DiophantineEquationsWithACoefficientZero) {
    WithWindow([&](BinomialDiophantineWindow& w) {
        // Starts from a solved equation, so that even the first case has to replace rows already
        // in the list.
        test::Trigger(w, "Beispiel3");
        // With one coefficient 0 a single unknown is fixed and the other runs through all whole
        // numbers with K. With both 0 the unknowns are independent of each other, which is why Y
        // gets a letter of its own, L.
        const struct {
            const char *a, *b, *c;
            QStringList rows;
        } cases[] = {
            {"0", "3", "6", {"   X = 0 +  1*K", "   Y = 2"}},
            {"0", "-3", "6", {"   X = 0 +  1*K", "   Y = -2"}},
            {"5", "0", "-10", {"   X = -2", "   Y = 0 +  1*K"}},
            {"0", "4", "6", {" None result"}},
            {"0", "0", "0", {"   X = 0 +  1*K", "   Y = 0 +  1*L"}},
            {"0", "0", "1", {" None result"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
            Diophantine(w, c.a, c.b, c.c);
            EXPECT_EQ(Lines(w.Lb_Dio), c.rows);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BinomialDiophantineWindowTest, MissingValuesAndTooHighADegreeAreRefused) {
    WithWindow([&](BinomialDiophantineWindow& w) {
        test::Trigger(w, "Beispiel1");
        // The list must be filled before the refusal; otherwise finding it empty afterwards would
        // prove nothing. The example is run again before the next refusal for the same reason.
        ASSERT_EQ(w.Lb_Ausgabe->Items().Count(), 3);
        Binomial(w, "2", "1", "");
        // The count is a fatal check because the box is then read by its index; it also shows that
        // each refusal brings exactly one message.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 128);
        EXPECT_TRUE(Lines(w.Lb_Ausgabe).isEmpty());
        test::Trigger(w, "Beispiel1");
        // 1000 is the first degree refused; 999 is still calculated, as the tests below show.
        Binomial(w, "2", "1", "1000");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 129);
        EXPECT_TRUE(Lines(w.Lb_Ausgabe).isEmpty());
        test::Trigger(w, "Beispiel3");
        Diophantine(w, "2", "4", "");
        ASSERT_EQ(boxes.Shown().size(), 3u);
        EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 128);
        EXPECT_TRUE(Lines(w.Lb_Dio).isEmpty());
        // The label of the equation became visible with the example and has to disappear together
        // with its rows.
        EXPECT_FALSE(w.Lbl_Lsg1->Visible());
    });
}

TEST_F(BinomialDiophantineWindowTest, APowerBeyondTheNumberRangeShowsOverflow) {
    WithWindow([&](BinomialDiophantineWindow& w) {
        // 99999^999 is about 10^4995, beyond an 80-bit extended number. The fault ends in a row of
        // the list and not in a message box, and it clears Busy, so the window can calculate
        // again.
        Binomial(w, "99999", "1", "999");
        EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{B(12) + "Overflow"});
        EXPECT_FALSE(w.Busy);
        // The fault ends the run with the abort flag set; the calculation that follows has to get
        // past that flag.
        EXPECT_TRUE(w.AbortRequested);
        // Without the loop too: 0 X plus a huge power of b.
        Binomial(w, "0", "99999", "999");
        EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{B(12) + "Overflow"});
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BinomialDiophantineWindowTest, TheLongestExpansionRunsToItsEndOrStopsAtAKey) {
    WithWindow([&](BinomialDiophantineWindow& w) {
        Binomial(w, "1", "1", "999");
        const QStringList rows = Lines(w.Lb_Ausgabe);
        // Degree 999 gives 1000 terms. The third coefficient is 999*998/2 = 498501.
        ASSERT_EQ(rows.size(), 1000);
        EXPECT_EQ(rows.first(), B(13) + "1*X^999");
        EXPECT_EQ(rows[1], B(11) + "+999*X^998*Y");
        EXPECT_EQ(rows[2], B(11) + "+498501*X^997*Y^2");
        EXPECT_EQ(rows.last(), B(11) + "+1*Y^999");

        // While it runs, the examples, the help and the print preview do
        // nothing and Esc does not close the window; any key stops it.
        test::HelpRecorder help;
        test::PreviewCapture capture;
        bool busy = false;
        // Posted before the calculation starts and run from within it. Busy is noted first, as
        // proof that the actions really fall into the running expansion and not before or after
        // it.
        QTimer::singleShot(0, &w, [&w, &busy] {
            busy = w.Busy;
            test::Trigger(w, "Beispiel3");
            test::Trigger(w, "Hilfe1");
            test::Trigger(w, "Drucken11");
            test::Click(w, "Btn_Berechnen");
            // Esc comes last because a key ends the run, and the commands above would then meet an
            // idle window. In an idle window the same key closes it, as WithWindow relies on.
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        Binomial(w, "1", "1", "999");
        EXPECT_TRUE(busy);
        // The rows listed up to the stop are not kept; the message stands alone.
        EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{QStringLiteral("Calculation aborted")});
        EXPECT_FALSE(w.Busy);
        EXPECT_TRUE(w.isVisible());
        // The example triggered during the run would have filled this list, so it was ignored and
        // not merely put off.
        EXPECT_TRUE(Lines(w.Lb_Dio).isEmpty());
        EXPECT_TRUE(help.Requests().empty());
        EXPECT_TRUE(capture.documents.empty());

        // Idle again, the help shows its page.
        test::Trigger(w, "Hilfe1");
        // Exactly one request also shows that the one made during the run was not carried out
        // late.
        ASSERT_EQ(help.Requests().size(), 1u);
        EXPECT_EQ(help.Requests()[0].Context, 4300);
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BinomialDiophantineWindowTest, CloseDuringTheExpansionStopsItAndClosesTheWindow) {
    QStringList rows;
    WithWindow([&](BinomialDiophantineWindow& w) {
        // The menu item has to do two things here: stop the expansion, then close the window.
        // Closing alone would leave the calculation running on a window that is going away.
        QTimer::singleShot(0, &w, [&w] { test::Trigger(w, "Beenden1"); });
        Binomial(w, "1", "1", "999");
        // Read before events are processed again, while the window and its list are certain to
        // exist.
        rows = Lines(w.Lb_Ausgabe);
        // The modal window closes as soon as control is back in its loop.
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(rows, QStringList{QStringLiteral("Calculation aborted")});
}

TEST_F(BinomialDiophantineWindowTest, TheRadioButtonFollowsTheInputsAndEnterMovesOn) {
    WithWindow([&](BinomialDiophantineWindow& w) {
        // Only the focus moves here, no value is typed: entering an input of either half is enough
        // to check its radio button.
        w.Ed_AD->SetFocus();
        EXPECT_TRUE(w.Rb_2->Checked());
        w.Ed_N->SetFocus();
        EXPECT_TRUE(w.Rb_1->Checked());
        // Each ring names its first field again at the end, so the last Enter checks the way back
        // from the third field to the first.
        const std::vector<std::vector<MaskEdit*>> rings = {{w.Ed_A, w.Ed_B, w.Ed_N, w.Ed_A},
                                                           {w.Ed_AD, w.Ed_BD, w.Ed_CD, w.Ed_AD}};
        for (const auto& ring : rings) {
            ring[0]->SetFocus();
            for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
                SCOPED_TRACE(ring[i]->objectName().toStdString());
                // Fatal, because a key sent to a field without the focus would make the following
                // check meaningless.
                ASSERT_TRUE(ring[i]->hasFocus());
                QTest::keyClick(ring[i], Qt::Key_Return);
                EXPECT_TRUE(ring[i + 1]->hasFocus());
            }
        }
        // The Diophantine ring was the last one walked, so the radio button must have followed the
        // focus there too.
        EXPECT_TRUE(w.Rb_2->Checked());
        // Leaving a coefficient of the binomial aligns it.
        w.Ed_A->SetText(QStringLiteral("3"));
        // The field must have the focus before it can lose it; the alignment to 3.000 happens on
        // leaving, not on SetText.
        w.Ed_A->SetFocus();
        w.Ed_B->SetFocus();
        EXPECT_EQ(w.Ed_A->Text().trimmed(), QStringLiteral("3.000"));
    });
}

}  // namespace
}  // namespace kv
