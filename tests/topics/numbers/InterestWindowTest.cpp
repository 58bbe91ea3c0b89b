// The "Interest calculation" window driven from the main menu with a decimal
// comma: the four examples (values of the amortisation table), a rate of 0,
// the empty and refused inputs, "&Delete", the Enter key's way through the
// fields, and the print preview of the table on screen and in a PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/InterestCalculationWindow.h"

// Internal linkage lets each test file define its own copy of this printer without a clash when
// they are linked together.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Opens the window from the main menu for each script and checks afterwards that it has gone
// without leaving anything behind.
class InterestWindow : public test::MainWindowTest {
protected:
    // The separator member is constructed before SetUp runs, so the main window already starts
    // with the decimal comma.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The script has to be registered before the menu command, because it runs while the modal
    // window is open and the command comes back only after it has closed.
    void Run(const std::function<void(InterestCalculationWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form89"), [&](Form& form) {
            // The cast relies on the expected name: Form89 has to be the interest window.
            auto& window = static_cast<InterestCalculationWindow&>(form);
            // Focus and key events only reach an active window, and the events are processed so
            // that the activation has taken effect before the script starts.
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // This closes the window and so ends the modal loop. A failed ASSERT inside a script
            // returns from that lambda only, so the key is still sent and the test does not hang.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Zinsen");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form89")});
        // The window is deleted through the event queue; until that has been worked off, the
        // global pointer checked next would still be set.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gInterestCalculationWindow, nullptr);
        EXPECT_EQ(Panel(1), QString());
    }
    static QStringList Table(InterestCalculationWindow& form) { return form.Lb_Zins->Items().ToStringList(); }
    // Same layout as the rows of the computation's tests, a tab before each value, but the values
    // are written with a decimal comma.
    static QString Line(int year, const char* values) {
        QString line = QStringLiteral("Year %1").arg(year);
        for (const QString& v : QString::fromLatin1(values).split(u' ')) line += u'\t' + v;
        return line;
    }
    // Held as a member so that the comma applies for the whole test, while the window is open as
    // well as when the captured report is examined.
    test::ScopedDecimalSeparator comma_{u','};
};

TEST_F(InterestWindow, OpensInThePerYearModeWithZeroFields) {
    Run([&](InterestCalculationWindow& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Interest calculation"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Interest calculation"));
        EXPECT_TRUE(form.Rb_Jahr->Checked());
        EXPECT_FALSE(form.Rb_Tag->Checked());
        // The texts are trimmed before comparison, so blanks belonging to the edit mask do not
        // count.
        for (MaskEdit* e : {form.Ed_Kapital_Jahr, form.Ed_Zins_Jahr, form.Ed_Rate, form.Ed_Kapital_Tag, form.Ed_Zins_Tag})
            EXPECT_EQ(Trim(e->Text()), QStringLiteral("0,00")) << e->objectName().toStdString();
        // Unlike the amounts, years and days start out empty rather than at zero, and an empty
        // entry is later treated differently from a typed 0.
        EXPECT_EQ(Trim(form.Ed_Jahre->Text()), QString());
        EXPECT_EQ(Trim(form.Ed_Tage->Text()), QString());
        // The result labels stay hidden until there is a first result to show.
        for (Label* l : {form.Lbl_TilgungsrateVor, form.Lbl_TilgungsrateNach, form.Lbl_Jahreszins,
                         form.Lbl_Jahreszins_Tilg, form.Lbl_Tageszins})
            EXPECT_FALSE(l->Visible());
        EXPECT_EQ(form.Lb_Zins->Items().Count(), 0);
        // The print command is available even though the table is still empty. It is looked up by
        // its object name, and the check for null has to come before its use.
        MenuItem* print = form.findChild<MenuItem*>(QStringLiteral("Drucken1"));
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->Enabled());
        test::Snapshot(form, QStringLiteral("interest-empty"));
    });
}

TEST_F(InterestWindow, ThePerYearExamples) {
    Run([&](InterestCalculationWindow& form) {
        // The menu command fills the fields and computes in one step, so no click on the button
        // follows.
        test::Trigger(form, "Beispiell11");
        QStringList table = Table(form);
        // Stops the script on a wrong size, since front, back and the fixed index below need the
        // lines to exist.
        ASSERT_EQ(table.size(), 15);
        EXPECT_EQ(table.front(), Line(1, "110,00 110,00 110,00 110,00 110,00"));
        EXPECT_EQ(table.at(9), Line(10, "259,37 259,37 259,37 259,37 259,37"));
        EXPECT_EQ(table.back(), Line(15, "417,72 417,72 417,72 417,72 417,72"));
        EXPECT_EQ(form.Lbl_TilgungsrateNach->Caption(), QStringLiteral("13,15 PDS"));
        EXPECT_EQ(form.Lbl_TilgungsrateVor->Caption(), QStringLiteral("11,95 PDS"));
        EXPECT_EQ(form.Lbl_Jahreszins->Caption(), QStringLiteral("10,00 PDS"));
        EXPECT_TRUE(form.Lbl_Jahreszins->Visible());
        // Only the labels of the mode in use are shown; the per-day result stays hidden here.
        EXPECT_FALSE(form.Lbl_Tageszins->Visible());
        EXPECT_EQ(Trim(form.Ed_Jahre->Text()), QStringLiteral("15"));

        test::Trigger(form, "Beispiel21");
        table = Table(form);
        // The second example replaces the table: 10 lines, not 15 + 10.
        ASSERT_EQ(table.size(), 10);
        EXPECT_EQ(table.front(), Line(1, "105,00 125,00 126,00 85,00 84,00"));
        // The first year in which a withdrawal takes more than is left. In advance, (11,59 - 20) ×
        // 1,05 = -8,83, and from here on the negative balance goes on bearing interest.
        EXPECT_EQ(table.at(5), Line(6, "134,01 270,05 276,85 -2,03 -8,83"));
        EXPECT_EQ(table.back(), Line(10, "162,89 414,45 427,03 -88,67 -101,25"));
        EXPECT_EQ(form.Lbl_TilgungsrateNach->Caption(), QStringLiteral("12,95 PDS"));
        EXPECT_EQ(form.Lbl_TilgungsrateVor->Caption(), QStringLiteral("12,33 PDS"));
        EXPECT_EQ(form.Lbl_Jahreszins->Caption(), QStringLiteral("5,00 PDS"));
        EXPECT_EQ(Trim(form.Ed_Rate->Text()), QStringLiteral("20,00"));
        test::Snapshot(form, QStringLiteral("interest-example2"));
    });
    // None of the steps may have opened a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(InterestWindow, ThePerDayExamples) {
    Run([&](InterestCalculationWindow& form) {
        test::Trigger(form, "Beispiel31");
        // Choosing a per-day example also switches the mode.
        EXPECT_TRUE(form.Rb_Tag->Checked());
        EXPECT_EQ(Table(form), QStringList{Line(1, "105,00 105,00 105,00 105,00 105,00")});
        EXPECT_EQ(form.Lbl_Tageszins->Caption(), QStringLiteral("0,14 PDS"));
        // The yearly interest has a label of its own in this mode, apart from Lbl_Jahreszins of
        // the per-year mode.
        EXPECT_EQ(form.Lbl_Jahreszins_Tilg->Caption(), QStringLiteral("5,00 PDS"));
        EXPECT_TRUE(form.Lbl_Tageszins->Visible());
        // The other mode's fields are emptied.
        EXPECT_EQ(Trim(form.Ed_Kapital_Jahr->Text()), QStringLiteral("0,00"));
        EXPECT_EQ(Trim(form.Ed_Jahre->Text()), QString());

        test::Trigger(form, "Beispiel2Tageszinsrechnung1");
        // The table again holds one line; the second example does not add to the first.
        EXPECT_EQ(Table(form), QStringList{Line(1, "50,50 50,50 50,50 50,50 50,50")});
        EXPECT_EQ(form.Lbl_Tageszins->Caption(), QStringLiteral("0,28 PDS"));
        EXPECT_EQ(form.Lbl_Jahreszins_Tilg->Caption(), QStringLiteral("0,50 PDS"));
        test::Snapshot(form, QStringLiteral("interest-day"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The steps build on one another: a field that a step does not set keeps its value from the one
// before, so their order matters.
TEST_F(InterestWindow, TypedInputsAndTheirEdgeCases) {
    Run([&](InterestCalculationWindow& form) {
        // A rate of 0: the deposits add up, nothing is to be repaid.
        test::SetText(form, "Ed_Kapital_Jahr", QStringLiteral("100"));
        test::SetText(form, "Ed_Zins_Jahr", QStringLiteral("0"));
        test::SetText(form, "Ed_Jahre", QStringLiteral("3"));
        test::SetText(form, "Ed_Rate", QStringLiteral("10"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(Table(form), (QStringList{Line(1, "100,00 110,00 110,00 90,00 90,00"),
                                            Line(2, "100,00 120,00 120,00 80,00 80,00"),
                                            Line(3, "100,00 130,00 130,00 70,00 70,00")}));
        EXPECT_EQ(form.Lbl_TilgungsrateNach->Caption(), QStringLiteral("0,00 PDS"));
        EXPECT_EQ(form.Lbl_TilgungsrateVor->Caption(), QStringLiteral("0,00 PDS"));

        // Empty years: one year is computed and the field says so.
        test::SetText(form, "Ed_Jahre", QString());
        test::Click(form, "Btn_Berechnen");
        // An empty entry becomes 1 and is written back, whereas a typed 0 further down is taken as
        // it is and gives no line.
        EXPECT_EQ(Trim(form.Ed_Jahre->Text()), QStringLiteral("1"));
        EXPECT_EQ(Table(form).size(), 1);

        // Capital and rate 0: the table is emptied, the results stay.
        test::SetText(form, "Ed_Kapital_Jahr", QStringLiteral("0"));
        test::SetText(form, "Ed_Rate", QStringLiteral("0"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_TRUE(Table(form).isEmpty());
        // The computation hands back empty texts in this case, so the caption still shows the
        // result of the previous click.
        EXPECT_EQ(form.Lbl_TilgungsrateNach->Caption(), QStringLiteral("0,00 PDS"));

        // Years 0 with a capital: no line, and the rates overflow.
        test::SetText(form, "Ed_Kapital_Jahr", QStringLiteral("100"));
        test::SetText(form, "Ed_Jahre", QStringLiteral("0"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_TRUE(Table(form).isEmpty());
        // The division by zero for 0 years comes before the special case of a 0 % rate, which for
        // 3 years gave 0,00.
        EXPECT_EQ(form.Lbl_TilgungsrateNach->Caption(), QStringLiteral("Overflow"));
        // The interest rate is still the 0 typed in the first step, so the yearly interest is 0
        // whatever the capital.
        EXPECT_EQ(form.Lbl_Jahreszins->Caption(), QStringLiteral("0,00 PDS"));

        // 9999 years at 9999,99 %: the later years overflow, nothing shows inf or nan.
        test::SetText(form, "Ed_Kapital_Jahr", QStringLiteral("1"));
        test::SetText(form, "Ed_Zins_Jahr", QStringLiteral("9999,99"));
        test::SetText(form, "Ed_Jahre", QStringLiteral("9999"));
        test::Click(form, "Btn_Berechnen");
        const QStringList table = Table(form);
        // The list keeps a line for each of the 9999 years, including those that only carry the
        // mark.
        ASSERT_EQ(table.size(), 9999);
        EXPECT_EQ(table.front(), Line(1, "101,00 101,00 101,00 101,00 101,00"));
        EXPECT_EQ(table.back(), QStringLiteral("OVERFLOW"));
        EXPECT_EQ(form.Lbl_TilgungsrateVor->Caption(), QStringLiteral("Overflow"));
        EXPECT_EQ(form.Lbl_Jahreszins->Caption(), QStringLiteral("100,00 PDS"));   // 99,9999

        // The per-day mode without days: "0 PDS" and 0 days.
        test::Click(form, "Ed_Kapital_Tag");
        // Clicking into a per-day field is enough to select that mode, so the next calculation
        // uses its fields.
        EXPECT_TRUE(form.Rb_Tag->Checked());
        test::SetText(form, "Ed_Kapital_Tag", QStringLiteral("100"));
        test::SetText(form, "Ed_Tage", QString());
        test::Click(form, "Btn_Berechnen");
        // Without days the text is a plain "0 PDS", not the formatted "0,00 PDS" that a computed
        // zero gives.
        EXPECT_EQ(form.Lbl_Tageszins->Caption(), QStringLiteral("0 PDS"));
        EXPECT_EQ(form.Lbl_Jahreszins_Tilg->Caption(), QStringLiteral("0 PDS"));
        // Empty days turn into 0, while empty years turn into 1.
        EXPECT_EQ(Trim(form.Ed_Tage->Text()), QStringLiteral("0"));
        // The 9999 lines of the calculation before are gone, so no table of the other mode stays
        // beside these results.
        EXPECT_TRUE(Table(form).isEmpty());
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// An edit emptied down to its separator is no number: a message, and every
// entry stays as it was.
TEST_F(InterestWindow, AFieldOfNothingButItsSeparatorIsRefused) {
    Run([&](InterestCalculationWindow& form) {
        // The example first fills fields and table, so that the checks below can tell what the
        // refusal clears and what it leaves.
        test::Trigger(form, "Beispiel21");
        form.Ed_Zins_Jahr->SetText(QString());
        test::Click(form, "Btn_Berechnen");
        // The box is read by index next, so the script has to stop here if none was shown.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        // The text quotes what was left in the field: the mask keeps its comma when the digits are
        // removed.
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("',' is not a valid floating point value"));
        EXPECT_TRUE(Table(form).isEmpty());
        EXPECT_EQ(Trim(form.Ed_Kapital_Jahr->Text()), QStringLiteral("100,00"));
        EXPECT_EQ(Trim(form.Ed_Rate->Text()), QStringLiteral("20,00"));

        // Letters are refused as they are typed.
        form.Ed_Kapital_Tag->setFocus();
        // With everything selected, an accepted letter would replace the whole entry; the
        // unchanged 0,00 proves that none got through.
        form.Ed_Kapital_Tag->selectAll();
        QTest::keyClicks(form.Ed_Kapital_Tag, QStringLiteral("abc"));
        EXPECT_EQ(Trim(form.Ed_Kapital_Tag->Text()), QStringLiteral("0,00"));
    });
}

TEST_F(InterestWindow, DeleteEmptiesTheSelectedModeOnly) {
    Run([&](InterestCalculationWindow& form) {
        test::Trigger(form, "Beispiel21");
        test::Click(form, "Btn_Loeschen");
        EXPECT_TRUE(Table(form).isEmpty());
        for (MaskEdit* e : {form.Ed_Kapital_Jahr, form.Ed_Zins_Jahr, form.Ed_Rate})
            EXPECT_EQ(Trim(e->Text()), QStringLiteral("0,00"));
        EXPECT_EQ(Trim(form.Ed_Jahre->Text()), QString());
        // Deleting empties the captions themselves; visibility is not looked at here.
        for (Label* l : {form.Lbl_TilgungsrateVor, form.Lbl_TilgungsrateNach, form.Lbl_Jahreszins})
            EXPECT_EQ(l->Caption(), QString());

        // The per-day examples switch the mode, so the same button now clears the other group of
        // fields.
        test::Trigger(form, "Beispiel31");
        test::Trigger(form, "Beispiel2Tageszinsrechnung1");
        test::Click(form, "Btn_Loeschen");
        EXPECT_EQ(Trim(form.Ed_Kapital_Tag->Text()), QStringLiteral("0,00"));
        EXPECT_EQ(Trim(form.Ed_Tage->Text()), QString());
        EXPECT_EQ(form.Lbl_Tageszins->Caption(), QString());
    });
}

TEST_F(InterestWindow, EnterMovesThroughTheFieldsOfTheMode) {
    Run([&](InterestCalculationWindow& form) {
        // Sets the focus explicitly, so each check stands alone and does not depend on where the
        // one before ended. The result is whichever widget has the focus after the key.
        const auto enterIn = [&](MaskEdit* e) {
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Return);
            return QApplication::focusWidget();
        };
        EXPECT_EQ(enterIn(form.Ed_Kapital_Jahr), form.Ed_Zins_Jahr);
        EXPECT_EQ(enterIn(form.Ed_Jahre), form.Ed_Rate);
        // The last field of the selected mode leads back to its first.
        EXPECT_EQ(enterIn(form.Ed_Rate), form.Ed_Kapital_Jahr);
        // Clicking the days selects the per-day mode, whose fields form their own ring: from the
        // days to the capital, and from the rate back to the days.
        test::Click(form, "Ed_Tage");
        EXPECT_TRUE(form.Rb_Tag->Checked());
        EXPECT_EQ(enterIn(form.Ed_Tage), form.Ed_Kapital_Tag);
        EXPECT_EQ(enterIn(form.Ed_Zins_Tag), form.Ed_Tage);
    });
}

TEST_F(InterestWindow, PrintPreviewOfThePerYearTable) {
    // Has to exist before the print command runs; the captured documents are then examined after
    // the window has closed.
    test::PreviewCapture capture;
    Run([&](InterestCalculationWindow& form) {
        test::Trigger(form, "Beispiel21");
        test::Trigger(form, "Drucken1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_3"));
    const ReportDocument& doc = capture.documents[0];
    // Joins the texts a report element printed, in order, so one comparison covers both their
    // content and their number: a header label must occur once, a cell once for each year.
    const auto texts = [&](const char* name) { return doc.TextsOf(QString::fromLatin1(name)).join(u'|').toStdString(); };
    EXPECT_EQ(texts("QRLabel124"), "Interest calculation");
    EXPECT_EQ(texts("QRLabel129"), "Capital : 100,00");
    EXPECT_EQ(texts("QRLabel131"), "Interest rate : 5,00 %");
    EXPECT_EQ(texts("QRLabel133"), "Years : 10");
    EXPECT_EQ(texts("QRLabel125"), "Rate : 20,00");
    EXPECT_EQ(texts("QRLabel127"), "Rate per year : 5,00 PDS");
    EXPECT_EQ(texts("QRLabel139"), "Principle rate in adv. : 12,33 PDS");
    EXPECT_EQ(texts("QRLabel141"), " Year");
    EXPECT_EQ(texts("QRLabel150"), "Red. in advance");
    // Each cell prints its entry after a blank.
    EXPECT_EQ(texts("QRLabel134"),
              " Year 1| Year 2| Year 3| Year 4| Year 5| Year 6| Year 7| Year 8| Year 9| Year 10");
    EXPECT_EQ(texts("QRLabel151"), " 105,00| 110,25| 115,76| 121,55| 127,63| 134,01| 140,71| 147,75| 155,13| 162,89");
    EXPECT_EQ(texts("QRLabel152"), " 125,00| 151,25| 178,81| 207,75| 238,14| 270,05| 303,55| 338,73| 375,66| 414,45");
    EXPECT_EQ(texts("QRLabel153"), " 126,00| 153,30| 181,96| 212,06| 243,67| 276,85| 311,69| 348,28| 386,69| 427,03");
    EXPECT_EQ(texts("QRLabel154"), " 85,00| 69,25| 52,71| 35,35| 17,12| -2,03| -22,13| -43,24| -65,40| -88,67");
    EXPECT_EQ(texts("QRLabel155"), " 84,00| 67,20| 49,56| 31,04| 11,59| -8,83| -30,27| -52,79| -76,43| -101,25");
    // The headings at 160 in a header of 180, the title at 8, the first row's cells 8 into their band.
    const ReportPage& page = doc.Pages.at(0);
    // Positions are compared with the title's, so the page margin cancels out: a heading at 160
    // less the title at 8 gives 152, and the first cell at 180 + 8 less 8 gives 180.
    const double title = page.FindText(QStringLiteral("QRLabel124"))->Box.top();
    for (const char* heading : {"QRLabel141", "QRLabel146", "QRLabel150"})
        EXPECT_DOUBLE_EQ(page.FindText(QString::fromLatin1(heading))->Box.top() - title, 152) << heading;
    EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("QRLabel134"))->Box.top() - title, 180);
    // These elements must not appear in a per-year report at all, not even with an empty text.
    for (const char* other : {"QRLabel140", "QRLabel130", "QRLabel135", "QRLabel142", "QRLabel126"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(other)).isEmpty()) << other;
}

// The per-day mode chosen over a table of the per-year mode, before any
// per-day result: the rate lines end after their names; a year that
// overflowed prints its mark in the last column.
TEST_F(InterestWindow, PrintPreviewOfThePerDayModeWithoutResults) {
    test::PreviewCapture capture;
    Run([&](InterestCalculationWindow& form) {
        test::SetText(form, "Ed_Kapital_Jahr", QStringLiteral("1"));
        test::SetText(form, "Ed_Zins_Jahr", QStringLiteral("9999,99"));
        // Year 2500 would be about 10^5011, past the extended range, so the table ends in lines
        // that overflowed.
        test::SetText(form, "Ed_Jahre", QStringLiteral("2500"));
        test::Click(form, "Btn_Berechnen");
        // Only the mode changes here. Nothing is recalculated, so the table of the per-year mode
        // is still there to be printed.
        QTest::mouseClick(form.Rb_Tag, Qt::LeftButton);
        ASSERT_TRUE(form.Rb_Tag->Checked());
        test::Trigger(form, "Drucken1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    // Every page repeats the same header.
    const auto texts = [&](const char* name) {
        // For header elements only: the text must occur once on each page and be the same there.
        // Without any occurrence value(0) gives an empty string, so the comparison fails instead
        // of reading out of range.
        const QStringList all = doc.TextsOf(QString::fromLatin1(name));
        EXPECT_EQ(all.size(), doc.PageCount()) << name;
        EXPECT_EQ(all.count(all.value(0)), all.size()) << name;
        return all.value(0).toStdString();
    };
    EXPECT_EQ(texts("QRLabel129"), "Capital : 0,00 $");
    EXPECT_EQ(texts("QRLabel133"), "Days : ");
    EXPECT_EQ(texts("QRLabel125"), "Rate per year :");
    EXPECT_EQ(texts("QRLabel127"), "Rate per day :");
    EXPECT_TRUE(doc.TextsOf(QStringLiteral("QRLabel139")).isEmpty());
    // The cells differ from row to row, so they are read directly and not through the helper
    // above.
    const QStringList first = doc.TextsOf(QStringLiteral("QRLabel134")), last = doc.TextsOf(QStringLiteral("QRLabel155"));
    ASSERT_EQ(first.size(), 2500);
    // An overflowed line has no tabs and so no separate year; its first cell prints nothing but
    // the leading blank.
    EXPECT_EQ(first.back(), QStringLiteral(" "));
    EXPECT_EQ(last.back(), QStringLiteral(" OVERFLOW"));
    // More than 40 pages for 2500 rows means fewer than 61 rows a page on average, so the table
    // really is broken across pages.
    EXPECT_GT(doc.PageCount(), 40);
}

TEST_F(InterestWindow, PrintsTheTableToPdf) {
    // Checked before any window opens, so a machine without the tool reports a skip and not a
    // failure.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("interest.pdf"));
    // Declared outside the script because the number of preview windows is checked after the
    // interest window has closed.
    test::PreviewShown shown;
    Run([&](InterestCalculationWindow& form) {
        test::Trigger(form, "Beispiel21");
        // The preview opens from within the running script, one modal window on top of another,
        // and the command that opens it is passed in to be run by the helper.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(form, "Drucken1"); }, path,
                                        QStringLiteral("preview-interest"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    const QStringList lines = test::PdfPageLines(path, 1);
    // A title, the headings and ten table rows make up most of these lines; the check guards the
    // access to the first one.
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines.at(0), QStringLiteral("Interest calculation"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Year Final value Inc. in arrears Inc. advance Red. in arrears Red. in advance")))
        << lines.join(u'\n').toStdString();
    // The extracted line is expected with one blank between the cells, so it differs from the
    // tab-separated lines of the list box.
    EXPECT_TRUE(lines.contains(QStringLiteral("Year 1 105,00 125,00 126,00 85,00 84,00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Year 10 162,89 414,45 427,03 -88,67 -101,25")));
    EXPECT_EQ(lines.back(), QStringLiteral("Page : 1"));
}

TEST_F(InterestWindow, HelpAndClose) {
    test::HelpRecorder help;
    Run([&](InterestCalculationWindow& form) {
        // The menu command and the picture both ask for help, which makes the two requests counted
        // below.
        test::Trigger(form, "Hilfe1");
        QTest::mouseClick(form.Image2, Qt::LeftButton);
    });
    ASSERT_EQ(help.Requests().size(), 2u);
    EXPECT_EQ(help.Requests()[0].Context, 7800);
    // Run cannot serve here, because it always ends with Escape, and these two controls have to
    // close the window by themselves.
    for (const char* how : {"Btn_Fertig", "Beenden1"}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form89"), [&](Form& form) {
            // Compared as a string_view, since == on two char pointers would compare addresses. A
            // button is clicked, a menu entry is triggered.
            if (std::string_view(how) == "Btn_Fertig") test::Click(form, how);
            else test::Trigger(form, how);
        });
        test::Trigger(*gMainWindow, "M_Zinsen");
        test::ProcessDeferredDeletes();
        // The window must be gone after each way of closing, or the next round would start with
        // the old one still registered.
        EXPECT_EQ(gInterestCalculationWindow, nullptr) << how;
    }
}

}  // namespace
}  // namespace kv
