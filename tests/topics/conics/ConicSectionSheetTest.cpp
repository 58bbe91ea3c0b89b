// The conic-section sheet: the equation line rebuilt from the edits of each
// page of both windows, the lines of the straight line and of the analysis,
// the labels each page prints, and the sheet printed to PDF from the window.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFields.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Each test opens one page of a window, types into its edits, prints the sheet into memory and
// compares the printed labels by name. The windows, the report form and ConicSectionVariant are
// globals, so nothing may carry over from one test to the next.
class ConicSectionSheetReport : public testing::Test {
protected:
    // Runs after a failed assertion too. The null checks cover tests that opened just one of the
    // windows, and the variant goes back to 0 because the global outlives the test.
    void TearDown() override {
        test::DropReportForm();
        if (gMidpointConicWindow) gMidpointConicWindow->Free();
        if (gAxisParallelConicWindow) gAxisParallelConicWindow->Free();
        test::ProcessDeferredDeletes();
        ConicSectionVariant = 0;
    }
    static void Type(const std::vector<std::pair<MaskEdit*, const char*>>& edits) {
        std::vector<MaskEdit*> fields;
        for (const auto& [edit, text] : edits) {
            edit->SetText(QString::fromLatin1(text));
            fields.push_back(edit);
        }
        // Aligned in one go after all texts are set. Edits not named in the list keep what the
        // window gave them.
        AlignMaskEditNumbers(fields);
    }
    // The printed text of every enabled sheet label, by label name.
    static std::map<QString, QString> PrintSheet() {
        CreateReportForm(gResultsReportForm, 47);
        // Must be in scope while the preview runs, since the printed document is read from it
        // afterwards.
        test::PreviewCapture capture;
        PreviewReport(gResultsReportForm, gResultsReportForm->Rep_2);
        std::map<QString, QString> texts;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty map goes back. Expect then reports each of its labels as well.
        if (capture.documents.size() != 1u) {
            ADD_FAILURE() << "no sheet printed";
            return texts;
        }
        // Reads the first page only. If two texts carry the same name, the later one replaces the
        // earlier.
        for (const PlacedText& text : capture.documents[0].Pages[0].Texts) texts[text.Name] = text.Text;
        return texts;
    }
    // Compares whole texts, so leading and repeated blanks count, as in " X^2/9 - Y^2/4 = 1".
    static void Expect(const std::map<QString, QString>& printed, const Texts& expected) {
        for (const auto& [name, text] : expected) {
            const auto found = printed.find(QString::fromLatin1(name));
            if (found == printed.end()) {
                ADD_FAILURE() << name << " does not print";
                continue;
            }
            EXPECT_EQ(found->second.toStdString(), std::string(text)) << name;
        }
    }
    // An empty map passes here, so pair it with an Expect on the same print.
    static void Absent(const std::map<QString, QString>& printed, std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_EQ(printed.count(QString::fromLatin1(name)), 0u) << name;
    }
    // The page comes as a pointer to member because the window, and with it the tab sheet, may not
    // exist until this function has created it.
    MidpointConicWindow& Midpoint(int variant, TabSheet* MidpointConicWindow::*page) {
        // Set before the window is created, so that creation and the page change already find the
        // variant of this test.
        ConicSectionVariant = static_cast<std::uint8_t>(variant);
        CreateFormIfNeeded(gMidpointConicWindow);
        gMidpointConicWindow->PageControl1->SetActivePage(gMidpointConicWindow->*page);
        // Called directly, so the page's set-up does not depend on SetActivePage raising the
        // change event.
        gMidpointConicWindow->PageControl1Change(gMidpointConicWindow->PageControl1);
        return *gMidpointConicWindow;
    }
    AxisParallelConicWindow& AxisParallel(TabSheet* AxisParallelConicWindow::*page) {
        ConicSectionVariant = 2;
        CreateFormIfNeeded(gAxisParallelConicWindow);
        gAxisParallelConicWindow->PageControl1->SetActivePage(gAxisParallelConicWindow->*page);
        gAxisParallelConicWindow->PageControl1Change(gAxisParallelConicWindow->PageControl1);
        return *gAxisParallelConicWindow;
    }
    // Lives as long as the fixture, so typed values such as "1.5" and printed ones such as
    // "2.66667" both use the point.
    test::ScopedDecimalSeparator point_{u'.'};
};

TEST_F(ConicSectionSheetReport, HyperbolaWithAStraightLine) {
    MidpointConicWindow& w = Midpoint(0, &MidpointConicWindow::TabSheet1);
    // Ed_A and Ed_B hold the squares of the half axes: 9 and 4 give 3 and 2. From these follow 2p
    // = 2*4/3 = 2.66667, e = sqrt(9 + 4) = 3.60555, e/3 = 1.20185 and the asymptote slope 2/3.
    Type({{w.Ed_A, "9"}, {w.Ed_B, "4"}, {w.Ed_Zahl, "1"}, {w.Ed_Ger_X, "2"}, {w.Ed_Ger_B, "-3"}});
    w.Rb_Steigung->SetChecked(true);
    w.Btn_BerechnenClick(w.Btn_Berechnen);
    // x^2/9 - y^2/4 = 1 and y = 2x - 3: -27x^2 + 108x - 117 = 0 has no real root
    Expect(PrintSheet(), {{"QRLabel21", "Conic section with midpoint formula - Straight line"},
                          {"QRLabel108", "Type : HYPERBOLA"},
                          {"QRLabel74", " X^2/9 - Y^2/4 = 1"},
                          {"QRLabel19", "Axis a: 3"},
                          {"QRLabel90", "Axis b: 2"},
                          {"QRLabel94", "Parameter 2p: 2.66667"},
                          {"QRLabel58", "Eccentricity: 3.60555"},
                          {"QRLabel59", "Num. eccentricity: 1.20185"},
                          {"QRLabel20", "Asymptotes : Y = 0.66667*X      Y = -0.66667*X"},
                          {"QRLabel51", "LINE:"},
                          {"QRLabel101", "Y = 2.000 *X -3.000"},
                          {"QRLabel66", "Intersection points Hyperbola - Straight line:  Straight line does not cut "
                                        "hyperbola    "}});
}

TEST_F(ConicSectionSheetReport, ParabolaPagesOfTheFirstVariant) {
    {
        MidpointConicWindow& w = Midpoint(0, &MidpointConicWindow::TabSheet5);
        w.Rb_Parab3->SetChecked(true);
        // Ed_Zahl is doubled in the equation: 1.5 prints as 3*Y. Calculate is not clicked, so the
        // equation and the line come straight from the edits.
        Type({{w.Ed_Zahl, "1.5"}, {w.Ed_P1X, "1"}, {w.Ed_P1Y, "1"}, {w.Ed_P2X, "0.5"}, {w.Ed_P2Y, "-1"}});
        w.Rb_Zweipkt->SetChecked(true);
        const auto printed = PrintSheet();
        // A label has no fixed meaning: QRLabel19 and QRLabel90 carry the axes in the hyperbola
        // test and the line here.
        Expect(printed, {{"QRLabel74", " X^2 = 3*Y"},
                         {"QRLabel19", "LINE:"},
                         {"QRLabel90", "Line through P1(1 / 1) and P2(0.5 / -1)"}});
        Absent(printed, {"QRLabel58", "QRLabel66"});
        // The second half needs a new window, so the old one goes first, in the same order as in
        // TearDown.
        test::DropReportForm();
        gMidpointConicWindow->Free();
        test::ProcessDeferredDeletes();
    }
    MidpointConicWindow& w = Midpoint(0, &MidpointConicWindow::TabSheet6);
    w.Rb_Parab4->SetChecked(true);
    Type({{w.Ed_B, "2"}});
    Expect(PrintSheet(), {{"QRLabel74", " Y = -K^2      X = 2*K"}});
}

TEST_F(ConicSectionSheetReport, TheAnalysisPageOfAnEllipse) {
    MidpointConicWindow& w = Midpoint(1, &MidpointConicWindow::TabSheet2);
    // At X = 1 on X^2/4 + Y^2 = 1, Y = sqrt(3/4) = 0.86603. The tangent has slope -1/(4*0.86603) =
    // -0.28868 and intercept 1/0.86603 = 1.1547; the radius of curvature is (1/16 + 3/4)^(3/2)*4 =
    // 2.92951.
    Type({{w.Ed_A, "4"}, {w.Ed_B, "1"}, {w.Ed_Zahl, "1"}, {w.Ed_P1X, "1"}});
    w.Btn_BerechnenClick(w.Btn_Berechnen);
    const auto printed = PrintSheet();
    Expect(printed, {{"QRLabel21", "Conic sections with midpoint formula"},
                     {"QRLabel74", " X^2/4 + Y^2/1 = 1"},
                     {"QRLabel75", "Analysed pos. : X = 1"},
                     {"QRLabel17", "Point1 : IP1 (1/0.86603)  Point2 : IP2 (1/-0.86603)"},
                     {"QRLabel18", "Axis a: 2"},
                     {"QRLabel59", "Charact. at pos. X = 1"},
                     {"QRLabel20", "Tangent 1: Y = -0.28868*X+1.1547"},
                     {"QRLabel70", "Radius of curv.: 2.92951"},
                     {"QRLabel115", "Perimeter p: 9.67968"},
                     {"QRLabel116", "Area A: 6.28319"}});
}

TEST_F(ConicSectionSheetReport, EquationsInAxisParallelPosition) {
    // A shift prints with its sign turned inside a bracket (2 gives X-2, -1 gives Y+1) and
    // vanishes when it is 0. In the parametric rows it is added as typed, and Ed_A and Ed_B are
    // the factors themselves, not squares.
    const struct {
        const char* name;
        TabSheet* AxisParallelConicWindow::*page;
        const char *a, *b, *z, *c, *d;
        bool second;
        const char *type, *equation;
    } rows[] = {
        {"ellipse shifted", &AxisParallelConicWindow::TabSheet2, "9", "4", "1", "2", "-1", false, "Type : ELLIPSE",
         "(X-2)^2/9+(Y+1)^2/4 = 1"},
        {"hyperbola unshifted", &AxisParallelConicWindow::TabSheet1, "9", "4", "1", "0", "0", false, "Type : HYPERBOLA",
         "X^2/9-Y^2/4 = 1"},
        {"parabola", &AxisParallelConicWindow::TabSheet5, "0", "0", "2", "0", "3", false, "Type : PARABOLA", "Y^2 = 4*(X-3)"},
        {"parametric parabola", &AxisParallelConicWindow::TabSheet6, "0", "2", "0", "-1", "0", true, "Type : PARABOLA",
         "X = -K^2-1   Y = 2*K"},
        {"parametric ellipse", &AxisParallelConicWindow::TabSheet4, "3", "2", "0", "1", "-2", false, "Type : ELLIPSE",
         "X = 3*COS(K)+1   Y = 2*SIN(K)-2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        AxisParallelConicWindow& w = AxisParallel(r.page);
        if (r.second) w.Rb_Parab2->SetChecked(true);
        Type({{w.Ed_A, r.a}, {w.Ed_B, r.b}, {w.Ed_Zahl, r.z}, {w.Ed_C, r.c}, {w.Ed_D, r.d}, {w.Ed_P1X, "0"}});
        const auto printed = PrintSheet();
        Expect(printed, {{"QRLabel21", "Conic sections in x-parallel position"},
                         {"QRLabel108", r.type},
                         {"QRLabel74", r.equation}});
        // Only the shifted ellipse is also calculated. Its area is pi*3*2 = 18.84956, and Ed_P1X =
        // 0 supplies the x0 of the curvature.
        if (r.page == &AxisParallelConicWindow::TabSheet2) {
            w.Btn_BerechnenClick(w.Btn_Berechnen);
            // Drops the form of the first print, so the second sheet is built anew after the
            // calculation.
            test::DropReportForm();
            // At x0 = 0, u = -2: w^2 = 20/9, rho = (u^2/81 + w^2/16)^(3/2) * 36
            Expect(PrintSheet(), {{"QRLabel116", "Area A: 18.84956 SU"}, {"QRLabel70", "Radius of curv: 2.9409"}});
        } else if (r.page != &AxisParallelConicWindow::TabSheet4) {
            // Hyperbola and parabola enclose no area, so perimeter and area must not print. The
            // parametric ellipse is not checked for them.
            Absent(printed, {"QRLabel115", "QRLabel116"});
        }
        test::DropReportForm();
        gAxisParallelConicWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

// Takes the whole path through the program instead: main window menu, modal conic window, preview,
// PDF file.
class ConicSectionSheetPdf : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    test::ScopedDecimalSeparator point_{u'.'};
};

TEST_F(ConicSectionSheetPdf, PrintedFromTheWindowToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("conic.pdf"));
    // Declared outside the script because it is filled while the window is open and checked after
    // it has closed.
    test::PreviewShown shown;
    test::ModalScript modal;
    // Registered before the menu item is triggered, as the steps run while that call is still
    // showing the modal window.
    modal.Expect(QStringLiteral("Form104"), [&](Form& form) {
        auto& w = static_cast<MidpointConicWindow&>(form);
        test::Trigger(w, "Beispiel21");   // the ellipse through (-3, 1) and (2, -1)
        EXPECT_TRUE(w.Drucken1->Enabled());
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, pdf, QStringLiteral("preview-conic"));
        w.Close();
    });
    test::Trigger(*gMainWindow, "M_KSGerade");
    EXPECT_EQ(shown.Windows, 1);
    // Fatal, because the text of page 1 is read next.
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // The separator keeps lines apart, so each expected text must stand within one printed line.
    // IP1 lies on the line through P1 and P2: 1 - 0.4*(3.65941 + 3) is about -1.6638.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Conic section with midpoint formula - Straight line", "Type : ELLIPSE",
                                 "X^2/6 + Y^2/1 = 0.2", "Axis a: 5.47723", "LINE:",
                                 "Line through P1(-3 / 1) and P2(2 / -1)", "IP1 (3.65941/-1.66377)"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
