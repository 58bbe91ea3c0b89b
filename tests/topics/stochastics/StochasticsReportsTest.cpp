// The print commands of the normal distribution, correlation and series of
// measurements windows: what each report kind prints, where its header
// labels stand, tables running over several pages, the empty cases, and the
// pages printed from the real preview window into PDF files read back with
// pdftotext.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ListingReportFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"
#include "topics/stochastics/NormalDistributionWindow.h"
#include "topics/stochastics/CorrelationWindow.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// GoogleTest finds these printers by argument-dependent lookup, and the Qt text types live in the
// global namespace, so the overloads have to stand outside kv. The parts are joined with a bar, so
// an empty list and a list holding one empty text look the same in a failure message.
[[maybe_unused]] static void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '"' << l.join(u'|').toStdString() << '"';
}

namespace kv {
namespace {

// Both letters are zero-terminated, which QString::fromUtf16 relies on here because it is called
// without a length.
constexpr char16_t kMu[] = u"\u03BC";
constexpr char16_t kSigma[] = u"\u03C3";

// Copies the rows as they stand, tabs between the columns included; the PDF tests split them with
// section(u'\t', ...) to build the lines they expect.
QStringList Items(const ListBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Collects one label over all pages of the document, so a header printed on two pages comes back
// as the same text twice with a bar between. A label that printed nothing gives an empty string.
std::string Joined(const ReportDocument& doc, const char* name) {
    return doc.TextsOf(QString::fromLatin1(name)).join(u'|').toStdString();
}

// The texts a label printed on one page.
QStringList PageTexts(const ReportDocument& doc, int page, const char* name) {
    // Pages count from 0 here, while test::PdfPageLines counts from 1. A page number outside the
    // document makes at() throw, which fails the test instead of reading past the end.
    QStringList texts;
    for (const PlacedText& t : doc.Pages.at(static_cast<std::size_t>(page)).Texts)
        if (t.Name == QLatin1String(name)) texts << t.Text;
    return texts;
}

// Report tests share global form variables and a global message catalogue, so each test builds the
// catalogue first and takes everything down again. The members outlive TearDown, so the decimal
// point and the box script still hold while the windows are being freed.
class StochasticsReports : public testing::Test {
protected:
    void SetUp() override { BuildMessageCatalogue(); }
    // The order matters: report forms first, then the topic windows, then the deletes still
    // queued, and the catalogue last, so that no form is taken down after the texts are gone.
    void TearDown() override {
        test::DropReportForm();
        if (gListingReportForm) gListingReportForm->Free();
        // A test opens just one of these windows, so the other variables are normally null and
        // have to be skipped.
        for (Form* f : std::initializer_list<Form*>{gNormalDistributionWindow, gCorrelationWindow, gMeasurementSeriesWindow})
            if (f) f->Free();
        test::ProcessDeferredDeletes();
        MessageCatalogue.reset();
    }
    // Takes the window's global variable by reference so that the created form is stored there,
    // where TearDown looks for it. The form is created only if needed, then shown, and the test
    // goes on working with the returned reference.
    template <class F>
    static F& Open(F*& form) {
        CreateFormIfNeeded(form);
        form->Show();
        return *form;
    }
    // The PDF tests skip when this is false; the tests that only capture documents run without the
    // external program.
    bool NeedPdfToText() const { return test::HavePdfToText(); }
    // The files lie in a temporary folder that QTemporaryDir removes together with the fixture.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // The expected texts, such as " 0.05399", are written with a point, so the separator is fixed
    // whatever the machine's locale says.
    test::ScopedDecimalSeparator point_{u'.'};
    test::MessageBoxScript boxes_;
    test::TempProgramFolder folder_;
    QTemporaryDir dir_;
};

// --- normal distribution ------------------------------------------------------------------

// The table of N(0, 1) from -2 to 2: 41 rows of x, f(x) and F(x) under the
// header, 31 on the first page and 10 on the second, the header repeated.
TEST_F(StochasticsReports, TheNormalTablePrintsItsRowsUnderTheHeader) {
    NormalDistributionWindow& w = Open(gNormalDistributionWindow);
    test::Trigger(w, "Beispiell11");
    // The capture has to exist before the print command is triggered, since it collects the
    // documents of the previews opened while it lives.
    test::PreviewCapture capture;
    test::Trigger(w, "Ausdrucken1");
    // Stops the test here if nothing was captured, because the next lines index the first
    // document.
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_3"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 2);
    // One title for each page: the bar in the middle shows that the header was repeated on page
    // two.
    EXPECT_EQ(Joined(doc, "QRLabel124"), "Normal distribution|Normal distribution");
    // Read from the second page on purpose, to show that the interval line is repeated there too.
    EXPECT_EQ(PageTexts(doc, 1, "QRLabel129"), QStringList{QStringLiteral("Interval from x = -2.000  to x = 2.000")});
    EXPECT_EQ(PageTexts(doc, 0, "QRLabel125"), QStringList{QStringLiteral("Mean value")});
    EXPECT_EQ(PageTexts(doc, 0, "QRLabel127"), QStringList{QString::fromUtf16(kMu) + QStringLiteral(" :   0.000")});
    EXPECT_EQ(PageTexts(doc, 0, "QRLabel140"), QStringList{QStringLiteral("Variance")});
    EXPECT_EQ(PageTexts(doc, 0, "QRLabel130"), QStringList{QString::fromUtf16(kSigma) + QStringLiteral(" :   1.000")});
    // Only the first pair names its type; the list takes it from there for the two braced pairs
    // after it. The column headings are read on page two, as the interval is.
    for (const auto& [name, text] : {std::pair{"QRLabel141", "x"}, {"QRLabel142", "f(x)"}, {"QRLabel149", "F(x)"}})
        EXPECT_EQ(PageTexts(doc, 1, name), QStringList{QString::fromLatin1(text)});
    // These lists run on over the page break, so an index is the row number in the whole table.
    // From -2 to 2 in steps of 0.1 makes 41 rows, and row 20 is x = 0.
    const QStringList x = doc.TextsOf(QStringLiteral("QRLabel134")), f = doc.TextsOf(QStringLiteral("QRLabel135")),
                      cumulative = doc.TextsOf(QStringLiteral("QRLabel154"));
    ASSERT_EQ(x.size(), 41);
    ASSERT_EQ(f.size(), 41);
    ASSERT_EQ(cumulative.size(), 41);
    // With 41 rows in all, 31 on the first page leave 10 for the second.
    EXPECT_EQ(PageTexts(doc, 0, "QRLabel134").size(), 31);
    // The leading blanks are part of the printed text and are compared as well. The PDF test
    // further down sees single blanks only.
    EXPECT_EQ((QStringList{x[0], f[0], cumulative[0]}), (QStringList{"   -2.000", " 0.05399", " 0.02275"}));
    // The middle of the standard normal distribution: the density is 1 / sqrt(2 pi) = 0.39894 and
    // half of the distribution lies below it.
    EXPECT_EQ((QStringList{x[20], f[20], cumulative[20]}), (QStringList{"   0.000", " 0.39894", " 0.50000"}));
    // Mirrors row 0: the density is the same, and the cumulative values add up to one, 0.02275 +
    // 0.97725 = 1.
    EXPECT_EQ((QStringList{x[40], f[40], cumulative[40]}), (QStringList{"   2.000", " 0.05399", " 0.97725"}));
    // These labels are not used by the table and must print nothing; some of them, such as
    // QRLabel131 and QRLabel145, carry text in the individual value analysis.
    for (const char* other : {"QRLabel136", "QRLabel137", "QRLabel143", "QRLabel146", "QRLabel151", "QRLabel126",
                              "QRLabel131", "QRLabel145"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(other)).isEmpty()) << other;
    // The Greek values stand beside their names, the distribution under "F(x)".
    const ReportPage& page = doc.Pages[0];
    // Positions are compared as distances between two labels, so the page margin does not enter.
    // Here the value starts 122 - 8 = 114 units right of its name.
    EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("QRLabel127"))->Box.left() -
                         page.FindText(QStringLiteral("QRLabel125"))->Box.left(),
                     122 - 8);
    EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("QRLabel127"))->Box.top(),
                     page.FindText(QStringLiteral("QRLabel125"))->Box.top());
    // The last column is measured against the x column, 418 units to its left, using the first row
    // on the page.
    EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("QRLabel154"))->Box.left() -
                         page.FindText(QStringLiteral("QRLabel134"))->Box.left(),
                     418);
    // The headings stand 438 - 30 = 408 units apart, which is not the distance of the values below
    // them, so both are checked.
    EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("QRLabel149"))->Box.left() -
                         page.FindText(QStringLiteral("QRLabel141"))->Box.left(),
                     438 - 30);
    // Printing from the preview gives the same pages.
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel154")), cumulative);
    // The closed preview must leave no report form behind in the global variable.
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// The individual value analysis prints its header alone, the two shares in
// the places their texts name; before any analysis the shares are empty.
TEST_F(StochasticsReports, TheIndividualValueAnalysisPrintsItsHeaderOnly) {
    NormalDistributionWindow& w = Open(gNormalDistributionWindow);
    // Switches the window to the individual value analysis, without calculating anything yet.
    w.Rb_Unten->SetChecked(true);
    test::PreviewCapture capture;
    // Printed before the example runs, so document 0 shows the empty shares and document 1 the
    // filled ones.
    test::Trigger(w, "Ausdrucken1");
    test::Trigger(w, "BeispielDichte1");
    test::Trigger(w, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 2u);
    EXPECT_EQ(capture.reports[1], QStringLiteral("Rep_3"));
    // The text ends right after the colon and its blanks: without an analysis no number is
    // printed, not even a zero.
    EXPECT_EQ(Joined(capture.documents[0], "QRLabel125"), "Part of distribution > Maximum:   ");
    const ReportDocument& doc = capture.documents[1];
    ASSERT_EQ(doc.PageCount(), 1);
    // The three shares cover the whole distribution: 0.42476 + 0.44967 + 0.12557 = 1. The upper
    // one comes from (2.3 - 2) / 1.5811 = 0.18974 standard deviations above the mean, the lower
    // one from 0.1265 below it.
    const struct {
        const char* label;
        QString text;
    } expected[] = {
        {"QRLabel124", QStringLiteral("Normal distribution - Individual value analysis")},
        {"QRLabel129", QStringLiteral("Minimum x low :   1.80000     Maximum x high :   2.30000")},
        {"QRLabel127", QStringLiteral("Standard deviation")},
        {"QRLabel131", QString::fromUtf16(kSigma) + QStringLiteral(" :   1.58110")},
        {"QRLabel139", QStringLiteral("Mean value")},
        {"QRLabel133", QString::fromUtf16(kMu) + QStringLiteral(" :   2.00000")},
        {"QRLabel125", QStringLiteral("Part of distribution > Maximum:   0.42476")},
        {"QRLabel140", QStringLiteral("Part of distribution < Minimum:   0.44967")},
        {"QRLabel145", QStringLiteral("Part of distribution between limits:   0.12557")},
    };
    // Comparing with a list of one text also proves that the label printed exactly once.
    for (const auto& e : expected) EXPECT_EQ(doc.TextsOf(QString::fromLatin1(e.label)), QStringList{e.text}) << e.label;
    // The table's row and heading labels stay empty, and so does QRLabel130, which carries sigma
    // in the table but not here.
    for (const char* other : {"QRLabel134", "QRLabel135", "QRLabel154", "QRLabel141", "QRLabel149", "QRLabel130"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(other)).isEmpty()) << other;
    const ReportPage& page = doc.Pages[0];
    const double left = page.FindText(QStringLiteral("QRLabel127"))->Box.left();
    // Mu stands 360 - 8 = 352 units right of the name of the standard deviation, which begins the
    // same line.
    EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("QRLabel133"))->Box.left() - left, 360 - 8);
    // The share between the limits is 228 - 148 = 80 units below the share above the maximum.
    EXPECT_DOUBLE_EQ(page.FindText(QStringLiteral("QRLabel145"))->Box.top() -
                         page.FindText(QStringLiteral("QRLabel125"))->Box.top(),
                     228 - 148);
}

TEST_F(StochasticsReports, TheNormalReportsPrintToPdf) {
    // Without the tool the test is skipped, not failed; the captured documents above cover the
    // same reports without it.
    if (!NeedPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    NormalDistributionWindow& w = Open(gNormalDistributionWindow);
    test::Trigger(w, "Beispiell11");
    const QString table = Path("normal-table.pdf");
    // Unlike PreviewCapture, this takes the pages through the real preview window into a file, and
    // reports how many windows opened and how many pages they showed.
    const test::PreviewShown shown =
        test::PrintPreviewToPdf([&w] { test::Trigger(w, "Ausdrucken1"); }, table, QStringLiteral("preview-normal"));
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 2);
    ASSERT_EQ(test::PdfPageCount(table), 2);
    // The lines read back hold single blanks, so "x = -2.000  to" from the captured document is
    // expected here with one blank. A name and its value on the same height become one line.
    const QStringList header = {QStringLiteral("Normal distribution"),
                                QStringLiteral("Interval from x = -2.000 to x = 2.000"),
                                QStringLiteral("Mean value ") + QString::fromUtf16(kMu) + QStringLiteral(" : 0.000"),
                                QStringLiteral("Variance ") + QString::fromUtf16(kSigma) + QStringLiteral(" : 1.000"),
                                QStringLiteral("x f(x) F(x)")};
    // Builds the expected rows from what the window shows, so the printout is checked against the
    // lists. A density row is "x, tab, f(x)" and a cumulative row "x, tab, F(x)"; x is taken once
    // and simplified() squeezes the padding.
    const QStringList rows = [&] {
        QStringList r;
        const QStringList f = Items(w.Lb_Dichte_Gauss), cumulative = Items(w.Lb_Quartile_Gauss);
        for (int i = 0; i < f.size(); ++i)
            r << (f[i].section(u'\t', 0, 0) + u' ' + f[i].section(u'\t', 1) + u' ' + cumulative[i].section(u'\t', 1))
                     .simplified();
        return r;
    }();
    ASSERT_EQ(rows.size(), 41);
    // Pins one row to known numbers, since rows taken from the window alone would also match a
    // wrongly calculated table.
    EXPECT_EQ(rows[0], QStringLiteral("-2.000 0.05399 0.02275"));
    // A page is compared as a whole: header, its share of the rows and the page number, with
    // nothing extra allowed. Rows 0 to 30 go here, 31 to 40 on the next page.
    EXPECT_EQ(test::PdfPageLines(table, 1), header + rows.mid(0, 31) + QStringList{QStringLiteral("Page : 1")});
    EXPECT_EQ(test::PdfPageLines(table, 2), header + rows.mid(31) + QStringList{QStringLiteral("Page : 2")});

    // No radio button is set here: running this example is enough to make the next print the
    // individual value analysis.
    test::Trigger(w, "BeispielDichte1");
    const QString individual = Path("normal-individual.pdf");
    EXPECT_EQ(test::PrintPreviewToPdf([&w] { test::Trigger(w, "Ausdrucken1"); }, individual).Windows, 1);
    ASSERT_EQ(test::PdfPageCount(individual), 1);
    const QStringList lines = test::PdfPageLines(individual, 1);
    // Seven lines: title, limits, the line with both sigma and mu, three shares and the page
    // number. The check must stop the test, as the lines are indexed below.
    ASSERT_EQ(lines.size(), 7) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.mid(0, 2), (QStringList{QStringLiteral("Normal distribution - Individual value analysis"),
                                             QStringLiteral("Minimum x low : 1.80000 Maximum x high : 2.30000")}));
    // "Mean value" ends just before mu, so the two may read as one word.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Standard deviation ") + QString::fromUtf16(kSigma) +
                                    QStringLiteral(" : 1.58110 Mean value")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QString::fromUtf16(kMu) + QStringLiteral(" : 2.00000"))) << lines[2].toStdString();
    EXPECT_EQ(lines.mid(3), (QStringList{QStringLiteral("Part of distribution > Maximum: 0.42476"),
                                          QStringLiteral("Part of distribution < Minimum: 0.44967"),
                                          QStringLiteral("Part of distribution between limits: 0.12557"),
                                          QStringLiteral("Page : 1")}));
}

// A table refused by its checks leaves nothing to print: no preview opens.
TEST_F(StochasticsReports, AnEmptyNormalTableOpensNoPreview) {
    NormalDistributionWindow& w = Open(gNormalDistributionWindow);
    // A standard deviation of zero is refused by the calculation, which leaves the density list
    // empty.
    w.Ed_Sigma_Oben->SetText(QStringLiteral("0"));
    test::Click(w, "Btn_Berechnen");
    ASSERT_EQ(w.Lb_Dichte_Gauss->count(), 0);
    test::PreviewCapture capture;
    const QString path = Path("empty.pdf");
    // Zero windows means the print command returned without a preview, so no file is looked at
    // afterwards.
    EXPECT_EQ(test::PrintPreviewToPdf([&w] { test::Trigger(w, "Ausdrucken1"); }, path).Windows, 0);
    EXPECT_EQ(gResultsReportForm, nullptr);
    // One box for the calculation and the print command together: the empty printout adds no
    // message to the refusal.
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 83);
}

// --- correlation ---------------------------------------------------------------------------

// Example 1 with one formula: the pairs and the values in three columns;
// with a second formula typed but off, its heading prints over no column.
TEST_F(StochasticsReports, TheCorrelationPrintsPairsAndValues) {
    CorrelationWindow& w = Open(gCorrelationWindow);
    test::Trigger(w, "Beispiel1");
    // Typing a formula does not switch it on, so this text reaches the heading but no values are
    // calculated for it.
    w.Ed_Formel2->SetText(QStringLiteral("Y/X^2"));
    test::PreviewCapture capture;
    test::Trigger(w, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Joined(doc, "QRLabel1"), "Correlation between measured values");
    EXPECT_EQ(Joined(doc, "QRLabel6"), "X ");
    EXPECT_EQ(Joined(doc, "QRLabel7"), "Y ");
    EXPECT_EQ(Joined(doc, "QRLabel8"), "Y/X");
    EXPECT_EQ(Joined(doc, "QRLabel9"), "Y/X^2");
    // x, y and the formula's value have a label each, and the same index in the three lists is one
    // printed row.
    const QStringList x = doc.TextsOf(QStringLiteral("QRLabel2")), y = doc.TextsOf(QStringLiteral("QRLabel4")),
                      v = doc.TextsOf(QStringLiteral("QRLabel5"));
    ASSERT_EQ(x.size(), 12);
    // Y/X for the first pair is 0.650 / 0.200 = 3.25; for the last one it is 10 / 3.3 = 3.0303.
    EXPECT_EQ((QStringList{x[0], y[0], v[0]}), (QStringList{"  0.200", " 0.650", "  3.25"}));
    EXPECT_EQ((QStringList{x[11], y[11], v[11]}), (QStringList{"  3.300", " 10.000", "  3.0303"}));
    // The column of the second formula stays empty although its heading QRLabel9 was printed.
    EXPECT_TRUE(doc.TextsOf(QStringLiteral("QRLabel10")).isEmpty());
    for (const char* other : {"QRLabel31", "QRLabel35"}) EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(other)).isEmpty());
    EXPECT_TRUE(boxes_.Shown().empty());
}

// Example 2 with both formulas: 42 rows in four columns, 34 on the first
// page and 8 on the second, the headings repeated.
TEST_F(StochasticsReports, TheCorrelationRunsOverTwoPagesInPdf) {
    CorrelationWindow& w = Open(gCorrelationWindow);
    test::Trigger(w, "Beispiel3");
    {
        // The capture lives in its own block so that it is gone before the PDF run opens a real
        // preview. It stands ahead of the skip, so the row counts are checked even without
        // pdftotext.
        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel10")).size(), 42);
        // Of the 42 rows, 34 fit on the first page and 8 are left for the second.
        EXPECT_EQ(PageTexts(capture.documents[0], 0, "QRLabel2").size(), 34);
        // Drops the captured report's form so that the PDF run starts without one.
        test::DropReportForm();
    }
    if (!NeedPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = Path("correlation.pdf");
    const test::PreviewShown shown = test::PrintPreviewToPdf([&w] { test::Trigger(w, "Ausdrucken1"); }, path,
                                                             QStringLiteral("preview-correlation"));
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 2);
    QStringList rows;
    // The three lists run in parallel: row i of each belongs to the same pair. Only the pairs hold
    // a tab; each value list has one number in a row.
    const QStringList pairs = Items(w.Lb_Koord), first = Items(w.ListBox1), second = Items(w.ListBox2);
    for (int i = 0; i < pairs.size(); ++i)
        rows << (pairs[i].section(u'\t', 0, 0) + u' ' + pairs[i].section(u'\t', 1) + u' ' + first[i] + u' ' + second[i])
                    .simplified();
    // Checks the first pair against fixed numbers before the rows serve as the expected printout.
    EXPECT_EQ(rows[0].section(u' ', 0, 1), QStringLiteral("-10.000 2.700"));
    const QStringList header = {QStringLiteral("Correlation between measured values"),
                                QStringLiteral("X Y Y/SIN(X) Y/X^2")};
    EXPECT_EQ(test::PdfPageLines(path, 1), header + rows.mid(0, 34) + QStringList{QStringLiteral("Page : 1")});
    EXPECT_EQ(test::PdfPageLines(path, 2), header + rows.mid(34) + QStringList{QStringLiteral("Page : 2")});
    EXPECT_TRUE(boxes_.Shown().empty());
}

// Without pairs the calculation refuses and the report has no rows: no
// preview opens.
TEST_F(StochasticsReports, TheCorrelationWithoutPairsOpensNoPreview) {
    CorrelationWindow& w = Open(gCorrelationWindow);
    // Only a formula is entered and no pairs, so there is nothing to calculate from.
    w.Ed_Formel1->SetText(QStringLiteral("Y/X"));
    const QString path = Path("empty.pdf");
    EXPECT_EQ(test::PrintPreviewToPdf([&w] { test::Trigger(w, "Ausdrucken1"); }, path).Windows, 0);
    EXPECT_EQ(gResultsReportForm, nullptr);
    // The calculate button was never clicked; typing the formula and the print command alone lead
    // to this single message.
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 78);
}

// --- series of measurements ---------------------------------------------------------------

// Seventy pairs of a file: three pages of series 1, each headed by the time
// and title; the results on one page; series 2 empty opens no preview.
TEST_F(StochasticsReports, TheSeriesListingsPrintToPdf) {
    // Skips at the start, because nearly everything below is read from printed pages.
    if (!NeedPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // Holds the print time still, as the pages carry it as their first line and it is compared
    // word for word.
    test::FixedPrintTime time;
    QStringList lines;
    // Line n is the pair n + 0.5 and 2n, so n = 1 gives " 1.5 2 ": the first arg() replaces "%1"
    // and leaves the ".5" after it. The outer blanks test the reading and do not appear in print.
    for (int n = 1; n <= 70; ++n) lines << QStringLiteral(" %1.5 %2 ").arg(n).arg(2 * n);
    folder_.WriteFile(QStringLiteral("Files/long.mwd"), lines.join(QStringLiteral("\r\n")).toLatin1());
    MeasurementSeriesWindow& w = Open(gMeasurementSeriesWindow);
    {
        // The script answers the file dialog and must be alive while the open command runs.
        test::DialogScript dialogs;
        dialogs.Open(folder_.Path() + QStringLiteral("/Files/long.mwd"));
        test::Trigger(w, "ffnen1");
    }
    ASSERT_EQ(w.Lb_Koord->count(), 70);
    const QString pairs = Path("series.pdf");
    const test::PreviewShown shown = test::PrintPreviewToPdf([&w] { test::Trigger(w, "Kennzahlendrucken1"); }, pairs,
                                                             QStringLiteral("preview-series"));
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 3);
    ASSERT_EQ(test::PdfPageCount(pairs), 3);
    // Each page takes 34 pairs: 1 to 34, 35 to 68, and the last two, 69 and 70.
    const int firstRow[] = {1, 35, 69}, lastRow[] = {34, 68, 70};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // The time and title are expected on every page, not just the first.
        QStringList expected{test::FixedPrintTime::Text(), QStringLiteral("Series of measurements 1")};
        for (int n = firstRow[page - 1]; n <= lastRow[page - 1]; ++n)
            expected << QStringLiteral("%1.5 %2").arg(n).arg(2 * n);
        expected << QStringLiteral("Page : ") + QString::number(page);
        EXPECT_EQ(test::PdfPageLines(pairs, page), expected);
    }

    // The results report prints calculated figures, so the calculation has to run first.
    test::Click(w, "Btn_Berechnen");
    const QString results = Path("results.pdf");
    EXPECT_EQ(test::PrintPreviewToPdf([&w] { test::Trigger(w, "Ergebnissedrucken1"); }, results).Windows, 1);
    ASSERT_EQ(test::PdfPageCount(results), 1);
    // The means follow from the file: the numbers 1 to 70 average 35.5, so x gives 35.5 + 0.5 = 36
    // and y gives 2 * 35.5 = 71.
    test::ExpectInOrder(test::PdfPageLines(results, 1),
                        {QStringLiteral("Results - Series of measurements 1"),
                         QStringLiteral("Series of measurements 1: Results X-Values :"),
                         QStringLiteral("Number of values : 70"), QStringLiteral("Mean : 36.000000"),
                         QStringLiteral("Series of measurements 1: Results Y-Values :"),
                         QStringLiteral("Mean : 71.000000"), QStringLiteral("Page : 1")});

    // The file filled series 1 only, so both the listing and the results of series 2 have nothing
    // to print.
    for (const char* empty : {"Mewertreihe2drucken1", "ErgebnisseMewertreihe2drucken1"}) {
        SCOPED_TRACE(empty);
        const QString path = Path("empty.pdf");
        EXPECT_EQ(test::PrintPreviewToPdf([&w, empty] { test::Trigger(w, empty); }, path).Windows, 0);
        EXPECT_EQ(gListingReportForm, nullptr);
    }
    // Printing an empty series is silent: no preview and no message either.
    EXPECT_TRUE(boxes_.Shown().empty());
}

}  // namespace
}  // namespace kv
