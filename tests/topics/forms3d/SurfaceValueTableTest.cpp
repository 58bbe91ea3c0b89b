// The value table of the surfaces: grid sizes and the table walk apart from
// the window, then the window opened from the parametric surfaces window and
// over the explicit surfaces, its refusals, its stop on a key and its report.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/SurfaceValueTable.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/SurfaceValuesWindow.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"

namespace kv {
namespace {

// Both ranges of a grid get the same bounds here, so each count is a square. The ends belong to
// the grid: -5 to 5 in steps of 0.1 is 100 steps and 101 points a side. As 0.1 has no exact binary
// form, a quotient that was simply cut off could lose the last point.
TEST(SurfaceValueGridTest, PointCounts) {
    const struct {
        long double from, to, step;
        long long points;
    } cases[] = {
        {-1, 1, 0.1L, 21 * 21},
        {-5, 5, 0.1L, 101 * 101},       // refused by the window: more than 10000
        {-4.95L, 4.95L, 0.1L, 100 * 100},
        {0, 1, 0.5L, 3 * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.to));
        // The grid takes from and to of the first argument, then from and to of the second, then
        // one step shared by both.
        const SurfaceValueGrid grid{c.from, c.to, c.from, c.to, c.step};
        EXPECT_EQ(grid.PointCount(), c.points);
    }
}

// The first argument runs fastest. With 21 points a side, the point in row r and column c has the
// index 21*r+c, in the lines as well as in the three column lists.
TEST(SurfaceValueGridTest, WalksRowsOfTheSecondArgument) {
    RadianMode = 1;
    QStringList lines, args1, args2, values;
    // X^2+Y^2-1 over -1 .. 1 in steps of 0.1: the point (0, 0) is row 10, column 10.
    ASSERT_TRUE(WalkSurfaceValues(QStringLiteral("X^2+Y^2-1"), {-1, 1, -1, 1, 0.1L}, [] { return true; }, lines, args1,
                                  args2, values));
    ASSERT_EQ(lines.size(), 441);
    ASSERT_EQ(values.size(), 441);
    // A list line starts with a blank and separates its columns by tabs; the entries of the column
    // lists carry no such blank.
    EXPECT_EQ(lines[0], QStringLiteral(" -1.000000\t-1.000000\t1.000000"));
    EXPECT_EQ(lines[1].section(u'\t', 0, 1), QStringLiteral(" -0.900000\t-1.000000"));
    EXPECT_EQ(values[220], QStringLiteral("-1.000000"));
    // Ten steps of 0.1 from -1 can leave a tiny remainder instead of 0. The text must still read
    // as plain zero, without a minus sign.
    EXPECT_EQ(args1[220], QStringLiteral("0.000000"));
    EXPECT_EQ(args2[220], QStringLiteral("0.000000"));
    // Index 21 is the first point of the second row, so the second argument has moved on by one
    // step, from -1 to -0.9.
    EXPECT_EQ(args2[21], QStringLiteral("-0.900000"));

    {
        // The comma holds for this block; the checks after it expect points again. The formula
        // itself contains no decimal number, so the same text serves both walks.
        test::ScopedDecimalSeparator sep(',');
        lines.clear(), args1.clear(), args2.clear(), values.clear();
        ASSERT_TRUE(WalkSurfaceValues(QStringLiteral("X^2+Y^2-1"), {-1, 1, -1, 1, 0.1L}, [] { return true; }, lines,
                                      args1, args2, values));
        EXPECT_EQ(values[220], QStringLiteral("-1,000000"));
        EXPECT_EQ(lines[0], QStringLiteral(" -1,000000\t-1,000000\t1,000000"));
    }

    // LN(X) is not defined for x <= 0; the walk goes on.
    lines.clear(), args1.clear(), args2.clear(), values.clear();
    // The grid has 5 values of x and 2 of y, 10 points in all. In the first row x = -1, -0.5 and 0
    // have no logarithm, then follow ln 0.5 = -0.693147 and ln 1 = 0. Undefined points keep their
    // place in the lists, so the indexes still match, and the walk still returns true.
    ASSERT_TRUE(WalkSurfaceValues(QStringLiteral("LN(X)+Y"), {-1, 1, 0, 0.5L, 0.5L}, [] { return true; }, lines, args1,
                                  args2, values));
    EXPECT_EQ(values.mid(0, 5), (QStringList{"not defined", "not defined", "not defined", "-0.693147", "0.000000"}));
    // The last point is x = 1, y = 0.5, which gives 0 + 0.5.
    EXPECT_EQ(values[9], QStringLiteral("0.500000"));
    EXPECT_EQ(lines[2], QStringLiteral(" 0.000000\t0.000000\tnot defined"));

    // A stop before the sixth point keeps the five computed.
    lines.clear(), args1.clear(), args2.clear(), values.clear();
    int asked = 0;
    // The callback is asked before each point and says yes five times. The sixth answer ends the
    // walk, which then returns false.
    EXPECT_FALSE(WalkSurfaceValues(QStringLiteral("X*Y"), {-1, 1, -1, 1, 0.1L}, [&] { return ++asked <= 5; }, lines,
                                   args1, args2, values));
    EXPECT_EQ(values.size(), 5);
    EXPECT_EQ(args1.size(), 5);
}

// Runs the value table inside the real main window. The two helpers nest: FromMenu holds the
// parametric surfaces window open while InTable opens the table above it, and both wait on the
// same modal script.
class SurfaceValueWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Formulas"));
    }
    // Opens the parametric surfaces window from the menu, runs `body` in it
    // and closes it.
    void FromMenu(const std::function<void(ParametricSurfacesWindow&)>& body) {
        // The script has to be in place before the command is triggered, because the trigger
        // returns after the window has been closed again. The cast relies on Form201 being the
        // parametric surfaces window.
        modal.Expect(QStringLiteral("Form201"), [&](Form& form) {
            body(static_cast<ParametricSurfacesWindow&>(form));
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_3DFlaechenParam");
        // Closing leaves the destruction of the window pending. Running it here lets a test check
        // right after FromMenu that the window's data is gone.
        test::ProcessDeferredDeletes();
    }
    // Runs `command`, which opens the value table, and `inTable` in it.
    void InTable(const std::function<void()>& command, const std::function<void(SurfaceValuesWindow&)>& inTable) {
        modal.Expect(QStringLiteral("Form182"), [&](Form& form) {
            // A failed ASSERT in `inTable` leaves just that function, so the table is still closed
            // and the test does not hang in it.
            inTable(static_cast<SurfaceValuesWindow&>(form));
            form.Close();
        });
        command();
        test::ProcessDeferredDeletes();
    }
    test::ModalScript modal;
};

TEST_F(SurfaceValueWindow, ExampleCalculatesTheFirstComponentAtOnce) {
    FromMenu([&](ParametricSurfacesWindow& t) {
        // The example command fills the table without a click on Calculate, unlike the M_Werte
        // commands in the tests below.
        InTable([&] { test::Trigger(t, "BeispielWerte"); },
                [&](SurfaceValuesWindow& table) {
                    test::Snapshot(table, QStringLiteral("table"));
                    EXPECT_EQ(table.Caption(), QStringLiteral("Function values of surfaces in parameter form"));
                    EXPECT_EQ(test::Caption(table, "Lbl_Oben"), QStringLiteral("x(u,v) ="));
                    EXPECT_EQ(test::Caption(table, "Lbl_VonX"), QStringLiteral("u ="));
                    EXPECT_EQ(test::Caption(table, "Lbl_Rechts"), QStringLiteral("x-value"));
                    EXPECT_EQ(table.Ed_Formel->Text(), QStringLiteral("2*SIN(U)"));
                    EXPECT_EQ(table.HelpContext, 5110);
                    // Both u and v run from -1 to 1 in steps of 0.1, so 21 * 21 lines; the last
                    // index is 440.
                    ASSERT_EQ(table.Lb_Werte->Items().Count(), 441);
                    // 2 sin(-1) = -1.682942, u in the first column
                    EXPECT_EQ(table.Lb_Werte->Items()[0], QStringLiteral(" -1.000000\t-1.000000\t-1.682942"));
                    EXPECT_EQ(table.Lb_Werte->Items()[440], QStringLiteral(" 1.000000\t1.000000\t1.682942"));
                    // The columns have to be looked at while the table is open, since they are
                    // released with it.
                    EXPECT_EQ(ParamSurfaceValues->size(), 441);
                });
        // The example flag must be back at 0 once the table is closed, or the next ordinary
        // opening would count as an example too.
        EXPECT_EQ(ParamSurfaceValueExample, 0);
        EXPECT_TRUE(t.Rb_1->Checked());
    });
    EXPECT_EQ(ParamSurfaceValueArgs1, nullptr);   // freed with the window
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SurfaceValueWindow, RefusalsAndTheLimitOfValues) {
    FromMenu([&](ParametricSurfacesWindow& t) {
        // A component with X is refused before the table opens.
        test::SetText(t, "Ed_Y", QStringLiteral("X+V"));
        // No script is registered for this command: the refusal comes as a message box, and the
        // table must not open.
        test::Trigger(t, "M_WerteY");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 74);
        EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("Function y(u,v) is defined incorrectly  !"));
        test::SetText(t, "Ed_z", QStringLiteral("U*V"));
        InTable([&] { test::Trigger(t, "M_WerteZ"); },
                [&](SurfaceValuesWindow& table) {
                    EXPECT_EQ(test::Caption(table, "Lbl_Oben"), QStringLiteral("z(u,v) ="));
                    EXPECT_TRUE(table.Lb_Werte->Items().Count() == 0);   // nothing until Calculate
                    // An unfinished formula, then a v range from -1 to -1. Each click adds one box
                    // to the one shown before the table opened, which makes three, and equal
                    // bounds are refused just like reversed ones.
                    test::SetText(table, "Ed_Formel", QStringLiteral("U*"));
                    test::Click(table, "Btn_Berechnen");
                    test::SetText(table, "Ed_Formel", QStringLiteral("U*V"));
                    test::SetText(table, "Ed_Bis_Y", QStringLiteral("-1"));
                    test::Click(table, "Btn_Berechnen");
                    ASSERT_EQ(boxes.Shown().size(), 3u);
                    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 74);
                    EXPECT_EQ(boxes.Shown()[1].Text.trimmed(), QStringLiteral("Function z(u,v) is defined incorrectly  !"));
                    EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 85);
                    test::SetText(table, "Ed_Bis_Y", QStringLiteral("1"));
                    test::Click(table, "Btn_Berechnen");
                    ASSERT_EQ(table.Lb_Werte->Items().Count(), 441);
                    // -5 .. 5 in both ranges: 10201 points are too many
                    for (const char* edit : {"Ed_Von_X", "Ed_Von_Y"}) test::SetText(table, edit, QStringLiteral("-5"));
                    for (const char* edit : {"Ed_Bis_X", "Ed_Bis_Y"}) test::SetText(table, edit, QStringLiteral("5"));
                    test::Click(table, "Btn_Berechnen");
                    ASSERT_EQ(boxes.Shown().size(), 4u);
                    // The limit is 10000 values and the grid would have 101 * 101 = 10201. After
                    // this refusal the list and the columns no longer agree: the list still shows
                    // the previous 441 lines.
                    EXPECT_EQ(boxes.Shown()[3].CatalogueIndex, 185);
                    EXPECT_EQ(table.Lb_Werte->Items().Count(), 441);   // the list keeps its lines
                    EXPECT_TRUE(ParamSurfaceValues->isEmpty());        // the columns are emptied
                    // The busy mark has to be cleared on the refused path as well as after a
                    // finished calculation.
                    EXPECT_EQ(table.ValueTableBusy, 0);
                });
    });
}

TEST_F(SurfaceValueWindow, AKeyStopsALongCalculation) {
    FromMenu([&](ParametricSurfacesWindow& t) {
        test::SetText(t, "Ed_X", QStringLiteral("SIN(U)*COS(V)"));
        InTable([&] { test::Trigger(t, "M_WerteX"); },
                [&](SurfaceValuesWindow& table) {
                    // From -4.95 to 4.95 there are 100 points a side. That is exactly 10000, the
                    // largest table the window accepts, and gives the key time to arrive.
                    for (const char* edit : {"Ed_Von_X", "Ed_Von_Y"}) test::SetText(table, edit, QStringLiteral("-4.95"));
                    for (const char* edit : {"Ed_Bis_X", "Ed_Bis_Y"}) test::SetText(table, edit, QStringLiteral("4.95"));
                    // the key arrives while the window lets its messages through
                    QTimer::singleShot(0, &table, [&table] { QTest::keyClick(&table, Qt::Key_A); });
                    // The click returns when the calculation has ended, so the key press had to be
                    // queued beforehand.
                    test::Click(table, "Btn_Berechnen");
                    // The notice replaces the lines in the list, whereas the columns may keep the
                    // points computed before the stop. Their number is therefore checked against
                    // 10000 and not for a fixed value.
                    EXPECT_EQ(table.Lb_Werte->Items().ToStringList(), QStringList{QStringLiteral("Calculation aborted")});
                    EXPECT_EQ(table.ValueTableBusy, 0);
                    EXPECT_LT(ParamSurfaceValues->size(), 10000);
                });
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Over the explicit surfaces the table computes z = f(x,y) with the
// separator in use.
TEST_F(SurfaceValueWindow, ExplicitSurfaceUnderBothSeparators) {
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        // The separator must be set before the windows are created, because the step offered in
        // the table is expected to be written with it.
        test::ScopedDecimalSeparator sep(separator);
        CreateFormIfNeeded(gExplicitSurfacesWindow);
        gExplicitSurfacesWindow->Show();
        // The blanks around the formula are deliberate: the table is expected to show it without
        // them.
        test::SetText(*gExplicitSurfacesWindow, "Ed_Formel", QStringLiteral(" X^2+Y^2-1 "));
        CreateFormIfNeeded(gSurfaceValuesWindow);
        // The surfaces window is filled first, since the table takes its formula from there. Both
        // windows are opened with Show here, so no modal script is involved.
        gSurfaceValuesWindow->Show();
        SurfaceValuesWindow& table = *gSurfaceValuesWindow;
        EXPECT_EQ(table.Caption(), QStringLiteral("Function values of surfaces in explicit form"));
        EXPECT_EQ(test::Caption(table, "Lbl_Oben"), QStringLiteral("z = f(x,y) ="));
        EXPECT_EQ(test::Caption(table, "Lbl_Links"), QStringLiteral("x-value"));
        EXPECT_EQ(table.HelpContext, 5100);
        EXPECT_EQ(table.Cb_Schrittweite->Text(), QStringLiteral("0") + separator + QStringLiteral("1"));
        EXPECT_EQ(table.Ed_Formel->Text(), QStringLiteral("X^2+Y^2-1"));
        test::Click(table, "Btn_Berechnen");
        ASSERT_EQ(table.Lb_Werte->Items().Count(), 441);
        const QString zero = QStringLiteral("0") + separator + QStringLiteral("000000");
        EXPECT_EQ(table.Lb_Werte->Items()[220].section(u'\t', 2), QStringLiteral("-1") + separator + QStringLiteral("000000"));
        // The explicit surfaces fill the same global column lists as the parametric ones, despite
        // their name.
        EXPECT_EQ((*ParamSurfaceValueArgs1)[220], zero);
        table.Close();
        // The table was closed above and its deletion runs with the next call. The pointer must be
        // null afterwards, so that the next round creates a new table under the other separator.
        gExplicitSurfacesWindow->Free();
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSurfaceValuesWindow, nullptr);
    }
}

// "Print preview" prints the table under the surface and its component, the
// three columns in the order computed.
TEST_F(SurfaceValueWindow, PrintPreviewPrintsTheTable) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("values.pdf"));
    // These results are collected inside the nested windows and checked after both have closed, so
    // they are declared out here.
    test::PreviewShown shown;
    int pages = 0;
    QStringList column3;
    FromMenu([&](ParametricSurfacesWindow& t) {
        test::SetText(t, "Ed_X", QStringLiteral("2*SIN(U)"));
        InTable([&] { test::Trigger(t, "M_WerteX"); },
                [&](SurfaceValuesWindow& table) {
                    test::SetText(table, "Ed_Von_X", QStringLiteral("0"));
                    test::SetText(table, "Ed_Von_Y", QStringLiteral("0"));
                    test::SetText(table, "Ed_Bis_Y", QStringLiteral("0.5"));
                    table.Cb_Schrittweite->SetItemIndex(0);   // 0.5
                    test::Click(table, "Btn_Berechnen");
                    // u = 0, 0.5, 1 and v = 0, 0.5 make 3 * 2 = 6 lines, few enough for a single
                    // page.
                    ASSERT_EQ(table.Lb_Werte->Items().Count(), 6);
                    shown = test::PrintPreviewToPdf([&] { test::Trigger(table, "Druckvorschau1"); }, path,
                                                    QStringLiteral("preview-values"));
                    // The whole default table runs over several pages.
                    test::SetText(table, "Ed_Von_X", QStringLiteral("-1"));
                    test::SetText(table, "Ed_Von_Y", QStringLiteral("-1"));
                    test::SetText(table, "Ed_Bis_Y", QStringLiteral("1"));
                    // Entry 2 is the step 0.1, which brings back the full 441 values.
                    table.Cb_Schrittweite->SetItemIndex(2);
                    test::Click(table, "Btn_Berechnen");
                    // The second preview is captured as a document and not written as a PDF: its
                    // page count and the texts of the third column are enough.
                    test::PreviewCapture capture;
                    test::Trigger(table, "Druckvorschau1");
                    ASSERT_EQ(capture.documents.size(), 1u);
                    pages = capture.documents[0].PageCount();
                    column3 = capture.documents[0].TextsOf(QStringLiteral("QRLabel5"));
                });
    });
    EXPECT_EQ(shown.Windows, 1);
    // The page lines below are read from this file, so the test stops here if the PDF does not
    // have its one page.
    ASSERT_EQ(test::PdfPageCount(path), 1);
    // 2 sin(u) for u = 0, 0.5, 1 in the rows v = 0 and v = 0.5
    const QStringList expected = {QStringLiteral("Surface in parametric form"),
                                  QStringLiteral("x(u,v) = 2*SIN(U)"),
                                  QStringLiteral("u-value v-value x-value"),
                                  QStringLiteral("0.000000 0.000000 0.000000"),
                                  QStringLiteral("0.500000 0.000000 0.958851"),
                                  QStringLiteral("1.000000 0.000000 1.682942"),
                                  QStringLiteral("0.000000 0.500000 0.000000"),
                                  QStringLiteral("0.500000 0.500000 0.958851"),
                                  QStringLiteral("1.000000 0.500000 1.682942"),
                                  QStringLiteral("Page : 1")};
    EXPECT_EQ(test::PdfPageLines(path, 1), expected);
    EXPECT_GT(pages, 1);
    ASSERT_EQ(column3.size(), 441);
    // In the report the blank stands before the third column's text as well, unlike in the list.
    // The values are 2*sin(-1) and 2*sin(1), the first and last points of the table.
    EXPECT_EQ(column3[0], QStringLiteral(" -1.682942"));
    EXPECT_EQ(column3[440], QStringLiteral(" 1.682942"));
}

// Here the surfaces window is shown without the menu and stays open throughout, so InTable is used
// without FromMenu around it.
TEST_F(SurfaceValueWindow, TheExplicitSurfacesWindowTabulatesItsFunction) {
    CreateFormIfNeeded(gExplicitSurfacesWindow);
    gExplicitSurfacesWindow->Show();
    ExplicitSurfacesWindow& t = *gExplicitSurfacesWindow;
    InTable([&] { test::Trigger(t, "BeispielWerte"); },
            [&](SurfaceValuesWindow& table) {
                EXPECT_EQ(table.Caption(), QStringLiteral("Function values of surfaces in explicit form"));
                EXPECT_EQ(table.Ed_Formel->Text(), QStringLiteral("X^2+Y^2-1"));
                ASSERT_EQ(table.Lb_Werte->Items().Count(), 441);
                EXPECT_EQ(table.Lb_Werte->Items()[0], QStringLiteral(" -1.000000\t-1.000000\t1.000000"));
                EXPECT_EQ(table.Lb_Werte->Items()[220], QStringLiteral(" 0.000000\t0.000000\t-1.000000"));
            });
    // This is the example flag of the explicit surfaces, separate from ParamSurfaceValueExample;
    // it too must be reset after the table has closed.
    EXPECT_EQ(SurfaceValueExample, 0);
    EXPECT_EQ(t.Ed_1->Text().trimmed(), QStringLiteral("3.000"));

    // The command opens the table for the typed function, which waits for "Calculate".
    test::SetText(t, "Ed_Formel", QStringLiteral("X*Y"));
    InTable([&] { test::Trigger(t, "M_Werte"); },
            [&](SurfaceValuesWindow& table) {
                EXPECT_EQ(table.Ed_Formel->Text(), QStringLiteral("X*Y"));
                EXPECT_EQ(table.Lb_Werte->Items().Count(), 0);
            });

    // A formula that is no function of x and y opens nothing.
    test::SetText(t, "Ed_Formel", QStringLiteral("X*"));
    // Triggered without InTable, because no table may appear; the single message box is the whole
    // reaction.
    test::Trigger(t, "M_Werte");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 74);

    // Two surfaces or a parameter have no table.
    t.Chb_ZweiEb->SetChecked(true);
    EXPECT_FALSE(t.M_Werte->Enabled());
    t.Chb_ZweiEb->SetChecked(false);
    EXPECT_TRUE(t.M_Werte->Enabled());
    t.RadioButton2->SetChecked(true);
    EXPECT_FALSE(t.M_Werte->Enabled());
    t.RadioButton1->SetChecked(true);
    EXPECT_TRUE(t.M_Werte->Enabled());
    // This test created the window itself, so it also has to release it and run the pending
    // deletion before the fixture ends.
    gExplicitSurfacesWindow->Free();
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
