// The printer: documents of several pages into PDF files, the dialog asked
// once per document when the system has no printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/print/Printer.h"
#include "PdfPages.h"

namespace kv {
namespace {

// Each test gets its own temporary folder, and the output hook sends documents there. The hook
// lives outside the fixture but captures this, so it has to be taken out before the fixture dies;
// gtest calls TearDown before the destructor.
class PrinterTest : public testing::Test {
protected:
    void SetUp() override {
        // The counter goes up before it is used, so the first file asked for is job1.pdf, the name
        // the test reads back.
        previous_ = SetPrintOutputHook([this] { return dir_.filePath(QStringLiteral("job%1.pdf").arg(++jobs_)); });
    }
    void TearDown() override { SetPrintOutputHook(previous_); }
    QTemporaryDir dir_;
    int jobs_ = 0;
    PrintOutputHook previous_;
};

TEST_F(PrinterTest, PrintsPagesThroughItsCanvas) {
    Printer printer;
    printer.Title = QStringLiteral("Graph");
    EXPECT_EQ(printer.PixelsPerInch(), 1200);
    EXPECT_LT(printer.PageWidth(), printer.PageHeight());
    // 210 mm / 25.4 * 1200 is about 9921 pixels, so the bound leaves some 19 mm for both side
    // margins together.
    EXPECT_GT(printer.PageWidth(), 9000);          // A4: 210 mm at 1200 dpi, less the margins
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    printer.Canvas().Brush.SetColor(clRed);
    printer.Canvas().Rectangle(100, 100, 2000, 1500);
    printer.Canvas().Font.SetSize(12);
    // 12 points * 1200 / 72 gives 200 pixels. The sign is negative, as Windows marks a character
    // height as opposed to a cell height.
    EXPECT_EQ(printer.Canvas().Font.Height(), -200) << "12 pt at 1200 dpi";
    printer.Canvas().TextOut(100, 2000, QStringLiteral("Page one"));
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.Canvas().TextOut(100, 100, QStringLiteral("Page two"));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    // The file is read only after EndDoc, when the PDF is complete. Both pages must be in
    // job1.pdf, so NewPage may not start another file.
    EXPECT_EQ(test::PdfPageCount(dir_.filePath(QStringLiteral("job1.pdf"))), 2);

    // The orientation changes between documents; the page measures must follow at once, without a
    // BeginDoc.
    printer.SetOrientation(PrinterOrientation::Landscape);
    EXPECT_EQ(printer.Orientation(), PrinterOrientation::Landscape);
    EXPECT_GT(printer.PageWidth(), printer.PageHeight());
}

TEST(PrinterDialog, WithoutASystemPrinterEachDocumentAsksOnce) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir dir;
    int asked = 0;
    bool accept = true;
    const PrintDialogHandler previous = SetPrintDialogHandler([&](QPrinter& p) {
        // Counting first ties the file name to the request: the first document goes to
        // chosen1.pdf, a second one would go to chosen2.pdf.
        ++asked;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath(QStringLiteral("chosen%1.pdf").arg(asked)));
        return accept;
    });
    Printer printer;
    printer.BeginDoc();
    printer.NewPage();
    printer.EndDoc();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(test::PdfPageCount(dir.filePath(QStringLiteral("chosen1.pdf"))), 2);

    // The handler captures accept by reference, so this turns the next request into a cancelled
    // dialog. The count of 2 below also shows that the first document's choice is not kept for the
    // second.
    accept = false;
    EXPECT_THROW(printer.BeginDoc(), PrinterError);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(printer.Printing());
    printer.Canvas().LineTo(10, 10);               // no document: nothing happens
    // The handler refers to locals of this test and must not outlive them. The checks above are
    // EXPECTs, so a failed one still reaches this line.
    SetPrintDialogHandler(previous);
}

// "Printer setup" chooses the printer for the jobs to come and prints
// nothing: its dialog says so in its caption and button, and a document
// printed later goes where the set-up sent it without asking again.
TEST(PrinterSetup, TheDialogSetsUpThePrinterAndPrintsNothing) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    const PrintDialogHandler previous = SetPrintDialogHandler(nullptr);   // the dialog itself
    Printer printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(chosen);
    QString title;
    QStringList buttons;
    // The timer is armed before SetupDialog because that call blocks in the dialog's own event
    // loop, which is where the timer fires.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        QPushButton* ok = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            // Qt keeps some buttons hidden; only the ones a user would see count for the checks
            // below.
            if (!b->isVisible()) continue;
            // The mnemonic mark is removed, so "&Cancel" is compared as "Cancel".
            buttons << QString(b->text()).remove(u'&');
            if (b->text() == QStringLiteral("OK")) ok = b;
        }
        // Without an OK button the dialog is rejected, so the test fails on its expectations and
        // does not hang in the modal loop.
        if (ok) ok->click();
        else dialog->reject();
    });
    EXPECT_TRUE(printer.SetupDialog());
    SetPrintDialogHandler(previous);
    EXPECT_EQ(title, QStringLiteral("Printer setup"));
    EXPECT_TRUE(buttons.contains(QStringLiteral("OK"))) << buttons.join(u',').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel")));
    EXPECT_FALSE(buttons.contains(QStringLiteral("Print")));
    EXPECT_FALSE(buttons.contains(QStringLiteral("Options >>")));   // no page range or copies
    EXPECT_FALSE(QFileInfo::exists(chosen));   // nothing printed

    int asked = 0;
    // The new handler counts and refuses, so a document that did ask would show up in asked. The
    // setter returns the handler it replaces: counting holds the one in force before, which is put
    // back below.
    const PrintDialogHandler counting = SetPrintDialogHandler([&](QPrinter&) { return ++asked, false; });
    printer.BeginDoc();
    printer.EndDoc();
    SetPrintDialogHandler(counting);
    EXPECT_EQ(asked, 0);
    // A document with no drawing and no NewPage still has its one page.
    EXPECT_EQ(test::PdfPageCount(chosen), 1);
}

// A print command's own dialog stays the print dialog.
TEST(PrinterSetup, APrintCommandsDialogIsStillThePrintDialog) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const PrintDialogHandler previous = SetPrintDialogHandler(nullptr);
    Printer printer;
    QString title;
    // Rejecting from inside the modal loop lets PrintDialog return, and its result must then be
    // false.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    EXPECT_FALSE(printer.PrintDialog());
    SetPrintDialogHandler(previous);
    EXPECT_EQ(title, QStringLiteral("Print"));
}

}  // namespace
}  // namespace kv
