// The "Propositional logic" window driven from the main menu: the operator
// buttons, truth tables of typed formulas (worked out by hand), refused
// formulas, the examples, the print preview of the table, help and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ListingReportFixture.h"
#include "platform/print/Printer.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/PropositionalLogicWindow.h"

namespace kv {
namespace {

// Drives the propositional logic window as a user would, from the main menu to closing, and
// compares what it shows with truth tables worked out by hand. Run opens the window modally, hands
// it to a script and then closes it, so a test's steps on the window stand inside the lambda, and
// checks after Run see the state left behind. Calculate enters a formula and starts the
// evaluation; Column and Headings read the outcome. The table itself lives in the global
// LogicTableColumns, which exists while the window does and is null again after it closes.
class LogicWindow : public test::MainWindowTest {
protected:
    // The base class sets up first, then the main window is started, because Run needs gMainWindow
    // to trigger the menu item.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window from its menu item, runs `script` in it and closes it by Esc.
    void Run(const std::function<void(PropositionalLogicWindow&)>& script) {
        // The expectation must stand before the menu item is triggered: the window is modal, so
        // Trigger comes back only once the script has closed it.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form5"), [&](Form& form) {
            // The cast is unchecked and relies on the form name Form5 belonging to this window
            // class.
            auto& window = static_cast<PropositionalLogicWindow&>(form);
            // Qt gives keyboard focus only within the active window; key clicks and the hasFocus
            // check in the examples test depend on this and on the events being processed.
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // Sent here and not in the script: a failed ASSERT in the script returns from that
            // lambda alone, so the window still gets its Esc and the modal loop ends.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Logik");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form5")});
        // The window is deleted through the event loop, so pending deletions must run before the
        // globals can be expected to be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPropositionalLogicWindow, nullptr);
        EXPECT_EQ(LogicTableColumns, nullptr);
        EXPECT_EQ(Panel(1), QString());
    }
    static void Calculate(PropositionalLogicWindow& form, const QString& formula) {
        test::SetText(form, "Ed_Formel", formula);
        test::Click(form, "Btn_Berechnen");
    }
    // Column k of the table as one string, a character per row from top to bottom: 0 to 4 are the
    // variables A to E, 5 is F. For the formula A, Column(5) is "10". A table that does not exist
    // reads "none", which keeps it apart from an empty column.
    static QString Column(int k) {
        return LogicTableColumns ? (*LogicTableColumns)[std::size_t(k)].join(QString()) : QStringLiteral("none");
    }
    // Which of the headings A to E are shown.
    static QString Headings(PropositionalLogicWindow& form) {
        QString shown;
        for (Label* l : {form.Lbl_A, form.Lbl_B, form.Lbl_C, form.Lbl_D, form.Lbl_E})
            if (l->Visible()) shown += l->Caption();
        return shown;
    }
};

TEST_F(LogicWindow, OpensEmptyWithItsHeadings) {
    Run([&](PropositionalLogicWindow& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Propositional logic"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Propositional logic"));
        EXPECT_EQ(form.Ed_Formel->Text(), QString());
        EXPECT_EQ(form.Lb_Logik->Items().Count(), 0);
        // The table object is created with the window, before any calculation; its six columns are
        // there but hold no rows.
        ASSERT_NE(LogicTableColumns, nullptr);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(Column(k), QString()) << k;
        EXPECT_EQ(Headings(form), QStringLiteral("ABCDE"));
        EXPECT_EQ(form.Lbl_Erg->Caption(), QStringLiteral("F (Result)"));
        EXPECT_EQ(test::Caption(form, "Label2"), QStringLiteral("0 : False"));
        EXPECT_EQ(test::Caption(form, "Label3"), QStringLiteral("1 : True"));
        test::Snapshot(form, QStringLiteral("empty"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LogicWindow, OperatorButtonsAppendTheirSymbolToTheTrimmedFormula) {
    // Button name, its caption with the exact blanks, and the symbol it appends.
    const std::tuple<const char*, const char*, const char*> buttons[] = {
        {"Button1", "+  AND", "+"},        {"Button2", "%    OR ", "%"},
        {"Button3", "#      XOR", "#"},    {"Button4", "<     Implication", "<"},
        {"Button5", "=      Equivalence", "="}, {"Button6", "\\        NAND", "\\"},
        {"Button7", "/        NOR", "/"},  {"Button8", "-       Negation", "-"},
    };
    Run([&](PropositionalLogicWindow& form) {
        for (const auto& [name, caption, symbol] : buttons) {
            SCOPED_TRACE(name);
            EXPECT_EQ(test::Caption(form, name), QString::fromLatin1(caption));
            // Refilled for each button so that symbols do not pile up. The blanks on both sides
            // must go before the symbol is added: "  A  " becomes "A+".
            form.Ed_Formel->SetText(QStringLiteral("  A  "));
            test::Click(form, name);
            EXPECT_EQ(form.Ed_Formel->Text(), u'A' + QString::fromLatin1(symbol));
        }
        // Typed letters become capitals.
        form.Ed_Formel->SetText(QString());
        // The key clicks go through the field's own input handling, unlike SetText, and it is this
        // path that turns a and b into capitals while < stays.
        form.Ed_Formel->setFocus();
        QTest::keyClicks(form.Ed_Formel, QStringLiteral("a<b"));
        EXPECT_EQ(form.Ed_Formel->Text(), QStringLiteral("A<B"));
    });
}

// Rows run from all 1 to all 0, A changing on every row, B every second, ...
TEST_F(LogicWindow, TruthTablesOfTypedFormulas) {
    // With n headings the result has 2^n characters. The headings run from A to the highest letter
    // used, so the formula C has the variables A, B, C and eight rows, although A and B do not
    // occur in it.
    struct Case {
        const char* formula;
        const char* result;   // the F column
        const char* headings;
    };
    // Rows count from 0: A is 1 in even rows, B in rows 0, 1, 4, 5, C in rows 0 to 3. Row 1 of
    // three variables is A=0, B=1, C=1, so A+B%C gives 1 there and A+(B%C) gives 0: the brackets
    // change the result.
    const Case cases[] = {
        {"A", "10", "A"},
        {"-A", "01", "A"},
        {"C", "11110000", "ABC"},
        {"A<B", "1101", "AB"},
        {"A+B%C", "11111000", "ABC"},
        {"A+(B%C)", "10101000", "ABC"},
        {"-(A+B)+C", "01110000", "ABC"},
        {"A\\B", "0111", "AB"},   // NAND, as its button says
        {"A/B", "0001", "AB"},    // NOR
        {" D#A ", "0101010110101010", "ABCD"},
        {"E", "11111111111111110000000000000000", "ABCDE"},
    };
    Run([&](PropositionalLogicWindow& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.formula);
            Calculate(form, QString::fromLatin1(c.formula));
            const QString result = QString::fromLatin1(c.result);
            EXPECT_EQ(Column(5), result);
            // The list box holds one line per row of the table and no heading line.
            EXPECT_EQ(form.Lb_Logik->Items().Count(), result.size());
            EXPECT_EQ(Headings(form), QString::fromLatin1(c.headings));
            EXPECT_TRUE(form.Lbl_Erg->Visible());
            // the first variable's column: 1, 0, 1, 0, ...
            QString a;
            for (qsizetype r = 0; r < result.size(); ++r) a += r % 2 == 0 ? u'1' : u'0';
            EXPECT_EQ(Column(0), a);
            // Columns from the first unused variable up to E must be empty. For "AB" n is 2 and
            // columns 2, 3 and 4 are checked, which also shows that a larger table before it left
            // nothing behind.
            const int n = static_cast<int>(std::strlen(c.headings));
            for (int k = n; k < 5; ++k) EXPECT_EQ(Column(k), QString()) << k;
        }
        // The last line of the last table: all 0, the blanks, F.
        EXPECT_EQ(form.Lb_Logik->Items()[31], QStringLiteral(" 0\t0\t0\t0\t0\t") + QString(26, u' ') + u'0');
        // Fewer variables mean more padding before F: 61 blanks with two variables against 26 with
        // five.
        Calculate(form, QStringLiteral("A<B"));
        EXPECT_EQ(form.Lb_Logik->Items()[0], QStringLiteral(" 1\t1\t") + QString(61, u' ') + u'1');
        test::Snapshot(form, QStringLiteral("implication"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LogicWindow, ARefusedFormulaShowsMessage153AndEmptiesTheTable) {
    // Among them are a minus after an operand, an operator or another minus, missing operands, two
    // operands with no operator between them, empty or unclosed brackets, a digit, and F, which
    // names the result and is no variable. In "A)+(B" the brackets are equal in number but in the
    // wrong order, so counting them is not enough.
    const char* refused[] = {"(-(A+B))", "A-B", "A+-B", "--A", "()",  "A+", "+A", "A(B)",
                             "(A",       "A1",  "A B",  "",    "F+A", "A)+(B"};
    Run([&](PropositionalLogicWindow& form) {
        for (const char* formula : refused) {
            SCOPED_TRACE(formula);
            // A valid formula first fills four rows, so that the emptying below is a real change
            // on each turn.
            Calculate(form, QStringLiteral("A+B"));
            ASSERT_EQ(form.Lb_Logik->Items().Count(), 4);
            // The recorded boxes add up over the loop; the difference shows that exactly one came
            // from this formula.
            const std::size_t before = boxes.Shown().size();
            Calculate(form, QString::fromLatin1(formula));
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 153);
            EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
            EXPECT_EQ(form.Lb_Logik->Items().Count(), 0);
            for (int k = 0; k < 6; ++k) EXPECT_EQ(Column(k), QString()) << k;
        }
    });
}

TEST_F(LogicWindow, TheExamplesReplaceTheTable) {
    // The operators worked from left to right give these results. Row 3 of the second example has
    // A=0, B=0, C=1, D=1: B+C is 0, 0/A is 1, 1#D is 0, 0%A is 0, the fourth digit. The first
    // example comes again at the end, so the table must also shrink from 16 rows to 8.
    const std::tuple<const char*, const char*, const char*> examples[] = {
        {"Beispiel11", "A+B+C", "10000000"},
        {"Beispiel21", "B+C/A#D%A", "1110101010111111"},
        {"Beispiel31", "(-D)/(-B)+C%((A)+(C<D))\\(C+A)", "0101111111111111"},
        {"Beispiel11", "A+B+C", "10000000"},
    };
    Run([&](PropositionalLogicWindow& form) {
        for (const auto& [item, formula, result] : examples) {
            SCOPED_TRACE(item);
            test::Trigger(form, item);
            EXPECT_EQ(form.Ed_Formel->Text(), QString::fromLatin1(formula));
            EXPECT_EQ(Column(5), QString::fromLatin1(result));
            EXPECT_EQ(form.Lb_Logik->Items().Count(), static_cast<int>(std::strlen(result)));
            // After an example the focus is on the panel and not in the formula field.
            EXPECT_TRUE(form.Pan_Oben->hasFocus());
        }
        // The last example uses A, B and C, so the D column that the third example filled must be
        // empty again.
        EXPECT_EQ(Column(3), QString());
        test::Trigger(form, "Beispiel31");
        test::Snapshot(form, QStringLiteral("example-3"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Two variables: the headings A, B and "F (result)" over three columns.
TEST_F(LogicWindow, PrintPreviewListsTheTableOnScreen) {
    // Stands outside Run so that the captured documents can still be read after the window has
    // closed.
    test::ListingCapture capture;
    Run([&](PropositionalLogicWindow& form) {
        // A table of three variables and eight rows comes first; anything left of it would turn up
        // in the printed columns below.
        Calculate(form, QStringLiteral("C"));
        Calculate(form, QStringLiteral(" A#B "));
        test::Trigger(form, "Drucken1");
        // The report form must already be gone when the menu action returns.
        EXPECT_EQ(gListingReportForm, nullptr);
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep1"));
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.PageCount(), 1);
    // Label name and its texts in printing order, one entry per row for a table column. Cells
    // carry a leading blank. A#B over the rows 11, 01, 10, 00 gives 0, 1, 1, 0.
    const std::pair<const char*, QStringList> printed[] = {
        {"QRLabel17", {"Propositional logic"}},
        {"QRLabel11", {"F = f(A,B,C,D,E) =  A#B"}},
        {"QRLabel18", {"A"}},
        {"QRLabel19", {"B"}},
        {"QRLabel23", {"F (result)"}},
        {"QRLabel12", {" 1", " 0", " 1", " 0"}},
        {"QRLabel13", {" 1", " 1", " 0", " 0"}},
        {"QRLabel25", {" 0", " 1", " 1", " 0"}},
    };
    for (const auto& [name, texts] : printed) EXPECT_EQ(doc.TextsOf(QString::fromLatin1(name)), texts) << name;
    // These labels must print nothing when the formula has two variables.
    for (const char* name : {"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel14", "QRLabel15", "QRLabel24"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(name)).isEmpty()) << name;
}

TEST_F(LogicWindow, CloseButtonAndMenuCloseTheWindow) {
    for (const char* how : {"Btn_Fertig", "Beenden1"}) {
        SCOPED_TRACE(how);
        // Run is not used here because it would send Esc as well; the script's own action has to
        // close the window, otherwise Trigger would not return.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form5"), [&](Form& form) {
            // The string_view compares the characters; two const char pointers would compare
            // addresses. A button is clicked, a menu item triggered.
            if (std::string_view(how) == "Btn_Fertig") test::Click(form, how);
            else test::Trigger(form, how);
        });
        test::Trigger(*gMainWindow, "M_Logik");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPropositionalLogicWindow, nullptr);
        EXPECT_EQ(LogicTableColumns, nullptr);
    }
}

TEST_F(LogicWindow, HelpCopyAndPrintWindow) {
    test::HelpRecorder help;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    // The hook sends the print output to a PDF in the temporary directory. It is global, so the
    // previous one is kept and put back.
    const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    Run([&](PropositionalLogicWindow& form) {
        test::Trigger(form, "Hilfe1");
        // A click on the picture asks for the same help context as the menu item, hence two
        // requests below.
        QTest::mouseClick(form.Image3, Qt::LeftButton);
        test::Trigger(form, "InZwischenablagekopieren1");
        // The copied image covers the client area, without the window frame.
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(form.ClientWidth(), form.ClientHeight()));
        test::Trigger(form, "Fensterausdrucken1");
    });
    // Restored before the ASSERT below, whose early return would otherwise leave the hook set for
    // later tests.
    SetPrintOutputHook(previous);
    ASSERT_EQ(help.Requests().size(), 2u);
    EXPECT_EQ(help.Requests()[0].Context, 7710);
    EXPECT_EQ(help.Requests()[1].Context, 7710);
    // QFileInfo gives size 0 for a file that does not exist, so this also shows that the PDF was
    // written.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
}  // namespace kv
