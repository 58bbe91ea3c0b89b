// "Conic sections in axis-parallel position": the window opened from the
// Geometry menu, its results against hand calculation, the vertices that
// typed decimals only nearly reach, the centre of an ellipse and refused input.
#include <gtest/gtest.h>

#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "ConicResultRows.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Strings.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {
namespace {

// Drives the conic window through the running main window: a menu command opens it, the given
// steps type input and press the calculate button, and the label texts and global AxisConic
// variables are then compared with values worked out by hand. WithWindow surrounds each test body,
// because the window is handled inside a modal script and exists only while those steps run. Enter
// is the shared way to choose a page and calculate; tests that need a single box or a real page
// click drive the controls directly. The result globals outlive a calculation, so a test reads
// them right after the click that set them.
class AxisParallelConicWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The expectation is registered before the menu command is triggered, since the steps run from
    // inside that modal call. An ASSERT that fails within the steps leaves only the lambda, so
    // control still comes back here and the window is still closed.
    void WithWindow(const std::function<void(AxisParallelConicWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form185"), [&](Form& form) {
            steps(static_cast<AxisParallelConicWindow&>(form));
            // The window is closed with Escape, as a user would do it. The global pointer is
            // tested first because the steps may already have closed the window.
            if (gAxisParallelConicWindow) QTest::keyClick(gAxisParallelConicWindow->Ed_A, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_KSAchse");
        ASSERT_FALSE(modal.Shown().empty());
        EXPECT_EQ(modal.Shown().front(), QStringLiteral("Form185"));
        // The closed form is deleted through the event queue, so the pending deletions must run
        // before the global pointer can be expected to be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gAxisParallelConicWindow, nullptr);
    }
    // Chooses the page as the user does and types the conic.
    static void Enter(AxisParallelConicWindow& w, TabSheet* page, const char* a, const char* b, const char* z, const char* c,
                      const char* d, const char* x0) {
        w.PageControl1->SetActivePage(page);
        // The change handler is called by hand after the page is set, and before any text is
        // typed, so that the boxes are filled with the new page already in force.
        w.PageControl1Change(w.PageControl1);
        const std::pair<const char*, const char*> texts[] = {{"Ed_A", a}, {"Ed_B", b}, {"Ed_Zahl", z},
                                                             {"Ed_C", c}, {"Ed_D", d}, {"Ed_P1X", x0}};
        for (const auto& [name, text] : texts) test::SetText(w, name, QString::fromLatin1(text));
        test::Click(w, "Btn_Berechnen");
    }
    // As a member it is in force before SetUp starts the main window and lasts until the fixture
    // is destroyed, so typed and shown numbers use the point throughout.
    test::ScopedDecimalSeparator point_{u'.'};
};

TEST_F(AxisParallelConicWindowTest, OpensFromTheMenuOnTheExplicitHyperbola) {
    EXPECT_TRUE(gMainWindow->findChild<MenuItem*>(QStringLiteral("M_KSAchse"))->Enabled());
    WithWindow([](AxisParallelConicWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Conic sections in axis-parallel position "));
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);
        EXPECT_EQ(w.Lbl_Darstell->Caption(), QStringLiteral("Hyperbola"));
        EXPECT_EQ(GraphStyleIndex, kStyleConicSections);
        // The text is trimmed because only the number matters here, not the blanks the box may pad
        // it with.
        EXPECT_EQ(Trim(w.Ed_A->Text()), QStringLiteral("0.000"));
        EXPECT_EQ(Trim(w.Ed_P1X->Text()), QStringLiteral("0.000"));
        EXPECT_TRUE(w.Chb_Asypmptoten->Checked());
        test::Snapshot(w, "start");
    });
}

TEST_F(AxisParallelConicWindowTest, HyperbolaAnalysedAgainstHandCalculation) {
    WithWindow([&](AxisParallelConicWindow& w) {
        // (x+1)^2/2 - (y-1)^2/1 = 0.5 at x0 = 5: a = 2, b = sqrt 2, points (5, 5) and (5, -3).
        Enter(w, w.TabSheet1, "2", "1", "0.5", "-1", "1", "5");
        EXPECT_TRUE(boxes.Shown().empty());
        // The texts follow from a² = 4, b² = 2 and centre (-1, 1). The eccentricity is sqrt(4 + 2)
        // = 2.44949, or 1.22474 when divided by a, and the parameter is 2b²/a = 2. At (5, 5) the
        // offsets from the centre are 6 and 4, so the tangent slope is (2*6)/(4*4) = 0.75 and the
        // normal slope -1.33333. The lengths are measured to the axis y = 1: 4/0.75 = 5.33333 and
        // 4*0.75 = 3 along it, 6.66667 on the tangent and 5 on the normal. The radius of curvature
        // is 400^1.5/64 = 125.
        const std::pair<Label*, const char*> expected[] = {
            {w.Lbl_Halb_a, "2"},
            {w.Lbl_Halb_b, "1.41421"},
            {w.Lbl_Param, "2"},
            {w.Lbl_Exz, "2.44949"},
            {w.Lbl_Num_Exz, "1.22474"},
            {w.Lbl_Asympt_1, "Y = 0.70711*(X+1)+1"},
            {w.Lbl_Asympt_2, "Y = -0.70711*(X+1)+1"},
            {w.Value(36), "Y = 0.75*X+1.25"},
            {w.Value(37), "Y = -0.75*X+0.75"},
            {w.Value(38), "Y = -1.33333*X+11.66667"},
            {w.Value(40), "6.66667"},
            {w.Value(41), "5"},
            {w.Value(42), "3"},
            {w.Value(43), "5.33333"},
            {w.Value(44), "125"},
            {w.Value(45), "Cc (80/-95)"},
            {w.Lbl_Punkt1, "IP1 (5/5)"},
            {w.Lbl_Punkt2, "IP2 (5/-3)"},
        };
        for (const auto& [label, text] : expected) {
            EXPECT_EQ(label->Caption(), QString::fromLatin1(text)) << label->objectName().toStdString();
            EXPECT_TRUE(label->Visible()) << label->objectName().toStdString();
        }
        // The list is dereferenced on the next line, so a missing one has to end the steps here.
        ASSERT_TRUE(AxisConicPointListY);
        EXPECT_EQ(*AxisConicPointListY, (QStringList{QStringLiteral("5"), QStringLiteral("-3")}));
        EXPECT_EQ(AxisConicInputRejected, 0);
        EXPECT_EQ(AxisConicFlagA, 1);
    });
}

// No binary floating-point number holds 0.2, 0.04, 2.3 or 0.3 exactly, so the root at the vertex
// may see a tiny remainder instead of zero. Taken literally, that remainder would give two points
// close together or none at all. The test demands one point with a vertical tangent.
TEST_F(AxisParallelConicWindowTest, VerticesOfTypedDecimalsAreVertices) {
    WithWindow([&](AxisParallelConicWindow& w) {
        const struct {
            TabSheet* page;
            const char *a, *c, *x0, *tangent, *point, *radius;
        } rows[] = {
            {w.TabSheet2, "0.04", "0", "0.2", "X = 0.2", "IP1 (0.2/0)", "5"},
            {w.TabSheet1, "4", "0.3", "2.3", "X = 2.3", "IP1 (2.3/0)", "0.5"},
            {w.TabSheet1, "0.04", "0", "0.2", "X = 0.2", "IP1 (0.2/0)", "5"},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.x0);
            Enter(w, r.page, r.a, "1", "1", r.c, "0", r.x0);
            EXPECT_EQ(w.Value(36)->Caption(), QString::fromLatin1(r.tangent));
            EXPECT_EQ(w.Lbl_Punkt1->Caption(), QString::fromLatin1(r.point));
            EXPECT_EQ(w.Value(44)->Caption(), QString::fromLatin1(r.radius));
            // A vertical tangent never meets the horizontal axis at a finite slope, so the value
            // that is 6.66667 in the hyperbola case is the infinity text here. The normal is the
            // axis itself, and the second point is dashed out because both points coincide.
            EXPECT_EQ(w.Value(40)->Caption(), ConicInfinityText());
            EXPECT_EQ(w.Value(38)->Caption(), QStringLiteral("Y = 0"));
            EXPECT_EQ(w.Lbl_Punkt2->Caption(), QStringLiteral("-----"));
            EXPECT_EQ(AxisConicFlagC, 1);
        }
    });
}

TEST_F(AxisParallelConicWindowTest, AtTheCentreOfAnEllipseTheRadiusIsASquaredOverB) {
    WithWindow([&](AxisParallelConicWindow& w) {
        // A = 4 and B = 1 give a = 2 and b = 1, so x0 = 0 meets the curve at (0, 1) and (0, -1).
        // Both points share the normal X = 0, which is why the second normal is dashed out. The
        // radius is a²/b = 4.
        Enter(w, w.TabSheet2, "4", "1", "1", "0", "0", "0");
        EXPECT_EQ(w.Value(36)->Caption(), QStringLiteral("Y = 1"));
        EXPECT_EQ(w.Value(37)->Caption(), QStringLiteral("Y = -1"));
        EXPECT_EQ(w.Value(38)->Caption(), QStringLiteral("X = 0"));
        EXPECT_EQ(w.Value(39)->Caption(), QStringLiteral("------"));
        EXPECT_EQ(w.Value(44)->Caption(), QStringLiteral("4"));
        EXPECT_EQ(AxisConicFlagB, 1);
    });
}

TEST_F(AxisParallelConicWindowTest, ZeroInputIsRefusedAndOffTheCurveIsNoError) {
    WithWindow([&](AxisParallelConicWindow& w) {
        Enter(w, w.TabSheet1, "2", "1", "0", "0", "0", "5");
        // The count is asserted before the first entry is read, as indexing an empty list would be
        // undefined.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 121);
        EXPECT_EQ(AxisConicInputRejected, 1);
        EXPECT_FALSE(w.Lbl_Halb_a->Visible());
        // With a = 2 the ellipse ends at x = 2, so x0 = 3 is off the curve. That is a valid conic:
        // the message count stays at 1, the half axis is still calculated, and only the point
        // label reports the undefined position.
        Enter(w, w.TabSheet2, "4", "1", "1", "0", "0", "3");
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(w.Lbl_Punkt1->Caption(), QStringLiteral("Function at pos. X = 3 not defined"));
        EXPECT_EQ(AxisConicFlagA, 0);
        EXPECT_EQ(w.Lbl_Halb_a->Caption(), QStringLiteral("2"));
    });
}

// A refused input on the page of an earlier result shows none of that
// result: after (x+1)^2/2 - (y-1)^2 = 0.5 at x0 = 5 (IP1 (5/5)), Z = 0 on the
// same page is refused and no characteristic nor analysis label stays on show.
TEST_F(AxisParallelConicWindowTest, ARefusedInputLeavesNoEarlierResultShown) {
    WithWindow([&](AxisParallelConicWindow& w) {
        Enter(w, w.TabSheet1, "2", "1", "0.5", "-1", "1", "5");
        // These two checks prove that a result really was on show; without them the later check
        // for hidden labels could pass on a window that never showed any.
        ASSERT_EQ(w.Lbl_Punkt1->Caption(), QStringLiteral("IP1 (5/5)"));
        ASSERT_TRUE(w.Value(36)->Visible());
        const struct {
            const char* name;
            const char *field, *text;
            int catalogue;   // 121, or 0 for the conversion message
        } rows[] = {{"Z = 0", "Ed_Zahl", "0", 121}, {"letters as x0", "Ed_P1X", "abc", 0}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            // Every row starts from a fresh valid result, because the refusal in the row before
            // has already cleared the labels.
            Enter(w, w.TabSheet1, "2", "1", "0.5", "-1", "1", "5");
            const std::size_t before = boxes.Shown().size();
            auto* edit = w.findChild<MaskEdit*>(QString::fromLatin1(r.field));
            // With the mask removed, the box takes the text exactly as given, letters included, so
            // the refusal comes from the calculation and not from the box.
            edit->SetEditMask(QString());
            edit->SetText(QString::fromLatin1(r.text));
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            // The conversion message is only counted, since its row has no catalogue number to
            // compare.
            if (r.catalogue) {
                EXPECT_EQ(boxes.Shown()[before].CatalogueIndex, r.catalogue);
            }
            EXPECT_EQ(AxisConicInputRejected, 1);
            std::vector<Label*> results{w.Lbl_Halb_a, w.Lbl_Halb_b, w.Lbl_Param, w.Lbl_Punkt1, w.Lbl_Punkt2};
            results.insert(results.end(), w.Values.begin(), w.Values.end());
            // A label counts as showing a result only if it is visible and has text, so the window
            // may either hide a label or empty it.
            for (const Label* label : results)
                EXPECT_FALSE(label->Visible() && !label->Caption().isEmpty())
                    << label->objectName().toStdString() << " shows " << label->Caption().toStdString();
        }
    });
}

TEST_F(AxisParallelConicWindowTest, GraphLayoutsShowTheHyperbolaInTheirColours) {
    WithWindow([&](AxisParallelConicWindow& w) {
        EXPECT_TRUE(w.GraphLayout11->Enabled());
        // The colour is read before the layout is opened, because the layout sets its own colours
        // for as long as the graph window is up. The last check expects this value back once that
        // window has closed.
        const std::int32_t before = GraphStyles[kStyleConicSections].Colors[0];
        test::ModalScript graph;
        // The graph window opens on top of the conic window, so it needs a modal script of its
        // own, and the layout's colours can only be seen from inside these steps.
        graph.Expect(QStringLiteral("Form2"), [&](Form&) {
            for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(GraphStyles[kStyleConicSections].Colors[slot], clBlue);
            ASSERT_TRUE(GraphFormulaList);
            EXPECT_EQ(GraphFormulaList->size(), 4);   // the two branches of example 7
            EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);
        });
        test::Trigger(w, "GraphLayout31");
        EXPECT_EQ(graph.Shown(), std::vector<QString>{QStringLiteral("Form2")});
        EXPECT_EQ(GraphStyles[kStyleConicSections].Colors[0], before);
    });
}

// Only the ellipse pages show "Area A:" and "Perimeter p:", each on the row
// of its value, whole inside the results group, at both screen sizes. The
// area is pi*a*b, the perimeter (pi/2)*(a + b + sqrt(2*(a^2 + b^2))):
// a = 0.2, b = 1 gives 0.2*pi and (pi/2)*(1.2 + sqrt 2.08); a = 3, b = 5
// gives 15*pi and (pi/2)*(8 + sqrt 68).
TEST_F(AxisParallelConicWindowTest, TheEllipsePagesShowAreaAndPerimeterUnderTheirCaptions) {
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        // The size is set before the window opens, and each size gets a window of its own, so the
        // layout is tested as it is built for that screen.
        SetScreen(screen.width(), screen.height());
        WithWindow([&](AxisParallelConicWindow& w) {
            // The window opens on TabSheet1, so the tour starts elsewhere and each click really
            // changes the page. Each ellipse page is followed by one without the captions, which
            // shows that they disappear again as well as appear.
            const std::pair<TabSheet*, bool> pages[] = {{w.TabSheet2, true},  {w.TabSheet5, false},
                                                        {w.TabSheet4, true},  {w.TabSheet3, false},
                                                        {w.TabSheet6, false}, {w.TabSheet1, false}};
            for (const auto& [page, ellipse] : pages) {
                test::ClickPage(*w.PageControl1, page);
                ASSERT_EQ(w.PageControl1->ActivePage(), page);
                // Visibility is asked relative to the window, so a caption on a hidden parent
                // counts as hidden too.
                EXPECT_EQ(w.Label32->isVisibleTo(&w), ellipse) << page->objectName().toStdString();
                EXPECT_EQ(w.Label33->isVisibleTo(&w), ellipse) << page->objectName().toStdString();
            }
            const struct {
                TabSheet* page;
                const char *a, *b, *z, *x0, *area, *perimeter;
            } rows[] = {
                {w.TabSheet2, "0.04", "1", "1", "0.2", "0.62832", "4.15039"},
                {w.TabSheet4, "3", "5", "0", "1", "47.12389", "25.51949"},
            };
            for (const auto& r : rows) {
                SCOPED_TRACE(r.area);
                test::ClickPage(*w.PageControl1, r.page);
                const std::pair<const char*, const char*> texts[] = {
                    {"Ed_A", r.a}, {"Ed_B", r.b}, {"Ed_Zahl", r.z}, {"Ed_P1X", r.x0}};
                for (const auto& [name, text] : texts) test::SetText(w, name, QString::fromLatin1(text));
                test::Click(w, "Btn_Berechnen");
                EXPECT_TRUE(boxes.Shown().empty());
                EXPECT_EQ(w.Label32->Caption(), QStringLiteral("Area A:"));
                EXPECT_EQ(w.Label33->Caption(), QStringLiteral("Perimeter p:"));
                EXPECT_EQ(w.Value(46)->Caption().toStdString(), r.area);
                EXPECT_EQ(w.Value(47)->Caption().toStdString(), r.perimeter);
                test::ExpectResultRow(*w.Label32, *w.Value(46), screen);
                test::ExpectResultRow(*w.Label33, *w.Value(47), screen);
            }
            test::Snapshot(w, QStringLiteral("ellipse-area-perimeter-%1").arg(screen.width()));
        });
    }
}

}  // namespace
}  // namespace kv
