// "3D - Parametric curves" from the main menu: its defaults and modes, the
// refusals of Graph, the saved formulas, the curve in the 3D window with its
// bars, the examples, layouts and simulation items, the value table and the
// printed list of saved formulas.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "Window3DFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/CurveValuesWindow.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// A function and not a constant, because ProgramFolder has to be read at the time of the call; a
// constant at this level would be set before the fixture has run.
QString Store() { return ProgramFolder + QStringLiteral("/Formulas/fornorm.fxx"); }

// Opens the curves window through the main menu and scripts the modal windows that its commands
// bring up. A test passes its steps as a body, which runs while the window is open.
class ParamCurveWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the 3D-Mathematics menu and runs `body` in it;
    // `body` may queue the modal windows its commands open.
    void FromMenu(const std::function<void(ParametricCurvesWindow&)>& body) {
        test::OpenFrom3DMenu(modal_, *gMainWindow, "Form118", "M_3DParamKurven", gParametricCurvesWindow, body, false);
        // A 3D window left over from the body would carry its state into the next opening, so it
        // is caught here, close to its cause.
        EXPECT_EQ(gView3DWindow, nullptr);
    }

    // Runs `command` and, in the 3D window it opens, `view` once the scene is drawn.
    void InWindow(const std::function<void()>& command, const std::function<void(View3DWindow&)>& view) {
        // The expectation has to be queued before the command runs: the 3D window is modal, so
        // `view` has to be waiting when it appears, and command() returns after it has closed.
        test::Expect3DWindow(modal_, view);
        command();
        // the closed window goes before the next command opens one
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gView3DWindow, nullptr);
    }

    // One script serves the whole test: FromMenu queues the curves window in it, and the body adds
    // the windows opened from there.
    test::ModalScript modal_;
};

TEST_F(ParamCurveWindow, OpensWithItsDefaultsInTheLocalesSeparator) {
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        // Has to be in force before FromMenu creates the window, because the defaults are written
        // with it. It ends with each pass of the loop, before the next separator is set.
        test::ScopedDecimalSeparator sep(separator);
        FromMenu([&](ParametricCurvesWindow& t) {
            EXPECT_EQ(t.Caption(), QStringLiteral("3D - Parametric curves"));
            // Turns the expected text into the separator under test: "3.000" becomes "3,000" in
            // the second pass.
            const auto local = [separator](const char* text) { return QString::fromLatin1(text).replace(u'.', separator); };
            // The number fields are padded with blanks, so the comparison is made without them.
            EXPECT_EQ(StripBlanks(t.Ed_Faktor->Text()), local("3.000"));
            EXPECT_EQ(StripBlanks(t.Ed_Von->Text()), local("-3.14159"));
            EXPECT_EQ(StripBlanks(t.Ed_Sw->Text()), local("0.500"));
            EXPECT_EQ(t.Rg_Param->Items().ToStringList(),
                      (QStringList{"x = f(k) =", "y = f(k) =", "z = f(k) =", }));
            EXPECT_TRUE(t.RadioButton1->Checked());
            EXPECT_TRUE(t.Rb_2->Checked());
            EXPECT_TRUE(t.M_Werte->Enabled());
            EXPECT_TRUE(QFile::exists(Store()));   // the store is made when it is missing
            QEvent activate(QEvent::WindowActivate);
            // sendEvent delivers at once, so the status panel can be read on the next line, and
            // the test does not depend on the desktop really activating the window. The event may
            // live on the stack, since sendEvent does not take it over.
            QCoreApplication::sendEvent(&t, &activate);
            EXPECT_EQ(Panel(1), QStringLiteral(" 3D - Parametric curves"));
        });
    }
}

TEST_F(ParamCurveWindow, RefusedInputOpensNoWindow) {
    struct Case {
        const char* x;
        const char* to;
        int message;
        const char* name;
    };
    // Each row breaks one rule and keeps the rest valid: an empty x, a letter that is not allowed,
    // and an upper bound of -4 below the default lower bound of -3.14159.
    const Case cases[] = {{"", "3", 162, nullptr},
                          {"COS(K)+Y", "3", 74, "Function x = f(k)"},
                          {"COS(K)", "-4", 85, "k"}};
    FromMenu([&](ParametricCurvesWindow& t) {
        // Counts the messages so far. Every click must add exactly one, and the newest stands at
        // this index.
        std::size_t seen = 0;
        // y and z stay valid for all the cases, so a refusal can come only from x or the upper
        // bound.
        test::SetText(t, "Ed_Y", QStringLiteral("SIN(K)"));
        test::SetText(t, "Ed_z", QStringLiteral("K"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            test::SetText(t, "Ed_X", QString::fromLatin1(c.x));
            test::SetText(t, "Ed_Bis", QString::fromLatin1(c.to));
            test::Click(t, "Btn_Graph");   // a 3D window would fail as an unexpected modal window
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, c.message);
            // Message 162 has no name to insert, so its row holds a null pointer, which must not
            // reach fromLatin1 as an expected text.
            if (c.name) {
                EXPECT_TRUE(boxes.Shown()[seen].Text.contains(QString::fromLatin1(c.name)));
            }
            ++seen;
        }
    });
}

TEST_F(ParamCurveWindow, ModesFilterTheListAndKeepOrEmptyTheFormulas) {
    // Written before the window opens, since the list is compared right after opening. X^2 and W/2
    // belong to other kinds of function and show up in neither mode.
    WriteTextLines(ProgramFolder + QStringLiteral("/Formulas/fornorm.fxx"),
                   {"X^2", "2*COS(K)", "SIN(P*K)", "K*PI", "W/2"});
    FromMenu([&](ParametricCurvesWindow& t) {
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"2*COS(K)", "K*PI"}));
        test::SetText(t, "Ed_X", QStringLiteral("SIN(K)"));
        // Going to the parameter mode keeps the formulas, because a formula in k alone is still
        // valid there. Going back, further down, empties them.
        t.RadioButton2->SetChecked(true);
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"2*COS(K)", "SIN(P*K)", "K*PI"}));
        EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("SIN(K)"));
        EXPECT_EQ(t.Rg_Param->Items()[1], QStringLiteral("y = f(p,k) ="));
        // The value table belongs to the plain mode, so its menu item follows the radio buttons.
        EXPECT_FALSE(t.M_Werte->Enabled());
        // "Use formula" fills the row chosen by clicking its edit
        t.FormulaEditClick(t.Ed_z);
        EXPECT_EQ(t.Rg_Param->ItemIndex(), 2);
        // The index counts the filtered list of the current mode: 1 is SIN(P*K) here, while in the
        // plain mode it would be K*PI.
        t.Lb_Formeln->SetItemIndex(1);
        t.Lb_FormelnDblClick(t.Lb_Formeln);
        EXPECT_EQ(t.Ed_z->Text(), QStringLiteral("SIN(P*K)"));
        t.RadioButton1->SetChecked(true);
        // x is emptied too, although SIN(K) does not hold p: the switch does not look at the
        // single formulas.
        EXPECT_TRUE(t.Ed_X->Text().isEmpty());
        EXPECT_TRUE(t.Ed_z->Text().isEmpty());
        EXPECT_TRUE(t.M_Werte->Enabled());
    });
}

TEST_F(ParamCurveWindow, SavedFormulasByKindAndDeleted) {
    FromMenu([&](ParametricCurvesWindow& t) {
        test::SetText(t, "Ed_X", QStringLiteral("2*COS(K)"));
        // The save commands take the formula of the chosen row, so the row has to be picked by its
        // edit first.
        t.FormulaEditClick(t.Ed_X);
        test::Trigger(t, "M_Param1");    // normal form: stored with X, not listed
        test::Trigger(t, "M_Polar1");    // polar form: with W, not listed
        // Both saves went to the store, but "2*COS(X)" and "2*COS(W)" do not pass the list's
        // filter.
        EXPECT_EQ(t.Lb_Formeln->Items().Count(), 0);
        test::Trigger(t, "M_normal2");   // the current form: stored and listed
        test::Trigger(t, "M_normal1");   // the same again
        // Still three lines after four commands: the second save of "2*COS(K)" is refused with
        // message 75 and adds nothing.
        EXPECT_EQ(ReadTextLines(Store()), (QStringList{"2*COS(X)", "2*COS(W)", "2*COS(K)"}));
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{"2*COS(K)"});
        // One box for four saves, so the three that succeeded asked and reported nothing.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);

        test::SetText(t, "Ed_Y", QStringLiteral("K+Y"));
        t.FormulaEditClick(t.Ed_Y);
        test::Trigger(t, "M_normal1");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 74);
        // The text is put together from the name, the message and the tail "This formula cannot be
        // saved", which comes in as the second argument.
        EXPECT_TRUE(boxes.Shown()[1].Text.contains(
            QStringLiteral("Function y = f(k) is defined incorrectly . This formula cannot be saved !")));

        // The answer is queued first, because the question comes up inside the Trigger call below.
        boxes.Answer(mrYes);
        // Row 0 of the list is the third line of the store. The deletion has to find the formula
        // itself; using the list's index on the file would remove "2*COS(X)".
        t.Lb_Formeln->SetItemIndex(0);
        test::Trigger(t, "FormelLoeschen1");
        ASSERT_EQ(boxes.Shown().size(), 3u);
        EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 10);
        EXPECT_EQ(ReadTextLines(Store()), (QStringList{"2*COS(X)", "2*COS(W)"}));
        EXPECT_EQ(t.Lb_Formeln->Items().Count(), 0);
        test::Trigger(t, "FormelLoeschen1");   // no line: nothing asked
        EXPECT_EQ(boxes.Shown().size(), 3u);
    });
}

// The helix in the cube R = 5: kind 102, the coordinates bar, 181 segments at
// the medium resolution over -pi .. pi + 0.01, and a range of 0 made 2.
TEST_F(ParamCurveWindow, GraphShowsTheCurveWithItsRange) {
    FromMenu([&](ParametricCurvesWindow& t) {
        test::SetText(t, "Ed_X", QStringLiteral("2*COS(K)"));
        test::SetText(t, "Ed_Y", QStringLiteral("2*SIN(K)"));
        test::SetText(t, "Ed_z", QStringLiteral("K/3"));
        // This field sets half the edge of the cube: 5 gives axes from -5 to 5, as the caption
        // below shows.
        test::SetText(t, "Ed_Faktor", QStringLiteral("5"));
        InWindow([&] { test::Click(t, "Btn_Graph"); },
                 [&](View3DWindow& panel) {
                     test::Snapshot(panel, QStringLiteral("panel"));
                     EXPECT_EQ(SceneKind, 102);
                     EXPECT_EQ(panel.Caption(), QStringLiteral("3D-Parametric curves"));
                     // The picture window is a separate global, and the next lines read through
                     // it, so a null pointer has to stop the script here.
                     ASSERT_NE(gView3DPictureWindow, nullptr);
                     EXPECT_TRUE(gView3DPictureWindow->Caption().startsWith(QStringLiteral("3D - Parametric curves   -5.000 <= X, Y, Z <= 5.000")))
                         << gView3DPictureWindow->Caption().toStdString();
                     EXPECT_EQ(panel.HelpContext, 1042);
                     EXPECT_EQ(test::Caption(panel, "Label3"), QStringLiteral("Coordinates:"));
                     EXPECT_FALSE(panel.ScrollBar2->Visible());
                     EXPECT_EQ(panel.ClientHeight(), 350);
                     EXPECT_TRUE(panel.Chb_Auswahl->Visible());
                     // the commands take the clicks, not the frames around them
                     for (QWidget* w : std::initializer_list<QWidget*>{panel.BitBtn14, panel.Button1, panel.Btn_Sim,
                                                                      panel.Chb_Text, panel.Scr_Winkel})
                         EXPECT_EQ(panel.Client()->childAt(w->geometry().center()), w) << w->objectName().toStdString();
                     EXPECT_EQ(Resolution3D, 2);
                     EXPECT_EQ(ParamCurveFromText, QStringLiteral("-3.14159"));
                     EXPECT_DOUBLE_EQ(AxisLabelRange, 5);
                     EXPECT_DOUBLE_EQ(SceneExtent, 5);
                     // The array holds one entry more than the 181 segments of the curve.
                     EXPECT_EQ(ParamCurveSegments[1].size(), 182u);
                     // the coordinates bar at 200 doubles the cube
                     panel.ScrollBar1->SetPosition(200);
                     // The bar is a percentage of the typed range: 5 * 200 / 100 = 10. The caption
                     // has to follow, which the next check covers.
                     EXPECT_DOUBLE_EQ(AxisLabelRange, 10);
                     EXPECT_TRUE(gView3DPictureWindow->Caption().startsWith(QStringLiteral("3D - Parametric curves   -10.000")));
                 });
        EXPECT_TRUE(ParamCurveSegments[1].empty());   // the window's close empties the arrays
        // A cube of size 0 cannot be drawn, so the command uses 2 instead and writes it back into
        // the edit, as the check after the window shows.
        test::SetText(t, "Ed_Faktor", QStringLiteral("0"));
        InWindow([&] { test::Click(t, "Btn_Graph"); }, [](View3DWindow&) { EXPECT_DOUBLE_EQ(AxisLabelRange, 2); });
        EXPECT_EQ(StripBlanks(t.Ed_Faktor->Text()), QStringLiteral("2.000"));
    });
    // The replacement of 0 happens silently, without a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

// "Example 2 Function parameter": p from -5 to 5 in steps of 0.5 on the bar.
TEST_F(ParamCurveWindow, TheParameterBarMovesP) {
    FromMenu([&](ParametricCurvesWindow& t) {
        InWindow([&] { test::Trigger(t, "Beispiel_Par2"); },
                 [&](View3DWindow& panel) {
                     EXPECT_TRUE(t.RadioButton2->Checked());
                     EXPECT_TRUE(panel.ScrollBar2->Visible());
                     // The bar counts steps, not values of p: (5 - (-5)) / 0.5 = 20, so its
                     // positions run from 0 to 20.
                     EXPECT_EQ(panel.ScrollBar2->Max(), 20);
                     EXPECT_EQ(test::Caption(panel, "Label4"), QStringLiteral("p = -5.000"));
                     // The value replaces the letter P inside brackets, so a negative one stays
                     // valid after a sign: K+P becomes K+(-5). The whole formula is bracketed as
                     // well.
                     EXPECT_EQ(CurveFormulaY, QStringLiteral("(4*SIN(K+(-5))^3)"));
                     // Position 10 stands for p = -5 + 10 * 0.5 = 0. The move has to renew both
                     // the caption and the formulas that the curve is built from.
                     panel.ScrollBar2->SetPosition(10);
                     EXPECT_EQ(test::Caption(panel, "Label4"), QStringLiteral("p = 0.000"));
                     EXPECT_EQ(CurveFormulaY, QStringLiteral("(4*SIN(K+(0))^3)"));
                     EXPECT_EQ(CurveFormulaX, QStringLiteral("(0)"));   // bracketed with the others, which hold p
                     EXPECT_GT(ParamCurveSegments[1].size(), 100u);
                 });
        // The edit keeps its P. The value goes into CurveFormulaY alone, so each move of the bar
        // can start again from the typed formula.
        EXPECT_EQ(t.Ed_Y->Text(), QStringLiteral("4*SIN(K+P)^3"));
        EXPECT_EQ(StripBlanks(t.Ed_Sw->Text()), QStringLiteral("0.500"));
    });
}

TEST_F(ParamCurveWindow, ExamplesUseTheFixedColoursAndLayoutsIgnoreTheSection) {
    FromMenu([&](ParametricCurvesWindow& t) {
        InWindow([&] { test::Trigger(t, "Beispiel1"); },
                 [&](View3DWindow&) {
                     EXPECT_EQ(Graph3DFrameStyle, 3);
                     EXPECT_EQ(Graph3DShowCoordAxes, 1);
                     EXPECT_EQ(Graph3DShowScaling, 1);
                     EXPECT_EQ(Graph3DObjectColor2, 0xFFFFFF);
                     EXPECT_EQ(Graph3DFrameFillColor, 0x808040);
                     EXPECT_EQ(ParamCurveToText, QStringLiteral("12.56639"));
                 });
        EXPECT_EQ(t.Ed_z->Text(), QStringLiteral("K/3"));
        // The example's colours hold for one opening. Were the flag to stay set, a later Graph
        // command would not get the user's own settings.
        EXPECT_EQ(Graph3DFixedColors, 0);   // cleared by the window's close
        EXPECT_EQ(t.ExampleScaling, 0);

        // The values written here differ from those of the layout, frame style 1 against 2 and
        // colour 255 against 0xFFFFFF, so the checks can tell which source was used.
        GraphIni->WriteString(QStringLiteral("Param"), QStringLiteral("Rahmenart"), QStringLiteral("1"));
        GraphIni->WriteString(QStringLiteral("Param"), QStringLiteral("RahmenColor"), QStringLiteral("255"));
        InWindow([&] { test::Trigger(t, "GraphLayout81"); },
                 [&](View3DWindow&) {
                     EXPECT_EQ(Graph3DFrameStyle, 2);
                     EXPECT_EQ(Graph3DFrameColor, 0xFFFFFF);
                     EXPECT_EQ(Graph3DShowFunctionTerm, 1);
                 });
        EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("3*SIN(K)-SIN(3*K)"));   // "Example &2 " of variant 4
        EXPECT_EQ(t.Ed_z->Text(), QStringLiteral("2*COS(K)-COS(7*K)"));
        // The variant and the function term are back to 0 once the layout's window has closed, so
        // the next command starts without them.
        EXPECT_EQ(t.LayoutVariant, 0);
        EXPECT_EQ(Graph3DShowFunctionTerm, 0);

        // The plain Graph command reads the section.
        InWindow([&] { test::Click(t, "Btn_Graph"); },
                 [&](View3DWindow&) {
                     // These are the section's own values, which also shows that the layout before
                     // did not write its settings into the file.
                     EXPECT_EQ(Graph3DFrameStyle, 1);
                     EXPECT_EQ(Graph3DFrameColor, 255);
                 });
    });
}

TEST_F(ParamCurveWindow, SimulationAndRelativeRotationStartTurning) {
    FromMenu([&](ParametricCurvesWindow& t) {
        InWindow([&] { test::Trigger(t, "Simulation1"); },
                 [&](View3DWindow& panel) {
                     EXPECT_EQ(panel.Scr_Winkel->Position(), 5);
                     EXPECT_EQ(SimulationActive3D, 1);
                     // The simulation starts with its command already set, without a click in the
                     // 3D window.
                     EXPECT_EQ(RotationCommand3D, 3);
                 });
        EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("SIN(K*3)*3"));
        // A request for one opening: it has to be cleared, or the next window would start turning
        // as well.
        EXPECT_EQ(Graph3DStartSimulation, 0);
        InWindow([&] { test::Trigger(t, "RelRotation1"); },
                 [&](View3DWindow& panel) {
                     EXPECT_TRUE(panel.Chb_Auswahl->Checked());
                     EXPECT_EQ(RelRotationCommand3D, 5);
                     // The simulation before left 3 here in its own window. Relative rotation uses
                     // its own variable, and the ordinary command has to be back at 0.
                     EXPECT_EQ(RotationCommand3D, 0);
                     EXPECT_TRUE(panel.BitBtn17->Visible());
                 });
        EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("2*COS(K)"));
        EXPECT_EQ(Graph3DRelRotation, 0);
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ParamCurveWindow, TheValueTableOpensFilledFromItsExample) {
    FromMenu([&](ParametricCurvesWindow& t) {
        // Queued before the menu item is triggered, because the table is modal and this script has
        // to work it from inside that call.
        modal_.Expect(QStringLiteral("Form183"), [](Form& form) {
            // The cast is not checked at run time; it relies on the form expected under this name
            // being the curve values window.
            auto& table = static_cast<CurveValuesWindow&>(form);
            EXPECT_EQ(table.Caption(), QStringLiteral("Values of function in parameter form "));
            EXPECT_EQ(table.Ed_X->Text(), QStringLiteral("2*COS(K)"));
            EXPECT_EQ(table.Ed_Z->Text(), QStringLiteral("K/3"));
            // -3.141593 .. 3.141593 in steps of 0.1: 64 rows, the first at k = -pi
            ASSERT_EQ(table.Lb_Werte_Param->Items().Count(), 64);
            // The columns are k, x, y and z. The rounded k lies about 0.00000035 beyond -pi, so y
            // = 2*SIN(K) comes out as 0.0000007 and is shown as 0.000001; z is -3.141593 / 3 =
            // -1.047198.
            EXPECT_EQ(table.Lb_Werte_Param->Items()[0], QStringLiteral(" -3.141593\t-2.000000\t0.000001\t-1.047198"));
            ASSERT_NE(ParamCurveValueColumns[0], nullptr);
            // The last row may pass the upper bound: row 63 lies at 3.058407, and one more step
            // gives -3.141593 + 63 * 0.1 = 3.158407.
            EXPECT_EQ(ParamCurveValueColumns[0]->back(), QStringLiteral("3.158407"));
            EXPECT_TRUE(table.Druckvorschau1->Enabled());   // the table prints
            // A second Calculate of a range too long is refused.
            test::Choose(table, "Cb_Schrittweite", 8);
            test::SetText(table, "Ed_Von_X", QStringLiteral("-10"));
            test::SetText(table, "Ed_Bis_X", QStringLiteral("10"));
            test::Click(table, "Btn_Berechnen");
            // Ends the modal table, so that the Trigger call below can return.
            test::Click(table, "Btn_Fertig");
        });
        test::Trigger(t, "BeispielFunktionswerte1");
        // The columns belong to the table's lifetime, so nothing may keep a pointer to them after
        // it has closed.
        EXPECT_EQ(ParamCurveValueColumns[0], nullptr);   // freed with the table
        EXPECT_EQ(ParamCurveValueExample, 0);
    });
    // One box in all: the first calculation ran without a message, and the refusal belongs to the
    // second.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 185);
}

TEST_F(ParamCurveWindow, TheExampleLibraryIsShownAndStored) {
    // The library has to lie in the test's own program folder before the load command looks for
    // it.
    folder.CopyData(QStringLiteral("Examples/fornorm.bsb"));
    WriteTextLines(Store(), {"K^2"});
    FromMenu([&](ParametricCurvesWindow& t) {
        ASSERT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{"K^2"});
        // Loading asks first, so the Yes is queued ahead of the command. The same holds for saving
        // further down.
        boxes.Answer(mrYes);
        test::Trigger(t, "BibliothekLaden1");
        const QStringList library = ReadTextLines(ProgramFolder + QStringLiteral("/Examples/fornorm.bsb"));
        QStringList curves;
        for (const QString& line : library) {
            if (!line.contains(u'X') && !line.contains(u'Y') && !line.contains(u'W') && !line.contains(QStringLiteral("P*")))
                curves << line;
        }
        EXPECT_TRUE(t.Lb_Formeln->Items().ToStringList().contains(QStringLiteral("SIN(K)")));
        // While the library is on show, the formula menu and a second load are locked, because the
        // list does not reflect the user's store at that time.
        EXPECT_FALSE(t.Formeln1->Enabled());
        EXPECT_FALSE(t.BibliothekLaden1->Enabled());
        EXPECT_EQ(ReadTextLines(Store()), QStringList{"K^2"});   // only shown
        boxes.Answer(mrYes);
        test::Trigger(t, "BibliothekSpeichern1");
        // Saving replaces the store as a whole: K^2 is gone, and the library's lines are written
        // in full, not just those that the list shows.
        EXPECT_EQ(ReadTextLines(Store()), library);
        EXPECT_TRUE(t.Formeln1->Enabled());
    });
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 160);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 161);
}

// "Print preview" prints the listed formulas, one a row, page after page under
// the title of parametric formulas; with none listed there is no page.
TEST_F(ParamCurveWindow, PrintPreviewListsTheSavedCurves) {
    // The pages are checked through the text that this tool extracts, so without it the test is
    // skipped and does not fail.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    FromMenu([&](ParametricCurvesWindow& t) {
        const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
        // With an empty list the command returns without opening a preview, and no file may be
        // written either.
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, empty).Windows, 0);
        EXPECT_FALSE(QFile::exists(empty));
    });
    QStringList store;
    // 45 formulas are more than one page holds, and their running numbers show a lost, doubled or
    // misplaced row.
    for (int n = 1; n <= 45; ++n) store << QStringLiteral("K^") + IntToStr(n);
    store << QStringLiteral("X^2");   // not a curve: not listed, not printed
    WriteTextLines(Store(), store);
    // Dropped after the file has been written, so that `store` now holds exactly the rows expected
    // on paper.
    store.removeLast();
    // The window is opened anew, so that its list is filled from the store just written.
    FromMenu([&](ParametricCurvesWindow& t) {
        ASSERT_EQ(t.Lb_Formeln->Items().Count(), 45);
        const QString path = dir.filePath(QStringLiteral("curves.pdf"));
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, path);
        EXPECT_EQ(shown.Windows, 1);
        // 45 rows at 37 to a page make two pages, the second with the remaining 8.
        EXPECT_EQ(shown.Pages, 2);
        // 37 rows fit on a page under the title band
        QStringList first{QStringLiteral("Saved formulae in parametric form")};
        first << store.mid(0, 37) << QStringLiteral("Page : 1");
        EXPECT_EQ(test::PdfPageLines(path, 1), first);
        QStringList second{QStringLiteral("Saved formulae in parametric form")};
        // The second page goes on with K^38 and runs to K^45, under the same title and with its
        // own page number.
        second << store.mid(37) << QStringLiteral("Page : 2");
        EXPECT_EQ(test::PdfPageLines(path, 2), second);
        // The report form has to be gone once the preview has closed, or the next print would meet
        // a stale one.
        EXPECT_EQ(gResultsReportForm, nullptr);
    });
}

}  // namespace
}  // namespace kv
