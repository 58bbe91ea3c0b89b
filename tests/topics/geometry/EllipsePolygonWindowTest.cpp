// The "Ellipse - Regular polygon" window driven as a user would: its two
// calculations, their refusals, the button rules, closing and reopening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <numbers>

#include "../../reports/ReportFormFixture.h"
#include "EllipsePolygonFixture.h"
#include "ResultCaptions.h"
#include "core/forms/ReportKind.h"
#include "platform/print/Printer.h"
#include "platform/print/report/Report.h"
#include "reports/ResultsReportForm.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"

namespace kv {
namespace {

using test::EllipsePolygonTest;

// Opens the topic window through the fixture and works its edits, buttons and menu commands, then
// checks three places that must agree: the captions and edits, the global results, and the
// recorded message boxes. A calculation starts from the texts of the chosen side, writes the
// globals and the fields, and releases the graph button together with EllipsePolygonValid; a
// refusal withdraws both. Choosing a side decides which Calculate button is enabled, so tests of
// the polygon switch sides first or run the example that does so.
TEST_F(EllipsePolygonTest, StartsOnTheEllipseSide) {
    EllipsePolygonWindow& form = Open();
    EXPECT_EQ(form.Caption(), QStringLiteral("Ellipse - Regular polygon"));
    EXPECT_TRUE(form.Rb_Ellipse->Checked());
    EXPECT_TRUE(form.Btn_Ellipse->Enabled());
    EXPECT_FALSE(form.Btn_Vieleck->Enabled());
    EXPECT_FALSE(form.Btn_Graph->Enabled());
    EXPECT_TRUE(form.Chb_Color->Checked());
    EXPECT_TRUE(form.Chb_Alles->Checked());
    EXPECT_FALSE(form.Chb_Fuell->Checked());
    EXPECT_EQ(GraphStyleIndex, 17);
    test::Snapshot(form, "start");
}

// With a = 8 and b = 3, e = sqrt(64 - 9) = 7.4162, eta = e/8 = 0.9270, p = 9/8 = 1.125 and the
// area is 24 pi = 75.3982. The array holds e, eta and p in this order.
TEST_F(EllipsePolygonTest, EllipseFromBothHalfAxes) {
    EllipsePolygonWindow& form = Open();
    // values on the polygon side do not count for the ellipse
    test::SetText(form, "Ed_Ecken_n", QStringLiteral("6"));
    test::SetText(form, "Ed_Ru", QStringLiteral("4"));
    test::SetText(form, "Ed_Halb_A", QStringLiteral("8"));
    test::SetText(form, "Ed_Halb_B", QStringLiteral("3"));
    test::Click(form, "Btn_Ellipse");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_DOUBLE_EQ(EllipseEccentricities[0], 7.416198487095663);
    EXPECT_DOUBLE_EQ(EllipseEccentricities[1], 0.9270248108869579);
    EXPECT_DOUBLE_EQ(EllipseEccentricities[2], 1.125);
    EXPECT_DOUBLE_EQ(EllipseArea, 75.39822368615503);
    EXPECT_DOUBLE_EQ(EllipseCircumference, 36.258763826560084);
    // the edits show three decimals under their mask
    EXPECT_EQ(Trim(form.Ed_Halb_A->Text()), QStringLiteral("8.000"));
    EXPECT_EQ(Trim(form.Ed_HalbParam->Text()), QStringLiteral("1.125"));
    // A value rounded to three decimals is off by at most 0.0005, so 0.0006 accepts the rounding
    // but not a wrong last digit. The perimeter label carries five decimals, hence the tighter
    // bound there.
    EXPECT_NEAR(Shown(form.Ed_Lin_Exz->Text()), 7.416, 0.0006);
    EXPECT_NEAR(Shown(form.Ed_Flaeche_Ellipse->Text()), 75.398, 0.0006);
    EXPECT_NEAR(Shown(form.Lbl_Umfang_Ellipse->Caption()), 36.25876, 0.000006);
    EXPECT_TRUE(form.Btn_Graph->Enabled());
    EXPECT_EQ(EllipsePolygonValid, 1);
    test::Snapshot(form, "ellipse-8-3");
}

// a 1000, b 500 typed as a user types them: e = sqrt(1000^2 - 500^2) =
// 866.0254, eta = e/a = 0.8660, p = b^2/a = 250 and the area pi a b =
// 1570796.3268, seven places where the field has six: the area field stays
// empty (message 81), the printout prints it so, and a Calculate from a and
// the area finds one value, not 157079.327.
TEST_F(EllipsePolygonTest, AnAreaTheFieldCannotHoldIsShownNowhere) {
    EllipsePolygonWindow& form = Open();
    test::TypeInto(form, "Ed_Halb_A", QStringLiteral("1000"));
    test::TypeInto(form, "Ed_Halb_B", QStringLiteral("500"));
    test::Click(form, "Btn_Ellipse");
    // The message reports only the field that cannot hold its value. The calculation itself counts
    // as successful: the other results are shown and the graph stays available.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 81);
    const std::pair<const MaskEdit*, const char*> shown[] = {
        {form.Ed_Halb_A, "1000.000"}, {form.Ed_Halb_B, "500.000"}, {form.Ed_Lin_Exz, "866.025"},
        {form.Ed_Num_Exz, "0.866"},   {form.Ed_HalbParam, "250.000"}, {form.Ed_Flaeche_Ellipse, ""},
    };
    for (const auto& [edit, text] : shown)
        EXPECT_EQ(Trim(edit->Text()), QString::fromLatin1(text)) << edit->objectName().toStdString();
    // The global keeps the full area although its field is empty, so the field's text cannot stand
    // in for the result.
    EXPECT_DOUBLE_EQ(EllipseArea, 500000 * std::numbers::pi);
    EXPECT_TRUE(form.Btn_Graph->Enabled());

    test::PreviewCapture capture;
    test::Trigger(form, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    const QStringList printed = capture.documents[0].TextsOf(QStringLiteral("QRLabel2"));
    test::ExpectInOrder(printed, {QStringLiteral(" Major axis a: 1000.000"), QStringLiteral(" Eccentricity linear e: 866.025"),
                                  QStringLiteral(" Area A:  SU"), QStringLiteral(" Parameter p: 250.000")});

    // Emptying these four leaves a alone, because the area field is already blank. Had a cut-off
    // area stayed there, a and the area would be two values and the calculation would run.
    for (const char* name : {"Ed_Halb_B", "Ed_Lin_Exz", "Ed_Num_Exz", "Ed_HalbParam"}) test::TypeInto(form, name, QString());
    test::Click(form, "Btn_Ellipse");
    ASSERT_EQ(Boxes().size(), 2u);
    // Message 95 is the refusal for too few values, the same one the single value in the table of
    // refusals gets.
    EXPECT_EQ(Boxes()[1].CatalogueIndex, 95);
    EXPECT_EQ(Trim(form.Ed_Halb_A->Text()), QStringLiteral("1000.000"));
    EXPECT_EQ(form.Ed_Flaeche_Ellipse->Text(), QString());
    // A refused calculation does not touch the area of the one before it.
    EXPECT_DOUBLE_EQ(EllipseArea, 500000 * std::numbers::pi);
}

// Equal half axes are the limit still accepted; a larger b is refused with message 99. For 5 and
// 5, e and eta are 0, p = 25/5 = 5 and the perimeter is 10 pi = 31.41593.
TEST_F(EllipsePolygonTest, CircleShowsZeroEccentricities) {
    EllipsePolygonWindow& form = Open();
    test::SetText(form, "Ed_Halb_A", QStringLiteral("5"));
    test::SetText(form, "Ed_Halb_B", QStringLiteral("5"));
    test::Click(form, "Btn_Ellipse");
    EXPECT_EQ(Trim(form.Ed_Lin_Exz->Text()), QStringLiteral("0.000"));
    EXPECT_EQ(Trim(form.Ed_Num_Exz->Text()), QStringLiteral("0.000"));
    EXPECT_EQ(Trim(form.Ed_HalbParam->Text()), QStringLiteral("5.000"));
    EXPECT_NEAR(Shown(form.Lbl_Umfang_Ellipse->Caption()), 31.41593, 0.000006);
}

// Each row fills a new window, presses the Calculate button of its side and expects exactly one
// information box. The window is first put into the state a successful run leaves, so that the
// refusal has something to withdraw.
TEST_F(EllipsePolygonTest, RefusalsShowTheirMessage) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        bool polygon;
        int message;
        // Text that must occur in the message; an empty string skips that check.
        QString argument;
    };
    const Case kCases[] = {
        {"three values", {{"Ed_Halb_A", "8"}, {"Ed_Halb_B", "3"}, {"Ed_HalbParam", "1"}}, false, 96, "2"},
        {"one value", {{"Ed_Halb_A", "8"}}, false, 95, "2"},
        {"minor axis larger", {{"Ed_Halb_A", "3"}, {"Ed_Halb_B", "8"}}, false, 99, ""},
        {"eccentricity above 1", {{"Ed_Halb_A", "5"}, {"Ed_Num_Exz", "1.2"}}, false, 101, ""},
        {"two corners", {{"Ed_Ecken_n", "2"}, {"Ed_Ru", "5"}}, true, 102, ""},
        {"no radius", {{"Ed_Ecken_n", "5"}}, true, 95, "2"},
        {"zero radius", {{"Ed_Ecken_n", "5"}, {"Ed_Ru", "0"}}, true, 166, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A script for each row makes the count of one box refer to this row alone.
        test::MessageBoxScript boxes;
        EllipsePolygonWindow& form = Open();
        if (c.polygon) form.Rb_N_Eck->SetChecked(true);
        for (const auto& [edit, text] : c.texts) test::SetText(form, edit, QString::fromLatin1(text));
        // The caption, the enabled button and the flag are planted after the inputs and before the
        // click. In a new window the button is already disabled, so without this the checks below
        // could pass even if the refusal changed nothing.
        form.Lbl_Umfang_Ellipse->SetCaption(QStringLiteral("old"));
        form.Btn_Graph->SetEnabled(true);
        EllipsePolygonValid = 1;
        test::Click(form, c.polygon ? "Btn_Vieleck" : "Btn_Ellipse");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Information);
        EXPECT_EQ(boxes.Shown()[0].HelpContext, 0);
        if (!c.argument.isEmpty()) {
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(c.argument));
        }
        EXPECT_FALSE(form.Btn_Graph->Enabled());
        EXPECT_EQ(EllipsePolygonValid, 0);
        // 101 and a missing polygon value empty the perimeter; the others keep what it showed
        const bool emptied = c.message == 101 || (c.polygon && c.message == 95);
        EXPECT_EQ(form.Lbl_Umfang_Ellipse->Caption(), emptied ? QString() : QStringLiteral("old"));
        // Releasing the window lets the next row open one without this row's texts, which would
        // otherwise count as given values.
        gEllipsePolygonWindow->Free();
    }
}

// For n = 5 and R = 5 the inradius is 5 cos 36 = 4.0451, the side 10 sin 36 = 5.8779, the
// perimeter five sides = 29.3893 and the area half of perimeter times inradius = 59.4410. The
// diagonals number 5 * (5 - 3) / 2 = 5.
TEST_F(EllipsePolygonTest, PolygonFromCornersAndRadius) {
    EllipsePolygonWindow& form = Open();
    test::Trigger(form, "Beispiel2");   // n = 5, R = 5
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(form.Rb_N_Eck->Checked());
    EXPECT_NEAR(Shown(form.Lbl_ri->Caption()), 4.045084971874737, 0.000006);
    EXPECT_NEAR(Shown(form.Lbl_Seite->Caption()), 5.877852522924732, 0.000006);
    EXPECT_NEAR(Shown(form.Lbl_Flaeche->Caption()), 59.44103226844712, 0.000006);
    EXPECT_NEAR(Shown(form.Lbl_Umfang->Caption()), 29.38926261462366, 0.000006);
    EXPECT_EQ(form.Lbl_Zentri->Caption(), QStringLiteral("108 \u00B0"));   // (5 - 2) * 180 / 5
    EXPECT_EQ(form.LbL_Innenwinkelsumme->Caption(), QStringLiteral("540 \u00B0"));
    EXPECT_EQ(form.Lbl_Diag_Zahl->Caption(), QStringLiteral("5"));
    // The number of corners is shown as a whole number, while the radius gets three decimals.
    EXPECT_EQ(Trim(form.Ed_Ecken_n->Text()), QStringLiteral("5"));
    EXPECT_EQ(Trim(form.Ed_Ru->Text()), QStringLiteral("5.000"));
    EXPECT_TRUE(form.Btn_Graph->Enabled());
    test::Snapshot(form, "polygon-5-5");
}

// Three is the smallest number of corners accepted, as two are refused with message 102. The
// diagonals come to 3 * (3 - 3) / 2 = 0, which must appear as "0" and not as an empty label.
TEST_F(EllipsePolygonTest, TriangleHasNoDiagonals) {
    EllipsePolygonWindow& form = Open();
    form.Rb_N_Eck->SetChecked(true);
    test::SetText(form, "Ed_Ecken_n", QStringLiteral("3"));
    test::SetText(form, "Ed_Ru", QStringLiteral("1"));
    test::Click(form, "Btn_Vieleck");
    EXPECT_EQ(form.Lbl_Diag_Zahl->Caption(), QStringLiteral("0"));
    // The inradius is cos 60 = 0.5. Labels show no trailing zeros, unlike the edits, where the
    // same value would read 0.500.
    EXPECT_EQ(form.Lbl_ri->Caption(), QStringLiteral("0.5"));
    EXPECT_EQ(form.Lbl_Zentri->Caption(), QStringLiteral("60 \u00B0"));
}

// The hexagon: the label beside "Interior angle" holds the interior angle,
// (6 - 2) * 180 / 6 = 120 degrees, six of which make the sum of angles 720.
TEST_F(EllipsePolygonTest, TheInteriorAngleOfTheHexagon) {
    EllipsePolygonWindow& form = Open();
    form.Rb_N_Eck->SetChecked(true);
    test::SetText(form, "Ed_Ecken_n", QStringLiteral("6"));
    test::SetText(form, "Ed_Ru", QStringLiteral("2"));
    test::Click(form, "Btn_Vieleck");
    EXPECT_TRUE(Boxes().empty());
    // The caption in the same row is checked along with the value, so an angle shown beside the
    // wrong description is noticed.
    EXPECT_EQ(test::RowCaption(*form.Lbl_Zentri), QStringLiteral("Interior angle \u03C6:"));
    EXPECT_EQ(form.Lbl_Zentri->Caption(), QStringLiteral("120 \u00B0"));
    EXPECT_EQ(test::RowCaption(*form.LbL_Innenwinkelsumme), QStringLiteral("Sum of angles:"));
    EXPECT_EQ(form.LbL_Innenwinkelsumme->Caption(), QStringLiteral("720 \u00B0"));
    test::Snapshot(form, QStringLiteral("hexagon"));
}

// Starts from the polygon side with a leftover corner count, to show that the example switches
// sides and clears old input by itself.
TEST_F(EllipsePolygonTest, NumericEllipseExample) {
    EllipsePolygonWindow& form = Open();
    form.Rb_N_Eck->SetChecked(true);
    test::SetText(form, "Ed_Ecken_n", QStringLiteral("6"));
    test::Trigger(form, "Beispiel1");
    EXPECT_TRUE(form.Rb_Ellipse->Checked());
    EXPECT_TRUE(Trim(form.Ed_Ecken_n->Text()).isEmpty());   // "Delete" ran first
    EXPECT_DOUBLE_EQ(EllipseArea, 75.39822368615503);
    // once more, over the masked results of the first run
    EllipseArea = 0;
    test::Trigger(form, "Beispiel1");
    EXPECT_DOUBLE_EQ(EllipseArea, 75.39822368615503);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EllipsePolygonTest, ButtonsFollowTheSideAndTheInputs) {
    EllipsePolygonWindow& form = Open();
    form.Rb_N_Eck->SetChecked(true);
    EXPECT_FALSE(form.Btn_Ellipse->Enabled());
    EXPECT_TRUE(form.Btn_Vieleck->Enabled());
    // Enabled by hand, without a calculation, so that the click below has a graph to withdraw.
    form.Btn_Graph->SetEnabled(true);
    // a click into an ellipse edit chooses the ellipse and withdraws the graph
    test::Click(form, "Ed_Halb_B");
    EXPECT_TRUE(form.Rb_Ellipse->Checked());
    EXPECT_TRUE(form.Btn_Ellipse->Enabled());
    EXPECT_FALSE(form.Btn_Vieleck->Enabled());
    EXPECT_FALSE(form.Btn_Graph->Enabled());
    // entering a polygon edit chooses the polygon
    QApplication::setActiveWindow(&form);
    form.Ed_Ru->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(form.Rb_N_Eck->Checked());

    // The example provides results, a mask on the radius and an enabled graph button, all of which
    // the clear button then has to take back.
    test::Trigger(form, "Beispiel2");
    ASSERT_TRUE(form.Btn_Graph->Enabled());
    test::Click(form, "Btn_Loeschen");
    EXPECT_FALSE(form.Btn_Graph->Enabled());
    EXPECT_EQ(EllipsePolygonValid, 0);
    EXPECT_TRUE(form.Lbl_Umfang->Caption().isEmpty());
    EXPECT_TRUE(form.Ed_Ru->Text().isEmpty());
    // Clearing removes the mask of the radius, but the corner count keeps its own.
    EXPECT_TRUE(form.Ed_Ru->EditMask().isEmpty());
    EXPECT_FALSE(form.Ed_Ecken_n->EditMask().isEmpty());
    // entering the circumradius from the keyboard gives it no mask
    form.Ed_Ru->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(form.Ed_Ru->EditMask().isEmpty());
}

// Return moves the focus in a closed ring on each side: six edits for the ellipse, with the area
// before the parameter, and two for the polygon. Neither ring leads into the other.
TEST_F(EllipsePolygonTest, EnterWalksTheEditsOfASide) {
    EllipsePolygonWindow& form = Open();
    QApplication::setActiveWindow(&form);
    form.Ed_Halb_A->setFocus();
    QApplication::processEvents();
    const std::vector<QWidget*> order = {form.Ed_Halb_B, form.Ed_Lin_Exz, form.Ed_Num_Exz,
                                         form.Ed_Flaeche_Ellipse, form.Ed_HalbParam, form.Ed_Halb_A};
    for (QWidget* next : order) {
        // The key goes to whichever widget has the focus, so each step depends on the one before
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    form.Ed_Ecken_n->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form.Ed_Ecken_n, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_Ru);
    QTest::keyClick(form.Ed_Ru, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_Ecken_n);
}

TEST_F(EllipsePolygonTest, EscClosesAndReopeningGivesAFreshWindow) {
    EllipsePolygonWindow& form = Open();
    test::SetText(form, "Ed_Halb_A", QStringLiteral("8"));
    form.Ed_Halb_A->setFocus();
    QTest::keyClick(form.Ed_Halb_A, Qt::Key_Escape);
    EXPECT_EQ(gEllipsePolygonWindow, nullptr);   // released, and the variable cleared at once
    // From here on the reference to the first window must not be used, as its pending deletion is
    // carried out.
    test::ProcessDeferredDeletes();
    ASSERT_EQ(gEllipsePolygonWindow, nullptr);
    EllipsePolygonWindow& again = Open();
    EXPECT_TRUE(again.Ed_Halb_A->Text().isEmpty());
    EXPECT_TRUE(again.Rb_Ellipse->Checked());
}

TEST_F(EllipsePolygonTest, PrintPreviewShowsTheListReportOfTheResults) {
    EllipsePolygonWindow& form = Open();
    test::Trigger(form, "Beispiel2");   // n = 5, R = 5
    std::vector<QString> reports;
    QStringList lines;
    // The hook receives the report instead of a user looking at it. Its lambda writes to locals by
    // reference, so the earlier hook has to be put back before they go out of scope.
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report& report, const ReportDocument& document) {
        reports.push_back(report.objectName());
        lines = document.TextsOf(QStringLiteral("QRLabel2"));
        // Checked inside the hook, while the report is being previewed.
        EXPECT_EQ(ReportTopic, 15);
    });
    test::Trigger(form, "Ausdrucken1");
    SetReportPreviewHook(previous);
    EXPECT_EQ(reports, std::vector<QString>{QStringLiteral("Rep_1")});
    EXPECT_TRUE(lines.contains(QStringLiteral(" Count of edges n: 5"))) << lines.join(u'|').toStdString();
    // The report form can outlive the preview, so it is released here and not left to later tests.
    if (gResultsReportForm) gResultsReportForm->Free();
}

TEST_F(EllipsePolygonTest, CopiesAndPrintsItsImage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    // Sends the print output to a file in the temporary directory, which is removed with its
    // contents when the test ends.
    const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    EllipsePolygonWindow& form = Open();
    test::Trigger(form, "InZwischenablagekopieren1");
    // The copied image covers just the client area, without the window frame.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(form.ClientWidth(), form.ClientHeight()));
    test::Trigger(form, "Fensterausdrucken1");
    SetPrintOutputHook(previous);
    // The size of a file that does not exist is 0, so this also fails when nothing was written.
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EllipsePolygonTest, HelpOpensTheWindowsContext) {
    // The recorder has to exist before the menu command runs, so that the request reaches it.
    test::HelpRecorder help;
    EllipsePolygonWindow& form = Open();
    test::Trigger(form, "Hilfe1");
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 3000);
}

}  // namespace
}  // namespace kv
