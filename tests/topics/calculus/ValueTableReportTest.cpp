// The value table's print command, from the main menu to the printed page:
// title, function line, headings and the three columns in the window's
// order, a long table over several pages, an empty table and the padding of
// columns of unequal length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MoreControls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/calculus/ValueTablesCalc.h"

namespace kv {
namespace {

// The table takes the user's route: menu, window, preview, PDF, and the lines read back from the
// file are compared. Print() closes the window before it returns, so a test copies what it needs
// from the window or the column lists inside its steps.
class ValueTableReport : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // This stays last in SetUp. The macro returns from the function and the test body is not
        // run, but TearDown still is, so the base class has to be set up by then.
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    }
    // Runs `steps` in the window the main menu opens, prints its table to
    // `name`.pdf from the preview and closes the window.
    test::PreviewShown Print(const QString& name, const std::function<void(ValueTablesWindow&)>& steps) {
        test::PreviewShown shown;
        test::ModalScript modal;
        // The handler is registered before the menu item is triggered, because the modal window
        // runs inside that call and `shown` has to be filled when it comes back.
        modal.Expect(QStringLiteral("Form67"), [&](Form& f) {
            auto& w = static_cast<ValueTablesWindow&>(f);
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w, 2000);
            QApplication::processEvents();
            steps(w);
            shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, Pdf(name),
                                            QStringLiteral("preview-") + name);
            // The window is closed through the global pointer, which is tested first in case the
            // steps have already closed it.
            if (gValueTablesWindow) gValueTablesWindow->Close();
        });
        test::Trigger(*gMainWindow, "M_Wertetabellen");
        test::ProcessDeferredDeletes();
        // The streamed part runs only when the expectation fails, so front() is not reached with
        // an empty list.
        EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().Text.toStdString();
        return shown;
    }
    QString Pdf(const QString& name) const { return dir_.filePath(name + QStringLiteral(".pdf")); }
    static void Range(MaskEdit* from, MaskEdit* to, const QString& a, const QString& b) {
        from->SetText(a);
        to->SetText(b);
        AlignMaskEditNumbers({from, to});
    }
    // Each test gets a new folder, which is deleted with the fixture. A PDF found there was
    // therefore written by the same test.
    QTemporaryDir dir_;
};

TEST_F(ValueTableReport, FunctionWithDerivativePrintsThreeColumns) {
    QStringList rows;
    const test::PreviewShown shown = Print(QStringLiteral("derivative"), [&](ValueTablesWindow& w) {
        w.Ed_Formel->SetText(QStringLiteral("X^2"));
        w.Chb_Ableit_1->SetChecked(true);
        Range(w.Ed_Von, w.Ed_Bis, QStringLiteral("0"), QStringLiteral("1"));
        w.Cb_Schrittweite->SetItemIndex(0);
        test::Click(w, "Btn_Berechnen");
        // The list rows are copied here because the window is gone once Print() returns.
        for (int i = 0; i < w.Lb_Werte->count(); ++i) rows << w.Lb_Werte->item(i)->text();
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    ASSERT_EQ(rows.size(), 3);
    const QStringList lines = test::PdfPageLines(Pdf(QStringLiteral("derivative")), 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Table of function values"));
    QStringList expected{QStringLiteral("f(x) = X^2"), QStringLiteral("Position x f(x) f´(x)")};
    // A list row starts with a blank and separates its columns by tabs. simplified() drops the
    // leading blank, so " 1.000000\t1.000000\t2.005000" becomes "1.000000 1.000000 2.005000", the
    // form of a line in the PDF text.
    for (const QString& row : rows) expected << QString(row).replace(u'\t', u' ').simplified();
    test::ExpectInOrder(lines, expected);
    // This pins one row to a known number, so that list and print cannot agree on a wrong value.
    // The derivative is a difference quotient with width 0.005: (1.005^2 - 1) / 0.005 = 2.005.
    EXPECT_EQ(expected.last(), QStringLiteral("1.000000 1.000000 2.005000"));
}

TEST_F(ValueTableReport, EachPageNamesItsFunctionAndHeadings) {
    const struct {
        const char* name;
        std::function<void(ValueTablesWindow&)> steps;
        const char* function;
        const char* headings;
        const char* firstRow;
    } cases[] = {
        {"parametric",
         [](ValueTablesWindow& w) {
             w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageParametric);
             w.Ed_Formel_X->SetText(QStringLiteral("K"));
             w.Ed_Formel_Y->SetText(QStringLiteral("2*K"));
             // Equal limits give zero steps and so a single row. At k = 1 the formulas give x = 1
             // and y = 2.
             Range(w.Ed_PAramK_Von, w.Ed_PAramK_Bis, QStringLiteral("1"), QStringLiteral("1"));
             test::Click(w, "Btn_Berechnen");
         },
         "f(k) = x = K f(k) = y = 2*K", "k f(k) = x f(k) = y", "1.000000 1.000000 2.000000"},
        {"polar",
         [](ValueTablesWindow& w) {
             w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPagePolar);
             w.Ed_Formel_Polar->SetText(QStringLiteral("3"));
             // The radius is 3 at the angle 0, so the point is x = 3 * cos 0 = 3 and y = 3 * sin 0
             // = 0.
             Range(w.Ed_PolarK_Von, w.Ed_PolarK_Bis, QStringLiteral("0"), QStringLiteral("0"));
             test::Click(w, "Btn_Berechnen");
         },
         "f(w) = 3", "k x-value y-value", "0.000000 3.000000 0.000000"},
        {"special",
         [](ValueTablesWindow& w) {
             w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageSpecial);
             w.Cbb_Sonderfkt->SetItemIndex(kSpecialJ0);
             // On this page the printed x has eight decimals, unlike the six of the other pages.
             Range(w.Ed_Sonder_Von, w.Ed_Sonder_Bis, QStringLiteral("0"), QStringLiteral("0"));
             test::Click(w, "Btn_Berechnen");
         },
         "Bessel J0 - Function", "Position x f(x)", "0.00000000 1.00000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const test::PreviewShown shown = Print(name, c.steps);
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
        const QStringList lines = test::PdfPageLines(Pdf(name), 1);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("Table of function values"));
        test::ExpectInOrder(lines, {QString::fromUtf8(c.function), QString::fromUtf8(c.headings),
                              QString::fromUtf8(c.firstRow)});
    }
}

TEST_F(ValueTableReport, ALongTableRunsOverSeveralPages) {
    QString lastX;
    const test::PreviewShown shown = Print(QStringLiteral("long"), [&](ValueTablesWindow& w) {
        w.Ed_Formel->SetText(QStringLiteral("X"));
        Range(w.Ed_Von, w.Ed_Bis, QStringLiteral("0"), QStringLiteral("2"));
        w.Cb_Schrittweite->SetItemIndex(5);   // 0.01: 201 rows
        test::Click(w, "Btn_Berechnen");
        // The column lists are deleted with the window, so the last x is copied while it is open.
        lastX = ValueTableX->last();
    });
    // This has to stop the test on failure, since the page count is used below as the number of
    // the page to read.
    ASSERT_GT(shown.Pages, 1);
    const QStringList first = test::PdfPageLines(Pdf(QStringLiteral("long")), 1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first(), QStringLiteral("Table of function values"));
    test::ExpectInOrder(first, {QStringLiteral("0.000000 0.000000"), QStringLiteral("0.010000 0.010000")});
    // The last page ends with the last row and the page number.
    const QStringList last = test::PdfPageLines(Pdf(QStringLiteral("long")), shown.Pages);
    ASSERT_GE(last.size(), 2);
    EXPECT_EQ(lastX, QStringLiteral("2.000000"));
    // With f(x) = x both columns show the same text, so the last row reads "2.000000 2.000000".
    // The footer must come after it.
    test::ExpectInOrder(last, {lastX + u' ' + lastX, QStringLiteral("Page : ") + QString::number(shown.Pages)});
}

TEST_F(ValueTableReport, WithoutATableThereIsNothingToPreview) {
    // A report without rows has no page: no preview window opens and nothing is printed.
    const test::PreviewShown shown = Print(QStringLiteral("empty"), [](ValueTablesWindow& w) {
        // The formula is entered but Btn_Berechnen is not clicked, so the column lists stay empty.
        w.Ed_Formel->SetText(QStringLiteral("SIN(X)"));
    });
    EXPECT_EQ(shown.Windows, 0);
    EXPECT_FALSE(QFileInfo::exists(Pdf(QStringLiteral("empty"))));
}

TEST_F(ValueTableReport, ShorterColumnsArePaddedToTheLongest) {
    Print(QStringLiteral("padded"), [](ValueTablesWindow& w) {
        // Nothing is calculated here. The lists are filled by hand with three x values, one
        // function value and no derivative, a mix of lengths that a finished calculation does not
        // leave.
        w.Ed_Formel->SetText(QStringLiteral("X"));
        *ValueTableX = {QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("3.5")};
        *ValueTableFx = {QStringLiteral("7.25")};
        ValueTableDerivative->clear();
    });
    const QStringList lines = test::PdfPageLines(Pdf(QStringLiteral("padded")), 1);
    // Every x prints: the value column, which drives the rows, has been
    // filled up to the length of the x column; the derivative heading is empty.
    test::ExpectInOrder(lines, {QStringLiteral("Position x f(x)"), QStringLiteral("1.5 7.25"), QStringLiteral("2.5"),
                          QStringLiteral("3.5")});
}

}  // namespace
}  // namespace kv
