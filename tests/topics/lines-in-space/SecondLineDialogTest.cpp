// "&2. Line" of the two line windows: the dialog of a second line in
// point-direction form opened as a user opens it, its relation of the two
// lines (the worked cases and pairs in steps of 0.1 that exact zeros
// misjudge), its refusals, the scene it hands to the 3D window, its example
// and its sheet, read from the preview and from the printed PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "app/TopicRegistry.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LinePairScene.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/SecondLineDialog.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Fixture that reaches the second-line dialog the way a user does: line window first, then its
// button, then the dialog as a nested modal window. Inputs and expected outputs are lists of
// control name and text, looked up by object name at run time, so renaming a control breaks a test
// without a compile error. The dialog leaves its outcome both in labels and in globals such as
// SecondLineValid, RelationCase and SceneLine, and the tests compare the two sides.
class SecondLineDialogTest : public test::MainWindowTest {
protected:
    // GoogleTest calls only the most derived SetUp, so the base version has to be called by hand,
    // and before Start, which works on what the fixture has set up.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the line window (two points or point and direction), types its
    // line, presses "&2. Line" and runs `steps` in the dialog, which then
    // closes by Esc; `inner` names modal windows the steps open.
    void WithDialog(bool twoPoints, const Texts& line, const std::function<void(SecondLineDialog&)>& steps,
                    const std::vector<std::pair<QString, std::function<void(Form&)>>>& inner = {}) {
        // The script is filled before OpenTopic is called, because the windows run their callbacks
        // while that call is still on the stack. For the same reason the callbacks may capture the
        // parameters and locals by reference.
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(twoPoints ? "Form46" : "Form44"), [&](Form& form) {
            Type(form, line);
            EXPECT_TRUE(test::FindControl(form, "Btn_Abst_G_G")->isEnabled());
            // The dialog opens inside this click and its callback runs there, so the Esc on the
            // next line reaches the line window only after the dialog has closed.
            test::Click(form, "Btn_Abst_G_G");
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        modal.Expect(QStringLiteral("Form50"), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            // The cast is unchecked: it relies on Form50 being the object name of SecondLineDialog
            // and of no other form.
            steps(static_cast<SecondLineDialog&>(form));
            // The steps may already have closed the dialog, which leaves the global null; without
            // the test the Esc would go through a null pointer.
            if (gSecondLineDialog) QTest::keyClick(gSecondLineDialog->Ed_1, Qt::Key_Escape);
        });
        for (const auto& [name, action] : inner) modal.Expect(name, action);
        if (twoPoints) OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
        else OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
        // A closed form is destroyed by a deferred delete. Running those here lets a test that
        // calls WithDialog in a loop start each round without the previous dialog, and the null
        // check below confirms it.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSecondLineDialog, nullptr);
    }
    // Types into the edits as their masks take a text.
    static void Type(Form& form, const Texts& texts) {
        // ASSERT_NE returns from this helper only, not from the test that called it. It prevents
        // the null dereference on the next line, while the caller goes on with the remaining steps
        // and the test is marked as failed.
        for (const auto& [name, text] : texts) {
            auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
            ASSERT_NE(edit, nullptr) << name;
            edit->SetText(QString::fromLatin1(text));
        }
    }
    // Expected texts are decoded as UTF-8 because the degree sign takes two bytes there; read as
    // Latin-1, "90 °" would turn into five characters and not match.
    static void ExpectResults(const SecondLineDialog& d, const Texts& expected) {
        for (const auto& [name, text] : expected) {
            auto* label = d.findChild<Label*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->Caption(), QString::fromUtf8(text)) << name;
        }
    }
    // As a member it is constructed before SetUp and lives as long as the test, so typed numbers
    // such as "0.1" and results such as "d = 1.91031" use a point whatever the locale of the
    // machine.
    test::ScopedDecimalSeparator point_{u'.'};
};

// A first line of the point-direction window: r1 and a.
Texts PointDirection(const char* x, const char* y, const char* z, const char* ax, const char* ay, const char* az) {
    // The second-line dialog names its six edits the same way, point in Ed_1 to Ed_3 and direction
    // in Ed_4 to Ed_6, so the tests use this helper for the second line as well.
    return {{"Ed_1", x}, {"Ed_2", y}, {"Ed_3", z}, {"Ed_4", ax}, {"Ed_5", ay}, {"Ed_6", az}};
}
// A first line of the two-point window: P1 and P2.
Texts TwoPointLine(const char* x1, const char* y1, const char* z1, const char* x2, const char* y2, const char* z2) {
    // The edits of this window start at Ed_4, not at Ed_1; the result must not be typed into the
    // dialog, where Ed_4 to Ed_6 are the direction.
    return {{"Ed_4", x1}, {"Ed_5", y1}, {"Ed_6", z1}, {"Ed_7", x2}, {"Ed_8", y2}, {"Ed_9", z2}};
}

// First goes into the line window that TwoPoints selects, Second into the dialog, always in
// point-direction form. Results may name fewer labels than the dialog has; a label left out is not
// compared, so a row lists an empty text where emptiness matters.
struct RelationCaseRow {
    const char* Name;
    bool TwoPoints;
    Texts First, Second;
    Texts Results;   // the six result labels
};

// In "parallel at 5" the point (0/3/4) lies sqrt(9 + 16) = 5 from the x axis. The meeting lines in
// 0.1 steps reach (4.1/4.7/0.5) at parameters -2 and -2.1: 4.9 - 0.8 = 4.1 and 10.4 - 6.3 = 4.1.
// In the identical pair the second direction is -0.5 times the first and the offset of the points
// is -1.3 times it. In the parallel pair, P2 - P1 = (-2.4/0.8/-1.6) times 2.5 gives (-6/2/-4). A
// residue of binary rounding in such products would choose the wrong relation.
const RelationCaseRow kRelations[] = {
    {"one line twice", false, PointDirection("0", "0", "0", "1", "0", "0"), PointDirection("0", "0", "0", "2", "0", "0"),
     {{"Lbl_Links_Ergebnis", "Distance is : "}, {"Lbl_Ergebnis", "d = 0"}, {"Lbl_Links_SP", ""},
      {"Lbl_SP", "Lines are congruent !"}, {"Lbl_Links_SW", ""}, {"Lbl_SW", ""}}},
    {"congruent with a line through two points", true, TwoPointLine("0", "0", "0", "1", "0", "0"),
     PointDirection("5", "0", "0", "-1", "0", "0"),
     {{"Lbl_Links_Ergebnis", "Distance is : "}, {"Lbl_Ergebnis", "d = 0"}, {"Lbl_SP", "Lines are congruent !"},
      {"Lbl_SW", ""}}},
    {"parallel at 5", false, PointDirection("0", "0", "0", "1", "0", "0"), PointDirection("0", "3", "4", "1", "0", "0"),
     {{"Lbl_Links_Ergebnis", "Distance is : "}, {"Lbl_Ergebnis", "d = 5"},
      {"Lbl_SP", "Straight lines are parallel. No intersection point !"}, {"Lbl_Links_SW", ""}, {"Lbl_SW", ""}}},
    {"skew at 2", false, PointDirection("0", "0", "0", "1", "0", "0"), PointDirection("0", "0", "2", "0", "1", "0"),
     {{"Lbl_Links_Ergebnis", "Distance is : "}, {"Lbl_Ergebnis", "d = 2"},
      {"Lbl_SP", "Straight lines are skew. No intersection point !"}, {"Lbl_SW", ""}}},
    {"perpendicular lines", false, PointDirection("1", "2", "3", "1", "0", "0"),
     PointDirection("4", "0", "3", "0", "1", "0"),
     {{"Lbl_Links_Ergebnis", ""}, {"Lbl_Ergebnis", ""}, {"Lbl_Links_SP", "Intersection point : "},
      {"Lbl_SP", "(4/2/3)"}, {"Lbl_Links_SW", "Intersection angle : "}, {"Lbl_SW", "90 \u00B0"}}},
    {"the obtuse angle", false, PointDirection("0", "0", "0", "1", "0", "0"),
     PointDirection("0", "0", "0", "-1", "1", "0"), {{"Lbl_SP", "(0/0/0)"}, {"Lbl_SW", "135 \u00B0"}}},
    {"directions parallel in the x-y plane", false, PointDirection("0", "0", "0", "1", "1", "1"),
     PointDirection("0", "0", "1", "1", "1", "0"), {{"Lbl_SP", "(1/1/1)"}, {"Lbl_SW", "35.26439 \u00B0"}}},
    {"meeting in a line through two points", true, TwoPointLine("1", "2", "3", "2", "2", "3"),
     PointDirection("4", "0", "3", "0", "1", "0"),
     {{"Lbl_Links_SP", "Intersection point IP : "}, {"Lbl_SP", "(4/2/3)"}, {"Lbl_SW", "90 \u00B0"}}},
    // Steps of 0.1 that exact zeros on doubles misjudge: the values are exact fractions.
    {"0.1 steps: meeting lines, not skew with d = 0", false, PointDirection("4.9", "2.5", "4.5", "0.4", "-1.1", "2"),
     PointDirection("10.4", "5.12", "-3.28", "3", "0.2", "-1.8"),
     {{"Lbl_Ergebnis", ""}, {"Lbl_SP", "(4.1/4.7/0.5)"}, {"Lbl_SW", "108.82251 \u00B0"}}},
    {"0.1 steps: identical lines, not parallel with d = 0", false,
     PointDirection("-4.4", "2.3", "3.8", "-1.8", "2.6", "-0.5"),
     PointDirection("-2.06", "-1.08", "4.45", "0.9", "-1.3", "0.25"),
     {{"Lbl_Ergebnis", "d = 0"}, {"Lbl_SP", "Lines are congruent !"}}},
    {"0.1 steps: parallel lines through two points, not skew at 1.775", true,
     TwoPointLine("2.5", "-4.7", "-0.3", "0.1", "-3.9", "-1.9"), PointDirection("6.86", "-6.12", "0.34", "-6", "2", "-4"),
     {{"Lbl_Ergebnis", "d = 1.91031"}, {"Lbl_SP", "Straight lines are parallel. No intersection point !"}}},
};

// Runs each row through a freshly opened pair of windows, so no result can carry over from the row
// before. Caption and RelationCase are checked before anything is typed, which shows that they
// depend on the window the dialog was opened from and not on the calculation.
TEST_F(SecondLineDialogTest, CalculateShowsTheRelationOfTheTwoLines) {
    for (const RelationCaseRow& c : kRelations) {
        SCOPED_TRACE(c.Name);
        WithDialog(c.TwoPoints, c.First, [&](SecondLineDialog& d) {
            EXPECT_EQ(d.Caption(), c.TwoPoints
                                       ? QStringLiteral("Distance of a straight line in P-D-Form and a straight line in 2-P-Form")
                                       : QStringLiteral("Distance of 2 straight lines in P-D-Form"));
            // RelationCase tells the two origins apart: 7 beside the two-point window, 3 beside
            // the point-direction window.
            EXPECT_EQ(RelationCase, c.TwoPoints ? 7 : 3);
            // Activation emptied the six result labels.
            ExpectResults(d, {{"Lbl_Links_Ergebnis", ""}, {"Lbl_Ergebnis", ""}, {"Lbl_SP", ""}, {"Lbl_SW", ""}});
            Type(d, c.Second);
            test::Click(d, "Btn_Berechnen");
            // The flag is 1 once a second line with a usable direction was accepted; the refusal
            // test below expects 0 for a zero direction.
            EXPECT_EQ(SecondLineValid, 1);
            ExpectResults(d, c.Results);
        });
        // Checked after the dialog has closed, so a message raised while closing would count too.
        // The list is not emptied between rows, hence a box from an earlier row also fails the
        // later ones.
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// A zero direction describes no line and is refused; the point may be anything. A row is therefore
// refused exactly when its three direction edits end up as 0: "--", "e" and "x" leave nothing,
// whereas "1a" leaves a 1 and so the direction (0/0/1).
TEST_F(SecondLineDialogTest, ARefusedOrBadSecondLineShowsMessage60AndNoNumber) {
    // Typed key by key into the edits, whose masks take digits, a sign and the separator only.
    const struct {
        // Edits a row does not name keep the numbers of the good line typed first. In "zero
        // direction" Ed_2 and Ed_3 thus stay 0, and in the last row only Ed_4 makes up the
        // direction.
        const char* Name;
        Texts Second;
        bool Refused;
    } cases[] = {
        {"all empty", {{"Ed_1", ""}, {"Ed_2", ""}, {"Ed_3", ""}, {"Ed_4", ""}, {"Ed_5", ""}, {"Ed_6", ""}}, true},
        {"zero direction", {{"Ed_1", "1"}, {"Ed_4", "0"}, {"Ed_5", "0,000"}, {"Ed_6", "-0"}}, true},
        {"letters only in the direction", {{"Ed_1", "abc"}, {"Ed_4", "e"}, {"Ed_5", "--"}, {"Ed_6", "x"}}, true},
        {"letters beside a digit", {{"Ed_1", "abc"}, {"Ed_2", "x"}, {"Ed_4", "e"}, {"Ed_5", "--"}, {"Ed_6", "1a"}}, false},
        {"1E4000 and a huge integer", {{"Ed_1", "1E4000"}, {"Ed_2", "123456789012345"}, {"Ed_4", "9999999"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list of shown boxes grows over the whole loop, so each row compares against the
        // count it started with.
        const std::size_t before = boxes.Shown().size();
        WithDialog(false, PointDirection("1", "2", "3", "0", "0", "1"), [&](SecondLineDialog& d) {
            // A valid line is calculated first to fill the labels. Without it, empty labels after
            // a refusal would prove nothing, because activation empties them anyway.
            Type(d, PointDirection("0", "0", "0", "1", "0", "0"));
            test::Click(d, "Btn_Berechnen");   // the first calculation fills the labels
            for (const auto& [name, text] : c.Second) {
                auto* edit = d.findChild<MaskEdit*>(QString::fromLatin1(name));
                // Real key events are needed here: they pass through the edit's key filter, which
                // SetText as used by Type does not exercise. Selecting and deleting first removes
                // the old number, so the typed keys are not mixed with it.
                edit->setFocus();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
            // The edits keep a number of their mask, whatever was typed.
            test::Click(d, "Btn_Berechnen");
            EXPECT_EQ(SecondLineValid, c.Refused ? 0 : 1);
            // Searching the lower-case text for "nan" and "inf" works because none of the regular
            // result phrases contains these letters in a row.
            for (Label* value : {d.Lbl_Ergebnis, d.Lbl_SP, d.Lbl_SW}) {
                const QString text = value->Caption().toLower();
                EXPECT_FALSE(text.contains(QStringLiteral("nan")) || text.contains(QStringLiteral("inf")))
                    << value->objectName().toStdString() << " " << text.toStdString();
                // After a refusal the three labels must be empty, so the result of the first
                // calculation cannot be mistaken for that of the refused line.
                if (c.Refused) {
                    EXPECT_EQ(value->Caption(), QString()) << value->objectName().toStdString();
                }
            }
            // An accepted line has to produce some answer. Lines that meet leave the distance
            // label empty and the others fill it, so only both being empty is an error.
            if (!c.Refused) {
                EXPECT_FALSE(d.Lbl_SP->Caption().isEmpty() && d.Lbl_Ergebnis->Caption().isEmpty());
            }
            EXPECT_TRUE(d.Details1->Enabled());
        });
        if (c.Refused) {
            // The ASSERT guards the call of back() below; it ends the whole test, since here it
            // stands in the test body and not in a callback.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 60);
        } else {
            EXPECT_EQ(boxes.Shown().size(), before);
        }
    }
}

// Enter in the sixth edit leads back to the first. The calculation then changes two edits only and
// counts on the others being 0, which gives (0/0/2) + t (0/1/0), at distance 2 from the x axis.
TEST_F(SecondLineDialogTest, EnterWrapsAndTheResultsClearOnActivationUntilGraph) {
    WithDialog(false, PointDirection("0", "0", "0", "1", "0", "0"), [&](SecondLineDialog& d) {
        test::Snapshot(d, QStringLiteral("second-line-dialog"));
        d.Ed_6->setFocus();
        QTest::keyClick(d.Ed_6, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.Ed_1);
        QTest::keyClick(d.Ed_1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.Ed_2);
        Type(d, {{"Ed_3", "2"}, {"Ed_5", "1"}});
        test::Click(d, "Btn_Berechnen");
        EXPECT_EQ(d.Lbl_Ergebnis->Caption(), QStringLiteral("d = 2"));
        test::Snapshot(d, QStringLiteral("second-line-dialog-skew"));
        // After a plain calculation the flag is still 1, so the next activation empties the
        // labels. Pressing "Graph" sets it to 0, as the next test checks.
        EXPECT_EQ(SecondLineClearOnActivate, 1);
    });
}

// The directions (1/1/0) and (1/-1/1) are perpendicular, which keeps the feet simple. A point
// (t/-t/3+t) of the second line is nearest to the first at t = -1, that is (-1/1/2), and its foot
// on the first line is the origin. The scene must carry these points, both lines cut to the
// visible cube and the perpendicular as a segment.
TEST_F(SecondLineDialogTest, GraphHandsBothLinesAndTheirPerpendicularToThe3DWindow) {
    bool shown = false;
    WithDialog(
        false, PointDirection("0", "0", "0", "1", "1", "0"),
        [&](SecondLineDialog& d) {
            Type(d, PointDirection("0", "0", "3", "1", "-1", "1"));
            // Set before "Graph": the perpendicular is among the segments only with this box
            // checked, as the next test shows with a count of 2 instead of 3.
            d.Chb_Hilfslinien->SetChecked(true);
            test::Click(d, "Btn_Graph");
            // The 3D window runs inside the click, so the flag is already set here; if the window
            // had not opened, the checks in its callback would have been skipped without a
            // failure.
            EXPECT_TRUE(shown);
            // The results stay after the 3D window.
            EXPECT_EQ(SecondLineClearOnActivate, 0);
            // Activating the dialog again is what would empty the labels if the flag were still 1,
            // so the caption below shows that it is respected.
            QApplication::setActiveWindow(&d);
            EXPECT_EQ(d.Lbl_SP->Caption(), QStringLiteral("Straight lines are skew. No intersection point !"));
        },
        {{QStringLiteral("Form42"), [&](Form& form) {
              shown = true;
              // The scene is painted and pending events are handled before the globals and the
              // screen are read.
              form.repaint();
              QApplication::processEvents();
              // The whole screen: the picture window beside the panel.
              if (QScreen* screen = QGuiApplication::primaryScreen())
                  test::Snapshot(screen->grabWindow(0).toImage(), QStringLiteral("second-line-scene"));
              EXPECT_EQ(SceneKind, kSceneSecondLinePointDirection);
              EXPECT_EQ(SceneExtent, 9);
              EXPECT_EQ(AxisLabelRange, 9);
              EXPECT_DOUBLE_EQ(SceneScaleBase, 2.0 / 9);
              EXPECT_EQ(LinePlaneIntersects, 0);
              // Both scene lines are stored as two points, not as point and direction: the second
              // point is r + a, so the second line's direction (1/-1/1) becomes (1/-1/4).
              EXPECT_EQ(SceneLine, (std::array<double, 6>{0, 0, 0, 1, 1, 0}));
              EXPECT_EQ(SceneLine2, (std::array<double, 6>{0, 0, 3, 1, -1, 4}));
              ASSERT_TRUE(SceneLineFeet.Found);
              for (int k = 0; k < 3; ++k) {
                  EXPECT_NEAR(SceneLineFeet.Second[k], (std::array<double, 3>{-1, 1, 2})[k], 1e-12);
                  EXPECT_NEAR(SceneLineFeet.First[k], 0, 1e-12);
                  // The lines do not meet, and LineIntersectionPoint is then expected at the foot
                  // on the first line.
                  EXPECT_NEAR(LineIntersectionPoint[k], 0, 1e-12);
              }
              // The lines are cut at the cube from -9 to 9 given by SceneExtent. The second one
              // leaves it at t = -9, where x is -9, and at t = 6, where z is 3 + 6 = 9, which
              // gives the ends (-9/9/-6) and (6/-6/9).
              EXPECT_EQ(ClippedLine6.X, (std::array<double, 2>{9, -9}));
              EXPECT_EQ(ClippedLine6.Y, (std::array<double, 2>{9, -9}));
              EXPECT_EQ(ClippedLine5.X, (std::array<double, 2>{-9, 6}));
              EXPECT_EQ(ClippedLine5.Y, (std::array<double, 2>{9, -6}));
              EXPECT_EQ(ClippedLine5.Z, (std::array<double, 2>{-6, 9}));
              // The second line and, with "Auxiliary line", the perpendicular
              // from (-1/1/2) to (0/0/0): in engine space (y, z, -x) times the
              // scale, a multiple of (1, 2, 1) to the origin.
              ASSERT_EQ(LineDistanceSegments.size(), 3u);
              const TSegment3D& perpendicular = LineDistanceSegments[1];
              // Only the ratio of the coordinates is compared, so the check does not depend on the
              // drawing scale. The positive sign is needed because a segment shrunk to the origin
              // would satisfy the ratios as well.
              EXPECT_GT(perpendicular.X1, 0);
              EXPECT_NEAR(perpendicular.Y1, 2 * perpendicular.X1, 1e-9);
              EXPECT_NEAR(perpendicular.Z1, perpendicular.X1, 1e-9);
              for (double end : {perpendicular.X2, perpendicular.Y2, perpendicular.Z2}) EXPECT_NEAR(end, 0, 1e-9);
              form.Close();
          }}});
}

// The first line reaches (4/2/3) at parameter 3 and the second at parameter 2. LinePlaneIntersects
// is 1 for this pair, and the point in LineIntersectionPoint is the real intersection and not a
// foot.
TEST_F(SecondLineDialogTest, GraphOfALineThroughTwoPointsMeetingTheSecondLine) {
    WithDialog(
        true, TwoPointLine("1", "2", "3", "2", "2", "3"),
        [&](SecondLineDialog& d) {
            Type(d, PointDirection("4", "0", "3", "0", "1", "0"));
            test::Click(d, "Btn_Graph");
        },
        {{QStringLiteral("Form42"), [&](Form& form) {
              form.repaint();
              QApplication::processEvents();
              EXPECT_EQ(SceneKind, kSceneSecondLineTwoPoints);
              EXPECT_EQ(LinePlaneIntersects, 1);
              EXPECT_EQ(SceneLine, (std::array<double, 6>{1, 2, 3, 2, 2, 3}));
              for (int k = 0; k < 3; ++k) EXPECT_NEAR(LineIntersectionPoint[k], (std::array<double, 3>{4, 2, 3})[k], 1e-12);
              // Without "Auxiliary line" only the second line is drawn of this array.
              EXPECT_EQ(LineDistanceSegments.size(), 2u);
              form.Close();
          }}});
}

// One menu command leads through three windows: the line window starts the example, the 3D window
// shows it and the dialog follows with the results. Each callback closes its own window, because
// the next one opens only afterwards.
TEST_F(SecondLineDialogTest, ExampleRunsTheSceneThenShowsTheDialog) {
    for (const bool twoPoints : {false, true}) {
        SCOPED_TRACE(twoPoints ? "two points" : "point and direction");
        test::ModalScript modal;
        Texts results;
        modal.Expect(QString::fromLatin1(twoPoints ? "Form46" : "Form44"), [&](Form& form) {
            test::Trigger(form, "Beispiel21");
            EXPECT_EQ(static_cast<LineFrame&>(form).Chb_Werte->Checked(), true);
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            // The mode is 1 while the scene is shown and must be back at 0 once the windows have
            // closed, otherwise a later calculation by the user would still run as an example.
            EXPECT_EQ(PlaneExampleMode, 1);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form50"), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            auto& d = static_cast<SecondLineDialog&>(form);
            if (twoPoints) {
                // (2/7/1) + s (-1/-5/2) and (-1/2/4) + t (-3/4/5): skew at 47 / sqrt(1451).
                ExpectResults(d, {{"Lbl_Ergebnis", "d = 1.23386"},
                                  {"Lbl_SP", "Straight lines are skew. No intersection point !"}});
            } else {
                ExpectResults(d, {{"Lbl_SP", "(0/-1/3)"}, {"Lbl_SW", "126.03989 \u00B0"}});
            }
            // The mask pads the number with blanks on the left, so the text is trimmed before it
            // is compared.
            EXPECT_EQ(d.Ed_4->Text().trimmed(), twoPoints ? QStringLiteral("-3.000") : QStringLiteral("2.000"));
            form.Close();
        });
        if (twoPoints) OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
        else OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
        test::ProcessDeferredDeletes();
        // Counts the windows that really appeared; a missing one would leave its checks unrun.
        EXPECT_EQ(modal.Shown().size(), 3u);
        EXPECT_EQ(PlaneExampleMode, 0);
        EXPECT_EQ(ExampleRunning, 0);
    }
}

// The sheet of the dialog, as the preview lays it out.
std::map<QString, PlacedText> PrintSheet(SecondLineDialog& d) {
    std::map<QString, PlacedText> texts;
    test::PreviewCapture capture;
    test::Trigger(d, "Ausdrucken1");
    // ADD_FAILURE with a return stands here because the ASSERT macros work only in functions that
    // return void.
    if (capture.documents.size() != 1u) {
        ADD_FAILURE() << "no sheet printed";
        return texts;
    }
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_2"));
    for (const PlacedText& text : capture.documents[0].Pages[0].Texts) texts[text.Name] = text;
    return texts;
}

// The dialog's own line changes its block on the sheet with the window it was opened from, so both
// orders are printed and the number labels of each block are compared.
TEST_F(SecondLineDialogTest, SheetShowsBothLinesAndTheResultLines) {
    // Beside the point-direction window the dialog's line is s2 in point-direction form.
    WithDialog(false, PointDirection("0", "0", "0", "1", "0", "0"), [&](SecondLineDialog& d) {
        Type(d, PointDirection("0", "0", "2", "0", "1", "0"));
        test::Click(d, "Btn_Berechnen");
        std::map<QString, PlacedText> t = PrintSheet(d);
        const Texts expected = {
            {"QRLabel21", "Distance of a line in PD-form to a line in PD-form"},
            {"QRLabel18", "Line s1: "}, {"QRLabel11", "a"}, {"QRLabel13", "b"}, {"QRLabel26", "0.000"},
            {"QRLabel29", "1.000"}, {"QRLabel22", "Line s2: "}, {"QRLabel12", "a"}, {"QRLabel15", "b"},
            {"QRLabel43", "2.000"}, {"QRLabel45", "1.000"},
            {"QRLabel66", "Distance is : d = 2"}, {"QRLabel67", "Straight lines are skew. No intersection point !"},
        };
        for (const auto& [name, text] : expected) {
            // The presence test comes first because operator[] of the map inserts an empty entry
            // for a name that is missing.
            ASSERT_TRUE(t.count(QString::fromLatin1(name))) << name;
            EXPECT_EQ(t[QString::fromLatin1(name)].Text, QString::fromLatin1(text)) << name;
        }
        // Skew lines have no angle, so the third result line may be missing or blank; the short
        // circuit keeps the lookup from adding the name.
        EXPECT_FALSE(t.count(QStringLiteral("QRLabel68")) && !t[QStringLiteral("QRLabel68")].Text.isEmpty());
        EXPECT_TRUE(t.count(QStringLiteral("QRLabel55")));   // the arrows over the second line's vectors
        // The captions stand where the page puts them: s2's block 232 below s1's.
        EXPECT_DOUBLE_EQ(t[QStringLiteral("QRLabel22")].Box.top() - t[QStringLiteral("QRLabel18")].Box.top(), 232);
        EXPECT_DOUBLE_EQ(t[QStringLiteral("QRLabel11")].Box.left() - t[QStringLiteral("QRLabel18")].Box.left(), 101);
    });
    // Beside the two-point window the dialog's line is s1 and the window's line s2.
    WithDialog(true, TwoPointLine("1", "2", "3", "2", "2", "3"), [&](SecondLineDialog& d) {
        Type(d, PointDirection("4", "0", "3", "0", "1", "0"));
        test::Click(d, "Btn_Berechnen");
        std::map<QString, PlacedText> t = PrintSheet(d);
        const Texts expected = {
            {"QRLabel21", "Distance of a line in PD-form to a line in 2P-form"},
            {"QRLabel26", "4.000"}, {"QRLabel36", "1.000"}, {"QRLabel12", "P1"}, {"QRLabel15", "P2"},
            {"QRLabel41", "1.000"}, {"QRLabel44", "2.000"},
            {"QRLabel67", "Intersection point IP : (4/2/3)"}, {"QRLabel68", "Intersection angle : 90 \u00B0"},
        };
        for (const auto& [name, text] : expected) {
            ASSERT_TRUE(t.count(QString::fromLatin1(name))) << name;
            EXPECT_EQ(t[QString::fromLatin1(name)].Text, QString::fromUtf8(text)) << name;
        }
        EXPECT_FALSE(t.count(QStringLiteral("QRLabel55")));   // a line through two points has no arrows
        // Lines that meet have no distance line, and again a missing label and a blank one are
        // both accepted.
        EXPECT_TRUE(!t.count(QStringLiteral("QRLabel66")) || t[QStringLiteral("QRLabel66")].Text.isEmpty());
    });
}

// Follows the sheet to the end of the print path and reads the text back out of the PDF, which
// also covers what the captured layout cannot show.
TEST_F(SecondLineDialogTest, PrintPreviewPrintsTheSheetToPdf) {
    // Without the external tool the text cannot be read back, so the test is reported as skipped
    // and not as failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lines.pdf"));
    test::PreviewShown shown;
    WithDialog(false, PointDirection("0", "0", "0", "1", "0", "0"), [&](SecondLineDialog& d) {
        Type(d, PointDirection("0", "3", "4", "1", "0", "0"));
        test::Click(d, "Btn_Berechnen");
        shown = test::PrintPreviewToPdf([&] { test::Trigger(d, "Ausdrucken1"); }, pdf, QStringLiteral("second-line-sheet"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    qsizetype at = 0;
    for (const char* line : {"Distance of a line in PD-form to a line in PD-form", "Distance is : d = 5",
                             "Straight lines are parallel. No intersection point !"}) {
        // Each search starts at the place of the hit before, so the three lines must appear in
        // this order. A miss returns -1, which is below any start index and fails the check; the
        // start then stays where it was and the next line is still looked for.
        const qsizetype found = lines.indexOf(QString::fromLatin1(line), at);
        EXPECT_GE(found, at) << line << "\n" << lines.join(u'\n').toStdString();
        if (found >= 0) at = found;
    }
    // A caption that was not replaced would print the name of a control, so such a name in the PDF
    // betrays a label that was not filled.
    for (const QString& line : lines) EXPECT_FALSE(line.contains(QStringLiteral("Lbl_"))) << line.toStdString();
}

}  // namespace
}  // namespace kv
