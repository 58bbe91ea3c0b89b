// The printed value tables of the 3D integrals window and of the parametric
// curves: each table computed in its window, printed from its preview into a
// PDF whose text is read back, and its header variants by the window open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "Window3DFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/Integral3DValuesWindow.h"
#include "topics/forms3d/CurveValuesWindow.h"
#include "topics/forms3d/Integrals3DWindow.h"

namespace kv {
namespace {

// Computes value tables in their windows and compares what the preview prints with values worked
// out by hand. For the integral tables, steps are queued for the modal table form before the menu
// command that opens it; the last two tests show the curve table directly and need no script. Most
// tests print to a PDF in a temporary folder and compare its text lines, and skip themselves
// without pdftotext, while the wording test reads the captured preview document instead.
// IntegralKind3D is the shared state to watch, since it selects the headings of the curve table
// and has to be set before printing.
class FunctionValueTableReports : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Formulas"));
    }
    // The kind is reset because a value of 2 or 3 left behind would change the headings of a curve
    // table printed by a later test.
    void TearDown() override {
        if (gIntegrals3DWindow) gIntegrals3DWindow->Free();
        test::ProcessDeferredDeletes();
        IntegralKind3D = 0;
        MainWindowTest::TearDown();
    }
    // Opens in kind 1, with formulas in X. A test that wants the parametric or polar form must set
    // IntegralKind3D after this call, as it would be overwritten here.
    Integrals3DWindow& OpenIntegrals() {
        IntegralKind3D = 1;
        CreateFormIfNeeded(gIntegrals3DWindow);
        gIntegrals3DWindow->Show();
        QApplication::processEvents();
        return *gIntegrals3DWindow;
    }
    // Runs `command` of the integrals window and `steps` in the table it opens.
    void InIntegralTable(Integrals3DWindow& w, const char* command, const std::function<void(Integral3DValuesWindow&)>& steps) {
        // The cast relies on the name: Form181 is the integral value table. The references
        // captured here stay valid because the form opens and closes within the Trigger below.
        modal.Expect(QStringLiteral("Form181"), [&](Form& form) {
            steps(static_cast<Integral3DValuesWindow&>(form));
            // Also reached when an ASSERT in `steps` fails, since that returns from `steps` alone.
            // The table is thus closed and the menu command can return.
            form.Close();
        });
        test::Trigger(w, command);
        test::ProcessDeferredDeletes();
    }
    // The folder and the PDFs in it are removed together with the fixture, so the file names need
    // to be unique only within one test.
    QTemporaryDir dir;
    test::ModalScript modal;
};

// f(x) = X-1 from x = 0 to 0.3 by 0.1: the radius |x - 1| at each position.
TEST_F(FunctionValueTableReports, TheRadiusTablePrintsPositionAndRadius) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = dir.filePath(QStringLiteral("radius.pdf"));
    Integrals3DWindow& w = OpenIntegrals();
    w.Ed_Oben->SetText(QStringLiteral("X-1"));
    // Declared outside the steps because it is filled inside them and checked after the table has
    // closed.
    test::PreviewShown shown;
    InIntegralTable(w, "M_Funk1", [&](Integral3DValuesWindow& t) {
        ASSERT_TRUE(t.Druckvorschau1->Enabled());
        test::SetText(t, "Ed_Von", QStringLiteral("0"));
        test::SetText(t, "Ed_Bis", QStringLiteral("0.3"));
        // The step is chosen by its row in the list, so the index has to follow any change in the
        // order of that list.
        t.Cb_Schrittweite->SetItemIndex(2);   // 0.1
        test::Click(t, "Btn_Berechnen");
        // Both ends count: 0, 0.1, 0.2 and 0.3 are four rows. The last one must not be lost to
        // rounding, as 0.1 has no exact binary form.
        ASSERT_EQ(t.Lb_Werte->count(), 4);
        shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, path,
                                        QStringLiteral("preview-radius"));
    });
    EXPECT_EQ(shown.Windows, 1);
    // Checked before the lines are read: the expected list ends with the footer of page 1 and
    // describes the whole document.
    ASSERT_EQ(test::PdfPageCount(path), 1);
    // The radius is the absolute value of f: at x = 0.1 f is -0.9 and the row shows 0.900000.
    const QStringList expected = {QStringLiteral("Integrals - Rotation by x-axis"),
                                  QStringLiteral("f(x) = X-1"),
                                  QStringLiteral("Pos. x Radius"),
                                  QStringLiteral("0.000000 1.000000"),
                                  QStringLiteral("0.100000 0.900000"),
                                  QStringLiteral("0.200000 0.800000"),
                                  QStringLiteral("0.300000 0.700000"),
                                  QStringLiteral("Page : 1")};
    EXPECT_EQ(test::PdfPageLines(path, 1), expected);
}

// f(x) = X+1 at x = 1: a circle of radius 2, by 90 degrees and in radians.
TEST_F(FunctionValueTableReports, TheCircleTablesPrintTheAngleTheRadiusAndBothCoordinates) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString degrees = dir.filePath(QStringLiteral("degrees.pdf"));
    const QString radians = dir.filePath(QStringLiteral("radians.pdf"));
    Integrals3DWindow& w = OpenIntegrals();
    // The position is not set in the test; the table is expected to start at x = 1, where X+1
    // gives the radius 2.
    w.Ed_Oben->SetText(QStringLiteral("X+1"));
    InIntegralTable(w, "M_Funk5", [&](Integral3DValuesWindow& t) {
        t.Cb_Schrittweite->SetItemIndex(7);   // 90 degrees
        test::Click(t, "Btn_Berechnen");
        // Steps of 90 degrees over a full turn with both ends give 360 / 90 + 1 = 5 rows.
        ASSERT_EQ(t.Lb_Werte->count(), 5);
        test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, degrees, QStringLiteral("preview-degrees"));
    });
    // The same circle again, now with the angle in radians and a range typed in, 0 to 1 by 0.5.
    InIntegralTable(w, "M_Funk3", [&](Integral3DValuesWindow& t) {
        test::SetText(t, "Ed_Von", QStringLiteral("0"));
        test::SetText(t, "Ed_Bis", QStringLiteral("1"));
        t.Cb_Schrittweite->SetItemIndex(0);   // 0.5
        test::Click(t, "Btn_Berechnen");
        test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, radians);
    });
    const QStringList degreeLines = test::PdfPageLines(degrees, 1);
    // Guards the accesses by index below; without it a page with too few lines would be read past
    // its end.
    ASSERT_GE(degreeLines.size(), 6);
    EXPECT_EQ(degreeLines[0], QStringLiteral("Integration - Rotation by x-axis"));
    EXPECT_EQ(degreeLines[1], QStringLiteral("f(x) = X+1"));
    EXPECT_TRUE(degreeLines.contains(QStringLiteral("Analysed pos. x = 1.000 Radius at pos. x : r =2.00000")))
        << degreeLines.join(u'\n').toStdString();
    EXPECT_TRUE(degreeLines.contains(QStringLiteral("Angle pos. (degree) Y-Value Z-Value")));
    // the circle of radius 2: (2 cos phi, 2 sin phi)
    const QStringList degreeRows = degreeLines.filter(QStringLiteral("°"));
    ASSERT_EQ(degreeRows.size(), 5);
    // The angle 0 is in the middle of the five rows, so the table runs from -180 to 180. The
    // z-value is left out of the comparison.
    EXPECT_TRUE(degreeRows[2].startsWith(QStringLiteral("0° 2.000000")));
    EXPECT_EQ(degreeLines.last(), QStringLiteral("Page : 1"));

    // Here the lines are searched and not indexed, so a page with too few lines fails the checks
    // without an access out of range.
    const QStringList radianLines = test::PdfPageLines(radians, 1);
    EXPECT_TRUE(radianLines.contains(QStringLiteral("Angle pos. (rad) Y-Value Z-Value")))
        << radianLines.join(u'\n').toStdString();
    // 2 cos 0.5 = 1.755165, 2 sin 0.5 = 0.958851
    EXPECT_TRUE(radianLines.contains(QStringLiteral("0.500000 1.755165 0.958851")))
        << radianLines.join(u'\n').toStdString();
}

// x = 2*COS(K), y = 2*SIN(K), z = K/2 for k = 0, 0.5, 1.
TEST_F(FunctionValueTableReports, TheCurveTablePrintsKAndTheThreeCoordinates) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = dir.filePath(QStringLiteral("curve.pdf"));
    test::PreviewShown shown;
    test::OpenFrom3DMenu<ParametricCurvesWindow>(
        modal, *gMainWindow, "Form118", "M_3DParamKurven", gParametricCurvesWindow,
        [&](ParametricCurvesWindow& c) {
            c.Ed_X->SetText(QStringLiteral("2*COS(K)"));
            c.Ed_Y->SetText(QStringLiteral("2*SIN(K)"));
            c.Ed_z->SetText(QStringLiteral("K/2"));
            // Queued from within the steps of the curve window, as the table is a second modal
            // form on top of it. It has to come before the M_Werte command that opens the table.
            modal.Expect(QStringLiteral("Form183"), [&](Form& form) {
                auto& t = static_cast<CurveValuesWindow&>(form);
                ASSERT_TRUE(t.Druckvorschau1->Enabled());
                test::SetText(t, "Ed_Von_X", QStringLiteral("0"));
                test::SetText(t, "Ed_Bis_X", QStringLiteral("1"));
                t.Cb_Schrittweite->SetItemIndex(0);   // 0.5
                test::Click(t, "Btn_Berechnen");
                ASSERT_EQ(t.Lb_Werte_Param->Items().Count(), 3);
                shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, path,
                                                QStringLiteral("preview-curve"));
                // Ends the table, so that the M_Werte command returns and the key press below goes
                // to the curve window.
                test::Click(t, "Btn_Fertig");
            });
            test::Trigger(c, "M_Werte");
            // Sent to the curve window itself, after its table has gone.
            QTest::keyClick(&c, Qt::Key_Escape);
        },
        false);
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    // The row for k = 1 is 2 cos 1 = 1.080605, 2 sin 1 = 1.682942 and 1 / 2 = 0.5; the angle is
    // taken in radians.
    const QStringList expected = {QStringLiteral("Parametric functions"),
                                  QStringLiteral("f(k) = x =2*COS(K) f(k) = y =2*SIN(K) f(k) = z =K/2"),
                                  QStringLiteral("k X-Value Y-Value Z-Value"),
                                  QStringLiteral("0.000000 2.000000 0.000000 0.000000"),
                                  QStringLiteral("0.500000 1.755165 0.958851 0.250000"),
                                  QStringLiteral("1.000000 1.080605 1.682942 0.500000"),
                                  QStringLiteral("Page : 1")};
    EXPECT_EQ(test::PdfPageLines(path, 1), expected);
}

// The curve table over the integrals window takes the wording of the
// integrals' parametric or polar form; a later wording replaces an earlier one.
TEST_F(FunctionValueTableReports, TheCurveTableOverTheIntegralsWindowNamesItsForm) {
    // The returned window is not needed, but it has to be open: the wording tested here is that of
    // a curve table shown over it.
    OpenIntegrals();
    CreateFormIfNeeded(gCurveValuesWindow);
    gCurveValuesWindow->Show();
    QApplication::processEvents();
    CurveValuesWindow& t = *gCurveValuesWindow;
    // The formulas are typed into the table after it is shown, so the test does not depend on what
    // the integrals window holds.
    t.Ed_X->SetText(QStringLiteral("K"));
    t.Ed_Y->SetText(QStringLiteral("2*K"));
    t.Ed_Z->SetText(QStringLiteral("0"));
    test::SetText(t, "Ed_Von_X", QStringLiteral("0"));
    test::SetText(t, "Ed_Bis_X", QStringLiteral("1"));
    t.Cb_Schrittweite->SetItemIndex(0);   // 0.5
    // Computed once for both cases. Between the two previews the kind alone changes, so the values
    // must stay the same while the headings differ.
    test::Click(t, "Btn_Berechnen");
    // The polar form has one function, r, so its second formula line must be missing from the page
    // and not merely blank. The variable also changes from k to w.
    const struct {
        std::uint8_t kind;
        const char* title;
        const char* first;
        QStringList line31, line33;
    } cases[] = {
        {2, "Values of function in parametric form at rotation by x-axis", "k", {"f(k) = x =K"}, {"f(k) = y =2*K"}},
        {3, "Values of function in polar form at rotation by x-axis", "w", {"f(w) = r =K"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        IntegralKind3D = c.kind;
        // Made anew for each case, so that exactly one document is counted and the headings of the
        // earlier preview cannot satisfy the later check.
        test::PreviewCapture capture;
        test::Trigger(t, "Druckvorschau1");
        ASSERT_EQ(capture.documents.size(), 1u);
        const auto& page = capture.documents[0];
        // The blanks added here and in the next check are part of the printed texts: one before
        // the title, one after the variable. The comparison is exact.
        EXPECT_EQ(page.TextsOf(QStringLiteral("QRLabel1")), QStringList{QString::fromLatin1(c.title).prepend(u' ')});
        EXPECT_EQ(page.TextsOf(QStringLiteral("QRLabel6")), QStringList{QString::fromLatin1(c.first) + u' '});
        EXPECT_EQ(page.TextsOf(QStringLiteral("QRLabel31")), c.line31);
        EXPECT_EQ(page.TextsOf(QStringLiteral("QRLabel33")), c.line33);
        EXPECT_TRUE(page.TextsOf(QStringLiteral("QRLabel34")).isEmpty());
        // k = 0, 0.5, 1 with y = 2k
        EXPECT_EQ(page.TextsOf(QStringLiteral("QRLabel5")), (QStringList{" 0.000000", " 1.000000", " 2.000000"}));
    }
    // This window was shown without a modal script, so the test closes it itself and lets the
    // deferred delete run before the fixture frees the integrals window.
    t.Close();
    test::ProcessDeferredDeletes();
}

// The solid of rotation of x = K, y = K-0.5 for k = -1 .. 1 by 0.5: the last
// column is the radius |y(k)|, in the window and on the printed page.
TEST_F(FunctionValueTableReports, TheSolidOfRotationTablePrintsTheRadius) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    Integrals3DWindow& w = OpenIntegrals();
    // Must follow OpenIntegrals, which sets the kind to 1.
    IntegralKind3D = 2;
    // Entered in the integrals window before the table is created. The table's own edits are not
    // touched in this test, yet its page must print K and K-0.5, so it takes them from here.
    w.Ed_Oben->SetText(QStringLiteral("K"));
    w.Ed_Unten->SetText(QStringLiteral("K-0.5"));
    CreateFormIfNeeded(gCurveValuesWindow);
    gCurveValuesWindow->Show();
    QApplication::processEvents();
    CurveValuesWindow& t = *gCurveValuesWindow;
    test::SetText(t, "Ed_Von_X", QStringLiteral("-1"));
    test::SetText(t, "Ed_Bis_X", QStringLiteral("1"));
    t.Cb_Schrittweite->SetItemIndex(0);   // 0.5
    test::Click(t, "Btn_Berechnen");
    ASSERT_EQ(t.Lb_Werte_Param->Items().Count(), 5);
    // k, x = k, y = k - 0.5, r = |k - 0.5|
    const QStringList rows = {QStringLiteral("-1.000000 -1.000000 -1.500000 1.500000"),
                              QStringLiteral("-0.500000 -0.500000 -1.000000 1.000000"),
                              QStringLiteral("0.000000 0.000000 -0.500000 0.500000"),
                              QStringLiteral("0.500000 0.500000 0.000000 0.000000"),
                              QStringLiteral("1.000000 1.000000 0.500000 0.500000")};
    // The column is held by a pointer that may be null and is dereferenced below, hence ASSERT.
    ASSERT_TRUE(ParamCurveValueColumns[3]);
    QStringList radius;
    // Takes the fourth field, counted from 0: "-1.000000 -1.000000 -1.500000 1.500000" gives
    // "1.500000". This works because single blanks separate the numbers.
    for (const QString& r : rows) radius << r.section(u' ', 3);
    QStringList shown;
    // The stored texts may be padded for the list, so the blanks are cut before comparing with the
    // bare numbers.
    for (const QString& r : *ParamCurveValueColumns[3]) shown << r.trimmed();
    EXPECT_EQ(shown, radius);
    const QString path = dir.filePath(QStringLiteral("solid.pdf"));
    const test::PreviewShown printed =
        test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, path, QStringLiteral("preview-solid"));
    EXPECT_EQ(printed.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    QStringList expected = {QStringLiteral("Values of function in parametric form at rotation by x-axis"),
                            QStringLiteral("f(k) = x =K f(k) = y =K-0.5"),
                            QStringLiteral("k X-Value Y-Value Z-Value")};
    // The same rows serve for the window and the page, so a radius that differs between the two
    // fails one of the checks.
    expected << rows << QStringLiteral("Page : 1");
    EXPECT_EQ(test::PdfPageLines(path, 1), expected);
    t.Close();
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
