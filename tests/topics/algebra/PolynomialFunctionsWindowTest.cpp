// The "Polynomial functions" window opened from the main menu and driven as
// a user would: the examples, refused input, the graph hand-off with its
// legend texts, the coefficient files and the printed sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/files/ListFiles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/Strings.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialFunctionsWindow.h"

// Drives the window through its menus, buttons and fields. WithWindow opens it from the main menu,
// runs a test's steps while it is shown modally and closes it again; Type and Joined put text into
// the fields and read the memos back. Windows opened on top, such as the graph, are handled by a
// nested ModalScript whose handler must be registered before the click that opens them. Message
// boxes are counted through the fixture's shared list, so tests compare its size before and after
// a step.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {

// Declared in kv but outside the unnamed namespace: inside it, the declaration would name a
// different object and the link would fail.
extern const GraphTopicRecord kPolynomialDivisionTopic;

namespace {

class PolynomialFunctionsWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Runs the steps inside the handler for the modal window. The handler is registered first
    // because the menu trigger does not return until the window has closed. An ASSERT that fails
    // in the steps leaves just their lambda, so the window is still closed below.
    void WithWindow(const std::function<void(PolynomialFunctionsWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form87"), [&](Form& form) {
            // The cast is unchecked and relies on the name Form87 belonging to this window class.
            steps(static_cast<PolynomialFunctionsWindow&>(form));
            // The steps may already have closed the window, so the global pointer is tested before
            // the button is clicked.
            if (gPolynomialFunctionsWindow) test::Click(*gPolynomialFunctionsWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_PolyFunk");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form87")});
        // The window is deleted through the event queue, so pending deletions must run before the
        // global pointer can be expected to be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPolynomialFunctionsWindow, nullptr);
    }
    // Undoes the memo's line wrapping. Where the lines break depends on the memo's width, so
    // comparing the joined text keeps the expected polynomials independent of it.
    static QString Joined(const Memo* memo) { return memo->Text().split(u'\n').join(QString()); }
    // Removes the edit mask first, so that text which the mask might refuse or reformat, such as
    // "abc", reaches the field as written. The mask stays off for that field afterwards.
    static void Type(MaskEdit* edit, const char* text) {
        edit->SetEditMask(QString());
        edit->SetText(QString::fromLatin1(text));
    }
};

TEST_F(PolynomialFunctionsWindowTest, TheFirstExampleShowsItsResults) {
    WithWindow([&](PolynomialFunctionsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Polynomial functions"));
        EXPECT_FALSE(w.Btn_Graph->isEnabled());
        test::Trigger(w, "Beispiel1");
        // Quotient -4/3 x + 22/9, remainder -148/9 x^2 + 104/9 x + 53/9 (exact fractions).
        EXPECT_EQ(Joined(w.Memo5), QStringLiteral("-4*X^4+5*X^3+4*X^2-3*X-1"));
        EXPECT_EQ(Joined(w.Memo6), QStringLiteral("-12*X^7-10*X^6+28*X^5+4*X^4+7*X^3-6*X^2-9*X-2"));
        EXPECT_EQ(Joined(w.Memo8), QStringLiteral("-1.33333*X+2.44444"));
        EXPECT_EQ(Joined(w.Memo7), QStringLiteral("-16.44444*X^2+11.55556*X+5.88889"));
        // Each of the six polynomials in this example is nonzero, so no result box is left
        // disabled.
        for (CheckBox* box : w.ResultBoxes()) EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(w.Btn_Graph->isEnabled());
        test::Snapshot(w, QStringLiteral("polynomial-functions-example1"));
        // "Delete" empties everything and disables the graph.
        test::Click(w, "Btn_Loeschen");
        EXPECT_TRUE(w.Memo5->Text().isEmpty());
        EXPECT_FALSE(w.Btn_Graph->isEnabled());
        EXPECT_FALSE(w.Chb_Summe->isEnabled());
        // A constant divisor: no quotient.
        Type(w.Ed_A[7], "2");
        // The fields run from x^8 at index 0 to the constant at index 8. With 2 at index 7 this
        // makes A = 2x + 1, and B = 5 gives the product 10x + 5.
        Type(w.Ed_A[8], "1");
        Type(w.Ed_B[8], "5");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Joined(w.Memo6), QStringLiteral("10*X+5"));
        EXPECT_EQ(Joined(w.Memo8), QStringLiteral("Calculation not possible"));
        EXPECT_FALSE(w.Chb_Quotient->isEnabled());
        EXPECT_FALSE(w.Chb_Rest->isEnabled());
    });
}

// "Graph" is clicked straight after typing, without "Calculate", so the click itself has to read
// and check the fields. A refusal must show one message, leave the typed text in place for
// correction, clear the results and disable the button.
TEST_F(PolynomialFunctionsWindowTest, RefusesCoefficientsItCannotRead) {
    // The texts fail in different ways: "abc" is no number, "1E4000" exceeds the range of a
    // double, and the last two are readable numbers that are refused nonetheless.
    const char* typed[] = {"abc", "1E4000", "123456789012345678901", "-99999"};
    WithWindow([&](PolynomialFunctionsWindow& w) {
        for (const char* text : typed) {
            SCOPED_TRACE(text);
            // Reloading the example in each round fills the memos again, so an empty Memo5 below
            // is the effect of this refusal and not left over from the previous one.
            test::Trigger(w, "Beispiel1");
            Type(w.Ed_A[4], text);
            const std::size_t before = boxes.Shown().size();
            test::ModalScript modal;   // no graph window may open
            test::Click(w, "Btn_Graph");
            EXPECT_TRUE(modal.Shown().empty());
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_TRUE(boxes.Shown().back().Text.contains(QStringLiteral("is not a valid")));
            EXPECT_EQ(Trim(w.Ed_A[4]->Text()), QString::fromLatin1(text));
            EXPECT_TRUE(w.Memo5->Text().isEmpty());
            EXPECT_FALSE(w.Btn_Graph->isEnabled());
        }
    });
}

// A number too long for a coefficient field (five places before the
// separator) is refused without a message box: the text of message 116
// beside the field names the number as typed (key by key every digit typed
// so far, pasted the whole pasted text), the field keeps what it held, and
// the keys typed after the refused ones go into the field.
TEST_F(PolynomialFunctionsWindowTest, ANumberTooLongForItsFieldIsNamedAsTypedAndNoKeyIsLost) {
    WithWindow([&](PolynomialFunctionsWindow& w) {
        MaskEdit* a8 = w.Ed_A[0];
        // Pins the order of the array: index 0 is the field of the highest power, x^8.
        ASSERT_EQ(a8->objectName(), QStringLiteral("Ed_A_8"));
        const std::size_t before = boxes.Shown().size();
        // Keyboard focus needs an active window; without it the focus change at the end might not
        // reach the field.
        QApplication::setActiveWindow(&w);
        a8->setFocus();
        // With the whole content selected, the first digit replaces it instead of being inserted.
        a8->selectAll();
        // Five digits fit and the sixth is refused, yet the hint names all six.
        QTest::keyClicks(a8, QStringLiteral("999999"));
        EXPECT_EQ(a8->ShownHint(), QStringLiteral("Error in input format \"999999\" !"));
        QTest::keyClicks(a8, QStringLiteral("99999"));
        EXPECT_EQ(boxes.Shown().size(), before);
        EXPECT_EQ(a8->ShownHint(), QStringLiteral("Error in input format \"99999999999\" !"));
        // The eleven typed digits left five in the field, followed by the separator of the mask.
        EXPECT_EQ(Trim(a8->Text()), QStringLiteral("99999."));
        QTest::keyClicks(a8, QStringLiteral(".25"));   // typed on: the separator passes, the decimals go in
        EXPECT_EQ(Trim(a8->Text()), QStringLiteral("99999.25"));
        EXPECT_TRUE(a8->ShownHint().isEmpty());
        QApplication::clipboard()->setText(QStringLiteral("99999999999"));
        // A paste would replace the selection, so the unchanged 99999.25 below shows that a
        // refused paste does not delete the selected text either.
        a8->selectAll();
        QTest::keySequence(a8, QKeySequence::Paste);
        EXPECT_EQ(a8->ShownHint(), QStringLiteral("Error in input format \"99999999999\" !"));
        EXPECT_EQ(Trim(a8->Text()), QStringLiteral("99999.25"));
        // Leaving the field takes the hint away.
        w.Ed_A[1]->setFocus();
        EXPECT_TRUE(a8->ShownHint().isEmpty());
        EXPECT_EQ(boxes.Shown().size(), before);
    });
}

TEST_F(PolynomialFunctionsWindowTest, GraphHandsOverTheCheckedResults) {
    WithWindow([&](PolynomialFunctionsWindow& w) {
        test::Trigger(w, "Beispiel1");
        w.Chb_Summe->SetChecked(true);
        w.Chb_Quotient->SetChecked(true);
        w.Chb_Rest->SetChecked(true);
        QStringList words, items, legend;
        QString sumLegend, quotientLegend, poly1Legend;
        test::ModalScript modal;
        // The handler copies what it needs into locals while the graph is open, then closes it.
        // Without the Close the click on "Graph" would not return and the checks below it would
        // not be reached.
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            if (GraphFormulaList) words = *GraphFormulaList;
            if (GraphItemList) items = *GraphItemList;
            sumLegend = w.LegendSumText;
            quotientLegend = w.LegendQuotientText;
            poly1Legend = w.LegendPoly1Text;
            // The legend: one line per curve, named by its item.
            const LegendTopics topics = CurrentLegendTopics();
            std::vector<LegendItem> lines;
            // Asks the topic record for its legend lines directly, so the texts can be compared
            // without reading pixels. Entries with empty text are skipped.
            kPolynomialDivisionTopic.Legend.Add(lines, topics);
            for (const LegendItem& line : lines)
                if (!line.Text.isEmpty()) legend << QString::number(line.Line) + u' ' + line.Text;
            test::Snapshot(graph, QStringLiteral("polynomial-functions-graph"));
            graph.Close();
        });
        test::Click(w, "Btn_Graph");
        // The ticked boxes sum, quotient and remainder give X3, X5 and X6. Their item numbers
        // follow another order: 5, 3 and 4.
        EXPECT_EQ(words, (QStringList{"X3", "X5", "X6"}));
        EXPECT_EQ(items, (QStringList{"5", "3", "4"}));
        EXPECT_EQ(sumLegend, QStringLiteral("-4*X^4+5*X^3+4*X^2-3*X-1"));
        EXPECT_EQ(quotientLegend, QStringLiteral("-1.33333*X+2.44444"));
        // The legend text of the first polynomial is filled in although its curve, X1, is not
        // among those drawn.
        EXPECT_EQ(poly1Legend, QStringLiteral("-4*X^4+2*X^3+2*X+1"));
        EXPECT_EQ(legend, (QStringList{"0 Sum f(x) = -4*X^4+5*X^3+4*X^2-3*X-1", "1 Quotient f(x) = -1.33333*X+2.44444",
                                       "2 Remainder f(x) = -16.44444*X^2+11.55556*X+5.88889"}));
        EXPECT_EQ(PolyFuncCoeffsA[4], -4);
        EXPECT_EQ(PolyFuncCoeffsB[3], 3);
        // The names mislead here: PolyFuncTableA holds the powers of the quotient and
        // PolyFuncTableB its coefficients, so entry 0 of both means -4/3 * x^1. PolyFuncSumFactors
        // holds the remainder and PolyFuncCoeffsD the product, both by power.
        EXPECT_NEAR(PolyFuncTableB[0], -4.0 / 3, 1e-12);
        EXPECT_EQ(PolyFuncTableA[0], 1);
        EXPECT_NEAR(PolyFuncSumFactors[2], -148.0 / 9, 1e-12);
        EXPECT_EQ(PolyFuncCoeffsD[7], -12);
        test::ProcessDeferredDeletes();

        // "Delete" disables "Graph"; two zero polynomials open no graph window.
        test::Click(w, "Btn_Loeschen");
        EXPECT_FALSE(w.Btn_Graph->isEnabled());
        test::ModalScript none;
        // Calls the handler directly, since a click on a disabled button does nothing. That way
        // the handler's own refusal of two zero polynomials is tested.
        w.Btn_GraphClick(w.Btn_Graph);
        EXPECT_TRUE(none.Shown().empty());

        // The graphic examples.
        const struct {
            const char* item;
            QStringList words;
            std::uint8_t text;
        } examples[] = {{"Beispiel2", {"X1", "X2", "X3"}, 0}, {"Beispiel4", {"X1", "X2", "X4"}, 1}};
        for (const auto& e : examples) {
            SCOPED_TRACE(e.item);
            QStringList shown;
            // Starts at 9, a value that neither example expects, so a handler that never ran would
            // show up in the comparison.
            std::uint8_t text = 9;
            test::ModalScript graphs;
            graphs.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                if (GraphFormulaList) shown = *GraphFormulaList;
                text = GraphShowText;
                test::Snapshot(graph, QString::fromLatin1(e.item));
                graph.Close();
            });
            // These menu items open the graph by themselves, so the handler has to be registered
            // before the trigger.
            test::Trigger(w, e.item);
            EXPECT_EQ(shown, e.words);
            EXPECT_EQ(text, e.text);
            test::ProcessDeferredDeletes();
        }
    });
}

TEST_F(PolynomialFunctionsWindowTest, SavesAndOpensCoefficientFiles) {
    const QString file = folder.Path() + QStringLiteral("/example.pnm");
    const QString damaged = folder.Path() + QStringLiteral("/damaged.pnm");
    WithWindow([&](PolynomialFunctionsWindow& w) {
        test::Trigger(w, "Beispiel3");
        {
            // Each dialog script lives in its own block, so the save script is gone before the one
            // for opening is set up.
            test::DialogScript dialogs;
            dialogs.Save(file);
            test::Trigger(w, "Speichern1");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
        }
        QStringList lines;
        ASSERT_TRUE(LoadListFileQuiet(file, lines));
        // Lowest power first, A before B: A = 2x^3 - 4x^2 + x and B = -3x^4 - x^3 - 2x^2 - 3x + 1.
        EXPECT_EQ(lines.join(u';'), QStringLiteral("0;1;-4;2;0;0;0;0;0;1;-3;-2;-1;-3;0;0;0;0"));
        // Empties the fields, so that the sum calculated below can come only from the opened file.
        test::Click(w, "Btn_Loeschen");
        {
            test::DialogScript dialogs;
            dialogs.Open(file);
            test::Trigger(w, "ffnen1");
        }
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Joined(w.Memo5), QStringLiteral("-3*X^4+1*X^3-6*X^2-2*X+1"));

        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The first two lines are readable, the third is not, and the file has three lines instead
        // of eighteen.
        out.write("0\r\n1\r\nabc\r\n");
        // Closing writes the buffered text to disk before the window reads the file.
        out.close();
        const std::size_t before = boxes.Shown().size();
        {
            test::DialogScript dialogs;
            dialogs.Open(damaged);
            test::Trigger(w, "ffnen1");
        }
        EXPECT_EQ(boxes.Shown().size(), before + 1);
        test::Click(w, "Btn_Berechnen");
        // The same sum as before shows that the refused file left the coefficients in the fields.
        EXPECT_EQ(Joined(w.Memo5), QStringLiteral("-3*X^4+1*X^3-6*X^2-2*X+1"));
    });
}

TEST_F(PolynomialFunctionsWindowTest, PrintsTheSheet) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("polynomials.pdf"));
    WithWindow([&](PolynomialFunctionsWindow& w) {
        test::Trigger(w, "Beispiel1");
        // The preview is written to a PDF file, whose text is then read back with pdftotext.
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, pdf);
        EXPECT_EQ(shown.Windows, 1);
    });
    const QString text = test::PdfPageLines(pdf, 1).join(u'\n');
    EXPECT_TRUE(text.startsWith(QStringLiteral("Polynomials"))) << text.toStdString();
    // A product of six lines or more does not fit the sheet: message 159, no preview.
    WithWindow([&](PolynomialFunctionsWindow& w) {
        // Eighteen nonzero coefficients of this length give a product of degree 16 with 17 long
        // terms, enough to wrap into six lines. The ASSERT below confirms this before the refusal
        // is tested.
        for (std::size_t i = 0; i < 9; ++i) {
            Type(w.Ed_A[i], "1111.111");
            Type(w.Ed_B[i], "-2222.222");
        }
        test::Click(w, "Btn_Berechnen");
        ASSERT_GE(w.Memo6->Text().split(u'\n').size(), 6);
        const std::size_t before = boxes.Shown().size();
        // A script without expectations records whether a preview window opens after all.
        test::ModalScript modal;
        test::Trigger(w, "Drucken11");
        EXPECT_TRUE(modal.Shown().empty());
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 159);
    });
    // Searches the text of the first sheet, read before the second window was opened.
    for (const char* part : {"-4*X^4+2*X^3+2*X+1", "3*X^3+4*X^2-5*X-2", "Sum:", "-4*X^4+5*X^3+4*X^2-3*X-1", "Product:",
                             "Quotient:", "-1.33333*X+2.44444", "Remainder:", "-16.44444*X^2+11.55556*X+5.88889"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

}  // namespace
}  // namespace kv
