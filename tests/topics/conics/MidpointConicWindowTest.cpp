// "Conic sections with midpoint formula", with a straight line and with the
// analysis at a position: the window opened from the Geometry menu in both
// variants, the intersection texts and the analysis against hand and exact
// calculation (the expected texts come from the closed forms, worked out in
// fractions), the tangents that decimals only nearly reach, and refused input
// in every field.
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
#include "topics/conics/MidpointConicWindow.h"

namespace kv {
namespace {

// Fixture that drives the window through its menu commands and named fields. A test passes its
// steps to WithWindow; inside them Conic types the curve, Slope or Points types the line, a click
// on Btn_Berechnen computes, and Shown reads the labels back.
class MidpointConicWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Runs the steps while the window is open. Trigger opens it modally, so the steps must be
    // registered under the form name Form104 beforehand; the assertions below the trigger run
    // after it has closed again.
    void WithWindow(const char* command, const std::function<void(MidpointConicWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form104"), [&](Form& form) {
            // The cast is unchecked and relies on the form registered as Form104 being a
            // MidpointConicWindow; a different class under that name would be undefined behaviour
            // here.
            steps(static_cast<MidpointConicWindow&>(form));
            // Escape ends the modal window so that Trigger can return. The global pointer is
            // tested first, so no key is sent if the steps have already made it null.
            if (gMidpointConicWindow) QTest::keyClick(gMidpointConicWindow->Ed_A, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, command);
        // Guards the front() call on the next line, which is undefined on an empty list. A failed
        // ASSERT leaves this helper but not the calling test.
        ASSERT_FALSE(modal.Shown().empty());
        EXPECT_EQ(modal.Shown().front(), QStringLiteral("Form104"));
        // Pending deletions must run before the global is checked, because a window deleted
        // through the event loop may still exist right after Trigger returns.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gMidpointConicWindow, nullptr);
    }
    // Chooses the page as the user does and types the conic.
    static void Conic(MidpointConicWindow& w, TabSheet* page, const char* a, const char* b, const char* z,
                      RadioButton* parabola = nullptr) {
        // The change handler is called explicitly after the page is set, so the page's own setup
        // runs whether or not SetActivePage raises the event itself.
        w.PageControl1->SetActivePage(page);
        w.PageControl1Change(w.PageControl1);
        // Null leaves the parabola kind as it stands. Rows for the other pages pass null; a row on
        // TabSheet5 that needs a particular orientation has to name its button.
        if (parabola) parabola->SetChecked(true);
        test::SetText(w, "Ed_A", QString::fromLatin1(a));
        test::SetText(w, "Ed_B", QString::fromLatin1(b));
        // The third text depends on the page. On TabSheet1 and TabSheet2 the expected half axes
        // are sqrt(|A/Z|) and sqrt(|B/Z|): A = 6, Z = 0.2 gives sqrt 30 = 5.47723. On TabSheet5 it
        // is p, so 0.5 with Rb_Parab1 is y^2 = x. On TabSheet4 A and B are the half axes
        // themselves.
        test::SetText(w, "Ed_Zahl", QString::fromLatin1(z));
    }
    static void Slope(MidpointConicWindow& w, const char* m, const char* c) {
        // The radio button decides which pair of line inputs counts, so it is set before slope and
        // intercept are typed. Points does the same for the two-point form.
        w.Rb_Steigung->SetChecked(true);
        test::SetText(w, "Ed_Ger_X", QString::fromLatin1(m));
        test::SetText(w, "Ed_Ger_B", QString::fromLatin1(c));
    }
    static void Points(MidpointConicWindow& w, const char* x1, const char* y1, const char* x2, const char* y2) {
        w.Rb_Zweipkt->SetChecked(true);
        const std::pair<const char*, const char*> texts[] = {
            {"Ed_P1X", x1}, {"Ed_P1Y", y1}, {"Ed_P2X", x2}, {"Ed_P2Y", y2}};
        for (const auto& [name, text] : texts) test::SetText(w, name, QString::fromLatin1(text));
    }
    // Folds visibility and caption into one text, so a single comparison covers both. A hidden
    // label that still holds an old caption reads as "<hidden>" and not as that caption.
    static QString Shown(const Label* label) { return label->Visible() ? label->Caption() : QStringLiteral("<hidden>"); }
    // Typed and expected numbers use the point. As a member this is constructed before SetUp runs,
    // so the separator is already in force when the application starts and stays so for the whole
    // test.
    test::ScopedDecimalSeparator point_{u'.'};
};

// Both commands open the same form, and ConicSectionVariant tells them apart: 0 for the straight
// line, 1 for the analysis. The line groups and the analysis captions are mutually exclusive,
// which the visibility checks express through one flag.
TEST_F(MidpointConicWindowTest, BothVariantsOpenFromTheMenu) {
    for (const char* command : {"M_KSGerade", "M_KSMittel"}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(gMainWindow->findChild<MenuItem*>(QString::fromLatin1(command))->Enabled());
        // The QByteArray makes this a comparison of contents; comparing the two character pointers
        // directly would compare addresses.
        const bool analysis = QByteArray(command) == "M_KSMittel";
        WithWindow(command, [&](MidpointConicWindow& w) {
            EXPECT_EQ(ConicSectionVariant, analysis ? 1 : 0);
            EXPECT_EQ(w.Caption(), analysis ? QStringLiteral("Conic sections with midpoint formula")
                                            : QStringLiteral("Conic sections with midpoint formula - Straight lines"));
            EXPECT_EQ(w.HelpContext, analysis ? 4010 : 4030);
            EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);
            EXPECT_EQ(GraphStyleIndex, kStyleConicSections);
            EXPECT_EQ(w.GroupBox1->Visible(), !analysis);
            EXPECT_EQ(w.GroupBox5->Visible(), !analysis);
            EXPECT_EQ(w.Chb_Gerade->Visible(), !analysis);
            EXPECT_EQ(w.AnalysisCaptions[0]->Visible(), analysis);
            EXPECT_EQ(Trim(w.Ed_A->Text()), QStringLiteral("0.000"));
            test::Snapshot(w, analysis ? "analysis-start" : "line-start");
        });
    }
}

// Each row inserts y = mx + c into the conic and checks the texts and the number of stored points.
// Where two points are expected, the one with the greater x comes first. A touched ellipse or
// parabola reports "Tangent in P" and hides the second label; a touched hyperbola keeps IP1 in the
// first label and puts the message in the second.
TEST_F(MidpointConicWindowTest, StraightLineMeetsEveryConicAsTheQuadraticSays) {
    WithWindow("M_KSGerade", [&](MidpointConicWindow& w) {
        const struct {
            const char* name;
            TabSheet* page;
            const char *a, *b, *z;
            // Set on the TabSheet5 rows, null on the others.
            RadioButton* parabola;
            const char *m, *c;
            const char *first, *second;
            // Expected length of ConicPointListX, which is not the number of distinct points. A
            // touching line counts 2, as a secant does. A line that leaves a linear equation
            // counts 1: x^2/4 - (0.5x + 1)^2 = 1 reduces to -x - 1 = 1, so x = -2. An asymptote or
            // a miss counts 0.
            int points;
        } rows[] = {
            // x^2/4 + y^2 = 1 and y = x: x = +-2/sqrt 5
            {"ellipse secant", w.TabSheet2, "4", "1", "1", nullptr, "1", "0", "IP1 (0.89443/0.89443)",
             "IP2 (-0.89443/-0.89443)", 2},
            {"ellipse touched", w.TabSheet2, "4", "1", "1", nullptr, "0", "1", "Tangent in P (0/1)", "<hidden>", 2},
            // D = a^2 m^2 + b^2 - c^2 = 1 + 0.21 - 1.21 = 0: x = -11/1.21, y = 0.231/1.21
            {"ellipse touched by decimals", w.TabSheet2, "100", "0.21", "1", nullptr, "0.1", "1.1",
             "Tangent in P (-9.09091/0.19091)", "<hidden>", 2},
            {"ellipse missed", w.TabSheet2, "4", "1", "1", nullptr, "0", "1.5", "Straight line does not cut ellipse",
             "<hidden>", 0},
            // D = b^2 + c^2 - a^2 m^2 = 0.84 + 0.16 - 1 = 0: (-5, -2.1)
            {"hyperbola touched by decimals", w.TabSheet1, "4", "0.84", "1", nullptr, "0.5", "0.4", "IP1 (-5/-2.1)",
             "Straight line touches hyperbola", 2},
            {"hyperbola asymptote", w.TabSheet1, "4", "1", "1", nullptr, "0.5", "0", "Straight line is asymptote",
             "<hidden>", 0},
            {"hyperbola parallel", w.TabSheet1, "4", "1", "1", nullptr, "0.5", "1", "IP1 (-2/0)",
             "Straight line lies parallel with asymptote", 1},
            // b/a = 0.1 exactly on paper: x = -(b^2 + c^2)/(2mc) = -10, y = 0
            {"hyperbola parallel by decimals", w.TabSheet1, "100", "1", "1", nullptr, "0.1", "1", "IP1 (-10/0)",
             "Straight line lies parallel with asymptote", 1},
            // y^2 = x and y = 0.2x + 1.25: y^2 - 5y + 6.25 = 0, y = 2.5
            {"parabola touched by decimals", w.TabSheet5, "0", "0", "0.5", w.Rb_Parab1, "0.2", "1.25",
             "Tangent in P (6.25/2.5)", "<hidden>", 2},
            // y^2 = 2x and y = 2: (2, 2) once
            {"parabola along its axis", w.TabSheet5, "0", "0", "1", w.Rb_Parab1, "0", "2", "IP1 (2/2)",
             "<hidden>", 1},
            // x^2 = 2y and y = x + 4: x = 1 +- 3
            {"vertical parabola secant", w.TabSheet5, "0", "0", "1", w.Rb_Parab3, "1", "4", "IP1 (4/8)",
             "IP2 (-2/2)", 2},
            // Horizontal lines, the point of the "+" root first: x^2/4 - y^2 = 1 and y = 0: x = +-2
            {"hyperbola cut along its axis", w.TabSheet1, "4", "1", "1", nullptr, "0", "0", "IP1 (2/0)",
             "IP2 (-2/0)", 2},
            // y = 2: x^2 = 4*(1 + 4), x = +-sqrt 20
            {"hyperbola cut by a horizontal line", w.TabSheet1, "4", "1", "1", nullptr, "0", "2",
             "IP1 (4.47214/2)", "IP2 (-4.47214/2)", 2},
            // x^2 = 2y and y = 1: x = +-sqrt 2
            {"vertical parabola cut by a horizontal line", w.TabSheet5, "0", "0", "1", w.Rb_Parab3, "0", "1",
             "IP1 (1.41421/1)", "IP2 (-1.41421/1)", 2},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Conic(w, r.page, r.a, r.b, r.z, r.parabola);
            Slope(w, r.m, r.c);
            test::Click(w, "Btn_Berechnen");
            // The list of boxes covers the whole test, so a message raised by one row also fails
            // the rows after it.
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(Shown(w.Lbl_Schnittp_1), QString::fromLatin1(r.first));
            EXPECT_EQ(Shown(w.Lbl_Schnittp_2), QString::fromLatin1(r.second));
            // The list is held through a pointer and must exist before its size is read. A failure
            // here leaves just the lambda, so WithWindow still closes the window.
            ASSERT_TRUE(ConicPointListX);
            EXPECT_EQ(ConicPointListX->size(), r.points);
            EXPECT_EQ(ConicInputRejected, 0);
        }
    });
}

// Half axes a and b stay tied to x and y, while e, epsilon and 2p follow the axis through the
// foci. With A = 4, B = 1, Z = -1 the half axes remain 2 and 1, but the curve opens along y, so
// epsilon is sqrt 5 / 1 and not sqrt 5 / 2, and 2p is 2*4/1 = 8.
TEST_F(MidpointConicWindowTest, CharacteristicsFollowTheTransverseAxis) {
    WithWindow("M_KSGerade", [&](MidpointConicWindow& w) {
        const struct {
            const char* name;
            TabSheet* page;
            const char *a, *b, *z;
            // The param column is the full chord 2p, not p. A null asymptote stands for a label
            // that must be hidden, as on the ellipse pages.
            const char *halfA, *halfB, *param, *e, *eps, *asymptote;
        } rows[] = {
            // x^2/2 - y^2/1 = 0.5: a^2 = 4, b^2 = 2, e = sqrt 6, 2p = 2b^2/a = 2
            {"hyperbola", w.TabSheet1, "2", "1", "0.5", "2", "1.41421", "2", "2.44949", "1.22474", "Y = 0.70711*X"},
            // x^2/4 - y^2 = -1 is y^2 - x^2/4 = 1: transverse along y, e = sqrt 5, epsilon = e/1, 2p = 2*4/1
            {"hyperbola opening up and down", w.TabSheet1, "4", "1", "-1", "2", "1", "8", "2.23607", "2.23607",
             "Y = 0.5*X"},
            // x^2/6 + y^2 = 0.2: a^2 = 30, b^2 = 5, e = 5, epsilon = 5/sqrt 30
            {"ellipse", w.TabSheet2, "6", "1", "0.2", "5.47723", "2.23607", "1.82574", "5", "0.91287", nullptr},
            // b > a: e = sqrt(b^2 - a^2), epsilon = e/b; 2p the chord through a focus, 2a^2/b = 18/5
            {"parametric ellipse", w.TabSheet4, "3", "5", "0", "3", "5", "3.6", "4", "0.8", nullptr},
            // x^2/0.04 + y^2 = 1: a = 0.2, b = 1, e = sqrt 0.96, 2p = 2*0.04/1
            {"ellipse of the longer axis on y", w.TabSheet2, "0.04", "1", "1", "0.2", "1", "0.08", "0.9798",
             "0.9798", nullptr},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Conic(w, r.page, r.a, r.b, r.z);
            // This variant reads a line as well, so a valid one is typed. y = 0 misses the
            // hyperbola that opens up and down; that is an ordinary result and must raise no
            // message box. The intersections are not checked here.
            Slope(w, "0", "0");
            test::Click(w, "Btn_Berechnen");
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(Shown(w.Lbl_Halb_a), QString::fromLatin1(r.halfA));
            EXPECT_EQ(Shown(w.Lbl_Halb_b), QString::fromLatin1(r.halfB));
            EXPECT_EQ(Shown(w.Lbl_Param), QString::fromLatin1(r.param));
            EXPECT_EQ(Shown(w.Lbl_Exz), QString::fromLatin1(r.e));
            EXPECT_EQ(Shown(w.Lbl_Num_Exz), QString::fromLatin1(r.eps));
            EXPECT_EQ(Shown(w.Lbl_Asympt_1), r.asymptote ? QString::fromLatin1(r.asymptote) : QStringLiteral("<hidden>"));
        }
    });
}

// Two points of equal x have no slope, so the line cannot go through y = mx + c and needs its own
// path. The three calculations cover a vertical miss, a vertical secant and a sloping line in the
// same window.
TEST_F(MidpointConicWindowTest, AVerticalLineIsCutAtItsAbscissa) {
    WithWindow("M_KSGerade", [&](MidpointConicWindow& w) {
        Conic(w, w.TabSheet2, "4", "1", "1");
        // x = 3 lies beyond the half axis 2, so the vertical line misses the ellipse.
        Points(w, "3", "0", "3", "1");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Shown(w.Lbl_Schnittp_1), QStringLiteral("Straight line does not cut ellipse"));
        // In this test the flag is 1 after a vertical line and 0 after the sloping one below, so
        // each calculation has to set it anew and not keep the earlier state.
        EXPECT_EQ(ConicNoAsymptotes, 1);
        // x = 1 on x^2/4 + y^2 = 1: y = +-sqrt(3)/2
        Points(w, "1", "0", "1", "5");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Shown(w.Lbl_Schnittp_1), QStringLiteral("IP1 (1/0.86603)"));
        EXPECT_EQ(Shown(w.Lbl_Schnittp_2), QStringLiteral("IP2 (1/-0.86603)"));
        // The line through (-3, 1) and (2, -1): y = -0.4x - 0.2 meets x^2/30 + y^2/5 = 1
        Conic(w, w.TabSheet2, "6", "1", "0.2");
        Points(w, "-3", "1", "2", "-1");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(ConicNoAsymptotes, 0);
        // Inserting the line gives 1.96x^2 + 0.96x - 29.76 = 0, so x = (-0.96 +- 15.3049)/3.92,
        // which is 3.65941 and -4.14921.
        EXPECT_EQ(Shown(w.Lbl_Schnittp_1), QStringLiteral("IP1 (3.65941/-1.66377)"));
        EXPECT_EQ(Shown(w.Lbl_Schnittp_2), QStringLiteral("IP2 (-4.14921/1.45968)"));
    });
}

// Each refused row must raise exactly one message box, set ConicInputRejected, show no result and
// leave the typed text alone. Rows with a null field spoil the conic itself; the others keep a
// valid ellipse and spoil the line.
TEST_F(MidpointConicWindowTest, BadInputInEveryFieldIsRefusedWithItsMessage) {
    WithWindow("M_KSGerade", [&](MidpointConicWindow& w) {
        const struct {
            const char* name;
            TabSheet* page;
            const char *a, *b, *z;
            const char* field;   // a line field to spoil, or null
            const char* text;
            int catalogue;       // 121, or 0 for the conversion message
        } rows[] = {
            {"hyperbola without Z", w.TabSheet1, "4", "1", "0", nullptr, nullptr, 121},
            {"hyperbola without A", w.TabSheet1, "", "1", "1", nullptr, nullptr, 0},
            {"ellipse without B", w.TabSheet2, "4", "0", "1", nullptr, nullptr, 121},
            // x^2/4 + y^2 = -1 has no real point
            {"ellipse of no point", w.TabSheet2, "4", "1", "-1", nullptr, nullptr, 121},
            {"parametric hyperbola without b", w.TabSheet3, "2", "0", "0", nullptr, nullptr, 121},
            {"parabola without p", w.TabSheet5, "0", "0", "0", nullptr, nullptr, 121},
            {"parametric parabola without t", w.TabSheet6, "0", "", "0", nullptr, nullptr, 0},
            {"parametric parabola of t = 0", w.TabSheet6, "0", "0", "0", nullptr, nullptr, 121},
            {"letters as the slope", w.TabSheet2, "4", "1", "1", "Ed_Ger_X", "abc", 0},
            {"letters as the intercept", w.TabSheet2, "4", "1", "1", "Ed_Ger_B", "x", 0},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            // Boxes accumulate over the rows, so the count before the click is also the index of
            // the box that the click should add.
            const std::size_t before = boxes.Shown().size();
            Conic(w, r.page, r.a, r.b, r.z);
            Slope(w, "1", "0");
            if (r.field) {
                auto* edit = w.findChild<MaskEdit*>(QString::fromLatin1(r.field));
                // The mask is removed first because an edit mask can reject or reshape letters,
                // and the text would then not reach the conversion under test.
                edit->SetEditMask(QString());
                edit->SetText(QString::fromLatin1(r.text));
            }
            // Read after all typing and before the click, so the comparison at the end sees just
            // what the calculation did to the field. It is taken from the edit and not from the
            // row, because the mask may format the text.
            const QString typed = w.Ed_A->Text();
            test::Click(w, "Btn_Berechnen");
            // Must be an ASSERT: the next check indexes the new box, which does not exist if no
            // message was shown.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            // A catalogue of 0 marks the conversion message; for these rows the number of boxes is
            // checked but not which message it was.
            if (r.catalogue) {
                EXPECT_EQ(boxes.Shown()[before].CatalogueIndex, r.catalogue);
            }
            EXPECT_EQ(ConicInputRejected, 1);
            // Either a hidden label or an empty caption is accepted as showing no intersection.
            EXPECT_FALSE(w.Lbl_Schnittp_1->Visible() && !w.Lbl_Schnittp_1->Caption().isEmpty());
            // The captions are read whether or not the labels are visible, so a nan or inf left in
            // a hidden label fails too.
            for (const Label* label : {w.Lbl_Schnittp_1, w.Lbl_Schnittp_2, w.Lbl_Halb_a})
                EXPECT_FALSE(label->Caption().contains(QStringLiteral("nan")) ||
                             label->Caption().contains(QStringLiteral("inf")));
            // What was typed stays.
            EXPECT_EQ(w.Ed_A->Text(), typed);
        }
        // Two equal points give no straight line; the graph then opens nothing.
        const std::size_t before = boxes.Shown().size();
        Conic(w, w.TabSheet2, "4", "1", "1");
        // Both differences are zero here. This must be told apart from a vertical line, where x
        // agrees but y differs and which is accepted.
        Points(w, "1", "2", "1", "2");
        // Points checked one radio button; the other must have been released, or the line would
        // still be read as slope and intercept.
        EXPECT_TRUE(w.Rb_Zweipkt->Checked());
        EXPECT_FALSE(w.Rb_Steigung->Checked());
        // The graph button goes through the same input check as the calculation.
        // ParametricCurveMode staying 0 shows that the refusal came before any graph state was
        // left behind.
        test::Click(w, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Shown()[before].CatalogueIndex, 121) << boxes.Shown()[before].Text.toStdString();
        EXPECT_EQ(ConicInputRejected, 1);
        EXPECT_EQ(ParametricCurveMode, 0);
    });
}

// Rows cover ordinary positions and the ones where a formula divides by zero: at a vertex the
// tangent is vertical, at a co-vertex the normal is. The placeholder texts are compared exactly,
// and they differ in length: five dashes in 37 and for a missing second point, six in 39 and 42.
TEST_F(MidpointConicWindowTest, AnalysisAtAPositionAgainstTheClosedForms) {
    WithWindow("M_KSMittel", [&](MidpointConicWindow& w) {
        using Texts = std::vector<std::pair<int, const char*>>;
        const struct {
            const char* name;
            TabSheet* page;
            const char *a, *b, *z;
            RadioButton* parabola;
            const char* x0;
            const char *point1, *point2;
            Texts values;
        } rows[] = {
            // x^2/4 + y^2 = 1 at x0 = 1: y1 = sqrt(3)/2
            {"ellipse", w.TabSheet2, "4", "1", "1", nullptr, "1", "IP1 (1/0.86603)", "IP2 (1/-0.86603)",
             {{36, "Y = -0.28868*X+1.1547"}, {38, "Y = 3.4641*X-2.59808"}, {40, "3.1225"}, {41, "0.90139"},
              {42, "0.25"}, {43, "3"}, {44, "2.92951"}, {45, "Cc (0.1875/-1.94856)"}, {46, "6.28319"},
              {47, "9.67968"}}},
            // the vertex (2, 0): the tangent is vertical, rho = b^2/a
            {"ellipse vertex", w.TabSheet2, "4", "1", "1", nullptr, "2", "IP1 (2/0)", "-----",
             {{36, "X = 2"}, {37, "-----"}, {38, "Y = 0"}, {42, "0"}, {43, "0"}, {44, "0.5"}}},
            // x0 = 0: the tangents are horizontal, the normal vertical, rho = a^2/b
            {"ellipse co-vertex", w.TabSheet2, "4", "1", "1", nullptr, "0", "IP1 (0/1)", "IP2 (0/-1)",
             {{36, "Y = 1"}, {37, "Y = -1"}, {38, "X = 0"}, {39, "------"}, {42, "------"}, {44, "4"}}},
            // the vertex of typed decimals: x^2/0.04 + y^2 = 1 at 0.2
            {"ellipse vertex by decimals", w.TabSheet2, "0.04", "1", "1", nullptr, "0.2", "IP1 (0.2/0)", "-----",
             {{36, "X = 0.2"}, {44, "5"}}},
            {"hyperbola vertex by decimals", w.TabSheet1, "0.04", "1", "1", nullptr, "0.2", "IP1 (0.2/0)", "-----",
             {{36, "X = 0.2"}, {44, "5"}}},
            // x^2/4 - y^2 = 1 at x0 = 4: y1 = sqrt 3
            {"hyperbola", w.TabSheet1, "4", "1", "1", nullptr, "4", "IP1 (4/1.73205)", "IP2 (4/-1.73205)",
             {{36, "Y = 0.57735*X-0.57735"}, {38, "Y = -1.73205*X+8.66025"}}},
            // y^2 = 2x at x0 = 2
            {"parabola", w.TabSheet5, "0", "0", "1", w.Rb_Parab1, "2", "IP1 (2/2)", "IP2 (2/-2)",
             {{36, "Y = 0.5*X+1"}, {38, "Y = -2*X+6"}, {40, "4.47214"}, {41, "2.23607"}, {42, "1"}, {43, "4"},
              {44, "11.18034"}, {45, "Cc (7/-8)"}}},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Conic(w, r.page, r.a, r.b, r.z, r.parabola);
            // Ed_P1X serves both variants: here it holds the position x0, in the straight-line
            // variant the x of the first point.
            test::SetText(w, "Ed_P1X", QString::fromLatin1(r.x0));
            test::Click(w, "Btn_Berechnen");
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(Shown(w.Lbl_Punkt1), QString::fromLatin1(r.point1));
            EXPECT_EQ(Shown(w.Lbl_Punkt2), QString::fromLatin1(r.point2));
            // A row checks just the numbers it lists. 36 and 37 are the tangents at the two
            // points, 38 and 39 the normals, 40 to 43 the lengths of tangent, normal, subnormal
            // and subtangent, 44 the radius of curvature, 45 its centre, 46 and 47 area and
            // perimeter. For the ellipse at x0 = 1 the slope is -0.28868 and y1 = 0.86603, so 42
            // is their product 0.25 and 43 their quotient 3.
            for (const auto& [number, text] : r.values) EXPECT_EQ(Shown(w.Value(number)), QString::fromLatin1(text)) << number;
            EXPECT_EQ(ConicAnalysisValid, 1);
        }
        // Off the curve: no error, the characteristics still shown.
        Conic(w, w.TabSheet2, "4", "1", "1");
        // x0 = 3 exceeds the half axis 2. This is a valid input with no point, so it sets
        // ConicAnalysisValid to 0 without a message box, unlike a refused field.
        test::SetText(w, "Ed_P1X", QStringLiteral("3"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_TRUE(Shown(w.Lbl_Punkt1).startsWith(QStringLiteral("Function not defined at x = 3"))) << Shown(w.Lbl_Punkt1).toStdString();
        EXPECT_EQ(ConicAnalysisValid, 0);
        EXPECT_EQ(Shown(w.Lbl_Halb_a), QStringLiteral("2"));
        // The area would not depend on x0, yet it belongs to the analysis values and is hidden
        // with them.
        EXPECT_FALSE(w.Value(46)->Visible());
    });
}

// After an analysis (x^2/4 + y^2 = 1 at x0 = 1, IP1 (1/0.86603)) a refused
// input shows none of its values.
TEST_F(MidpointConicWindowTest, ARefusedInputLeavesNoEarlierAnalysisShown) {
    WithWindow("M_KSMittel", [&](MidpointConicWindow& w) {
        const struct {
            const char* name;
            const char *field, *text;
            int catalogue;   // 121, or 0 for the conversion message
        } rows[] = {{"Z = 0", "Ed_Zahl", "0", 121}, {"letters as A", "Ed_A", "abc", 0}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            // Every row starts from a good calculation. Conic retypes all three fields, so the
            // spoiled text of one row does not reach the next.
            Conic(w, w.TabSheet2, "4", "1", "1");
            test::SetText(w, "Ed_P1X", QStringLiteral("1"));
            test::Click(w, "Btn_Berechnen");
            // Proves that there are values on screen to be cleared; without them the checks below
            // would pass on a window that never showed anything.
            ASSERT_EQ(Shown(w.Lbl_Punkt1), QStringLiteral("IP1 (1/0.86603)"));
            const std::size_t before = boxes.Shown().size();
            auto* edit = w.findChild<MaskEdit*>(QString::fromLatin1(r.field));
            edit->SetEditMask(QString());
            edit->SetText(QString::fromLatin1(r.text));
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            if (r.catalogue) {
                EXPECT_EQ(boxes.Shown()[before].CatalogueIndex, r.catalogue);
            }
            std::vector<Label*> results{w.Lbl_Halb_a, w.Lbl_Param, w.Lbl_Punkt1, w.Lbl_Punkt2};
            // The value labels are appended as a whole, so a label added to Values later is
            // covered without changing this test.
            results.insert(results.end(), w.Values.begin(), w.Values.end());
            for (const Label* label : results)
                EXPECT_FALSE(label->Visible() && !label->Caption().isEmpty())
                    << label->objectName().toStdString() << " shows " << label->Caption().toStdString();
        }
    });
}

// Checks the global state that the window prepares for the graph form. Formulas come in pairs, x
// then y in the parameter K: a hyperbola has two branches and so four entries, an ellipse or
// parabola two. The line is not among them; it travels separately in ConicLineGraph and the two
// line values.
TEST_F(MidpointConicWindowTest, GraphHandsTheCurvesAndTheLineOver) {
    WithWindow("M_KSGerade", [&](MidpointConicWindow& w) {
        const struct {
            const char* name;
            TabSheet* page;
            const char *a, *b, *z;
            RadioButton* parabola;
            QStringList formulas;
            QStringList items;
        } rows[] = {
            {"hyperbola", w.TabSheet1, "4", "1", "1", nullptr,
             {"2.00000*(-COSH(K))", "1.00000*SINH(K)", "2.00000*COSH(K)", "1.00000*SINH(K)"}, {"0", "1", "2"}},
            {"hyperbola opening up and down", w.TabSheet1, "4", "1", "-1", nullptr,
             {"2.00000*SINH(K)", "1.00000*(-COSH(K))", "2.00000*SINH(K)", "1.00000*COSH(K)"}, {"0", "1", "2"}},
            {"ellipse", w.TabSheet2, "4", "1", "1", nullptr, {"2.00000*COS(K)", "1.00000*SIN(K)"}, {"0", "1", "2"}},
            // y^2 = 2*p*x with p = -2 opens to the left; the factor is sqrt(2*|p|) = 2
            {"parabola of negative p", w.TabSheet5, "0", "0", "-2", w.Rb_Parab1, {"-K^2", "2.00000*K"},
             {"0", "1", "2"}},
            {"vertical parabola", w.TabSheet5, "0", "0", "2", w.Rb_Parab3, {"2.00000*K", "K^2"}, {"0", "1", "2"}},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Conic(w, r.page, r.a, r.b, r.z, r.parabola);
            Slope(w, "0.5", "3");
            test::ModalScript graph;
            // The state is inspected while the graph form is open, because the mode flags are
            // expected to be reset by the time the click returns.
            graph.Expect(QStringLiteral("Form2"), [&](Form&) {
                ASSERT_TRUE(GraphFormulaList);
                EXPECT_EQ(*GraphFormulaList, r.formulas);
                ASSERT_TRUE(GraphItemList);
                EXPECT_EQ(*GraphItemList, r.items);
                EXPECT_EQ(ParametricCurveMode, 1);
                EXPECT_EQ(ConicLineGraph, 1);
                EXPECT_EQ(ConicLineValue1, 0.5);
                EXPECT_EQ(ConicLineValue2, 3);
                // The request for asymptotes depends on the page, so both hyperbola rows set it,
                // whichever way they open.
                EXPECT_EQ(ConicShowAsymptotes, w.HyperbolaPage() ? 1 : 0);
            });
            test::Click(w, "Btn_Graph");
            // Also proves that the callback ran; otherwise its expectations would be skipped
            // without a failure.
            EXPECT_EQ(graph.Shown(), std::vector<QString>{QStringLiteral("Form2")});
            // Both flags have to be back at 0, or a later graph would still be treated as a
            // parametric curve with a conic line.
            EXPECT_EQ(ParametricCurveMode, 0);
            EXPECT_EQ(ConicLineGraph, 0);
        }
    });
}

// The example commands choose the page, fill in the fields and compute by themselves, so no click
// on Btn_Berechnen is needed before the labels are read.
TEST_F(MidpointConicWindowTest, ExamplesComputeTheirConics) {
    WithWindow("M_KSGerade", [&](MidpointConicWindow& w) {
        // Example 1: x^2/2 - y^2 = 0.5 and y = -3x + 4: 17x^2 - 48x + 36 = 0 has no real root
        test::Trigger(w, "Beispiell11");
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);
        // The discriminant is 48^2 - 4*17*36 = -144, hence the miss.
        EXPECT_EQ(Shown(w.Lbl_Schnittp_1), QStringLiteral("Straight line does not cut hyperbola"));
        // Example 5: y^2 = 2x through (1, 1) and (0.5, -1): y = 4x - 3, 2y^2 - y - 3 = 0
        test::Trigger(w, "Beispiel9");
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet5);
        // y = (1 +- 5)/4 gives 1.5 and -1, and x = (y + 3)/4 gives 1.125 and 0.5. The second
        // intersection is one of the two typed points, which lies on the parabola itself.
        EXPECT_EQ(Shown(w.Lbl_Schnittp_1), QStringLiteral("IP1 (1.125/1.5)"));
        EXPECT_EQ(Shown(w.Lbl_Schnittp_2), QStringLiteral("IP2 (0.5/-1)"));
        EXPECT_TRUE(boxes.Shown().empty());
    });
}

TEST_F(MidpointConicWindowTest, GraphLayoutsShowTheEllipseInTheirColours) {
    WithWindow("M_KSGerade", [&](MidpointConicWindow& w) {
        // Taken before the layout is applied, since the command changes the shared style table.
        // The last check compares it again after the graph has closed: the layout's colours are
        // temporary.
        const std::int32_t before = GraphStyles[kStyleConicSections].Colors[0];
        test::ModalScript graph;
        graph.Expect(QStringLiteral("Form2"), [&](Form&) {
            // Layout 3: slots 1 to 3 blue; the ellipse of example 9.
            for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(GraphStyles[kStyleConicSections].Colors[slot], clBlue);
            ASSERT_TRUE(GraphFormulaList);
            // Two formulas are the x and y of one closed curve.
            EXPECT_EQ(GraphFormulaList->size(), 2);
            EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet2);
        });
        test::Trigger(w, "GraphLayout31");
        EXPECT_EQ(graph.Shown(), std::vector<QString>{QStringLiteral("Form2")});
        EXPECT_EQ(GraphStyles[kStyleConicSections].Colors[0], before);
    });
}

// The analysis on the ellipse pages ends with "Area A:" and "Perimeter p:",
// each on the row of its value and whole inside the group "Characters of
// conic section", at both screen sizes. The area is pi*a*b, the perimeter
// (pi/2)*(a + b + sqrt(2*(a^2 + b^2))): a = 0.2, b = 1 gives 0.2*pi and
// (pi/2)*(1.2 + sqrt 2.08); a = 3, b = 5 gives 15*pi and (pi/2)*(8 + sqrt 68).
TEST_F(MidpointConicWindowTest, TheEllipseAnalysisShowsAreaAndPerimeterWhole) {
    // The screen size is set before the window opens, so each pass opens a new window under its
    // own size.
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        SetScreen(screen.width(), screen.height());
        WithWindow("M_KSMittel", [&](MidpointConicWindow& w) {
            const struct {
                TabSheet* page;
                const char *a, *b, *z, *x0, *area, *perimeter;
            } rows[] = {
                {w.TabSheet2, "0.04", "1", "1", "0.2", "0.62832", "4.15039"},
                {w.TabSheet4, "3", "5", "0", "1", "47.12389", "25.51949"},
            };
            for (const auto& r : rows) {
                SCOPED_TRACE(r.area);
                // Goes through a click on the tab instead of the Conic helper, so the page change
                // follows the user's path; the next line stops the pass if the click missed.
                test::ClickPage(*w.PageControl1, r.page);
                ASSERT_EQ(w.PageControl1->ActivePage(), r.page);
                const std::pair<const char*, const char*> texts[] = {
                    {"Ed_A", r.a}, {"Ed_B", r.b}, {"Ed_Zahl", r.z}, {"Ed_P1X", r.x0}};
                // The row on TabSheet4 types 0 as Z and is still accepted: with half axes given
                // directly, Z does not divide anything, whereas on TabSheet2 a zero is refused.
                for (const auto& [name, text] : texts) test::SetText(w, name, QString::fromLatin1(text));
                test::Click(w, "Btn_Berechnen");
                EXPECT_TRUE(boxes.Shown().empty());
                EXPECT_EQ(w.Label32->Caption(), QStringLiteral("Area A:"));
                EXPECT_EQ(w.Label33->Caption(), QStringLiteral("Perimeter p:"));
                EXPECT_EQ(Shown(w.Value(46)).toStdString(), r.area);
                EXPECT_EQ(Shown(w.Value(47)).toStdString(), r.perimeter);
                // The text checks alone would pass on a clipped or misplaced label, so caption and
                // value are also checked as one row against the screen size.
                test::ExpectResultRow(*w.Label32, *w.Value(46), screen);
                test::ExpectResultRow(*w.Label33, *w.Value(47), screen);
            }
            // The width in the name keeps the pictures of the two passes apart.
            test::Snapshot(w, QStringLiteral("ellipse-area-perimeter-%1").arg(screen.width()));
        });
    }
}

}  // namespace
}  // namespace kv
