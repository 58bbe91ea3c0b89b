// The plane pages of the point distance sheet: the plane of the window that
// opened the dialog, the point and the distance line, on the page and in the
// PDF.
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
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"

// Lets GoogleTest show QString values as quoted text when a comparison fails.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Fills the named edits of a form and aligns each number afterwards. A missing edit fails the test
// but ends just this helper, so the caller goes on.
void SetEdits(Form& form, const Texts& values) {
    for (const auto& [name, text] : values) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        AlignMaskEditNumbers({edit});
    }
}

// Used as an index into kNames, and in InDialog to pick the topic window; the order of the two
// lists must agree.
enum Window { F47, F48, F56, F64 };
constexpr const char* kNames[] = {"Form47", "Form48", "Form56", "Form64"};

// Carries the shared route to the dialog: InDialog takes the plane window and the point dialog
// through their steps, and each test supplies what happens while the dialog is open and filled.
class PointPlaneSheet : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window with its plane and the dialog with P, runs `inDialog` there.
    static void InDialog(Window w, const Texts& plane, const Texts& point, bool calculate,
                         const std::function<void(Form&)>& inDialog) {
        // The handlers are registered before the window opens at the end, because opening it runs
        // them. The dialog's handler runs inside the button click of the window's handler.
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(kNames[w]), [&](Form& form) {
            SetEdits(form, plane);
            test::Click(form, "Btn_Abst_P_E");
            form.Close();
        });
        modal.Expect(QStringLiteral("Form45"), [&](Form& dialog) {
            QApplication::setActiveWindow(&dialog);
            QTest::qWait(10);
            SetEdits(dialog, point);
            // Without this click the dialog stays uncalculated, which the sheet must show by
            // leaving out the distance line.
            if (calculate) test::Click(dialog, "Btn_Berechnen");
            // Runs with the fields filled and the dialog still open; Escape follows, so the
            // callback must not close the dialog itself.
            inDialog(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        switch (w) {
        case F47: OpenTopic<PlanePointDirectionWindow, gPlanePointDirectionWindow>(); break;
        case F48: OpenTopic<PlaneThreePointWindow, gPlaneThreePointWindow>(); break;
        case F56: OpenTopic<PlaneNormalWindow, gPlaneNormalWindow>(); break;
        case F64: OpenTopic<PlaneCoordinateWindow, gPlaneCoordinateWindow>(); break;
        }
        // Destroys forms that were released with deferred deletion, so that the next case starts
        // without them.
        test::ProcessDeferredDeletes();
    }
};

// Serves for planes and points alike: 9 values for Form47 and Form48, 6 for Form56, 4 for Form64
// and 3 for a point. More than 9 would run past the names.
Texts Edits(std::vector<const char*> values) {
    static constexpr const char* kEd[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8", "Ed_9"};
    Texts edits;
    for (std::size_t k = 0; k < values.size(); ++k) edits.emplace_back(kEd[k], values[k]);
    return edits;
}

// One printed sheet: the input typed into the window and the dialog, and the labels expected on
// the page with their places. Labels that are not listed are not checked.
struct SheetCase {
    Window w;
    Texts plane, point;
    // False leaves out the click on the calculate button.
    bool calculate;
    const char* title;
    // sheet label, text, left and top in the band; "" prints nothing
    std::vector<std::tuple<const char*, const char*, int, int>> printed;
};

// The same labels serve different purposes by window: QRLabel18 reads "Plane P: " for three of
// them and "Point P: " for Form64, where the distance also moves from QRLabel66 to QRLabel58. For
// 2x + 3y - z = 5 and P(1, 1, 1) the left side is 4, so d = 1 / sqrt(14) = 0.267.
const SheetCase kSheets[] = {
    {F47, Edits({"1", "2", "2", "1", "1", "3", "2", "1", "2"}), Edits({"1", "-2", "2"}), true,
     "Distance of a point to a plane in PD-form",
     {{"QRLabel52", "\u2192", 120, 124}, {"QRLabel53", "\u2192", 259, 124}, {"QRLabel54", "\u2192", 410, 124},
      {"QRLabel11", "r1", 120, 148}, {"QRLabel13", "a", 264, 148}, {"QRLabel14", "b", 413, 148},
      {"QRLabel18", "Plane P: ", 24, 224},
      {"QRLabel26", "1.000", 112, 192}, {"QRLabel27", "2.000", 112, 224}, {"QRLabel28", "2.000", 112, 256},
      {"QRLabel29", "1.000", 256, 192}, {"QRLabel36", "1.000", 256, 224}, {"QRLabel37", "3.000", 256, 256},
      {"QRLabel38", "2.000", 408, 192}, {"QRLabel39", "1.000", 408, 224}, {"QRLabel40", "2.000", 408, 256},
      {"QRLabel22", "Point P: ", 24, 376},
      {"QRLabel41", "1.000", 112, 344}, {"QRLabel42", "-2.000", 112, 376}, {"QRLabel43", "2.000", 112, 408},
      {"QRLabel66", "Distance is : d = 3.771", 24, 480}, {"QRLabel58", "", 0, 0}, {"QRLabel24", "", 0, 0}}},
    {F48, Edits({"1", "2", "-2", "-2", "-5", "2", "4", "-4", "0"}), Edits({"1", "2", "3"}), true,
     "Distance of a point to a plane in 3P-form",
     {{"QRLabel52", "", 0, 0}, {"QRLabel53", "", 0, 0}, {"QRLabel54", "", 0, 0},
      {"QRLabel11", "P1", 120, 128}, {"QRLabel13", "P2", 264, 128}, {"QRLabel14", "P3", 415, 128},
      {"QRLabel18", "Plane P: ", 24, 194},
      {"QRLabel26", "1.000", 112, 162}, {"QRLabel27", "2.000", 112, 194}, {"QRLabel28", "-2.000", 112, 226},
      {"QRLabel29", "-2.000", 256, 162}, {"QRLabel36", "-5.000", 256, 194}, {"QRLabel37", "2.000", 256, 226},
      {"QRLabel38", "4.000", 408, 162}, {"QRLabel39", "-4.000", 408, 194}, {"QRLabel40", "0.000", 408, 226},
      {"QRLabel22", "Point P: ", 24, 346},
      {"QRLabel41", "1.000", 112, 314}, {"QRLabel42", "2.000", 112, 346}, {"QRLabel43", "3.000", 112, 378},
      {"QRLabel66", "Distance is : d = 4.422", 24, 450}}},
    {F56, Edits({"12", "-1", "4", "2", "-1", "12"}), Edits({"1", "2", "3"}), true,
     "Distance of a point to a plane in N-form",
     {{"QRLabel52", "\u2192", 120, 104}, {"QRLabel53", "\u2192", 256, 104}, {"QRLabel54", "", 0, 0},
      {"QRLabel11", "n", 120, 128}, {"QRLabel13", "r", 264, 128}, {"QRLabel14", "", 0, 0},
      {"QRLabel18", "Plane P: ", 24, 194},
      // the normal first, then the point of the plane
      {"QRLabel26", "2.000", 112, 162}, {"QRLabel27", "-1.000", 112, 194}, {"QRLabel28", "12.000", 112, 226},
      {"QRLabel29", "12.000", 256, 162}, {"QRLabel36", "-1.000", 256, 194}, {"QRLabel37", "4.000", 256, 226},
      {"QRLabel38", "", 0, 0},
      {"QRLabel22", "Point P: ", 24, 346},
      {"QRLabel41", "1.000", 112, 314}, {"QRLabel42", "2.000", 112, 346}, {"QRLabel43", "3.000", 112, 378},
      {"QRLabel66", "Distance is : d = 3.031", 24, 450}}},
    {F64, Edits({"2", "3", "-1", "5"}), Edits({"1", "1", "1"}), true,
     "Distance of a point to a plane in coordinate-form",
     {{"QRLabel74", "Plane P: ", 24, 128}, {"QRLabel11", "2.000 * X +3.000 * Y -1.000 * Z = 5.000", 120, 128},
      {"QRLabel18", "Point P: ", 24, 224},
      {"QRLabel26", "1.000", 112, 192}, {"QRLabel27", "1.000", 112, 224}, {"QRLabel28", "1.000", 112, 256},
      {"QRLabel29", "", 0, 0}, {"QRLabel41", "", 0, 0}, {"QRLabel66", "", 0, 0},
      {"QRLabel58", "Distance is : d = 0.267", 24, 360}}},
    // Not calculated: the distance line prints nothing.
    {F64, Edits({"0", "-2", "0", "3"}), Edits({"1", "1", "1"}), false,
     "Distance of a point to a plane in coordinate-form",
     {{"QRLabel11", "0.000 * X -2.000 * Y +0.000 * Z = 3.000", 120, 128}, {"QRLabel58", "", 0, 0}}},
};

TEST_F(PointPlaneSheet, PrintsThePlaneThePointAndTheDistance) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.title);
        // Must exist before the dialog prints, as it collects the documents and report names of
        // the previews.
        test::PreviewCapture capture;
        InDialog(c.w, c.plane, c.point, c.calculate, [&](Form& dialog) {
            // Puts text into the result label although nothing was calculated. The sheet must
            // still print no distance line, so an empty label cannot be what makes the case pass.
            if (!c.calculate) static_cast<PointLineDistanceDialog&>(dialog).Lbl_Ergebnis->SetCaption(QStringLiteral("LBL_ERGEBNIS"));
            test::Trigger(dialog, "Ausdrucken1");
        });
        // The fatal checks come before the entries are indexed.
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
        const ReportDocument& doc = capture.documents[0];
        ASSERT_EQ(doc.PageCount(), 1);
        std::map<QString, PlacedText> texts;
        // Indexes the placed texts by label name. A name that is missing here was not printed,
        // which is how the empty entries of the table are tested.
        for (const PlacedText& t : doc.Pages[0].Texts) texts[t.Name] = t;
        // Checked first, because operator[] on a map would add an empty entry for a missing name.
        ASSERT_TRUE(texts.count(QStringLiteral("QRLabel21")));
        EXPECT_EQ(texts[QStringLiteral("QRLabel21")].Text, QString::fromLatin1(c.title));
        // Positions relative to "Point P: " or "Plane P: " at its place in the band.
        const bool coordinate = c.w == F64;
        // The label that reads "Point P: " serves as the reference: QRLabel18 for the coordinate
        // form, QRLabel22 for the others.
        const QString anchor = coordinate ? QStringLiteral("QRLabel18") : QStringLiteral("QRLabel22");
        ASSERT_TRUE(texts.count(anchor));
        // These are the places the table gives for that label. They must be changed together with
        // it, or each position of the sheet is off by the same amount.
        const QPointF at = coordinate ? QPointF(24, 224) : (c.w == F47 ? QPointF(24, 376) : QPointF(24, 346));
        // The offset of the band on the page. If the anchor at (24, 224) were found at (74, 424),
        // origin would be (50, 200), and a label listed at (112, 192) would have to sit at (162,
        // 392).
        const QPointF origin = texts[anchor].Box.topLeft() - at;
        for (const auto& [name, text, left, top] : c.printed) {
            // Uses find rather than operator[], so that looking for a label does not create it.
            const auto found = texts.find(QString::fromLatin1(name));
            if (*text == '\0') {
                EXPECT_EQ(found, texts.end()) << name;
                // Nothing more to compare, and found is the end iterator here, which must not be
                // dereferenced.
                continue;
            }
            ASSERT_NE(found, texts.end()) << name;
            // Read as UTF-8 because the vector arrows take several bytes; the plain titles above
            // manage with Latin-1.
            EXPECT_EQ(found->second.Text, QString::fromUtf8(text)) << name;
            // QPointF compares with a small tolerance, so rounding from the subtraction does not
            // matter.
            EXPECT_EQ(found->second.Box.topLeft() - origin, QPointF(left, top)) << name;
        }
        EXPECT_EQ(gResultsReportForm, nullptr);
    }
}

// Takes one calculated sheet through the preview into a real PDF and reads its text back, which
// covers the step that the captured documents of the other test leave out.
TEST_F(PointPlaneSheet, PrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // The directory and the PDF in it are removed when the test ends, so the file has to be read
    // before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("point-plane.pdf"));
    test::PreviewShown shown;
    InDialog(F64, Edits({"2", "3", "-1", "5"}), Edits({"1", "1", "1"}), true, [&](Form& dialog) {
        // The print command is passed as a callback, and the preview it opens is written to the
        // PDF path. This happens while the dialog is still open.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(dialog, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-point-plane"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // Joins the lines of the page into one string, so each expected text must stand within a
    // single line; a text broken over two lines would have the bar in it.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    // The labels are searched without the blank that follows the colon in the sheet's own texts,
    // so the match does not depend on trailing space in the extracted lines.
    for (const char* expected : {"Distance of a point to a plane in coordinate-form", "Plane P:", "Point P:",
                                 "2.000 * X +3.000 * Y -1.000 * Z = 5.000", "Distance is : d = 0.267"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
