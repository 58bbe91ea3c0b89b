// The implicit functions window, opened from the 3D-Mathematics menu: the
// refusals of its Graph command, its formula list and its listing, and the
// lattice its Graph command, examples and layouts hand to the 3D window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "Window3DFixture.h"
#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "view3d/builders/ImplicitLattice.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Drives the window through its named controls and compares what it leaves in the globals and in
// the 3D window with numbers worked out by hand. FromMenu opens the window and runs a body in it;
// InWindow, called inside that body, runs one command and copies the 3D window's state into a
// Seen. The copy is needed because closing the 3D window empties the lattice. Lattice() picks its
// array anew from the current resolution and hatch flag, so it follows the last command that set
// them.
SegmentArray& Lattice() { return ImplicitSegments[ImplicitArrayIndex(ImplicitResolution, ImplicitHatchOneSided != 0)]; }

// Values copied while the 3D window is open, for checks after it has closed. An empty lattice
// leaves both segments at zero and length at 0.
struct Seen : test::Seen3D {
    std::size_t length = 0;
    TSegment3D opened{}, original{};   // the first lattice segment as opened and after "Original state"
};

class ImplicitFunctionWindow : public test::MainWindowTest {
protected:
    // The list files some tests write need these two folders. They are made after Start, and
    // mkpath also succeeds for a folder that already exists.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Examples"));
        QDir().mkpath(ProgramFolder + QStringLiteral("/Files"));
    }

    // The window is modal, so the body runs while it is open and the checks after the call see the
    // state it leaves behind. An ASSERT inside the body ends just the lambda; the rest of the test
    // still runs.
    void FromMenu(const std::function<void(ImplicitFunctionsWindow&)>& body) {
        test::OpenFrom3DMenu(modal, *gMainWindow, "Form112", "M_3DImplizit", gImplicitFunctionsWindow, body, true);
    }

    // The handler is registered before the command runs, because the command returns only after
    // the 3D window has closed. Within the handler the order matters: length and first segment are
    // read as opened, then the view is reset and the segment read again, and Close comes last
    // since it empties the lattice.
    Seen InWindow(const std::function<void()>& command) {
        Seen seen;
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            auto& panel = static_cast<View3DWindow&>(form);
            test::Record3DWindow(panel, seen);
            seen.length = Lattice().size();
            // front() on an empty array is undefined, hence the guard here and after the reset.
            if (!Lattice().empty()) seen.opened = Lattice().front();
            test::Click(panel, "Button1");   // "Original state": rebuilt, not turned
            if (!Lattice().empty()) seen.original = Lattice().front();
            form.Close();
        });
        command();
        // Finishes pending deletions, so that a second call in the same body does not meet the old
        // 3D window.
        test::ProcessDeferredDeletes();
        return seen;
    }

    // Shared by both helpers: InWindow adds its expectation while the handler registered by
    // FromMenu is still running.
    test::ModalScript modal;
};

// Four kinds of bad input: empty, blanks alone, a variable other than X and Y, and an unclosed
// bracket. They share one message.
TEST_F(ImplicitFunctionWindow, RefusedFormulasOpenNoWindow) {
    FromMenu([&](ImplicitFunctionsWindow& t) {
        // Number of boxes before the current round, and so the index of the box this round must
        // add: round one expects size 1 and reads index 0.
        std::size_t seen = 0;
        for (const char* formula : {"", "  ", "X+K", "SIN(X"}) {
            SCOPED_TRACE(formula);
            test::SetText(t, "Ed_Formel", QString::fromLatin1(formula));
            test::Click(t, "Btn_Graph");
            // Has to be an ASSERT, since the next two lines index the box it proves to exist.
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, 74);
            EXPECT_EQ(boxes.Shown()[seen].Text.trimmed(), QStringLiteral("Function z = f(x,y) is defined incorrectly  !"));
            ++seen;
        }
        // "Filled" is the display at the start, with the inputs of the filled view
        EXPECT_TRUE(t.RadioButton1->Checked());
        EXPECT_TRUE(t.GroupBox4->Visible());
        EXPECT_TRUE(t.BeispielGefuellt1->Enabled());
        // Switches from the filled display to the lattice and swaps the input groups with it. The
        // tests that look at lattice segments click this button first.
        test::Click(t, "RadioButton2");
        EXPECT_FALSE(t.GroupBox4->Visible());
        EXPECT_TRUE(t.GroupBox2->Visible());
        // leaving the range edit with 0 in it gives 1
        test::SetText(t, "Ed_1", QStringLiteral("0"));
        // Setting the text does not leave the field, so the exit handler is called directly.
        t.RangeEditExit(t.Ed_1);
        EXPECT_EQ(StripBlanks(t.Ed_1->Text()), QStringLiteral("1.000"));
    });
    // Checked after the window has closed, for the four refusals together.
    EXPECT_EQ(gView3DWindow, nullptr);
}

// The sphere x^2 + y^2 + z^2 = 4 has real points over the disc
// 4 - x^2 - y^2 >= 0 (|y| <= 0.6201 at x = -1.9014): the lattice starts in
// column 1 with the edge along y from y(15) = -0.5216 to y(16) = -0.4230;
// y(14) = -0.6201 lies just outside.
TEST_F(ImplicitFunctionWindow, SphereLatticeInThe3DWindowUnderBothSeparators) {
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        // Lives to the end of the round, so typing, drawing and the caption checks share one
        // separator.
        test::ScopedDecimalSeparator sep(separator);
        Seen seen;
        FromMenu([&](ImplicitFunctionsWindow& t) {
            // The blanks around the formula are deliberate: GraphFunctionTerm must come out
            // without them.
            test::SetText(t, "Ed_Formel", QStringLiteral(" 4-X^2-Y^2 "));
            test::SetText(t, "Ed_1", QStringLiteral("2") + separator + QStringLiteral("0"));
            test::Click(t, "RadioButton2");
            test::Click(t, "Rb_1");
            seen = InWindow([&] { test::Click(t, "Btn_Graph"); });
        });
        EXPECT_EQ(seen.kind, 111);
        EXPECT_EQ(seen.panelCaption, QStringLiteral("3D-Implicit function"));
        // Compares just the beginning of the caption; with a point it reads -2.000 <= X, Y, Z <=
        // 2.000.
        EXPECT_TRUE(seen.pictureCaption.startsWith(QStringLiteral("3D-Implicit function   -2") + separator +
                                                   QStringLiteral("000 <= X, Y, Z <= 2") + separator +
                                                   QStringLiteral("000")))
            << seen.pictureCaption.toStdString();
        EXPECT_EQ(seen.helpContext, 1043);
        EXPECT_TRUE(seen.relativeShown);
        EXPECT_EQ(GraphFunctionTerm, QStringLiteral("4-X^2-Y^2"));
        EXPECT_DOUBLE_EQ(ImplicitRange, 2);
        EXPECT_DOUBLE_EQ(AxisLabelRange, 2);
        EXPECT_EQ(ImplicitResolution, 1);
        EXPECT_EQ(seen.length, 3450u);
        // Grid step over the range -2..2 and the scale from plane to engine units. The step is
        // 0.098561, so x(1) = -1.901439 becomes X = -152.115, and y(15) = -0.521585 becomes Z =
        // -41.727.
        const double step = 4.0 / 41 + 0.001, unit = 80;
        EXPECT_NEAR(seen.original.X1, (-2 + step) * unit, 1e-6);
        EXPECT_EQ(seen.original.Y1, 0);
        // The y of the plane is held in the segment's Z, while its Y stays 0. The second end is
        // one step further, at -33.842.
        EXPECT_NEAR(seen.original.Z1, (-2 + 15 * step) * unit, 1e-6);
        EXPECT_NEAR(seen.original.X2, (-2 + step) * unit, 1e-6);
        EXPECT_NEAR(seen.original.Z2, (-2 + 16 * step) * unit, 1e-6);
        // opened, the lattice is turned 11 steps about the first engine axis
        EXPECT_NEAR(seen.opened.X1, seen.original.X1, 1e-6);
        // Eleven steps of -2 degrees make -22 degrees. As the unturned Y is 0, just the sine term
        // is left: 41.727 * sin(-22°) = -15.631.
        EXPECT_NEAR(seen.opened.Y1, -seen.original.Z1 * std::sin(-22 * std::numbers::pi / 180), 1e-6);
        EXPECT_TRUE(Lattice().empty());   // emptied by the 3D window's close
    }
}

TEST_F(ImplicitFunctionWindow, ExampleOneUsesTheFixedColoursAndLayoutsIgnoreTheSection) {
    // Deliberately different from the frame style 3 expected below: a preset that read the section
    // would show 1.
    GraphIni->WriteString(QStringLiteral("Implizit"), QStringLiteral("Rahmenart"), QStringLiteral("1"));
    Seen example, layout1, simulation;
    FromMenu([&](ImplicitFunctionsWindow& t) {
        test::Click(t, "RadioButton2");
        // This click and the next one change the controls ahead of the example, so the resolution
        // 2 and hatch 0 checked afterwards are what the example itself sets.
        test::Click(t, "Chb_Einfach");
        test::Click(t, "Rb_4");
        // Three presets run in one opening of the window. The globals and the formula field are
        // checked between them because the next preset overwrites them.
        example = InWindow([&] { test::Trigger(t, "BeispielGitter1"); });
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X^2+Y^2-1"));
        EXPECT_EQ(ImplicitResolution, 2);
        EXPECT_EQ(ImplicitHatchOneSided, 0);
        EXPECT_DOUBLE_EQ(ImplicitRange, 5);
        layout1 = InWindow([&] { test::Trigger(t, "GraphLayout11"); });
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("ABS(X-Y)+SIN(X+Y)"));
        // Back at 0 once the command has returned, so a later plain Graph does not run as a
        // layout.
        EXPECT_EQ(t.LayoutVariant, 0);
        EXPECT_EQ(Graph3DShowScaling, 0);   // cleared after layout 1
        simulation = InWindow([&] { test::Trigger(t, "Simulation1"); });
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("SIN(SIN(X+Y)^2+COS(X-Y))"));
    });
    EXPECT_EQ(example.length, 7600u);
    EXPECT_EQ(example.frameStyle, 3);
    EXPECT_EQ(example.coordAxes, 1);
    EXPECT_EQ(example.scaling, 1);
    EXPECT_EQ(example.frameFill, 0xFF8000);
    EXPECT_EQ(example.back1, 0xFF8000);
    EXPECT_EQ(layout1.frameStyle, 3);
    EXPECT_EQ(layout1.frameFill, 0x808080);
    EXPECT_EQ(layout1.coordAxes, 0);
    // The simulation was on inside the 3D window, yet the start request is cleared afterwards: it
    // holds for one run.
    EXPECT_EQ(simulation.simulation, 1);
    EXPECT_EQ(Graph3DStartSimulation, 0);
}

// Counterpart of the preset test: a plain Graph command takes frame style and background from the
// section.
TEST_F(ImplicitFunctionWindow, GraphReadsItsSection) {
    GraphIni->WriteString(QStringLiteral("Implizit"), QStringLiteral("Rahmenart"), QStringLiteral("2"));
    // Stored as text and read back as a number, the 255 expected in back1.
    GraphIni->WriteString(QStringLiteral("Implizit"), QStringLiteral("HintergrundColor1"), QStringLiteral("255"));
    Seen seen;
    FromMenu([&](ImplicitFunctionsWindow& t) {
        test::SetText(t, "Ed_Formel", QStringLiteral("X*Y"));
        test::Click(t, "RadioButton2");
        seen = InWindow([&] { test::Click(t, "Btn_Graph"); });
    });
    EXPECT_EQ(seen.frameStyle, 2);
    EXPECT_EQ(seen.frameOn, 1);
    EXPECT_EQ(seen.back1, 255);
}

// The list file also holds formulas that this window does not show. Saving and deleting here must
// leave those lines in place.
TEST_F(ImplicitFunctionWindow, ListShowsFormulasInXAndYAndStoresThem) {
    const QString file = ProgramFolder + QStringLiteral("/Files/forxy.fdd");
    WriteTextLines(file, {QStringLiteral("X^2+Y^2"), QStringLiteral("P+X"), QStringLiteral("SIN(X+PI)"),
                          QStringLiteral("EXP(X)"), QStringLiteral("K+X")});
    WriteTextLines(ProgramFolder + QStringLiteral("/Examples/forxy.bsb"),
                   {QStringLiteral("X*Y"), QStringLiteral("K*X")});
    QStringList lines;
    FromMenu([&](ImplicitFunctionsWindow& t) {
        // Of the five stored lines just one has both X and Y; P+X, SIN(X+PI), EXP(X) and K+X are
        // held back.
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X^2+Y^2")});
        test::SetText(t, "Ed_Formel", QStringLiteral("SIN(X)*Y"));
        test::Trigger(t, "FormelSpeichern1");
        // The second save of the same formula brings notice 75 and adds nothing. X+K is then
        // refused with 74, which makes two boxes in total.
        test::Trigger(t, "FormelSpeichern1");
        test::SetText(t, "Ed_Formel", QStringLiteral("X+K"));
        test::Trigger(t, "FormelSpeichern1");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 74);
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"X^2+Y^2", "SIN(X)*Y"}));
        // The double-click handler reads the selected row, so the selection comes first. It also
        // decides which formula the deletion below removes.
        t.Lb_Formeln->SetItemIndex(0);
        t.Lb_FormelnDblClick(t.Lb_Formeln);
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X^2+Y^2"));
        // The answer has to be waiting before the command runs, because the question comes up
        // inside it.
        boxes.Answer(mrYes);
        test::Trigger(t, "FormelLoeschen1");
        EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 10);
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("SIN(X)*Y")});
    });
    ASSERT_TRUE(LoadListFile(file, lines));
    // The hidden lines keep their order, the deleted X^2+Y^2 is gone and the saved formula stands
    // at the end.
    EXPECT_EQ(lines, (QStringList{"P+X", "SIN(X+PI)", "EXP(X)", "K+X", "SIN(X)*Y"}));

    // "Example - Load and save formula library" with an empty list shows the
    // library but leaves the list file as it is.
    WriteTextLines(file, {QStringLiteral("K+X")});
    FromMenu([&](ImplicitFunctionsWindow& t) {
        EXPECT_EQ(t.BibliothekSpeichern1->Caption(), QStringLiteral("Example - Load and save formula library"));
        // K+X is in the file but is not shown, so the list counts as empty here.
        ASSERT_EQ(t.Lb_Formeln->Items().Count(), 0);
        test::Trigger(t, "BibliothekSpeichern1");
        // The library passes the same filter: K*X is left out.
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X*Y")});
        EXPECT_EQ(t.LibraryShown, 0);
        // Boxes add up over both openings of the window; three were shown before this one.
        EXPECT_TRUE(boxes.Shown().size() == 3u);   // no question for an empty list
    });
    ASSERT_TRUE(LoadListFile(file, lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("K+X")});
}

// "Print preview" prints the shown functions under the title of explicit
// formulas, page after page; with none there is no page.
TEST_F(ImplicitFunctionWindow, PrintPreviewListsTheSavedFunctions) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    FromMenu([&](ImplicitFunctionsWindow& t) {
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, empty).Windows, 0);
    });
    EXPECT_FALSE(QFile::exists(empty));

    QStringList store;
    // Each formula has X and Y, so all 80 pass the list's filter, and the running number tells
    // them apart on paper.
    for (int n = 1; n <= 80; ++n) store << QStringLiteral("X^2-Y+") + IntToStr(n);
    WriteTextLines(ProgramFolder + QStringLiteral("/Files/forxy.fdd"), store);
    const QString path = dir.filePath(QStringLiteral("implicit.pdf"));
    test::PreviewShown shown;
    FromMenu([&](ImplicitFunctionsWindow& t) {
        shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, path,
                                        QStringLiteral("preview-implicit"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 3);
    ASSERT_EQ(test::PdfPageCount(path), 3);
    // A page holds 37 formulas: 80 = 37 + 37 + 6. The numbers count from 1, the store from 0,
    // hence n - 1 below.
    const int firstRow[] = {1, 38, 75}, lastRow[] = {37, 74, 80};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        QStringList expected{QStringLiteral("Saved formulae in explicit form")};
        for (int n = firstRow[page - 1]; n <= lastRow[page - 1]; ++n) expected << store[n - 1];
        expected << QStringLiteral("Page : ") + IntToStr(page);
        // Compares the whole page, so a stray, missing or misplaced line fails as well.
        EXPECT_EQ(test::PdfPageLines(path, page), expected);
    }
    // The report form must be gone once the preview has been closed.
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// The row of the formula says what the window shows, the part of the plane
// where f(x,y) is not below 0, and its label has room for that.
TEST_F(ImplicitFunctionWindow, TheFormulaRowSaysWhereTheFunctionIsShown) {
    FromMenu([&](ImplicitFunctionsWindow& t) {
        EXPECT_EQ(t.GroupBox1->Caption(), QStringLiteral("Implicit function z = f(x,y)"));
        EXPECT_EQ(t.Lbl_Oben->Caption(), QStringLiteral("0 <= f(x,y) ="));
        // sizeHint is the width the caption needs in the current font; a narrower label would cut
        // it off.
        EXPECT_GE(t.Lbl_Oben->width(), t.Lbl_Oben->sizeHint().width());
        // geometry() is relative to the parent, so this comparison means something only while
        // label and edit share one.
        EXPECT_LE(t.Lbl_Oben->geometry().right(), t.Ed_Formel->geometry().left());
    });
}

}  // namespace
}  // namespace kv
