// "Correlation between measured values" opened from the Stochastics menu and
// driven as a user would: typing pairs and formulas, the mean errors and the
// probable correlation, the refusals, the examples in both separators, the
// files, the points in the graph window probed by pixel with the legend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "StochasticsWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/CorrelationWindow.h"

namespace kv {
namespace {

using test::Lines;

// Drives the window through its edits, buttons and menu items and checks the labels, the lists,
// the saved files and the graph that follow. The pairs exist twice, as entries of Lb_Koord and as
// texts in the globals CorrelationX and CorrelationY, and CorrelationResult holds a flag for each
// evaluated value, so many tests compare both sides. WithWindow opens the window around a test's
// body. Messages returns the message numbers since its last call and empties them, so where it is
// called decides what the next check sees.
class CorrelationWindowTest : public test::StochasticsWindowTest<CorrelationWindow> {
protected:
    CorrelationWindowTest() : StochasticsWindowTest(gCorrelationWindow, "Form304", "M_Korrelation") {}
    // The texts go in without moving the focus, and the button still brings them to three
    // decimals: "2" is listed as 2.000. Empty texts are passed on as they are, which the test of
    // refused pairs uses.
    static void Add(CorrelationWindow& w, const char* x, const char* y) {
        w.Ed_X->SetText(QString::fromLatin1(x));
        w.Ed_Y->SetText(QString::fromLatin1(y));
        test::Click(w, "Btn_Uebernehmen");
    }
    // Only fills in the formulas and the switch; nothing is evaluated until Btn_Berechnen is
    // clicked or the graph is opened.
    static void Formulas(CorrelationWindow& w, const char* first, const char* second, bool use) {
        w.Ed_Formel1->SetText(QString::fromLatin1(first));
        w.Ed_Formel2->SetText(QString::fromLatin1(second));
        w.Chb_Zus2->SetChecked(use);
    }
};

TEST_F(CorrelationWindowTest, TypedPairsAreEvaluatedAndASecondOpeningStartsFresh) {
    QString status;
    WithWindow([&](CorrelationWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Correlation between measured values"));
        w.Repaint();
        status = Panel(1);
        for (Button* b : {w.Btn_Loeschen, w.Btn_Ersetzen, w.Btn_Alles_Loesch}) EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(w.M_Speichern->Enabled());
        EXPECT_TRUE(w.Lbl_Anz->Caption().isEmpty());
        // The blank before the colon belongs to the caption at opening. Evaluating replaces it by
        // "Correlation:", or by "Correlation 1:" when the second formula is on, so the caption
        // also shows whether an evaluation has run.
        EXPECT_EQ(w.Lbl_Zushang1->Caption(), QStringLiteral("Correlation :"));
        EXPECT_FALSE(w.Lbl_Var->isVisible());
        EXPECT_EQ(GraphStyleIndex, kStyleCorrelation);
        Add(w, "2", "6");
        Add(w, "4", "20");
        // An entry is a blank, x, a tab and y, while the global list holds the bare number without
        // the blank.
        EXPECT_EQ(Lines(w.Lb_Koord), (QStringList{" 2.000\t6.000", " 4.000\t20.000"}));
        EXPECT_EQ(*CorrelationX, (QStringList{"2.000", "4.000"}));
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("2"));
        EXPECT_EQ(w.Lb_Koord->ItemIndex(), 1);
        EXPECT_TRUE(w.Btn_Loeschen->isEnabled());
        EXPECT_FALSE(w.M_Speichern->Enabled()) << "typed pairs are saved only into an opened file";
        // Enter moves between the two edits and adds nothing.
        w.Ed_X->setFocus();
        QTest::keyClick(w.Ed_X, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_Y);
        QTest::keyClick(w.Ed_Y, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_X);
        EXPECT_EQ(w.Lb_Koord->count(), 2);
        // The blanks and small letters check that the formula is trimmed and put in capitals, and
        // that the edit itself shows the result, Y/X.
        Formulas(w, "  y/x ", "", false);
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Formel1->Text(), QStringLiteral("Y/X"));
        EXPECT_EQ(Lines(w.ListBox1), (QStringList{" 3", " 5"}));
        EXPECT_EQ(*CorrelationResult, (QStringList{"1", "1"}));
        EXPECT_EQ(w.Lbl_Var->Caption(), QStringLiteral("2"));   // (3 - 5)^2 / 2
        EXPECT_TRUE(w.Lbl_Var->isVisible());
        EXPECT_EQ(w.Lbl_Gleichung1->Caption(), QStringLiteral("Y/X"));
        EXPECT_TRUE(w.Lbl_Gleichung1->isVisible());
        EXPECT_EQ(w.Lbl_Zushang1->Caption(), QStringLiteral("Correlation:"));
        EXPECT_EQ(w.Lbl_Fehler->Caption(), QStringLiteral("Mean error:"));
        EXPECT_FALSE(w.Lbl_Var2->isVisible());
        EXPECT_FALSE(w.Lbl_Var3->isVisible());
        // The angle mode is global. Evaluating leaves it at radians, which formulas such as
        // Y/SIN(X) depend on.
        EXPECT_EQ(RadianMode, 1);
        test::Snapshot(w, QStringLiteral("typed"));
    });
    EXPECT_EQ(status, QStringLiteral(" Correlation between measured values"));
    // The lists of pairs are globals and outlive the window, so a second window is empty only if
    // they are cleared between the two openings.
    WithWindow([](CorrelationWindow& w) {
        EXPECT_EQ(w.Lb_Koord->count(), 0);
        EXPECT_TRUE(CorrelationX->isEmpty());
        EXPECT_TRUE(w.Ed_Formel1->Text().isEmpty());
    });
    EXPECT_TRUE(Messages().empty());
}

// With the second formula on, the smaller mean error wins and a tie goes to
// the second formula; switched off again, its results are hidden.
TEST_F(CorrelationWindowTest, TheSmallerMeanErrorNamesTheProbableCorrelation) {
    WithWindow([&](CorrelationWindow& w) {
        Add(w, "1", "2");
        Add(w, "2", "4");
        // For the pairs (1, 2) and (2, 4), Y/X gives 2 and 2 with error 0, and Y-X gives 1 and 2
        // with error (1 - 2)^2 / 2 = 0.5. 2*Y/X gives 4 and 4, also with error 0, so the last case
        // is the tie.
        const struct {
            const char *first, *second, *winner, *error2;
        } cases[] = {{"Y/X", "Y-X", "Y/X", "0.5"}, {"Y-X", "Y/X", "Y/X", "0"}, {"Y/X", "2*Y/X", "2*Y/X", "0"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.second);
            Formulas(w, c.first, c.second, true);
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(w.Lbl_Var3->Caption(), QString::fromLatin1(c.winner));
            EXPECT_EQ(w.Lbl_Var2->Caption(), QString::fromLatin1(c.error2));
            for (Label* l : {w.Lbl_Var3, w.Lbl_Var2, w.Lbl_Gleichung2, w.Lbl_Zus, w.Lbl_Zushang2})
                EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();
            EXPECT_EQ(w.Lbl_Zushang1->Caption(), QStringLiteral("Correlation 1:"));
            EXPECT_EQ(w.Lbl_Fehler->Caption(), QStringLiteral("Mean errors:"));
            EXPECT_EQ(w.Lbl_Gleichung2->Caption(), QString::fromLatin1(c.second));
            // One flag for each pair and formula: 2 pairs times 2 formulas. With the second
            // formula off the list shrinks to 2 again.
            EXPECT_EQ(CorrelationResult->size(), 4);
            EXPECT_EQ(w.ListBox2->count(), 2);
        }
        // The second formula keeps its text and only the switch goes off, so it is the switch and
        // not an empty edit that hides the results.
        Formulas(w, "Y/X", "Y-X", false);
        test::Click(w, "Btn_Berechnen");
        for (Label* l : {w.Lbl_Var3, w.Lbl_Var2, w.Lbl_Gleichung2, w.Lbl_Zus, w.Lbl_Zushang2})
            EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
        EXPECT_EQ(w.Lbl_Zushang1->Caption(), QStringLiteral("Correlation:"));
        EXPECT_EQ(CorrelationResult->size(), 2);
    });
    EXPECT_TRUE(Messages().empty());
}

// An undefined value is listed as " ----" and counts 0 in the mean error:
// 0, 2, 3 give 7/3.
TEST_F(CorrelationWindowTest, UndefinedValuesAndTheRefusals) {
    WithWindow([&](CorrelationWindow& w) {
        // The mean error divides by the number of pairs less one, so a single pair cannot be
        // evaluated and brings message 78.
        Add(w, "0", "1");
        Formulas(w, "Y/X", "", false);
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Messages(), std::vector<int>{78});
        test::ModalScript none;   // the graph stays closed with one pair
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(Messages(), std::vector<int>{78});
        Add(w, "1", "2");
        Add(w, "2", "6");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Lines(w.ListBox1), (QStringList{" ----", " 2", " 3"}));
        EXPECT_EQ(*CorrelationResult, (QStringList{"0", "1", "1"}));
        // The mean of 0, 2 and 3 is 5/3, the squared deviations are 25/9, 1/9 and 16/9, and their
        // sum 42/9 divided by 2 is 7/3. Leaving out the undefined value would give 0.5 instead.
        EXPECT_EQ(w.Lbl_Var->Caption(), QStringLiteral("2.333333333"));
        // A formula without Y, a wrong one, and a wrong second formula.
        const struct {
            const char *first, *second;
            bool use;
            const char* text;
        } refused[] = {{"X^2", "", false, "Function f1(x) is defined incorrectly  !"},
                       {"Y/(X", "", false, "Function f1(x) is defined incorrectly  !"},
                       {"Y/X", "", true, "Function f2(x) is defined incorrectly  !"},
                       {"Y/X", "Y+", true, "Function f2(x) is defined incorrectly  !"}};
        // An empty second formula is refused only while its switch is on: the first two rows have
        // one too, but it is off, and the message names f1. The switch in the third row turns the
        // same empty text into an error of f2.
        for (const auto& r : refused) {
            SCOPED_TRACE(r.text);
            Formulas(w, r.first, r.second, r.use);
            test::Click(w, "Btn_Berechnen");
            // An assert, because the next line takes the last box shown and needs one to be there.
            ASSERT_EQ(Messages(), std::vector<int>{74});
            EXPECT_EQ(Trim(boxes.Shown().back().Text), QString::fromLatin1(r.text));
            EXPECT_EQ(Lines(w.ListBox1), (QStringList{" ----", " 2", " 3"})) << "the lists keep their values";
        }
    });
}

TEST_F(CorrelationWindowTest, DeletingReplacingAndTheLimitOfPairs) {
    QStringList many;
    for (int k = 0; k < 1000; ++k) many << QStringLiteral(" 1 2 ");
    folder.WriteFile(QStringLiteral("Files/many.mwd"), many.join(QStringLiteral("\r\n")).toLatin1());
    // The extra pair 3 4 differs from the 1000 before it, so the last entry of the list tells
    // whether it was read.
    folder.WriteFile(QStringLiteral("Files/more.mwd"), (many.join(QStringLiteral("\r\n")) + "\r\n 3 4 \r\n").toLatin1());
    WithWindow([&](CorrelationWindow& w) {
        for (const auto& [x, y] : {std::pair{"1", "1"}, {"2", "2"}, {"3", "3"}}) Add(w, x, y);
        // Deleting the last entry moves the selection up to the new last one, from 2 to 1.
        // Deleting the first keeps the selection at 0, where the following pair has moved up.
        w.Lb_Koord->SetItemIndex(2);
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(w.Lb_Koord->ItemIndex(), 1);
        w.Lb_Koord->SetItemIndex(0);
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(w.Lb_Koord->ItemIndex(), 0);
        EXPECT_EQ(*CorrelationX, QStringList{QStringLiteral("2.000")});
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("1"));
        // Typed as a user does: leaving an edit aligns it.
        w.Ed_X->setFocus();
        w.Ed_X->SetText(QStringLiteral("-5"));
        w.Ed_Y->setFocus();
        w.Ed_Y->SetText(QStringLiteral("7.5"));
        // Replace acts on the selected entry, here index 0 left over from the deletions, and must
        // change the list and both globals together.
        test::Click(w, "Btn_Ersetzen");
        EXPECT_EQ(Lines(w.Lb_Koord), QStringList{QStringLiteral(" -5.000\t7.500")});
        EXPECT_EQ(*CorrelationY, QStringList{QStringLiteral("7.500")});
        test::Click(w, "Btn_Loeschen");   // the last pair: the buttons go off
        EXPECT_EQ(w.Lb_Koord->count(), 0);
        for (Button* b : {w.Btn_Loeschen, w.Btn_Ersetzen, w.Btn_Alles_Loesch}) EXPECT_FALSE(b->isEnabled());
        // 1000 pairs from a file; the 1001st is refused. Of a file of 1001
        // pairs the first 1000 are read, with the same message.
        test::DialogScript dialogs;
        // The answer is set before the menu item is triggered, because the dialog opens and closes
        // within that call.
        dialogs.Open(FilePath("many.mwd"));
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("1000"));
        EXPECT_TRUE(Messages().empty());
        Add(w, "4", "4");
        EXPECT_EQ(w.Lb_Koord->count(), 1000);
        EXPECT_EQ(Messages(), std::vector<int>{138});
        EXPECT_EQ(Trim(boxes.Shown().back().Text),
                  QStringLiteral("The maximum permissible number 1000 of inputs is reached !"));
        dialogs.Open(FilePath("more.mwd"));
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("1000"));
        EXPECT_EQ(CorrelationX->size(), 1000);
        // Pairs from a file are listed with six decimals, typed ones with three. That 1 and 2
        // stand last shows that the pair 3 4 was cut off.
        EXPECT_EQ(Lines(w.Lb_Koord).back(), QStringLiteral(" 1.000000\t2.000000"));
        EXPECT_EQ(Messages(), std::vector<int>{138});
        // Clears the pairs, the computed values and the count in one go; a value left in ListBox1
        // would belong to no pair.
        test::Click(w, "Btn_Alles_Loesch");
        EXPECT_TRUE(CorrelationX->isEmpty() && CorrelationY->isEmpty());
        EXPECT_EQ(w.ListBox1->count(), 0);
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("0"));
    });
}

// A pair with an empty field is refused with message 128 on Add and on
// Replace: no 0 is listed in place of the missing value.
TEST_F(CorrelationWindowTest, APairWithAnEmptyFieldIsRefused) {
    WithWindow([&](CorrelationWindow& w) {
        Add(w, "1", "2");
        // Takes away whatever has been reported so far, so that the loop counts only its own
        // messages.
        Messages();
        for (const auto& [x, y] : {std::pair{"", "3"}, {"3", ""}, {"", ""}}) {
            SCOPED_TRACE(std::string(x) + "/" + y);
            Add(w, x, y);
            // Selects the listed pair so that Replace has an entry it could overwrite. The round
            // then expects message 128 twice, once from Add and once from Replace.
            w.Lb_Koord->SetItemIndex(0);
            w.Ed_X->SetText(QString::fromLatin1(x));
            w.Ed_Y->SetText(QString::fromLatin1(y));
            test::Click(w, "Btn_Ersetzen");
            EXPECT_EQ(Messages(), (std::vector<int>{128, 128}));
        }
        // After six refusals the one valid pair must be unchanged in the list and in the global.
        EXPECT_EQ(Lines(w.Lb_Koord), QStringList{QStringLiteral(" 1.000\t2.000")});
        EXPECT_EQ(*CorrelationX, QStringList{QStringLiteral("1.000")});
    });
}

TEST_F(CorrelationWindowTest, TheExamplesInBothSeparators) {
    // The separator is set before the window opens and stays for the whole round, so the example
    // data, the lists and the captions all have to follow it.
    for (char16_t separator : {u'.', u','}) {
        test::ScopedDecimalSeparator sep(separator);
        const QString s(separator);
        SCOPED_TRACE(static_cast<char>(separator));
        WithWindow([&](CorrelationWindow& w) {
            test::Trigger(w, "Beispiel1");
            EXPECT_FALSE(w.Chb_Zus2->Checked());
            EXPECT_FALSE(w.Chb_Linien->Checked());
            EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("12"));
            EXPECT_EQ(Lines(w.Lb_Koord)[0], QStringLiteral(" 0") + s + QStringLiteral("200\t0") + s + QStringLiteral("650"));
            // The first value comes from the first pair: 0.650 / 0.200 = 3.25, written as 3,25 in
            // the second round.
            EXPECT_EQ(Lines(w.ListBox1).mid(0, 3), (QStringList{QStringLiteral(" 3") + s + QStringLiteral("25"),
                                                                 QStringLiteral(" 3") + s + QStringLiteral("15789"),
                                                                 QStringLiteral(" 2") + s + QStringLiteral("94118")}));
            EXPECT_EQ(w.Lbl_Var->Caption(), QStringLiteral("0") + s + QStringLiteral("01572338378"));
            // The flag of a running example must be down again when the menu item returns, as the
            // next example starts in the same window.
            EXPECT_EQ(ExampleRunning, 0);
            // Run in the same window, the example must replace the 12 pairs by its own 42 and turn
            // on both switches that the first one left off.
            test::Trigger(w, "Beispiel3");
            EXPECT_TRUE(w.Chb_Zus2->Checked());
            EXPECT_TRUE(w.Chb_Linien->Checked());
            EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("42"));
            EXPECT_EQ(w.Lbl_Var3->Caption(), QStringLiteral("Y/SIN(X)"));
            // About 0.0026 against about 127.6.
            EXPECT_NEAR(double(StrToFloat(w.Lbl_Var->Caption())), 0.0026104882, 1e-9);
            // The captions are read back with the separator in force, so one comparison by number
            // serves both rounds. The first formula's error is far smaller, which is why Lbl_Var3
            // names Y/SIN(X).
            EXPECT_NEAR(double(StrToFloat(w.Lbl_Var2->Caption())), 127.6317776, 1e-6);
            double sum = 0;
            // The entries begin with a blank, which has to go before the conversion. If Y/SIN(X)
            // is nearly constant, Y is about c*SIN(X), and the mean of the values is this c, about
            // 5.0131.
            for (const QString& line : Lines(w.ListBox1)) sum += double(StrToFloat(Trim(line)));
            EXPECT_NEAR(sum / 42, 5.0131, 5e-5);
            if (separator == u'.') test::Snapshot(w, QStringLiteral("example-2"));
        });
    }
    EXPECT_TRUE(Messages().empty());
}

// Opening a file enables Save; the pairs go out as they stand and come back
// with six decimals; a damaged file is refused and leaves the pairs there were.
TEST_F(CorrelationWindowTest, FilesOpenAndSaveThePairs) {
    // The comma in 1,5 is accepted although the point is the separator, and the pair is kept as
    // 1.5.
    folder.WriteFile(QStringLiteral("Files/start.mwd"), " 1,5 2 \r\n -3 4.25 \r\n");
    // The second line has no y, which makes the whole file damaged; the pair 1 2 before it must
    // not be taken over either.
    folder.WriteFile(QStringLiteral("Files/short.mwd"), " 1 2 \r\n 3 \r\n");
    const QString saved = FilePath("saved.mwd");
    WithWindow([&](CorrelationWindow& w) {
        test::DialogScript dialogs;
        dialogs.Open(FilePath("start.mwd"));
        test::Trigger(w, "ffnen1");
        ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Open file"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.mwd|*.mwd"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder.Path() + QStringLiteral("/Files"));
        // The global keeps the number as short as the file has it, while the list beside it shows
        // six decimals.
        EXPECT_EQ(*CorrelationX, (QStringList{"1.5", "-3"}));
        EXPECT_EQ(Lines(w.Lb_Koord), (QStringList{" 1.500000\t2.000000", " -3.000000\t4.250000"}));
        EXPECT_EQ(w.Lb_Koord->ItemIndex(), 0);
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("2"));
        EXPECT_TRUE(w.M_Speichern->Enabled());
        EXPECT_TRUE(w.Btn_Alles_Loesch->isEnabled());
        Add(w, "7", "8");
        dialogs.Save(saved);
        test::Trigger(w, "M_Speichern");
        // The lines are built from the global texts and not from the list: the pairs of the file
        // keep their short form, the typed pair its three decimals, and the comma of 1,5 has
        // become a point.
        EXPECT_EQ(ReadTextLines(saved), (QStringList{" 1.5 2 ", " -3 4.25 ", " 7.000 8.000 "}));
        // Over an existing file only after Yes.
        boxes.Answer(mrNo);
        // The pairs are deleted before this second save, so an overwritten file would have lost
        // its three lines. That they are still there shows that No was obeyed, and message 26 that
        // the question was asked.
        dialogs.Save(saved);
        test::Click(w, "Btn_Alles_Loesch");
        test::Trigger(w, "M_Speichern");
        EXPECT_EQ(ReadTextLines(saved).size(), 3);
        EXPECT_EQ(Messages(), std::vector<int>{26});
        // A damaged file and a missing one leave the pairs there were.
        Add(w, "5", "6");
        // The entries are kept for comparison, because a refused file must leave the list as well
        // as the globals untouched.
        const QStringList entries = Lines(w.Lb_Koord);
        for (const char* name : {"short.mwd", "missing.mwd"}) {
            SCOPED_TRACE(name);
            dialogs.Open(FilePath(name));
            test::Trigger(w, "ffnen1");
            EXPECT_EQ(*CorrelationX, QStringList{QStringLiteral("5.000")});
            EXPECT_EQ(*CorrelationY, QStringList{QStringLiteral("6.000")});
            EXPECT_EQ(Lines(w.Lb_Koord), entries);
            EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("The file ") + FilePath(name) +
                                                     QStringLiteral(" is missing or damaged !"));
        }
        // A point file in a comma locale holds no numbers the locale reads:
        // refused with the file's message, not the number's error.
        test::ScopedDecimalSeparator comma(u',');
        // The reverse of the first file: a comma was read while the point was set, but the points
        // of the saved file are refused while the comma is set.
        dialogs.Open(saved);
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(Lines(w.Lb_Koord), entries);
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("The file ") + saved +
                                                 QStringLiteral(" is missing or damaged !"));
    });
}

// Blue dots at the pairs whose first formula is defined, joined in the pen
// of the topic's first slot, also from an undefined pair; the legend names
// the formula with its mean error.
TEST_F(CorrelationWindowTest, TheGraphShowsTheDefinedPairsJoined) {
    // The checks of the dots run inside a callback and would be skipped silently if the graph
    // never opened. The count of 3 after the window has closed proves that they ran.
    int probed = 0;
    WithWindow([&](CorrelationWindow& w) {
        // At x = 0 the quotient Y/X is undefined, so the second pair gets flag 0 and no dot, while
        // its neighbours are defined.
        for (const auto& [x, y] : {std::pair{"-2", "1"}, {"0", "2"}, {"2", "3"}, {"3", "-1"}}) Add(w, x, y);
        Formulas(w, "Y/X", "", false);
        w.Chb_Linien->SetChecked(true);
        TopicGraphStyle& style = GraphStyles[kStyleCorrelation];
        // Green keeps the joining lines apart from the blue dots. The style has to be set before
        // the graph opens, as the lines are drawn with it.
        style.Colors[0] = clGreen;
        style.Styles[0] = 0;
        style.Bold[0] = 0;
        ProbeGraph(w, "Btn_Graph", [&](GraphWindow& graph) {
            EXPECT_EQ(graph.Caption(), QStringLiteral("Statistical analysis of measured values"));
            EXPECT_EQ(*CorrelationResult, (QStringList{"1", "0", "1", "1"}));
            const Canvas& canvas = graph.PaintBox2Canvas();
            // The blue pixels of a dot of 6 pixels around a point, beside the lines through it.
            const auto blueAround = [&](double x, double y) {
                // Counts exact blue in a square of 7 by 7 pixels around the point. The lines can
                // cover part of a dot, so 8 of the 49 pixels are enough.
                int n = 0;
                for (int dx = -3; dx <= 3; ++dx)
                    for (int dy = -3; dy <= 3; ++dy)
                        n += canvas.Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == clBlue;
                return n;
            };
            for (const auto& [x, y] : {std::pair{-2.0, 1.0}, {2.0, 3.0}, {3.0, -1.0}}) {
                EXPECT_GE(blueAround(x, y), 8) << x;
                ++probed;
            }
            EXPECT_EQ(blueAround(0, 2), 0) << "no dot at the undefined pair";
            // Looks two pixels up and down from the computed height, because rounding may put the
            // line a little beside it.
            const auto lineNear = [&](double x, double y) {
                for (int dy = -2; dy <= 2; ++dy)
                    if (canvas.Pixel(WorldToPlotX(x), WorldToPlotY(y) + dy) == clGreen) return true;
                return false;
            };
            // The probes are the midpoints of the three possible lines: (2, 3) to (3, -1) gives
            // (2.5, 1), (0, 2) to (2, 3) gives (1, 2.5), and (-2, 1) to (0, 2) gives (-1, 1.5). A
            // line is thus drawn when its end pair is defined, whatever its start is.
            EXPECT_TRUE(lineNear(2.5, 1)) << "between the last two pairs";
            EXPECT_TRUE(lineNear(1, 2.5)) << "from the undefined pair to the next";
            EXPECT_FALSE(lineNear(-1, 1.5)) << "no line into the undefined pair";
            QStringList texts;
            // The legend is collected while the graph is still open, and its error text must match
            // the caption of the window digit for digit.
            for (const LegendItem& item : CollectLegendItems()) texts << item.Text;
            EXPECT_TRUE(texts.contains(QStringLiteral("Inspected correlation:"))) << texts.join(u'|').toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("Y/X")));
            EXPECT_TRUE(texts.contains(QStringLiteral("Mean error: ") + w.Lbl_Var->Caption()));
        });
    });
    EXPECT_EQ(probed, 3);
    EXPECT_TRUE(Messages().empty());
}

// The graphic examples and the layouts, which show example 2; the topic's
// style is restored afterwards. The numeric items open no graph.
TEST_F(CorrelationWindowTest, TheGraphicExamplesAndTheLayouts) {
    // The counts tell which data an item loads: Beispiel2 shows 12 pairs as Beispiel1 does, and
    // Beispiel4 and the layout show the 42 of Beispiel3.
    const struct {
        const char* item;
        int pairs;
    } cases[] = {{"Beispiel2", 12}, {"Beispiel4", 42}, {"GraphLayout31", 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        WithWindow([&](CorrelationWindow& w) {
            ASSERT_TRUE(w.GraphLayouts[2]->Enabled());
            // A copy and not a reference, since it has to keep the state from before the item runs
            // to be compared with the record afterwards.
            const TopicGraphStyle before = GraphStyles[kStyleCorrelation];
            int pairs = 0;
            // The number of pairs is taken while the graph is shown. It starts at 0, so an item
            // that opens no graph fails the check below.
            RunGraphicItem(w, c.item, [&] { pairs = static_cast<int>(CorrelationX->size()); });
            EXPECT_EQ(pairs, c.pairs);
            EXPECT_EQ(std::memcmp(&before, &GraphStyles[kStyleCorrelation], sizeof before), 0);
        });
    }
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace kv
