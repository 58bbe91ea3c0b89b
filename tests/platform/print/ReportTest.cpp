// The report engine: data loop, pagination, label rules, preview hook, PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "PdfPages.h"
#include "platform/base/Clock.h"
#include "platform/base/FormatSettings.h"
#include "platform/print/report/Report.h"

namespace kv {
namespace {

// A list report as the result reports use it: A4, 10 mm margins, a page
// header of 113 units, detail rows of 26, a page footer of 41 with the page number.
class ListReport : public testing::Test {
protected:
    // Builds the report and wires its data source to rows. In each generation BeforePrint resets
    // row, OnNeedData moves it on, and the cell's OnPrint reads the row it points to. The lambdas
    // capture this, so they work on the fixture's current rows, which a test may refill between
    // generations.
    ListReport() : report(QStringLiteral("Rep_1")) {
        header = report.AddBand(QStringLiteral("QRBand1"), BandType::PageHeader, 113);
        title = header->AddLabel(QStringLiteral("QRLabel1"), 0, 8, QStringLiteral("Saved formulae"));
        // The label is centred over the band's width, whatever its left position of 0 says.
        title->AlignToBand = true;
        title->Alignment = ReportAlignment::Center;
        title->Font.Size = 16;
        header->AddLabel(QStringLiteral("QRLabel31"), 8, 56);            // keeps its own name as caption
        header->AddLabel(QStringLiteral("QRLabel32"), 136, 56)->Enabled = false;
        detail = report.AddBand(QStringLiteral("QRBand2"), BandType::Detail, 26);
        cell = detail->AddLabel(QStringLiteral("QRLabel2"), 0, 8);
        // OnNeedData has already moved row on when the cell prints, so row counts from 1 and the
        // index is one less. The at() call throws if the two ever get out of step.
        cell->OnPrint = [this](QObject*, QString& value) { value = rows.at(std::size_t(row - 1)); };
        footer = report.AddBand(QStringLiteral("QRBand3"), BandType::PageFooter, 41);
        footer->AddLabel(QStringLiteral("QRLabel3"), 605, 16, QStringLiteral("Seite : "));
        footer->AddSysData(QStringLiteral("QRSysData3"), 656, 16, ReportSysDataKind::PageNumber);
        // Without this reset a second Generate would start past the end of the list and print
        // nothing.
        report.BeforePrint = [this](QObject*, bool&) { row = 0; };
        report.OnNeedData = [this](QObject*, bool& more) {
            // Records the flag as it arrives, before the handler overwrites it, so a test can
            // check what the engine passes in.
            asked.push_back(more);
            // Compared before the increment: with 2 rows the answers are true at 0, true at 1 and
            // false at 2, which leaves row at 3.
            more = int(rows.size()) > row;
            ++row;
        };
    }
    void Fill(int count) {
        rows.clear();
        for (int i = 1; i <= count; ++i) rows.push_back(QStringLiteral("row %1").arg(i));
    }

    Report report;
    // These pointers come from the report's Add calls and are not deleted here; tests use them to
    // change bands and labels between generations.
    Band *header, *detail, *footer;
    ReportLabel *title, *cell;
    std::vector<QString> rows;
    std::vector<bool> asked;
    // Requests for data since the last BeforePrint, which is also the number, from 1, of the row
    // being printed.
    int row = 0;
};

TEST_F(ListReport, RowsFlowOverPagesWithHeaderAndFooterOnEach) {
    Fill(100);
    const ReportDocument doc = report.Generate();
    // 1046.9 units between the margins, less header and footer: 34 rows of 26.
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), QStringList(rows.begin(), rows.end()));
    // (1046.9 - 113 - 41) / 26 is 34.3, so 34 rows fit. The 100 rows split into 34, 34 and 32, and
    // row 35 opens the second page.
    EXPECT_EQ(doc.Pages[1].FindText(QStringLiteral("QRLabel2"))->Text, QStringLiteral("row 35"));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList(3, QStringLiteral("Saved formulae")));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRSysData3")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel3")), QStringList(3, QStringLiteral("Seite : ")));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel31")), QStringList(3, QStringLiteral("QRLabel31")));
    EXPECT_TRUE(doc.TextsOf(QStringLiteral("QRLabel32")).isEmpty());

    const double margin = 10 * kReportUnitsPerMm;
    const PlacedText* first = doc.Pages[0].FindText(QStringLiteral("QRLabel2"));
    // The first row starts right below the header: margin, 113 for the header, then the label's
    // own offset of 8.
    EXPECT_NEAR(first->Box.top(), margin + 113 + 8, 1e-9);
    EXPECT_NEAR(first->Box.left(), margin, 1e-9);
    const PlacedText* pageNumber = doc.Pages[2].FindText(QStringLiteral("QRSysData3"));
    // The footer is placed from the bottom of the paper, not after the last row; the last page,
    // with only 32 rows, shows the difference.
    EXPECT_NEAR(pageNumber->Box.top(), 297 * kReportUnitsPerMm - margin - 41 + 16, 1e-9);
    const PlacedText* heading = doc.Pages[0].FindText(QStringLiteral("QRLabel1"));
    // Centres are compared because the left edge depends on the width of the text in the font at
    // hand.
    EXPECT_NEAR(heading->Box.center().x(), margin + report.BandWidth() / 2, 1e-9);
    // 210 mm less two margins of 10 mm is 190 mm, at about 3.78 units per mm.
    EXPECT_NEAR(report.BandWidth(), 718.1, 0.05);
}

TEST_F(ListReport, TheDataLoopAsksTrueFirstThenFalse) {
    Fill(2);
    EXPECT_EQ(report.Generate().PageCount(), 1);
    // The flag comes in true only for the first request of a generation. The second arrives false
    // although the handler had just answered true, so the engine does not carry the last answer
    // over.
    EXPECT_EQ(asked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(row, 3);

    Fill(0);                                      // no rows: no page at all
    EXPECT_EQ(report.Generate().PageCount(), 0);

    int passes = 0;                               // a handler that leaves the flag: one pass
    // The first request keeps its true and prints one row; the second keeps its false and ends the
    // loop. Hence two passes for one row.
    report.OnNeedData = [&](QObject*, bool&) { ++passes; };
    // This handler no longer moves row on, so the cell's OnPrint would look up index -1 and throw.
    // Without it the label prints its caption.
    cell->OnPrint = nullptr;
    const ReportDocument doc = report.Generate();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), QStringList{QStringLiteral("QRLabel2")});
}

TEST_F(ListReport, LabelRulesForCaptionsOnPrintAndBandEvents) {
    Fill(3);
    int titleAsked = 0;
    // The handler gets the caption as a starting value and changes only what is printed; the
    // Caption itself must stay, or the next page would start from "Replaced".
    title->OnPrint = [&](QObject* sender, QString& value) {
        EXPECT_EQ(sender, title);
        EXPECT_EQ(value, QStringLiteral("Saved formulae"));
        value = QStringLiteral("Replaced");
        ++titleAsked;
    };
    int emptyAsked = 0;
    ReportLabel* empty = header->AddLabel(QStringLiteral("QRLabel33"), 272, 56, QStringLiteral(""));
    empty->OnPrint = [&](QObject*, QString&) { ++emptyAsked; };
    ReportLabel* off = header->AddLabel(QStringLiteral("QRLabel34"), 440, 56);
    off->Enabled = false;
    off->OnPrint = [&](QObject*, QString&) { ADD_FAILURE() << "a disabled label is not asked"; };
    int headerRuns = 0;
    // The band's event runs before its height is used, so the new height already counts on the
    // same page: the first row's label lands at margin + 40 + 8.
    header->BeforePrint = [&](QObject*, bool&) {
        ++headerRuns;
        header->Height = 40;                      // the header shrinks, the rows move up
    };
    const ReportDocument doc = report.Generate();
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Replaced")});
    EXPECT_EQ(title->Caption, QStringLiteral("Saved formulae"));
    EXPECT_EQ(titleAsked, 1);
    EXPECT_EQ(emptyAsked, 0);
    EXPECT_EQ(headerRuns, 1);
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel2"))->Box.top(), 10 * kReportUnitsPerMm + 40 + 8, 1e-9);

    // Clearing the flag leaves out the band for this page, with the labels on it.
    header->BeforePrint = [](QObject*, bool& print) { print = false; };
    EXPECT_TRUE(report.Generate().TextsOf(QStringLiteral("QRLabel1")).isEmpty());
}

TEST(Report, TitlePrintsOnTheFirstPageOnlyAndAReportCanRefuseToPrint) {
    Report sheet(QStringLiteral("Rep_2"));
    Band* titleBand = sheet.AddBand(QStringLiteral("QRBand7"), BandType::Title, 1027);
    titleBand->AddLabel(QStringLiteral("QRLabel21"), 0, 24, QStringLiteral("Vektor"));
    Band* rows = sheet.AddBand(QStringLiteral("Rows"), BandType::Detail, 400);
    rows->AddLabel(QStringLiteral("Cell"), 0, 0);
    int n = 0;
    // Three rows: n++ yields 0, 1 and 2 for true and 3 for false, so n ends at 4.
    sheet.OnNeedData = [&](QObject*, bool& more) { more = n++ < 3; };
    const ReportDocument doc = sheet.Generate();
    ASSERT_EQ(doc.PageCount(), 3);                // the tall title leaves no room for a row on page 1
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel21")), QStringList{QStringLiteral("Vektor")});
    EXPECT_EQ(doc.Pages[0].Texts.size(), 1u);
    // Page 2 takes 800 of its 1046.9 units; a third row would need 1200 and moves to page 3.
    EXPECT_EQ(doc.Pages[1].Texts.size(), 2u);     // two rows of 400 fit on a page

    sheet.BeforePrint = [](QObject*, bool& print) { print = false; };
    // The earlier generation left n at 4; from 0, any request for data would show.
    n = 0;
    EXPECT_EQ(sheet.Generate().PageCount(), 0);
    EXPECT_EQ(n, 0) << "nothing after BeforePrint refuses";

    sheet.Orientation = PrinterOrientation::Landscape;
    EXPECT_GT(sheet.PaperSize().width(), sheet.PaperSize().height());
    // 297 mm less two margins of 10 mm is 277 mm. The report still refuses to print, but its
    // measures need no generation.
    EXPECT_NEAR(sheet.BandWidth(), 1047.0, 0.5);
}

TEST_F(ListReport, SystemDataPrintsTheDateAndTimeOfPrinting) {
    Fill(1);
    header->AddSysData(QStringLiteral("QRSysData2"), 621, 8, ReportSysDataKind::DateTime);
    // A fixed clock makes the printed text predictable. The single-digit day, month and hour also
    // show that the formats' leading zeros are kept.
    const ClockHook previousClock = SetClockHook([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)); });
    // The format settings are global, so they are saved here and put back before the test ends, or
    // later tests would print in this format.
    const TFormatSettings previousFormat = FormatSettings;
    FormatSettings.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    FormatSettings.LongTimeFormat = QStringLiteral("HH:mm:ss");
    // The short date comes first, then a blank and the long time.
    EXPECT_EQ(report.Generate().TextsOf(QStringLiteral("QRSysData2")), QStringList{QStringLiteral("07/03/2026 09:05:03")});
    FormatSettings = previousFormat;
    SetClockHook(previousClock);
}

TEST_F(ListReport, PreviewHookGetsThePagesAndAfterPreviewAlwaysRuns) {
    Fill(2);
    int afterPreview = 0;
    report.AfterPreview = [&](QObject* sender) {
        EXPECT_EQ(sender, &report);
        ++afterPreview;
    };
    int shown = 0;
    // With a hook set, Preview hands over the generated pages and opens no window of its own. The
    // hook refers to locals here and is replaced before they go.
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report& r, const ReportDocument& doc) {
        EXPECT_EQ(&r, &report);
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), (QStringList{"row 1", "row 2"}));
        // Printing from the preview generates afresh: the same rows again.
        EXPECT_EQ(r.Generate().TextsOf(QStringLiteral("QRLabel2")), (QStringList{"row 1", "row 2"}));
        ++shown;
    });
    report.Preview();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(afterPreview, 1);

    // The exception is thrown while the pages are generated, so the hook is not reached and shown
    // stays at 1. AfterPreview must run all the same, before the exception leaves Preview.
    cell->OnPrint = [](QObject*, QString&) { throw std::out_of_range("past the list"); };
    EXPECT_THROW(report.Preview(), std::out_of_range);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(afterPreview, 2);
    SetReportPreviewHook(previous);
}

TEST_F(ListReport, ThePreviewWindowGeneratesThePagesAndClosesWhenAGenerationFails) {
    Fill(2);
    int generations = 0, afterPreview = 0;
    // This replaces the fixture's BeforePrint, so it has to reset row itself; otherwise a repeated
    // generation would find no rows.
    report.BeforePrint = [&](QObject*, bool&) {
        row = 0;
        ++generations;
    };
    report.AfterPreview = [&](QObject*) { ++afterPreview; };
    // The user closes the preview once it shows.
    QTimer closer;
    // A repeating timer does not depend on when the window appears: the first tick that finds a
    // modal window closes it.
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start();
    report.Preview();
    // The test leaves open how often the window generates, and asks only that it does.
    EXPECT_GE(generations, 1);
    EXPECT_EQ(afterPreview, 1);

    cell->OnPrint = [](QObject*, QString&) { throw std::out_of_range("past the list"); };
    closer.stop();                                // the failure itself must close the window
    EXPECT_THROW(report.Preview(), std::out_of_range);
    EXPECT_EQ(afterPreview, 2);
}

// Without rows there is no page: no empty window opens, and the report is
// finished as if the user had closed it.
TEST_F(ListReport, AReportWithoutRowsOpensNoPreviewWindow) {
    Fill(0);
    int windows = 0, afterPreview = 0;
    report.AfterPreview = [&](QObject*) { ++afterPreview; };
    QTimer closer;
    closer.setInterval(20);
    // A window opened by mistake is counted and closed, so the test fails instead of blocking in
    // Preview.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++windows;
            modal->close();
        }
    });
    closer.start();
    report.Preview();
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(afterPreview, 1);
    // One request, answered with false, means one generation: a second would have added another
    // true.
    EXPECT_EQ(asked, std::vector<bool>{true});
}

TEST_F(ListReport, PagesPrintIntoAPdfFile) {
    Fill(40);
    // The image sits in the page header, so it must appear on the second page too, although it is
    // added only once.
    ReportImage* image = header->AddImage(QStringLiteral("QRImage1"), 600, 10, 60, 40);
    image->Stretch = true;
    image->PictureCanvas().Ellipse(0, 0, 60, 40);
    // The picture being drawn on has the width given to AddImage.
    EXPECT_EQ(image->Picture().Width(), 60);
    const ReportDocument doc = report.Generate();
    // 34 rows fill the first page and 6 go to the second; the PDF must have the same number of
    // pages.
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Pages[1].Images.size(), 1u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    doc.SaveAsPdf(path);
    EXPECT_EQ(test::PdfPageCount(path), 2);
}

}  // namespace
}  // namespace kv
