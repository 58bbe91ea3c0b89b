// The "Rational functions" window opened from the main menu and driven as a
// user would: the first example, refused input, the graph hand-off, the
// symbolic derivatives, the coefficient files and the printed report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/files/ListFiles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Strings.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/RationalFunctionsWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"

namespace kv {
namespace {

// Drives the window through its menu items, edits and buttons, then checks what reaches its list
// boxes, its labels and the shared graph state. Each test hands its steps to WithWindow, which
// opens the window modally, runs them inside it and closes it again. A window that the steps open
// in turn gets a modal script of its own, registered before the click or menu item that opens it.
// Its handler copies the state it needs into locals, and the expectations follow once that window
// has closed.
class RationalFunctionsWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The handler has to be registered before the menu item is triggered, because the steps run
    // while the window is open. A failed ASSERT inside the steps leaves only their lambda, so the
    // closing click still happens and later tests start without an open window. The pointer is
    // tested first because the steps may have closed the window themselves.
    void WithWindow(const std::function<void(RationalFunctionsWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form22"), [&](Form& form) {
            steps(static_cast<RationalFunctionsWindow&>(form));
            if (gRationalFunctionsWindow) test::Click(*gRationalFunctionsWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_GebrRat");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form22")});
        // Deletion of the closed window may still be queued here. It has to run before the next
        // two checks, which expect both the window pointer and the pole list to be gone.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gRationalFunctionsWindow, nullptr);
        EXPECT_FALSE(RationalPoles);
    }
    // Copies the entries untrimmed, so expected texts must carry the leading blanks of the list,
    // as in "   ( 1.58114 / 0 )".
    static QStringList Lines(ListBox* box) {
        QStringList lines;
        for (int i = 0; i < box->Items().Count(); ++i) lines.append(box->Items()[i]);
        return lines;
    }
    // Fills the edits in the order Coefficients() gives them: six numerator texts from X^5 down to
    // the constant, then six for the denominator. Index 3 is thus the numerator's X^2 and index 11
    // the denominator's constant. The mask is removed before the text is set so that "abc" or a
    // 21-digit number reaches the edit unchanged; it stays off afterwards.
    static void Enter(RationalFunctionsWindow& w, const std::array<const char*, 12>& texts) {
        const std::array<MaskEdit*, 12> edits = w.Coefficients();
        for (std::size_t i = 0; i < 12; ++i) {
            edits[i]->SetEditMask(QString());
            edits[i]->SetText(QString::fromLatin1(texts[i]));
        }
    }
};

TEST_F(RationalFunctionsWindowTest, TheFirstExampleListsItsAnalysis) {
    WithWindow([&](RationalFunctionsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Rational functions"));
        EXPECT_FALSE(w.Lbl_Asymp->Visible());
        test::Trigger(w, "Beispiell11");
        // The numerator 1.6*X^2-4 is zero at X^2 = 2.5, hence -1.58114 and 1.58114. At X = 0 the
        // value is -4 / 2 = -2, the minimum checked below.
        EXPECT_EQ(Lines(w.Lb_Nullstellen),
                  (QStringList{QStringLiteral("   ( -1.58114 / 0 )"), QStringLiteral("   ( 1.58114 / 0 )")}));
        EXPECT_EQ(Lines(w.Lb_Hochpunkte), QStringList{QStringLiteral("   Min  ( 0 / -2 )")});
        EXPECT_EQ(Lines(w.Lb_Wendepunkte).size(), 2);
        // The denominator 0.4*X^2+2 is never below 2, so there is no pole.
        EXPECT_TRUE(Lines(w.Lb_Pol).isEmpty());
        EXPECT_TRUE(w.Lbl_Asymp->Visible());
        // Both degrees are 2, so the asymptote is the quotient of the leading coefficients, 1.6 /
        // 0.4 = 4.
        EXPECT_EQ(w.Lbl_Asymp->Caption(), QStringLiteral("4"));
        // Zero terms show as blank.
        EXPECT_TRUE(Trim(w.Ed_A_1->Text()).isEmpty());
        EXPECT_EQ(FormatRationalFunction(w), QStringLiteral("(1.6*X^2-4) / (0.4*X^2+2)"));
        test::Snapshot(w, QStringLiteral("rational-example1"));
        // "Delete" empties coefficients and results and keeps the range.
        test::Click(w, "Btn_Loeschen");
        EXPECT_TRUE(Lines(w.Lb_Nullstellen).isEmpty());
        EXPECT_TRUE(Trim(w.Ed_A_4->Text()).isEmpty());
        EXPECT_EQ(w.Lbl_Asymp->Caption(), QString());
        EXPECT_EQ(Trim(w.Ed_Von->Text()), QStringLiteral("-10.000"));
    });
}

// Each bad input must produce exactly one message, open no graph window and leave the function
// undefined. All cases share one window, so a case must set every field it depends on.
TEST_F(RationalFunctionsWindowTest, RefusesInputItCannotAnalyse) {
    const struct {
        const char* name;
        std::array<const char*, 12> coefficients;
        const char* from;
        int catalogue;           // -1: the conversion's message
        const char* kept;        // the text the offending edit keeps ("" none)
    } cases[] = {
        {"all empty", {"", "", "", "", "", "", "", "", "", "", "", ""}, "-10", 134, ""},
        {"numerator 0", {"", "", "", "", "", "0", "", "", "", "", "1", ""}, "-10", 134, ""},
        {"letters", {"", "", "", "", "abc", "1", "", "", "", "", "1", ""}, "-10", -1, "abc"},
        {"1E4000", {"", "", "", "", "1E4000", "", "", "", "", "", "1", ""}, "-10", -1, "1E4000"},
        {"a huge integer", {"", "", "", "", "123456789012345678901", "", "", "", "", "", "1", ""}, "-10", -1,
         "123456789012345678901"},
        {"a range start out of range", {"", "", "", "", "1", "", "", "", "", "", "", "1"}, "-99999999", -1, ""},
        {"a range start of letters", {"", "", "", "", "1", "", "", "", "", "", "", "1"}, "x", -1, ""},
    };
    WithWindow([&](RationalFunctionsWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Enter(w, c.coefficients);
            w.Ed_Von->SetEditMask(QString());
            w.Ed_Von->SetText(QString::fromLatin1(c.from));
            // The message script collects boxes over all cases, so the new one is found by
            // comparing with the count before the click.
            const std::size_t before = boxes.Shown().size();
            test::ModalScript modal;   // no graph window may open
            test::Click(w, "Btn_Graph");
            EXPECT_TRUE(modal.Shown().empty());
            // An ASSERT rather than an EXPECT: the lines below read the last box, which must
            // exist.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            if (c.catalogue >= 0) {
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.catalogue);
            } else {
                EXPECT_TRUE(boxes.Shown().back().Text.contains(QStringLiteral("is not a valid")));
            }
            EXPECT_FALSE(w.FunctionDefined);
            // The cases with a kept text all put it at index 4, which is Ed_A_5. The refused text
            // must still stand there for the user to correct.
            if (*c.kept) {
                EXPECT_EQ(Trim(w.Ed_A_5->Text()), QString::fromLatin1(c.kept));
            }
            // Puts a valid range start back, so that the last case does not leave "x" in the edit
            // when the window closes.
            w.Ed_Von->SetText(QStringLiteral("-10"));
        }
    });
}

// The widest range the edits hold, very fine, is a long scan: a key stops it.
TEST_F(RationalFunctionsWindowTest, AKeyStopsALongScan) {
    WithWindow([&](RationalFunctionsWindow& w) {
        test::Trigger(w, "Beispiell11");
        w.Ed_Von->SetText(QStringLiteral("-99999"));   // with its sign, the six places of the mask
        w.Ed_Bis->SetText(QStringLiteral("999999"));
        w.Rb_Sehrfein->SetChecked(true);
        QApplication::processEvents();   // the window's activation has run
        // The key is posted, not sent: it waits in the queue until the scan started by the click
        // below processes events. Posting it before the processEvents call above would use it up
        // too early. Qt takes ownership of a posted event, so it is not deleted here.
        QCoreApplication::postEvent(w.Ed_A_1, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        test::ModalScript modal;   // no graph window opens
        test::Click(w, "Btn_Graph");
        EXPECT_TRUE(modal.Shown().empty());
        EXPECT_FALSE(w.FunctionDefined);
        EXPECT_FALSE(w.Busy);
        // The example had already filled this list, so an empty one shows that the stopped run
        // also dropped the earlier results.
        EXPECT_TRUE(Lines(w.Lb_Nullstellen).isEmpty());
        EXPECT_NE(gRationalFunctionsWindow, nullptr);
    });
}

// Word and item run in parallel, the item being the word's number less one: "X5" goes with "4".
// The function is added when nothing or only the poles are checked, while the asymptote can stand
// alone.
TEST_F(RationalFunctionsWindowTest, GraphHandsOverItsItems) {
    const struct {
        const char* name;
        bool function, first, second, asymptote, poles, numerator, denominator;
        QStringList words, items;
        bool functionChecked;
    } cases[] = {
        {"nothing checked draws the function", false, false, false, false, false, false, false, {"X1"}, {"0"}, true},
        {"only poles draws the function and the poles", false, false, false, false, true, false, false, {"X1", "X5"},
         {"0", "4"}, true},
        {"everything", true, true, true, true, true, true, true, {"X1", "X2", "X3", "X4", "X5", "X6", "X7"},
         {"0", "1", "2", "3", "4", "5", "6"}, true},
        {"the asymptote alone", false, false, false, true, false, false, false, {"X4"}, {"3"}, false},
    };
    WithWindow([&](RationalFunctionsWindow& w) {
        test::Trigger(w, "Beispiel21");   // two poles
        // The denominator 3*X^2+2*X-1 is zero at -1 and 1/3.
        ASSERT_EQ(Lines(w.Lb_Pol).size(), 2);
        w.Chb_Mark->SetChecked(true);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            w.Chb_Funktion->SetChecked(c.function);
            w.Chb_Ab_1->SetChecked(c.first);
            w.Chb_Ab_2->SetChecked(c.second);
            w.Chb_Asymp->SetChecked(c.asymptote);
            w.Chb_Pol->SetChecked(c.poles);
            w.Chb_Oben->SetChecked(c.numerator);
            w.Chb_Unten->SetChecked(c.denominator);
            QStringList words, items;
            int terms = 0;
            std::uint8_t marker = 0;
            std::array<double, 7> fractions{};
            test::ModalScript modal;
            // The shared lists are read while the graph window is open, because the formula list
            // is expected to be gone once the click returns.
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                if (GraphFormulaList) words = *GraphFormulaList;
                if (GraphItemList) items = *GraphItemList;
                terms = RationalTermCount;
                marker = MarkerX1On;
                fractions = RationalFractions;
                test::Snapshot(graph, QStringLiteral("rational-graph"));
                graph.Close();
            });
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(words, c.words);
            EXPECT_EQ(items, c.items);
            EXPECT_EQ(terms, c.words.size() > 1 ? c.words.size() : 1);
            EXPECT_EQ(marker, 1);
            // The window ticks this box itself when it adds the function, so it can differ from
            // what the case set.
            EXPECT_EQ(w.Chb_Funktion->Checked(), c.functionChecked);
            // -1/3 x^2 + 5/9 x + 14/27
            EXPECT_NEAR(fractions[0], -1.0 / 3, 1e-12);
            // Long division: taking -1/3 x^2 times the denominator from the numerator leaves 5/3
            // x^3 + 8/3 x^2 at the top, and 5/3 / 3 = 5/9. The next step leaves 8/3 - 10/9 = 14/9,
            // and 14/9 / 3 = 14/27.
            EXPECT_NEAR(fractions[1], 5.0 / 9, 1e-12);
            EXPECT_NEAR(fractions[2], 14.0 / 27, 1e-12);
            EXPECT_FALSE(GraphFormulaList);
            test::ProcessDeferredDeletes();
        }
    });
}

TEST_F(RationalFunctionsWindowTest, TheGraphicExamplesAndLayoutsShowTheirCurves) {
    const struct {
        const char* item;
        QStringList words;
        std::uint8_t text;
    } cases[] = {
        {"Beispiel1graphisch1", {"X1", "X2", "X3", "X4"}, 0},
        {"Beispiel3graphisch1", {"X1", "X2", "X3", "X4", "X5"}, 1},
        // Every layout shows the second example.
        {"GraphLayout11", {"X1", "X4", "X5"}, 1},
    };
    WithWindow([&](RationalFunctionsWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            // Reset for each case, since an earlier one may leave it at 1 and the next would then
            // pass without setting it.
            GraphShowText = 0;
            QStringList words;
            std::uint8_t running = 0, view = 0, text = 0;
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                if (GraphFormulaList) words = *GraphFormulaList;
                // This flag must be 1 while the graph is open and 0 again after it closes, so it
                // is checked both here and after the trigger.
                running = ExampleRunning;
                view = ExampleGraphView;
                text = GraphShowText;
                test::Snapshot(graph, QString::fromLatin1(c.item));
                graph.Close();
            });
            test::Trigger(w, c.item);
            EXPECT_EQ(words, c.words);
            EXPECT_EQ(running, 1);
            EXPECT_EQ(view, 1);
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(ExampleRunning, 0);
            EXPECT_TRUE(w.Chb_Punkte->Checked() && w.Chb_Pkt->Checked());
            test::ProcessDeferredDeletes();
        }
    });
}

TEST_F(RationalFunctionsWindowTest, DerivativesOpenTheSymbolicWindowAtOnce) {
    WithWindow([&](RationalFunctionsWindow& w) {
        QString handed, first;
        bool calculateShown = true;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
            auto& symbolic = static_cast<SymbolicDerivativeWindow&>(window);
            handed = symbolic.Ed_Formel->Text();
            first = symbolic.Memo1->Text();
            // The derivative is already in the memo when the window appears, so the button for
            // calculating it must be hidden.
            calculateShown = symbolic.Btn_Berechnen->Visible();
            window.Close();
        });
        test::Trigger(w, "BeispielAbleitungen1");
        EXPECT_EQ(handed, QStringLiteral("(-1*X^4+1*X^3+3*X^2+1*X+1)/(3*X^2+2*X-1)"));
        EXPECT_FALSE(calculateShown);
        EXPECT_FALSE(first.trimmed().isEmpty());
        test::ProcessDeferredDeletes();
    });
}

TEST_F(RationalFunctionsWindowTest, SavesAndOpensCoefficientFiles) {
    const QString file = folder.Path() + QStringLiteral("/example.gbr");
    const QString damaged = folder.Path() + QStringLiteral("/damaged.gbr");
    WithWindow([&](RationalFunctionsWindow& w) {
        test::Trigger(w, "Beispiell11");
        {
            // Each dialog script lives in its own block, so it ends before the next one takes over
            // the file dialogs.
            test::DialogScript dialogs;
            dialogs.Save(file);
            test::Trigger(w, "Speichern1");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.gbr|*.gbr"));
        }
        QStringList lines;
        ASSERT_TRUE(LoadListFileQuiet(file, lines));
        // One line for each coefficient, in the order of the edits. Zero terms are written as "0"
        // although the edits show them blank, so positions stay fixed: the fourth line, 1.6,
        // belongs to X^2.
        EXPECT_EQ(lines.join(u';'), QStringLiteral("0;0;0;1.6;0;-4;0;0;0;0.4;0;2"));

        // Emptied first, so that the function checked below can only come from the file.
        test::Click(w, "Btn_Loeschen");
        {
            test::DialogScript dialogs;
            dialogs.Open(file);
            test::Trigger(w, "Oeffnen1");
        }
        EXPECT_EQ(FormatRationalFunction(w), QStringLiteral("(1.6*X^2-4) / (0.4*X^2+2)"));

        // A damaged file is refused with a message and changes nothing.
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Two valid zeros come before the bad third line. A reader that filled the edits line by
        // line would already have changed them when it met "abc".
        out.write("0\r\n0\r\nabc\r\n");
        out.close();
        const std::size_t before = boxes.Shown().size();
        {
            test::DialogScript dialogs;
            dialogs.Open(damaged);
            test::Trigger(w, "Oeffnen1");
        }
        EXPECT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(FormatRationalFunction(w), QStringLiteral("(1.6*X^2-4) / (0.4*X^2+2)"));
        // Cancelling leaves the coefficients.
        {
            test::DialogScript dialogs;
            dialogs.Cancel();
            test::Trigger(w, "Oeffnen1");
        }
        EXPECT_EQ(FormatRationalFunction(w), QStringLiteral("(1.6*X^2-4) / (0.4*X^2+2)"));
    });
}

TEST_F(RationalFunctionsWindowTest, PrintsTheFunctionPolesAndTable) {
    // The checks read the printed page back as text through pdftotext, so without that tool the
    // test is skipped rather than failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rational.pdf"));
    WithWindow([&](RationalFunctionsWindow& w) {
        test::Trigger(w, "Beispiel21");
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf);
        EXPECT_EQ(shown.Windows, 1);
    });
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Rational functions")) << lines.join(u'|').toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("f(x) = (-1*X^4+1*X^3+3*X^2+1*X+1) / (3*X^2+2*X-1)"))) << text.toStdString();
    // The asymptote is printed to four decimals, so 5/9 becomes 0.5556 and 14/27 becomes 0.5185,
    // while the poles and points below have up to five.
    EXPECT_TRUE(text.contains(QStringLiteral("Asymptote : -0.3333*X^2+0.5556*X+0.5185"))) << text.toStdString();
    // The poles are joined by "  ;  "; the page's text comes with single blanks.
    EXPECT_TRUE(text.contains(QStringLiteral("Poles : -1 ; 0.33333"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("( -1.25708 / 0 )"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Max ( -0.26264 / -0.69893 )"))) << text.toStdString();

    // The third example has no inflection point: its none-line prints whole.
    const QString third = dir.filePath(QStringLiteral("third.pdf"));
    // The first window has been closed and deleted by now; this opens a new one and prints to a
    // separate file, leaving the first report untouched.
    WithWindow([&](RationalFunctionsWindow& w) {
        test::Trigger(w, "Beispiel31");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, third);
    });
    const QString thirdText = test::PdfPageLines(third, 1).join(u'\n');
    EXPECT_TRUE(thirdText.contains(QStringLiteral("None inflection points were found"))) << thirdText.toStdString();
    EXPECT_TRUE(thirdText.contains(QStringLiteral("( 3.30278 / 0 )"))) << thirdText.toStdString();
}

}  // namespace
}  // namespace kv
