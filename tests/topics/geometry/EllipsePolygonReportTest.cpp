// The print preview of "Ellipse - Regular polygon": the lines of the figure
// worked on, under its title, in the list report of the results report form.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/FormHelpers.h"
#include "platform/ui/Controls.h"
#include "support/TestHooks.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {
namespace {

constexpr double kMargin = 10 * kReportUnitsPerMm;

// The window with every control the report reads, holding the values of a
// calculated ellipse (a = 5, b = 3) and of a calculated hexagon (R = 8).
class EllipsePolygonReport : public testing::Test {
protected:
    void SetUp() override {
        CreateFormIfNeeded(gEllipsePolygonWindow);
        EllipsePolygonWindow& w = *gEllipsePolygonWindow;
        auto edit = [](MaskEdit* e, const QString& text) { e->SetText(text); };
        auto label = [](Label* l, const QString& text) { l->SetCaption(text); };
        edit(w.Ed_Halb_A, QStringLiteral("   5"));
        edit(w.Ed_Halb_B, QStringLiteral("3  "));
        edit(w.Ed_Lin_Exz, QStringLiteral("4"));
        edit(w.Ed_Num_Exz, QStringLiteral(" 0.8 "));
        edit(w.Ed_Flaeche_Ellipse, QStringLiteral("47.12389"));
        edit(w.Ed_HalbParam, QStringLiteral("1.8"));
        label(w.Lbl_Umfang_Ellipse, QStringLiteral("25.52699"));
        edit(w.Ed_Ecken_n, QStringLiteral("6"));   // under its mask "9999;1; "
        edit(w.Ed_Ru, QStringLiteral(" 8 "));
        // Result labels print as they are, blanks included.
        label(w.Lbl_ri, QStringLiteral(" 6.9282"));
        label(w.Lbl_Seite, QStringLiteral("8"));
        label(w.Lbl_Zentri, QStringLiteral("120"));
        label(w.Lbl_Flaeche, QStringLiteral("166.27688"));
        label(w.LbL_Innenwinkelsumme, QStringLiteral("720"));
        label(w.Lbl_Diag_Zahl, QStringLiteral("9"));
        label(w.Lbl_Umfang, QStringLiteral("48"));
    }
    void TearDown() override {
        test::DropReportForm();
        if (gEllipsePolygonWindow) gEllipsePolygonWindow->Free();
    }
    // The window's menu command "Print preview".
    static void PrintPreview() { test::Trigger(*gEllipsePolygonWindow, "Ausdrucken1"); }
};

struct FigureCase {
    const char* Name;
    bool Ellipse;
    const char* Title;
    std::vector<const char*> Lines;
};

const FigureCase kFigures[] = {
    {"ellipse", true, "Ellipse",
     {"Major axis a: 5", "Minor axis b: 3", "Eccentricity linear e: 4", "Eccentricity num. eta: 0.8",
      "Area A: 47.12389 SU", "Parameter p: 1.8", "Perimeter p: 25.52699"}},
    {"polygon", false, "Polygon",
     {"Count of edges n: 6", "Circumradius R: 8", "Inradius r:  6.9282", "Side s: 8", "Interior angle phi: 120",
      "Area A: 166.27688 SU", "Sum of angles : 720", "Sum of diagonals nd: 9", "Perimeter p: 48"}},
};

TEST_F(EllipsePolygonReport, PrintsTheLinesOfTheFigureWorkedOnUnderItsTitle) {
    for (const FigureCase& c : kFigures) {
        SCOPED_TRACE(c.Name);
        (c.Ellipse ? gEllipsePolygonWindow->Rb_Ellipse : gEllipsePolygonWindow->Rb_N_Eck)->SetChecked(true);
        QStringList expected, printed;
        for (const char* line : c.Lines) {
            expected << QString::fromUtf8(line);
            printed << u' ' + QString::fromUtf8(line);
        }

        CreateReportForm(gResultsReportForm, 15);
        ASSERT_NE(ReportList1, nullptr);
        EXPECT_EQ(*ReportList1, expected);
        test::PreviewCapture capture;
        PreviewReport(gResultsReportForm, gResultsReportForm->Rep_1);
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));

        const ReportDocument& doc = capture.documents[0];
        ASSERT_EQ(doc.PageCount(), 1);
        const ReportPage& page = doc.Pages[0];
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QString::fromUtf8(c.Title)});
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), printed);
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel3")), QStringList{QStringLiteral("Page : ")});
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRSysData3")), QStringList{QStringLiteral("1")});
        // Title, rows and footer only: the header texts and headings are off.
        EXPECT_EQ(page.Texts.size(), std::size_t(printed.size()) + 3);

        // The title centred on the band; the rows start below the 60 units
        // of the title band, one every 26 units.
        const PlacedText* title = page.FindText(QStringLiteral("QRLabel1"));
        EXPECT_NEAR(title->Box.center().x(), kMargin + 718.1 / 2, 0.1);
        EXPECT_NEAR(title->Box.top(), kMargin + 8, 1e-6);
        EXPECT_EQ(title->Font.Size, 16);
        int row = 0;
        for (const PlacedText& text : page.Texts) {
            if (text.Name != QLatin1String("QRLabel2")) continue;
            EXPECT_NEAR(text.Box.left(), kMargin, 1e-6);
            EXPECT_NEAR(text.Box.top(), kMargin + 60 + 8 + 26 * row, 1e-6) << row;
            EXPECT_EQ(text.Font.Name, QStringLiteral("Courier New"));
            ++row;
        }
        EXPECT_NEAR(page.FindText(QStringLiteral("QRSysData3"))->Box.top(), 297 * kReportUnitsPerMm - kMargin - 41 + 16,
                    1e-6);

        // Printing from the preview gives the same page again.
        EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel2")), printed);
        // Closing the preview ends the form and its lists.
        EXPECT_EQ(gResultsReportForm, nullptr);
        EXPECT_EQ(ReportList1, nullptr);
        test::ProcessDeferredDeletes();
    }
}

TEST_F(EllipsePolygonReport, BeforeCalculateTheLinesEndAfterTheirNames) {
    gEllipsePolygonWindow->Rb_N_Eck->SetChecked(true);
    for (Edit* e : {static_cast<Edit*>(gEllipsePolygonWindow->Ed_Ecken_n), static_cast<Edit*>(gEllipsePolygonWindow->Ed_Ru)}) e->SetText(QString());
    for (Label* l : {gEllipsePolygonWindow->Lbl_ri, gEllipsePolygonWindow->Lbl_Seite, gEllipsePolygonWindow->Lbl_Zentri, gEllipsePolygonWindow->Lbl_Flaeche,
                     gEllipsePolygonWindow->LbL_Innenwinkelsumme, gEllipsePolygonWindow->Lbl_Diag_Zahl, gEllipsePolygonWindow->Lbl_Umfang})
        l->SetCaption(QString());
    test::PreviewCapture capture;
    PrintPreview();
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" Count of edges n: ", " Circumradius R: ", " Inradius r: ", " Side s: ",
                           " Interior angle phi: ", " Area A:  SU", " Sum of angles : ", " Sum of diagonals nd: ",
                           " Perimeter p: "}));
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// The real preview window: the user prints the pages into a PDF file and
// closes the window, which releases the report form.
TEST_F(EllipsePolygonReport, ThePreviewWindowPrintsToPdfAndReleasesTheForm) {
    gEllipsePolygonWindow->Rb_Ellipse->SetChecked(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ellipse.pdf"));
    test::PreviewWindowScript script([&](QPrintPreviewDialog& preview) {
        if (qEnvironmentVariableIsSet("KV_SHOTS")) {
            // A window manager would show the preview maximised.
            preview.resize(900, 1000);
            QApplication::processEvents();
            test::Snapshot(preview, QStringLiteral("preview"));
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        emit preview.paintRequested(&printer);
    });
    PrintPreview();
    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(test::PdfPageCount(path), 1);
    EXPECT_EQ(gResultsReportForm, nullptr);
    EXPECT_EQ(ReportList1, nullptr);
    test::ProcessDeferredDeletes();
    for (Form* form : LiveForms()) EXPECT_EQ(dynamic_cast<ResultsReportForm*>(form), nullptr);

    // The next print command makes a new form with new lines.
    gEllipsePolygonWindow->Rb_N_Eck->SetChecked(true);
    test::PreviewCapture capture;
    PrintPreview();
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Polygon")});
}

// Printed into a PDF file from the preview window: one page with the title,
// the lines of the figure in order and the page number.
TEST_F(EllipsePolygonReport, PrintsEachFigureToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    for (const FigureCase& c : kFigures) {
        SCOPED_TRACE(c.Name);
        (c.Ellipse ? gEllipsePolygonWindow->Rb_Ellipse : gEllipsePolygonWindow->Rb_N_Eck)->SetChecked(true);
        const QString path = dir.filePath(QString::fromUtf8(c.Name) + QStringLiteral(".pdf"));
        const test::PreviewShown shown =
            test::PrintPreviewToPdf(&PrintPreview, path, QStringLiteral("preview-") + QString::fromUtf8(c.Name));
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
        ASSERT_EQ(test::PdfPageCount(path), 1);
        QStringList expected{QString::fromUtf8(c.Title)};
        for (const char* line : c.Lines) expected << QString::fromUtf8(line).simplified();
        expected << QStringLiteral("Page : 1");
        EXPECT_EQ(test::PdfPageLines(path, 1), expected);
        EXPECT_EQ(gResultsReportForm, nullptr);
        test::ProcessDeferredDeletes();
    }
}

// A cell prints its entry as a pattern whose argument is the row number; an
// entry that is no valid pattern prints as it stands (it used to end the
// generation without a message, so the page was lost).
TEST_F(EllipsePolygonReport, CellsFormatTheirEntryWithTheRowNumber) {
    gEllipsePolygonWindow->Rb_Ellipse->SetChecked(true);
    gEllipsePolygonWindow->Ed_Halb_B->SetText(QStringLiteral("%d"));
    gEllipsePolygonWindow->Ed_Lin_Exz->SetText(QStringLiteral("(%d)"));
    {
        test::PreviewCapture capture;
        PrintPreview();
        ASSERT_EQ(capture.documents.size(), 1u);
        const QStringList rows = capture.documents[0].TextsOf(QStringLiteral("QRLabel2"));
        ASSERT_EQ(rows.size(), 7);
        EXPECT_EQ(rows[1], QStringLiteral(" Minor axis b: 2"));
        EXPECT_EQ(rows[2], QStringLiteral(" Eccentricity linear e: (3)"));
    }
    test::ProcessDeferredDeletes();

    gEllipsePolygonWindow->Ed_Halb_B->SetText(QStringLiteral("%s"));
    gEllipsePolygonWindow->Ed_Lin_Exz->SetText(QStringLiteral("50%"));
    {
        test::PreviewCapture capture;
        PrintPreview();
        ASSERT_EQ(capture.documents.size(), 1u);
        const QStringList rows = capture.documents[0].TextsOf(QStringLiteral("QRLabel2"));
        ASSERT_EQ(rows.size(), 7);
        EXPECT_EQ(rows[1], QStringLiteral(" Minor axis b: %s"));
        EXPECT_EQ(rows[2], QStringLiteral(" Eccentricity linear e: 50%"));
    }
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gResultsReportForm, nullptr);
    EXPECT_EQ(ReportList1, nullptr);
}

}  // namespace
}  // namespace kv
