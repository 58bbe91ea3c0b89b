// The sheet of the point distance dialog: the line of the window that opened
// the dialog, the point and the distance line, on the page and in the PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "app/TopicRegistry.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"

// Prints the dialog's sheet and checks it twice, as placed texts in a captured preview document
// and as text read back from a PDF. InDialog is the common path: it queues the line window and the
// dialog, fills both, calculates if asked and hands the open dialog to the test's callback, which
// triggers printing. A table pairs the input with the expected labels and their positions in the
// band. The captured pages are examined after the dialog has closed.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// A missing edit ends only this helper through the fatal assertion; the handler that called it
// goes on with the remaining edits unset.
void SetEdits(Form& form, const Texts& values) {
    for (const auto& [name, text] : values) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        AlignMaskEditNumbers({edit});
    }
}

class PointDistanceSheet : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window with its line and the dialog with P, runs `inDialog` there.
    static void InDialog(bool two, const Texts& line, const Texts& point, bool calculate,
                         const std::function<void(Form&)>& inDialog) {
        test::ModalScript modal;
        // The window's handler stays inside its button click while the dialog's handler runs, so
        // the window and its line still exist during printing.
        modal.Expect(QString::fromLatin1(two ? "Form46" : "Form44"), [&](Form& form) {
            SetEdits(form, line);
            test::Click(form, "Btn_Abst_P_G");
            form.Close();
        });
        modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
            // Activated first, as the user sees it: the activation empties the results.
            QApplication::setActiveWindow(&dialog);
            QTest::qWait(10);
            // Typed after the activation and before the calculation; a calculation ahead of the
            // activation would lose its result.
            SetEdits(dialog, point);
            if (calculate) test::Click(dialog, "Btn_Berechnen");
            // Runs while the dialog is still open, so the callback can change its labels and
            // trigger the print; Escape closes it afterwards.
            inDialog(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        if (two) OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
        else OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
        test::ProcessDeferredDeletes();
    }
};

// r1 = (-1, -1, 3) and a = (-3, 4, 1), in the edit order of the point-direction window.
const Texts kPdLine = {{"Ed_1", "-1"}, {"Ed_2", "-1"}, {"Ed_3", "3"}, {"Ed_4", "-3"}, {"Ed_5", "4"}, {"Ed_6", "1"}};
// P1 = (2, 7, 1) and P2 = (1, 2, 3). The point (1.5, 4.5, 2) used with this line is their
// midpoint, hence the sheet's 0.000.
const Texts kTpLine = {{"Ed_4", "2"}, {"Ed_5", "7"}, {"Ed_6", "1"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}};

// One run of InDialog with the labels to look for; a label that is not listed is not checked.
struct SheetCase {
    bool two;
    Texts line, point;
    bool calculate;
    // sheet label, text, left and top in the band; "" prints nothing
    std::vector<std::tuple<const char*, const char*, int, int>> printed;
};

// The vectors stand in columns at 112, 256 and 408, with rows 32 apart at 192, 224 and 256. The
// arrows sit 24 above the letters and belong to the point-direction form alone, so the two-point
// sheet must leave them out.
const SheetCase kSheets[] = {
    {false, kPdLine, {{"Ed_1", "2"}, {"Ed_2", "3"}, {"Ed_3", "-1"}}, true,
     {{"QRLabel52", "\u2192", 120, 124}, {"QRLabel53", "\u2192", 256, 124},
      {"QRLabel11", "a", 120, 148}, {"QRLabel13", "b", 264, 148}, {"QRLabel18", "Line s: ", 24, 224},
      {"QRLabel26", "-1.000", 112, 192}, {"QRLabel27", "-1.000", 112, 224}, {"QRLabel28", "3.000", 112, 256},
      {"QRLabel29", "-3.000", 256, 192}, {"QRLabel36", "4.000", 256, 224}, {"QRLabel37", "1.000", 256, 256},
      {"QRLabel24", "Point P: ", 328, 224},
      {"QRLabel38", "2.000", 408, 192}, {"QRLabel39", "3.000", 408, 224}, {"QRLabel40", "-1.000", 408, 256},
      {"QRLabel58", "Distance is : d = 6.376", 24, 360}}},
    {true, kTpLine, {{"Ed_1", "1.5"}, {"Ed_2", "4.5"}, {"Ed_3", "2"}}, true,
     {{"QRLabel52", "", 0, 0}, {"QRLabel53", "", 0, 0},
      {"QRLabel11", "P1", 120, 148}, {"QRLabel13", "P2", 264, 148}, {"QRLabel18", "Line s: ", 24, 224},
      {"QRLabel26", "2.000", 112, 192}, {"QRLabel27", "7.000", 112, 224}, {"QRLabel28", "1.000", 112, 256},
      {"QRLabel29", "1.000", 256, 192}, {"QRLabel36", "2.000", 256, 224}, {"QRLabel37", "3.000", 256, 256},
      {"QRLabel24", "Point P: ", 328, 224},
      {"QRLabel38", "1.500", 408, 192}, {"QRLabel39", "4.500", 408, 224}, {"QRLabel40", "2.000", 408, 256},
      {"QRLabel58", "Distance is : d = 0.000", 24, 360}}},
    // Not calculated: the result label still carries its own name, the distance line prints nothing.
    {false, kPdLine, {{"Ed_1", "2"}}, false,
     {{"QRLabel38", "2.000", 408, 192}, {"QRLabel58", "", 0, 0}}},
};

TEST_F(PointDistanceSheet, PrintsTheLineThePointAndTheDistance) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.two);
        // Has to exist before the print is triggered inside InDialog, and collects the document
        // that is examined after the dialog is gone.
        test::PreviewCapture capture;
        InDialog(c.two, c.line, c.point, c.calculate, [&](Form& dialog) {
            // InDialog has activated the dialog, which emptied this label, so its own name is put
            // back to get the state before any result.
            if (!c.calculate) static_cast<PointLineDistanceDialog&>(dialog).Lbl_Ergebnis->SetCaption(QStringLiteral("LBL_ERGEBNIS"));
            test::Trigger(dialog, "Ausdrucken1");
        });
        // Fatal, because the following lines index the first report and document.
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
        const ReportDocument& doc = capture.documents[0];
        ASSERT_EQ(doc.PageCount(), 1);
        std::map<QString, PlacedText> texts;
        // Keyed by label name, so the checks do not depend on print order; if a name came twice,
        // the later text would win.
        for (const PlacedText& t : doc.Pages[0].Texts) texts[t.Name] = t;
        ASSERT_TRUE(texts.count(QStringLiteral("QRLabel21")));
        EXPECT_EQ(texts[QStringLiteral("QRLabel21")].Text,
                  c.two ? QStringLiteral("Distance of a point to straight line in 2P-form")
                        : QStringLiteral("Distance of a point to straight line in PD-form"));
        ASSERT_TRUE(texts.count(QStringLiteral("QRLabel18")));
        // Positions relative to "Line s: " at (24, 224) of the band.
        const QPointF origin = texts[QStringLiteral("QRLabel18")].Box.topLeft() - QPointF(24, 224);
        for (const auto& [name, text, left, top] : c.printed) {
            const auto found = texts.find(QString::fromLatin1(name));
            // An empty text means the label must be absent from the page, so the zeros given as
            // its position are not looked at.
            if (*text == '\0') {
                EXPECT_EQ(found, texts.end()) << name;
                continue;
            }
            ASSERT_NE(found, texts.end()) << name;
            // Decoded as UTF-8 because the arrow lies outside Latin-1.
            EXPECT_EQ(found->second.Text, QString::fromUtf8(text)) << name;
            EXPECT_EQ(found->second.Box.topLeft() - origin, QPointF(left, top)) << name;
        }
        EXPECT_EQ(gResultsReportForm, nullptr);
    }
}

TEST_F(PointDistanceSheet, PrintedToPdf) {
    // Skipped rather than failed without the external tool, since the checks below read the page
    // through it.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // Removes the folder with the PDF at the end of the test, so the page must be read before
    // that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("point-distance.pdf"));
    test::PreviewShown shown;
    InDialog(false, kPdLine, {{"Ed_1", "2"}, {"Ed_2", "3"}, {"Ed_3", "-1"}}, true, [&](Form& dialog) {
        // The print action runs inside the helper, while the dialog is still open; its window and
        // page counts are kept for the checks after closing.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(dialog, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-point-distance"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // Joined with a bar so that a text broken over two lines does not match: the title and the
    // distance line must each stand in one piece. Positions are left to the preview test.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Distance of a point to straight line in PD-form", "Line s:", "Point P:",
                                 "-1.000", "-3.000", "Distance is : d = 6.376"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
