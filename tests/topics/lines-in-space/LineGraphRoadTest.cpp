// From the Vector algebra menu to the line windows' "&Details" and "&Graph":
// the details sheet of each form with its printed page, the line handed to
// the 3D window with its view cube, clipped piece and vectors, the examples,
// the simulation and the layouts, and lines that are no lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

// Stands in the global namespace, next to QString itself, because GoogleTest finds PrintTo by
// argument-dependent lookup; inside kv it would not be found and failures would print the string
// less readably.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Polls the condition and lets Qt process events for 5 ms between two looks, so that timers and
// repaints can bring it about. The condition is evaluated repeatedly and must therefore have no
// side effects. With ms = 0 it is still looked at.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // Asked once more, so that a condition that came true during the last wait counts even though
    // the deadline has passed.
    return done();
}

// Fills number fields by object name as if they had been typed. The ASSERT needs a void function
// and ends only this one: on an unknown name the fields after it keep their text and the caller
// goes on.
void SetEdits(Form& form, std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, text] : values) {
        auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(QString::fromLatin1(text));
        // The alignment works on the text in the field, so it has to follow SetText.
        AlignMaskEditNumbers({edit});
    }
}

// The labels of the sheet by name, as the sheet shows them.
std::map<std::string, std::string> SheetTexts(Form& sheet) {
    std::map<std::string, std::string> texts;
    // These twenty names are also the keys of the expected maps. The maps are compared as a whole,
    // so a name added or dropped here has to be changed there too, including the odd capital in
    // "LbL_Strecke".
    for (const char* name : {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_A_X", "Lbl_A_Y",
                             "Lbl_A_Z", "Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z", "Lbl_Alpha", "Lbl_Beta", "Lbl_Gamma",
                             "Lbl_SX", "Lbl_SY", "Lbl_SZ", "Lbl_Ursprung", "LbL_Strecke"})
        texts[name] = test::Caption(sheet, name).toStdString();
    return texts;
}

class LineGraphRoad : public test::TopicReportTest {};

// The example lines of "Example &Details" (the window aligns the typed
// numbers to three decimals); values from exact fractions.
TEST_F(LineGraphRoad, DetailsExampleOfEachWindow) {
    // In both rows the X2, Y2, Z2 labels hold the direction and B is A plus that direction. For
    // Form44, (-1, -1, 3) + (-3, 4, 1) = (-4, 3, 4), with length sqrt(9 + 16 + 1) = 5.099. The x =
    // 0 plane is met at t = -1/3, which gives y = -1 - 4/3 = -2.333 and z = 3 - 1/3 = 2.667. The
    // distance from the origin is sqrt(282 / 26) = 3.293.
    const struct {
        const char* item;
        const char* window;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"M_GeradePD", "Form44",
         {{"Lbl_X1", "-1.000"}, {"Lbl_Y1", "-1.000"}, {"Lbl_Z1", "3.000"}, {"Lbl_X2", "-3.000"}, {"Lbl_Y2", "4.000"}, {"Lbl_Z2", "1.000"},
          {"Lbl_A_X", "-1.000"}, {"Lbl_A_Y", "-1.000"}, {"Lbl_A_Z", "3.000"}, {"Lbl_B_X", "-4.000"}, {"Lbl_B_Y", "3.000"},
          {"Lbl_B_Z", "4.000"}, {"Lbl_Alpha", "126.040 \u00B0"}, {"Lbl_Beta", "38.329 \u00B0"},
          {"Lbl_Gamma", "78.690 \u00B0"}, {"Lbl_SX", "(0.000/-2.333/2.667)"}, {"Lbl_SY", "(-1.750/0.000/3.250)"},
          {"Lbl_SZ", "(8.000/-13.000/0.000)"}, {"Lbl_Ursprung", "d = 3.293"}, {"LbL_Strecke", "5.099"}}},
        {"M_Gerade2P", "Form46",
         {{"Lbl_X1", "2.000"}, {"Lbl_Y1", "7.000"}, {"Lbl_Z1", "1.000"}, {"Lbl_X2", "-1.000"}, {"Lbl_Y2", "-5.000"},
          {"Lbl_Z2", "2.000"}, {"Lbl_A_X", "2.000"}, {"Lbl_A_Y", "7.000"}, {"Lbl_A_Z", "1.000"}, {"Lbl_B_X", "1.000"},
          {"Lbl_B_Y", "2.000"}, {"Lbl_B_Z", "3.000"}, {"Lbl_Alpha", "100.520 \u00B0"}, {"Lbl_Beta", "155.905 \u00B0"},
          {"Lbl_Gamma", "68.583 \u00B0"}, {"Lbl_SX", "(0.000/-3.000/5.000)"}, {"Lbl_SY", "(0.600/0.000/3.800)"},
          {"Lbl_SZ", "(2.500/9.500/0.000)"}, {"Lbl_Ursprung", "d = 3.629"}, {"LbL_Strecke", "5.477"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        test::ModalScript modal;
        // The texts are copied out while the sheet is open, since the sheet no longer exists when
        // they are compared.
        std::map<std::string, std::string> shown;
        QString caption;
        modal.Expect(QString::fromLatin1(c.window), [&](Form& form) {
            test::Trigger(form, "BeispielDetails1");
            form.Close();
        });
        modal.Expect(QStringLiteral("Form180"), [&](Form& sheet) {
            caption = sheet.Caption();
            shown = SheetTexts(sheet);
            test::Snapshot(sheet, QStringLiteral("line-details-") + QString::fromLatin1(c.window));
            QTest::keyClick(&sheet, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(caption, QStringLiteral("Details Straight line"));
        EXPECT_EQ(shown, c.expected);
        // Closing has to clear the global pointers as well; the deferred deletions were run just
        // before so that they cannot hide a window still waiting to be destroyed.
        EXPECT_EQ(gLineDetailsWindow, nullptr);
        EXPECT_EQ(gLinePointDirectionWindow, nullptr);
        EXPECT_EQ(gLineTwoPointWindow, nullptr);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// A line needs a direction other than zero. Form44 gets the direction (0, 0, 0), and Form46 gets
// (1, 2, 3) for both points, whose difference is zero too. Both buttons of both windows are tried,
// and each click must end in one message with neither a sheet nor a 3D window.
TEST_F(LineGraphRoad, NoLineGetsMessage60AndNoSheetOrPicture) {
    const struct {
        const char* item;
        const char* window;
        std::initializer_list<std::pair<const char*, const char*>> edits;
        const char* button;
    } cases[] = {
        {"M_GeradePD", "Form44", {{"Ed_1", "1"}, {"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", "0"}}, "Btn_Sonstiges"},
        {"M_GeradePD", "Form44", {{"Ed_1", "1"}, {"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", "0"}}, "Btn_Graph"},
        {"M_Gerade2P", "Form46", {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}},
         "Btn_Sonstiges"},
        {"M_Gerade2P", "Form46", {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}},
         "Btn_Graph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button);
        // The list of shown boxes grows over the cases, so each case counts from where the last
        // one ended.
        const std::size_t before = boxes.Shown().size();
        // Set to 1 beforehand, so that the 0 expected after "Btn_Graph" must come from the click
        // and not from an earlier state.
        LinePlaneIntersects = 1;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.window), [&](Form& form) {
            SetEdits(form, c.edits);
            test::Click(form, c.button);
            EXPECT_EQ(gLineDetailsWindow, nullptr);
            EXPECT_EQ(gView3DWindow, nullptr);
            form.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        // Fatal on a wrong count, because back() on an empty list is undefined.
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 60);
        if (std::string(c.button) == "Btn_Graph") {
            EXPECT_EQ(LinePlaneIntersects, 0);
        }
    }
}

TEST_F(LineGraphRoad, DetailsSheetPrintsItsPage) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("line.pdf"));
    test::PreviewShown shown;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
        // A line parallel to the plane x = 0: d = |(0, 1, 1) x (-1, -2, -3)| / sqrt 2 = sqrt(3 / 2).
        SetEdits(form, {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "0"}, {"Ed_5", "1"}, {"Ed_6", "1"}});
        test::Click(form, "Btn_Sonstiges");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form180"), [&](Form& sheet) {
        // Printing starts from the open sheet's own menu, so it has to happen in this handler,
        // before the sheet is closed.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(sheet, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-line-details"));
        sheet.Close();
    });
    test::Trigger(*gMainWindow, "M_GeradePD");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // The lines of the page are joined with a bar, so each searched text has to stand within one
    // printed line; a text broken over two lines would not be found.
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    // The typed line is (1, 2, 3) + t(0, 1, 1). It meets y = 0 at t = -2 in (1, 0, 1) and z = 0 at
    // t = -3 in (1, -1, 0). Its x stays 1, so there is no point for Sx and dashes are printed. The
    // direction has no x part, hence 90 degrees, and equal y and z parts, hence 45 degrees twice.
    for (const char* text : {"Straight line", "2-Point-Form : P1 (1.000/2.000/3.000) P2 (1.000/3.000/4.000)", "PD-form:",
                             "Intersection point with the x,y,z - plane:", "Sx : -------",
                             "Sy : (1.000/0.000/1.000)", "Sz : (1.000/-1.000/0.000)",
                             "\u03B1 = 90.000 \u00B0", "\u03B2 = 45.000 \u00B0", "\u03B3 = 45.000 \u00B0",
                             "Distance from origin : d = 1.225", "Length of the line P1-P2 = 1.414"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
    EXPECT_EQ(gLineDetailsWindow, nullptr);
}

TEST_F(LineGraphRoad, GraphExampleOfEachWindow) {
    const struct {
        const char* item;
        const char* window;
        TSceneKind kind;
        double extent;
        // Two points, x, y, z each. For the point-direction window the second is the point plus
        // the direction: (-1, -1, 3) + (-3, 4, 1) = (-4, 3, 4).
        std::array<double, 6> line;
        bool values;
        // where the line enters and leaves the cube (either order)
        std::array<double, 3> in, out;
        // The hidden label carries more decimals than the visible sheet, which shows the same
        // first angle as 126.040.
        const char* hiddenAlpha;
    } cases[] = {
        // x = -1 - 3t, y = -1 + 4t, z = 3 + t in |x|, |y|, |z| <= 7: t from -1.5 to 2
        {"M_GeradePD", "Form44", kSceneLinePointDirection, 7, {-1, -1, 3, -4, 3, 4}, true, {3.5, -7, 1.5}, {-7, 7, 5},
         "126.03989 \u00B0"},
        // x = -5 + 2t, y = 7 - 11t, z = -4 + 7t in |.| <= 9: t from -2/11 to 16/11
        {"M_Gerade2P", "Form46", kSceneLineTwoPoints, 9, {-5, 7, -4, -3, -4, 3}, false,
         {-5 - 4.0 / 11, 9, -4 - 14.0 / 11}, {-5 + 32.0 / 11, -9, -4 + 112.0 / 11}, "81.2792 \u00B0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        test::ModalScript modal;
        bool checkedValues = false, checkedVectors = false;
        modal.Expect(QString::fromLatin1(c.window), [&](Form& form) {
            test::Trigger(form, "BeispielGraph1");
            // Read right after the menu command and before the form closes, as the example itself
            // sets the check boxes. LineFrame is the common type through which both windows give
            // access to them.
            checkedValues = static_cast<LineFrame&>(form).Chb_Werte->Checked();
            checkedVectors = static_cast<LineFrame&>(form).Chb_Vektoren->Checked();
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            // The scene is complete only once the loop has started and a redraw is done, so the
            // scene globals are read after both. Failing here leaves the handler, as the values
            // below would mean nothing.
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            EXPECT_EQ(SceneKind, c.kind);
            EXPECT_EQ(SceneExtent, c.extent);
            EXPECT_EQ(AxisLabelRange, c.extent);
            EXPECT_EQ(SceneLine, c.line);
            EXPECT_EQ(Graph3DFixedColors, 1);
            EXPECT_EQ(Graph3DShowFunctionTerm, c.values ? 1 : 0);
            ASSERT_NE(gLineDetailsWindow, nullptr);   // the hidden sheet holds the description's values
            EXPECT_EQ(gLineDetailsWindow->LabelText(QStringLiteral("Lbl_AlphaGraph")), QString::fromUtf8(c.hiddenAlpha));
            EXPECT_FALSE(gLineDetailsWindow->isVisible());
            const ClippedLine* l = ClippedLineOfKind(SceneKind);
            ASSERT_NE(l, nullptr);
            std::array<double, 3> a{l->X[0], l->Y[0], l->Z[0]}, b{l->X[1], l->Y[1], l->Z[1]};
            // The clipped ends may come in either order. Comparing x alone settles which is which,
            // because the two ends of each example differ in x: 3.5 against -7, and about -5.36
            // against -2.09.
            if (std::abs(a[0] - c.in[0]) > 1e-9) std::swap(a, b);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(a[k], c.in[k], 1e-9);
                EXPECT_NEAR(b[k], c.out[k], 1e-9);
            }
            // The plain line without vectors in the next test has 2 segments, so this count shows
            // that the vectors were added.
            EXPECT_EQ(StraightLineSegments.size(), 20u);   // the line with its vectors
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("line-graph-example-") + QString::fromLatin1(c.window));
            panel.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(checkedValues, c.values);
        EXPECT_TRUE(checkedVectors);
        EXPECT_EQ(gLineDetailsWindow, nullptr);
        EXPECT_EQ(gView3DWindow, nullptr);
        EXPECT_EQ(Graph3DFixedColors, 0);   // reset by the 3D window
    }
}

TEST_F(LineGraphRoad, PlainGraphOfATypedLineWithoutVectors) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
        // The origin is allowed as the point of the line; only the direction, here (0, 0, 1), has
        // to differ from zero.
        SetEdits(form, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "0"}, {"Ed_4", "0"}, {"Ed_5", "0"}, {"Ed_6", "1"}});
        test::Click(form, "Btn_Graph");
        form.Close();
    });
    modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
        ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        EXPECT_EQ(SceneExtent, 3);
        EXPECT_EQ(StraightLineSegments.size(), 2u);
        EXPECT_EQ(Graph3DShowFunctionTerm, 0);
        // the z axis from (0, 0, -3) to (0, 0, 3)
        EXPECT_EQ(std::abs(ClippedLine6.Z[0]), 3);
        // With the check above this fixes the ends at 3 and -3 without asking which comes first.
        EXPECT_EQ(ClippedLine6.Z[0], -ClippedLine6.Z[1]);
        EXPECT_EQ(ClippedLine6.X[0], 0);
        panel.Close();
    });
    test::Trigger(*gMainWindow, "M_GeradePD");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(boxes.Shown().empty());
}

// Each case presses one entry of the window's second example list and reads the 3D options while
// the picture window is open. Afterwards the simulation and keep-layout flags must be back at 0,
// or they would carry over to the next graph.
TEST_F(LineGraphRoad, SimulationAndLayoutsSetTheirOptions) {
    const struct {
        int item;   // 0 the simulation, 1 to 8 the layouts
        std::uint8_t frameOn, frameStyle, coordAxes;
        TColor frameFill;
        bool simulation;
    } cases[] = {
        {0, 1, 3, 1, 255, true},
        {1, 1, 3, 0, 8421504, false},
        {2, 1, 3, 0, 255, false},
        {5, 1, 3, 1, 32768, false},
        {6, 1, 2, 0, 8388608, false},
        {8, 0, 0, 0, 16711680, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        test::ModalScript modal;
        // Both start as true, so the false expected below can only come from the check boxes
        // having been read.
        bool values = true, vectors = true;
        modal.Expect(QStringLiteral("Form46"), [&](Form& form) {
            auto& w = static_cast<LineFrame&>(form);
            // The case number is the position in the list; at() throws if the list is shorter,
            // where operator[] would read past its end.
            w.SecondExamples.at(static_cast<std::size_t>(c.item))->Click();
            values = w.Chb_Werte->Checked();
            vectors = w.Chb_Vektoren->Checked();
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            EXPECT_EQ(Graph3DFrameOn, c.frameOn);
            EXPECT_EQ(Graph3DFrameStyle, c.frameStyle);
            EXPECT_EQ(Graph3DShowCoordAxes, c.coordAxes);
            EXPECT_EQ(Graph3DShowMainAxes, 0);
            EXPECT_EQ(Graph3DFrameFillColor, c.frameFill);
            EXPECT_EQ(Graph3DStartSimulation, c.simulation ? 1 : 0);
            EXPECT_EQ(SceneKind, kSceneLineTwoPoints);
            panel.Close();
        });
        test::Trigger(*gMainWindow, "M_Gerade2P");
        test::ProcessDeferredDeletes();
        EXPECT_FALSE(values);
        EXPECT_FALSE(vectors);
        EXPECT_EQ(Graph3DStartSimulation, 0);
        EXPECT_EQ(Graph3DKeepLayout, 0);
    }
}

TEST_F(LineGraphRoad, LayoutThreeByTheColoursOfTheScreen) {
    // HighColourDisplay is a global that later tests also see, so its value is kept here and put
    // back at the end.
    const std::uint8_t kept = HighColourDisplay;
    const struct {
        std::uint8_t highColour;
        TColor back1, back2, frameFill;
    } cases[] = {
        {0, 0, 0, 255},                // the fixed colours on black
        {1, 16744448, 0, 8421440},     // the layout's own preset
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.highColour));
        // Has to be in place before the entry is pressed, because the same layout entry leads to
        // different colours depending on it.
        HighColourDisplay = c.highColour;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
            static_cast<LineFrame&>(form).SecondExamples.at(3)->Click();
            form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& panel) {
            EXPECT_EQ(Graph3DBackColor1, c.back1);
            EXPECT_EQ(Graph3DBackColor2, c.back2);
            EXPECT_EQ(Graph3DFrameFillColor, c.frameFill);
            EXPECT_EQ(Graph3DShowCoordAxes, 0);
            EXPECT_EQ(Graph3DFrameStyle, 3);
            panel.Close();
        });
        test::Trigger(*gMainWindow, "M_GeradePD");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Graph3DKeepLayout, 0);
    }
    HighColourDisplay = kept;
}

}  // namespace
}  // namespace kv
