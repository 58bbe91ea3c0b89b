// The printer: documents of several pages into PDF files, the dialog asked
// once per document when the system has no printer.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/print/Printer.h"
#include "PdfPages.h"

namespace kv {
namespace {

class PrinterTest : public testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_GT(printer.PageWidth(), 9000);          // A4: 210 mm at 1200 dpi, less the margins
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    printer.Canvas().Brush.SetColor(clRed);
    printer.Canvas().Rectangle(100, 100, 2000, 1500);
    printer.Canvas().Font.SetSize(12);
    EXPECT_EQ(printer.Canvas().Font.Height(), -200) << "12 pt at 1200 dpi";
    printer.Canvas().TextOut(100, 2000, QStringLiteral("Page one"));
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.Canvas().TextOut(100, 100, QStringLiteral("Page two"));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(test::PdfPageCount(dir_.filePath(QStringLiteral("job1.pdf"))), 2);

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

    accept = false;
    EXPECT_THROW(printer.BeginDoc(), PrinterError);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(printer.Printing());
    printer.Canvas().LineTo(10, 10);               // no document: nothing happens
    SetPrintDialogHandler(previous);
}

}  // namespace
}  // namespace kv
