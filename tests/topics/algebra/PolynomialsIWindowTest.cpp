// The "Polynomials I" window opened from the main menu and driven as a user
// would: the condition rows and the order, the two examples, refused input,
// the graph hand-off and the printed report.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "graph2d/state/GraphState.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialsIWindow.h"

// The tests drive the real window through its menu items, buttons and edits and read the results
// back from its labels, list boxes and the shared polynomial and graph variables. WithWindow
// frames each session: it opens the modal window, runs the test's steps inside it, closes it and
// checks that its global pointer and result lists are gone. Graph windows are handled by a second
// script nested in those steps, and print previews by a helper called there. What belongs to a
// graph window has to be copied while that window is open, because its lists are released when it
// closes.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Helpers here translate between rows and the window's flat control arrays: row r owns four radio
// buttons from index 4 * r, one for each kind of condition, and two edits, 2 * r for the position
// and 2 * r + 1 for the value.
class PolynomialsIWindowTest : public test::MainWindowTest {
protected:
    // The base fixture is set up before Start, and both come before any test step, since
    // WithWindow needs a main window whose menu it can trigger.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Runs the steps while the window is modal. The handler is registered before the menu item is
    // triggered, because the trigger does not come back until the window has closed.
    void WithWindow(const std::function<void(PolynomialsIWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form297"), [&](Form& form) {
            steps(static_cast<PolynomialsIWindow&>(form));
            // The pointer is tested first since the steps may already have closed the window.
            // Without this click an open window would keep the modal call from returning.
            if (gPolynomialsIWindow) test::Click(*gPolynomialsIWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_Polynome1");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form297")});
        // The window is destroyed by a deferred delete, so the pending deletions must run before
        // the global pointer can be expected to be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPolynomialsIWindow, nullptr);
        EXPECT_FALSE(PolyResultLists[kPolyZerosX]);
    }
    static QStringList Lines(ListBox* box) {
        QStringList lines;
        for (int i = 0; i < box->Items().Count(); ++i) lines.append(box->Items()[i]);
        return lines;
    }
    // The first radio button stands for the whole row: row 2 is judged by index 8. isHidden
    // reports the widget's own hidden flag and so does not depend on whether its parents are on
    // screen.
    static bool RowShown(const PolynomialsIWindow& w, int row) { return !w.RadioButtons[static_cast<std::size_t>(4 * row)]->isHidden(); }
    // Only labels that are not hidden are collected, so an order 3 result gives four lines and a
    // refused calculation gives none.
    static QStringList Coefficients(const PolynomialsIWindow& w) {
        QStringList lines;
        for (Label* label : w.Lbl_Koeff)
            if (!label->isHidden()) lines << label->Caption();
        return lines;
    }
};

TEST_F(PolynomialsIWindowTest, TheOrderShowsItsRowsAndACoefficientConditionNamesItsCoefficient) {
    WithWindow([&](PolynomialsIWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Polynomials I"));
        EXPECT_EQ(w.Spin_Grad->Value(), 3);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(RowShown(w, k), k < 4) << k;
        // Order 1 hides rows 3 to 6; back at 3 rows 3 and 4 keep their kinds.
        w.RadioButtons[4 * 2 + 1]->SetChecked(true);
        // Row 2 was just set to its second kind, button 9, and disappears here. Hiding must not
        // reset it, which the checks after the return to order 3 confirm.
        w.Spin_Grad->SetValue(1);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(RowShown(w, k), k < 2) << k;
        w.Spin_Grad->SetValue(3);
        EXPECT_TRUE(RowShown(w, 2));
        EXPECT_TRUE(RowShown(w, 3));
        EXPECT_TRUE(w.RadioButtons[4 * 2 + 1]->Checked());
        EXPECT_EQ(w.Lbl[2]->Caption(), QStringLiteral("f'("));
        // a(n) in row 2 with order 4: a(3.0), the position edit hidden holding 1.
        w.Spin_Grad->SetValue(4);
        // Button 7 is the coefficient kind of row 1. The number in the label is the power that row
        // stands for, order minus row: 4 - 1 = 3 here, and 5 - 1 = 4 once the order is raised.
        w.RadioButtons[4 * 1 + 3]->SetChecked(true);
        EXPECT_EQ(w.Lbl[1]->Caption(), QStringLiteral("a(3.0)"));
        EXPECT_TRUE(w.Ed[2]->isHidden());
        // The edit's text can hold blanks, so they are stripped before the conversion.
        EXPECT_EQ(StrToFloat(StripBlanks(w.Ed[2]->Text())), 1);
        w.Spin_Grad->SetValue(5);
        EXPECT_EQ(w.Lbl[1]->Caption(), QStringLiteral("a(4.0)"));
        // Leaving the coefficient kind must bring the position edit back, since a curvature needs
        // a place.
        w.RadioButtons[4 * 1 + 2]->SetChecked(true);
        EXPECT_EQ(w.Lbl[1]->Caption(), QStringLiteral("f''("));
        EXPECT_FALSE(w.Ed[2]->isHidden());
    });
}

// Choosing an example has to fill in the rows and calculate at once, as no button is pressed
// before the results are read.
TEST_F(PolynomialsIWindowTest, TheExamplesFindTheirPolynomialAndItsPoints) {
    WithWindow([&](PolynomialsIWindow& w) {
        test::Trigger(w, "Beispiel1");
        // 1/2, -17/6, 13/3, 0 by exact elimination; the points from the roots
        // of f, f' and f''.
        EXPECT_EQ(w.Lbl_Funktion->Caption(), QStringLiteral("0.5*X^3-2.83333*X^2+4.33333*X+0"));
        EXPECT_EQ(Coefficients(w), (QStringList{"a = 0.5", "b = -2.83333", "c = 4.33333", "d = 0"}));
        EXPECT_EQ(Lines(w.Lb_Nullstellen), QStringList{"   ( 0 / 0 )"});
        EXPECT_EQ(Lines(w.Lb_Hochpunkte),
                  (QStringList{"   Max  ( 1.06487 / 2.00534 )", "   Min  ( 2.71291 / 0.88630 )"}));
        EXPECT_EQ(Lines(w.Lb_Wendepunkte), QStringList{"   ( 1.88889 / 1.44582 )"});
        EXPECT_TRUE(w.Chb_Beding->Checked());
        // The condition arrays are read from index 1, so these are the position of f(3) = 1 and
        // the value of f(4) = 4. PolyCoefficients counts from 0, which makes its index 1 the
        // coefficient b.
        EXPECT_EQ(PolyConditionX[1], 3);
        EXPECT_EQ(PolyConditionValue[2], 4);
        // The shared coefficient keeps full precision; the five decimals are only for display.
        EXPECT_NEAR(static_cast<double>(PolyCoefficients[1]), -17.0 / 6, 1e-12);
        test::Snapshot(w, QStringLiteral("polynomials-example1"));

        test::Trigger(w, "Beispiel3");
        EXPECT_EQ(w.Spin_Grad->Value(), 4);
        EXPECT_TRUE(RowShown(w, 4));
        EXPECT_FALSE(RowShown(w, 5));
        // Its first condition is a curvature, so the label of row 0 must have changed from the
        // kind the previous example left there.
        EXPECT_EQ(w.Lbl[0]->Caption(), QStringLiteral("f''("));
        // -2/71, -85/1136, 87/284, 823/1136, 1347/568.
        EXPECT_EQ(Coefficients(w),
                  (QStringList{"a = -0.02817", "b = -0.07482", "c = 0.30634", "d = 0.72447", "e = 2.37148"}));
        EXPECT_EQ(Lines(w.Lb_Nullstellen), (QStringList{"   ( -4.64532 / 0 )", "   ( 3.73003 / 0 )"}));
        EXPECT_EQ(Lines(w.Lb_Hochpunkte), (QStringList{"   Max  ( -3.07985 / 2.69739 )", "   Min  ( -1 / 2 )",
                                                       "   Max  ( 2.08766 / 4.00318 )"}));
        EXPECT_EQ(Lines(w.Lb_Wendepunkte), (QStringList{"   ( -2.16522 / 2.37941 )", "   ( 0.83710 / 3.13487 )"}));
        EXPECT_TRUE(w.Chb_Ableit1->Checked());
        EXPECT_TRUE(w.Chb_Ableit2->Checked());
        test::Snapshot(w, QStringLiteral("polynomials-example2"));
    });
}

// In the first case the second position becomes 3, which asks for f(3) = 1 and f(3) = 4 at once,
// so no polynomial exists. The others fail earlier, when the text is converted or checked against
// the range.
TEST_F(PolynomialsIWindowTest, RefusesConditionsThatMakeNoPolynomialAndInputItCannotRead) {
    const struct {
        const char* name;
        const char* x2;      // the position of condition 2
        const char* from;    // the range start
        int catalogue;       // -1: the conversion's message
    } cases[] = {
        {"two values at one position", "3", "-5", 227},
        {"letters", "abc", "-5", -1},
        {"1E4000", "1E4000", "-5", -1},
        {"a huge integer", "123456789012345678901", "-5", -1},
        {"a range start beyond the edits", "4", "-99999999", -1},
    };
    WithWindow([&](PolynomialsIWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case starts from a solved example. Only then does finding the lists empty
            // afterwards prove that the refusal cleared them.
            test::Trigger(w, "Beispiel1");
            ASSERT_FALSE(Lines(w.Lb_Nullstellen).isEmpty());
            // The mask goes first, since it could keep letters or overlong numbers from being set
            // as text.
            w.Ed[2]->SetEditMask(QString());
            w.Ed[2]->SetText(QString::fromLatin1(c.x2));
            w.Ed_Von->SetEditMask(QString());
            w.Ed_Von->SetText(QString::fromLatin1(c.from));
            // Message boxes pile up over the cases, so one more than before is expected rather
            // than a fixed total.
            const std::size_t before = boxes.Shown().size();
            test::ModalScript modal;   // no graph window may open
            test::Click(w, "Btn_Graph");
            EXPECT_TRUE(modal.Shown().empty());
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            if (c.catalogue >= 0) {
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.catalogue);
            } else {
                EXPECT_TRUE(boxes.Shown().back().Text.contains(QStringLiteral("is not a valid")));
                // What was typed stays.
                EXPECT_TRUE(Trim(w.Ed[2]->Text()) == QString::fromLatin1(c.x2) ||
                            Trim(w.Ed_Von->Text()) == QString::fromLatin1(c.from));
            }
            // Results of the earlier conditions must not stay beside input they no longer belong
            // to.
            EXPECT_TRUE(Lines(w.Lb_Nullstellen).isEmpty());
            EXPECT_TRUE(Lines(w.Lb_Hochpunkte).isEmpty());
            EXPECT_TRUE(Lines(w.Lb_Wendepunkte).isEmpty());
            EXPECT_TRUE(w.Lbl_Funktion->Caption().isEmpty());
            EXPECT_TRUE(Coefficients(w).isEmpty());
        }
    });
}

// Formula numbers count from 1 while items and kinds count from 0, so f and f' together give 1, 2
// and 0, 1.
TEST_F(PolynomialsIWindowTest, GraphHandsOverThePolynomialAndTheChosenDerivatives) {
    const struct {
        const char* name;
        bool first, second;
        QStringList formulas, items, kinds;
    } cases[] = {
        {"the polynomial alone", false, false, {"1"}, {"0"}, {"0"}},
        {"the first derivative", true, false, {"1", "2"}, {"0", "1"}, {"0", "1"}},
        {"both derivatives", true, true, {"1", "2", "3"}, {"0", "1", "2"}, {"0", "1", "2"}},
    };
    WithWindow([&](PolynomialsIWindow& w) {
        test::Trigger(w, "Beispiel1");
        w.Chb_Pkt->SetChecked(true);
        w.Chb_Mark->SetChecked(true);
        w.Chb_0->SetChecked(true);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Both boxes are set in every pass, on or off, so a derivative chosen in one case
            // cannot leak into the next.
            w.Chb_Ableit1->SetChecked(c.first);
            w.Chb_Ableit2->SetChecked(c.second);
            QStringList formulas, items, kinds;
            test::ModalScript modal;
            // The three lists are copied inside the handler because the shared pointers are empty
            // again once the graph window has closed.
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                if (GraphFormulaList) formulas = *GraphFormulaList;
                if (GraphItemList) items = *GraphItemList;
                if (GraphItemKinds) kinds = *GraphItemKinds;
                test::Snapshot(graph, QStringLiteral("polynomials-graph"));
                graph.Close();
            });
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
            EXPECT_EQ(formulas, c.formulas);
            EXPECT_EQ(items, c.items);
            EXPECT_EQ(kinds, c.kinds);
            EXPECT_FALSE(GraphFormulaList);
            test::ProcessDeferredDeletes();
        }
        // The graphic examples: the first without the analysis texts, the second with them.
        const struct {
            const char* item;
            std::uint8_t text;
            int curves;
        } examples[] = {{"Beispiel2", 0, 1}, {"Beispiel4", 1, 3}, {"GraphLayout11", 1, 3}};
        for (const auto& e : examples) {
            SCOPED_TRACE(e.item);
            // The start value 9 is none of the expected ones, so a graph that never opened fails
            // the comparison instead of passing by chance.
            std::uint8_t text = 9, running = 0;
            int curves = 0;
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                text = GraphShowText;
                running = ExampleRunning;
                if (GraphFormulaList) curves = static_cast<int>(GraphFormulaList->size());
                test::Snapshot(graph, QString::fromLatin1(e.item));
                graph.Close();
            });
            test::Trigger(w, e.item);
            EXPECT_EQ(text, e.text);
            EXPECT_EQ(running, 1);
            EXPECT_EQ(curves, e.curves);
            // The text switch holds only while the example's graph is open; a later ordinary graph
            // must not inherit it.
            EXPECT_EQ(GraphShowText, 0);
            test::ProcessDeferredDeletes();
        }
    });
}

// Reads the report back as text from a PDF. The report marks derivatives with backticks where the
// window's labels use apostrophes.
TEST_F(PolynomialsIWindowTest, PrintsTheFunctionAndItsConditions) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("polynomials.pdf"));
    WithWindow([&](PolynomialsIWindow& w) {
        test::Trigger(w, "Beispiel3");
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, pdf);
        EXPECT_EQ(shown.Windows, 1);
    });
    const QStringList lines = test::PdfPageLines(pdf, 1);
    // Fatal, since first() must not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Polynomials")) << lines.join(u'|').toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Conditions:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Analysed function f(x) = -0.02817*X^4-0.07482*X^3+0.30634*X^2+0.72447*X+2.37148")))
        << text.toStdString();
    // Five conditions of order 4, in row order.
    for (const char* row : {"f``(-4.000) = -3.000", "f`(-1.000) = 0.000", "f(3.000) = 3.000", "f(-1.000) = 2.000",
                            "f`(1.000) = 1.000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(row))) << row << "\n" << text.toStdString();
    // indexOf gives -1 for text that is absent, which would satisfy this comparison for the first
    // row; the loop above has already required both rows.
    EXPECT_LT(text.indexOf(QStringLiteral("f``(-4.000)")), text.indexOf(QStringLiteral("f`(1.000)")));

    // Order 2 with a coefficient in row 2: three rows, the second named by its label.
    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    // A new window is opened here, so nothing from the example printed before remains in the
    // edits.
    WithWindow([&](PolynomialsIWindow& w) {
        w.Spin_Grad->SetValue(2);
        w.RadioButtons[4 * 1 + 3]->SetChecked(true);
        // Only the edits that get new text are unmasked: the values of rows 0 and 1 and the
        // position of row 2. With the untouched edits this makes f(0) = 1, b = -4 and f(1) = 0,
        // hence a = 4 - 1 = 3.
        for (int k : {1, 3, 4}) w.Ed[static_cast<std::size_t>(k)]->SetEditMask(QString());
        w.Ed[1]->SetText(QStringLiteral("1"));
        w.Ed[3]->SetText(QStringLiteral("-4"));
        w.Ed[4]->SetText(QStringLiteral("1"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_Funktion->Caption(), QStringLiteral("3*X^2-4*X+1"));
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, second);
    });
    const QString secondText = test::PdfPageLines(second, 1).join(u'\n');
    EXPECT_TRUE(secondText.contains(QStringLiteral("a(1.0) = -4.000"))) << secondText.toStdString();
    EXPECT_TRUE(secondText.contains(QStringLiteral("f(1.000) = 0.000"))) << secondText.toStdString();
    // This is what a row beyond the order would print, so its absence shows that hidden rows stay
    // out of the report.
    EXPECT_FALSE(secondText.contains(QStringLiteral("f(0.000) = 0.000"))) << secondText.toStdString();
}

}  // namespace
}  // namespace kv
