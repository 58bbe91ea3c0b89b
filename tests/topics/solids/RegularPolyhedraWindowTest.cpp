// "Regular polyhedrons" from the main menu: measures, the display boxes,
// the examples, and the solids in the 3D window probed at computed pixels.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/solids/RegularPolyhedraWindow.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Polls `done` about every 5 ms. `QTest::qWait` runs the event loop between polls, so timers and
// paint events go on while the test waits. The condition is asked once more at the end, so it may
// run again after it was true and must have no side effects. On a timeout the result is false and
// the caller has to check it.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

// Reads the back bitmap, not the screen, and repacks Qt's colour with red in the lowest byte:
// 0x00BBGGRR. Yellow (red 255, green 255, blue 0) thus becomes 0x00FFFF and pure red 0x0000FF, the
// order in which the colour constants below are written. The coordinates must lie inside the
// image.
TColor PictureAt(int x, int y) {
    const QRgb c = SceneBackBitmap->Image().pixel(x, y);
    return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

class RegularPolyhedraWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the menu and runs `topic` in it; `view` runs in
    // each 3D window the topic opens, once its scene is drawn.
    void Open(const std::function<void(RegularPolyhedraWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {}) {
        // Both handlers are registered before the menu command, since the command runs the modal
        // window and returns after it closes. The 3D window is nested in the same way: a click on
        // Btn_Graph inside `topic` runs `view` and comes back once the 3D window is closed.
        // Settings for the drawing therefore go before the click, and checks after it see the
        // state left behind.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form77"), [&](Form& form) {
            topic(static_cast<RegularPolyhedraWindow&>(form));
            if (gRegularPolyhedraWindow) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                // The probes need a finished picture, so `view` waits until the loop has started
                // and the first redraw is done. The assertion leaves just this lambda, so after a
                // timeout `view` is not run.
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<View3DWindow&>(form));
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_Polyeder");
        // The window's deletion is deferred, so pending deletes are processed before the global
        // pointer is expected to be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gRegularPolyhedraWindow, nullptr);
    }
};

TEST_F(RegularPolyhedraWindowTest, MenuCommandIsEnabledAndOpensTheWindow) {
    Open([](RegularPolyhedraWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Regular polyhedrons"));
        EXPECT_EQ(w.Rg_Auswahl->ItemIndex(), 0);
        EXPECT_TRUE(w.Chb_Fuellen->Checked());
        // Filling is on at the start and draws the one solid chosen in the radio group, so the
        // boxes for showing several together are disabled.
        for (CheckBox* box : w.SolidBoxes()) EXPECT_FALSE(box->Enabled());
        EXPECT_EQ(test::Caption(w, "Lbl_Vol"), QString());
        test::Snapshot(w, QStringLiteral("polyhedra"));
    });
}

TEST_F(RegularPolyhedraWindowTest, CalculateWritesTheMeasures) {
    Open([](RegularPolyhedraWindow& w) {
        // Item 4 is the dodecahedron. With edge 1 its volume is (15 + 7 sqrt 5) / 4 = 7.66312, so
        // the labels show the plain coefficients of the formulas.
        w.Rg_Auswahl->SetItemIndex(4);
        test::SetText(w, "Ed_Kante", QStringLiteral("1"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(test::Caption(w, "Lbl_Vol"), QStringLiteral("7.66312"));
        EXPECT_EQ(test::Caption(w, "Lbl_Flaeche"), QStringLiteral("20.64573"));
        EXPECT_EQ(test::Caption(w, "Lbl_Inkugel"), QStringLiteral("1.11352"));
        EXPECT_EQ(test::Caption(w, "Lbl_Umkugel"), QStringLiteral("1.40126"));
        EXPECT_EQ(test::Caption(w, "Lbl_Ecken"), QStringLiteral("20"));
        EXPECT_EQ(test::Caption(w, "Lbl_Winkel"), QStringLiteral("116\u00B0 34\u00B4"));
        // the hexahedron example really shows the icosahedron with edge 8
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(w.Rg_Auswahl->ItemIndex(), 3);
        EXPECT_EQ(test::Caption(w, "Lbl_Vol"), QStringLiteral("1117.02784"));
        EXPECT_EQ(test::Caption(w, "Lbl_Kanten"), QStringLiteral("30"));
        test::Trigger(w, "Beispiell11");
        EXPECT_EQ(test::Caption(w, "Lbl_Umkugel"), QStringLiteral("3.06186"));
        // another solid empties the results
        w.Rg_Auswahl->SetItemIndex(1);
        EXPECT_EQ(test::Caption(w, "Lbl_Vol"), QString());
    });
    // Looked at after the window has closed, so a message during calculation, the examples or
    // closing would fail the test.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RegularPolyhedraWindowTest, MissingOrBrokenEdgeIsReported) {
    Open([&](RegularPolyhedraWindow& w) {
        // The example fills the labels first (edge 5, volume 14.73139). Without it an empty
        // Lbl_Vol would not show that the missing edge cleared the old result.
        test::Trigger(w, "Beispiell11");
        test::SetText(w, "Ed_Kante", QString());
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 79);
        EXPECT_EQ(test::Caption(w, "Lbl_Vol"), QString());
        // Restores edge and results, because the two errors differ: an empty edge clears the
        // volume, while text that cannot be converted, here a number with a blank inside, leaves
        // it standing.
        test::Trigger(w, "Beispiell11");
        test::SetText(w, "Ed_Kante", QStringLiteral("1 2"));
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, -1);   // the conversion error
        EXPECT_EQ(test::Caption(w, "Lbl_Vol"), QStringLiteral("14.73139"));   // kept
    });
}

TEST_F(RegularPolyhedraWindowTest, FillingAndShowingTogetherExcludeEachOther) {
    Open([](RegularPolyhedraWindow& w) {
        w.Chb_Fuellen->SetChecked(false);
        for (CheckBox* box : w.SolidBoxes()) EXPECT_TRUE(box->Enabled());
        w.Chb_1->SetChecked(true);
        // Enabling the boxes and ticking one must not bring filling back. The opposite direction
        // is stronger: ticking Chb_Fuellen both clears and disables the box.
        EXPECT_FALSE(w.Chb_Fuellen->Checked());
        w.Chb_Fuellen->SetChecked(true);
        EXPECT_FALSE(w.Chb_1->Checked());
        EXPECT_FALSE(w.Chb_1->Enabled());
    });
}

TEST_F(RegularPolyhedraWindowTest, FilledCubeInTheThreeDWindow) {
    Open(
        [](RegularPolyhedraWindow& w) {
            w.Rg_Auswahl->SetItemIndex(2);
            Graph3DFixedColors = 1;   // the fixed colour set: no axes over the face
            test::Click(w, "Btn_Graph");
        },
        [](View3DWindow&) {
            EXPECT_EQ(SceneKind, 106);
            EXPECT_EQ(SceneScale, 1.0);
            // The cube has 12 edges and the store holds one entry more, hence 13. The same surplus
            // of one appears in the counts of the other solids.
            ASSERT_EQ(RegularSolidSegments[2].size(), 13u);
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("cube"));
            // the front face z = -80 reaches 87 pixels from the centre; it is yellow
            EXPECT_EQ(PictureAt(ScreenCentreX + 40, ScreenCentreY - 40), 0x00FFFF);
            // Both offsets are below 87, so this point lies inside the face, in the quadrant
            // opposite the first probe. The next probe sits at exactly 87 to the left, on the
            // outline, and 20 below the centre, well away from the corners.
            EXPECT_EQ(PictureAt(ScreenCentreX - 60, ScreenCentreY + 70), 0x00FFFF);
            EXPECT_EQ(PictureAt(ScreenCentreX - 87, ScreenCentreY + 20), 0x000000);   // its black edge
        });
}

// A filled solid gets its axes over the faces: in the redraw, and in every
// frame of the rotation loop by the cover pass after the scene; with the
// frame's faces all behind the solid, no frame line crosses it.
TEST_F(RegularPolyhedraWindowTest, AxesLieOverTheFilledCubeInTheRedrawAndInTheLoopFrames) {
    Open(
        [](RegularPolyhedraWindow& w) {
            w.Rg_Auswahl->SetItemIndex(2);
            test::Click(w, "Btn_Graph");
        },
        [](View3DWindow& panel) {
            // Green axes and a red frame differ from each other and from the yellow face, so a
            // probed pixel tells which of the three was drawn last.
            constexpr TColor kAxes = 0x00FF00, kFrame = 0x0000FF;
            Graph3DShowCoordAxes = 1;
            Graph3DScaleColor = kAxes;
            Graph3DFrameOn = 1;
            Graph3DFrameStyle = 1;
            Graph3DFrameColor = kFrame;
            Graph3DShowMainAxes = 0;
            // The scene is already drawn when the settings change, so each pass paints again
            // before probing. Pass 0 goes through the button's redraw with RebuildScene3D held at
            // 0 and then set back to 1; pass 1 paints one loop frame directly.
            for (int pass = 0; pass < 2; ++pass) {
                SCOPED_TRACE(pass == 0 ? "redraw" : "loop frame");
                if (pass == 0) {
                    RebuildScene3D = 0;
                    panel.Button1Click(&panel);
                    RebuildScene3D = 1;
                } else {
                    panel.PaintLoopFrame();
                }
                // the first engine axis runs through the middle across the yellow front face
                EXPECT_EQ(PictureAt(ScreenCentreX + 40, ScreenCentreY), kAxes);
                EXPECT_EQ(PictureAt(ScreenCentreX, ScreenCentreY - 40), kAxes);
                // A point off both axes has to stay yellow. This shows that the axes alone were
                // laid over the face, not a frame line or a repainted background.
                EXPECT_EQ(PictureAt(ScreenCentreX + 40, ScreenCentreY - 40), 0x00FFFFu);
                // the pass flags are clear again after the cover pass
                if (pass == 1) {
                    EXPECT_EQ(Graph3DFramePass, 0);
                    EXPECT_EQ(Graph3DFillSuppressed, 0);
                }
            }
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("cube-covered"));
        });
}

TEST_F(RegularPolyhedraWindowTest, APictureSaveThatFailsIsReportedAndKeepsTheWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder where the picture should go cannot be written; a plain
    // file of the same kind can.
    const QString folder = dir.filePath(QStringLiteral("taken.bmp"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString good = dir.filePath(QStringLiteral("cube.bmp"));
    Open(
        [](RegularPolyhedraWindow& w) {
            w.Rg_Auswahl->SetItemIndex(2);
            test::Click(w, "Btn_Graph");
        },
        [&](View3DWindow& view) {
            // Runs the same failing save for four filter numbers. The scripts are created anew in
            // each round, and this `boxes` hides the fixture's, so the count starts at zero.
            for (int filter = 1; filter <= 4; ++filter) {
                SCOPED_TRACE(filter);
                test::DialogScript dialogs;
                test::MessageBoxScript boxes;
                boxes.Answer(mrYes);   // the folder "exists": yes, replace it
                dialogs.Save(folder, filter);
                view.Speichern1->Click();
                // Two boxes are expected in this order: the question about replacing, answered
                // with yes, then the failure report, which must name the path. The folder must
                // still be a folder afterwards.
                ASSERT_EQ(boxes.Shown().size(), 2u);
                EXPECT_TRUE(boxes.Shown()[1].Text.contains(folder)) << boxes.Shown()[1].Text.toStdString();
                EXPECT_TRUE(QFileInfo(folder).isDir());
            }
            test::DialogScript dialogs;
            test::MessageBoxScript boxes;
            // This path does not exist yet, so not even the replace question may appear. Reading
            // the file back proves the content: an image that fails to load has size 0 x 0 and
            // would not match the bitmap.
            dialogs.Save(good, 1);
            view.Speichern1->Click();
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(QImage(good).size(), SceneBackBitmap->Image().size());
        });
}

TEST_F(RegularPolyhedraWindowTest, EachSolidFilled) {
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(item);
        Open(
            [item](RegularPolyhedraWindow& w) {
                w.Rg_Auswahl->SetItemIndex(item);
                Graph3DFixedColors = 1;
                test::Click(w, "Btn_Graph");
            },
            [item](View3DWindow&) {
                ASSERT_NE(gView3DPictureWindow, nullptr);
                test::Snapshot(*gView3DPictureWindow, QStringLiteral("solid") + QString::number(item));
                // Edge counts in the order of the radio group: tetrahedron, octahedron,
                // hexahedron, icosahedron, dodecahedron. Item 3, for example, must give 30 + 1 =
                // 31 stored segments.
                const std::size_t edges[5] = {6, 12, 12, 30, 30};
                EXPECT_EQ(RegularSolidSegments[static_cast<std::size_t>(item)].size(), edges[item] + 1);
                // the middle of the picture is covered by a face, not the background of its row
                EXPECT_NE(PictureAt(ScreenCentreX + 15, ScreenCentreY + 15), PictureAt(3, ScreenCentreY + 15));
            });
    }
}

TEST_F(RegularPolyhedraWindowTest, SeveralSolidsAsEdges) {
    Open(
        [](RegularPolyhedraWindow& w) { test::Trigger(w, "BeispielGraph"); },
        [](View3DWindow&) {
            EXPECT_EQ(RegularSolidSegments[1].size(), 13u);
            EXPECT_EQ(RegularSolidSegments[3].size(), 31u);
            EXPECT_EQ(RegularSolidSegments[4].size(), 31u);
            EXPECT_TRUE(RegularSolidSegments[0].empty());
            // the octahedron's upper apex (0, sqrt(phi), 0) / phi * 80 in the second object colour
            const double phi = (1 + std::sqrt(5.0)) / 2;
            // With phi = 1.618 the height is 1.272 / 1.618 * 80 = 62.9, rounded to 63 pixels. It
            // is subtracted because picture rows count downwards.
            const int y = ScreenCentreY - static_cast<int>(std::lround(std::sqrt(phi) / phi * 80));
            bool found = false;
            // Accepts a hit in the 3 x 3 pixels around the computed apex, so a thin line shifted
            // by one pixel through rounding still counts.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) found = found || PictureAt(ScreenCentreX + dx, y + dy) == Graph3DObjectColor2;
            EXPECT_TRUE(found);
            EXPECT_EQ(Graph3DObjectColor2, 0x00FFFF);
        });
}

TEST_F(RegularPolyhedraWindowTest, SimulationStartsRotatingAndResetsItsSwitches) {
    Open(
        [](RegularPolyhedraWindow& w) {
            test::Trigger(w, "GraphAutosimulation1");
            // The trigger returns after the 3D window is closed, so these checks run later than
            // those in the second lambda, where the simulation switch is still 1.
            EXPECT_EQ(Graph3DStartSimulation, 0);
            EXPECT_EQ(Graph3DKeepLayout, 0);
        },
        [](View3DWindow&) {
            EXPECT_EQ(Graph3DStartSimulation, 1);
            EXPECT_EQ(Graph3DShowCoordAxes, 1);
            EXPECT_EQ(Graph3DFrameStyle, 3);
            // the multiple representation: octahedron, icosahedron, dodecahedron as edges
            EXPECT_FALSE(gRegularPolyhedraWindow->Chb_Fuellen->Checked());
            // The box numbers count from one, the segment store from zero: Chb_2, Chb_4 and Chb_5
            // belong to entries 1, 3 and 4.
            EXPECT_TRUE(gRegularPolyhedraWindow->Chb_2->Checked() && gRegularPolyhedraWindow->Chb_4->Checked() && gRegularPolyhedraWindow->Chb_5->Checked());
            // Rotation rewrites the stored coordinates, so a changed X1 of one icosahedron segment
            // is enough to prove movement. The start value is captured by copy, and the wait lets
            // the loop run for up to three seconds.
            const double before = RegularSolidSegments[3][0].X1;
            EXPECT_TRUE(WaitFor([before] { return RegularSolidSegments[3][0].X1 != before; }));
        });
}

TEST_F(RegularPolyhedraWindowTest, LayoutItemShowsTheDodecahedronAndResetsItself) {
    Open(
        [](RegularPolyhedraWindow& w) {
            test::Trigger(w, "GraphLayout21");
            // Checked once the 3D window is gone: the layout choice and the scaling switch must be
            // back at 0, so that the next drawing does not inherit them.
            EXPECT_EQ(w.LayoutChoice, 0);
            EXPECT_EQ(Graph3DShowScaling, 0);
        },
        [](View3DWindow&) {
            EXPECT_EQ(gRegularPolyhedraWindow->Rg_Auswahl->ItemIndex(), 4);
            EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF);
            EXPECT_EQ(Graph3DFrameStyle, 3);
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("dodecahedron"));
            // the dodecahedron's middle is filled: it differs from the background of its row
            EXPECT_NE(PictureAt(ScreenCentreX + 10, ScreenCentreY + 10), PictureAt(3, ScreenCentreY + 10));
        });
}

}  // namespace
}  // namespace kv
