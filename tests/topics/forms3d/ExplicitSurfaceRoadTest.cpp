// From the main menu's 3D-Mathematics command to the explicit surfaces
// window, its surface in the 3D window, turned, moved and zoomed there, and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Clipboard.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Pixels of the kept picture in the colour.
int PixelsOf(TColor colour) {
    // -1 tells a missing picture from a picture without the colour, which gives 0.
    if (!SceneBackBitmap) return -1;
    const QImage& image = SceneBackBitmap->Image();
    const QRgb wanted = ToQColor(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The scan line is read as 32-bit pixels, so the picture must be in a format with four
        // bytes per pixel.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The mask drops the top byte, so two pixels of the same colour match whatever their alpha
        // value is.
        for (int x = 0; x < image.width(); ++x) count += (line[x] & 0xFFFFFF) == (wanted & 0xFFFFFF);
    }
    return count;
}

// A key pressed or released on the panel as the window system delivers it to
// the active window (the main window's menu shortcuts do not see it).
void SendKey(QWidget& panel, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // sendEvent returns after the panel has handled the key, so a test can check the resulting
    // command on the next line, without waiting.
    QKeyEvent event(type, key, mods);
    QCoreApplication::sendEvent(&panel, &event);
}

// Every test here takes the same trip through Road and differs only in what it types into the
// topic window and what it does in the 3D window. The body passed as `view` has to close the 3D
// window itself, because Road does not. Values needed after the trip are copied into locals of the
// test, since the windows no longer exist when Road returns.
class ExplicitSurfaceRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the menu, lets `topic` fill it and press Graph,
    // and runs `view` in the 3D window once its loop has drawn the scene.
    void Road(const std::function<void(ExplicitSurfacesWindow&)>& topic, const std::function<void(View3DWindow&)>& view) {
        // Both expectations are registered before the menu command is triggered, because the
        // windows are modal and their bodies run while Trigger is still on the stack. The body of
        // Form110 clicks Graph, which brings up Form42 and runs its body. That nesting is also why
        // the lambdas may capture locals by reference.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form110"), [&](Form& form) {
            // The cast is unchecked and rests on the form name given to Expect, so name and type
            // must be changed together.
            auto& surfaces = static_cast<ExplicitSurfacesWindow&>(form);
            topic(surfaces);
            test::Click(surfaces, "Btn_Graph");
            test::Click(surfaces, "Btn_Fertig");
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            // A failed ASSERT leaves only this lambda, so `view` is then not run at all and the
            // rest of Road continues.
            ASSERT_TRUE(test::WaitForScene());
            // The panel is the active window, as it is for the user (keys go to it).
            QApplication::setActiveWindow(&form);
            view(static_cast<View3DWindow&>(form));
        });
        test::Trigger(*gMainWindow, "M_3DGitter");
        // The windows are deleted through the event queue. Without this step the three pointers
        // below could still be set although the windows have closed.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gExplicitSurfacesWindow, nullptr);
        EXPECT_EQ(gView3DWindow, nullptr);
        EXPECT_EQ(gView3DPictureWindow, nullptr);
    }
};

TEST_F(ExplicitSurfaceRoad, SurfaceIsShownTurnedAndClosedWithEsc) {
    // Both pictures are kept outside the trip, because the scene's bitmap is gone once the 3D
    // window has closed.
    QImage before, turned;
    Road(
        [](ExplicitSurfacesWindow& topic) {
            test::SetText(topic, "Ed_Formel", QStringLiteral("X^2/8-Y^2/8"));
            test::Snapshot(topic, QStringLiteral("topic"));
        },
        [&](View3DWindow& panel) {
            test::Snapshot(panel, QStringLiteral("panel"));
            EXPECT_EQ(panel.Caption(), QStringLiteral("3D-Surfaces in explicit form"));
            ASSERT_NE(gView3DPictureWindow, nullptr);
            EXPECT_TRUE(gView3DPictureWindow->Caption().startsWith(QStringLiteral("3D-Surfaces in explicit form")));
            EXPECT_EQ(SceneKind, 101);
            EXPECT_EQ(SurfaceGrid, 2);
            EXPECT_GT(SurfaceMediumSegments.size(), 1000u);
            EXPECT_GT(PixelsOf(Graph3DObjectColor1), 500);
            // the kept picture is the whole picture window, whatever size the window took
            EXPECT_EQ(SceneBackBitmap->Image().size(), QSize(gView3DPictureWindow->Width(), gView3DPictureWindow->Height()));
            // copy() gives the snapshot pixels of its own, so the turning that follows cannot
            // change it.
            before = SceneBackBitmap->Image().copy();
            // Holding "+" of the Z row turns the scene about the vertical axis.
            QTest::mousePress(panel.BitBtn3, Qt::LeftButton);
            // The press itself sets the command, before the drawing loop has had a turn. The loop
            // then keeps turning the scene for as long as the command is not 0.
            EXPECT_EQ(RotationCommand3D, 3);
            // qWait runs the event loop, which gives the scene time to turn while the button is
            // held.
            QTest::qWait(150);
            QTest::mouseRelease(panel.BitBtn3, Qt::LeftButton);
            EXPECT_EQ(RotationCommand3D, 0);
            turned = SceneBackBitmap->Image().copy();
            // One segment is remembered after the release. If it has the same coordinates after
            // another 100 ms, the rotation has really ended and not merely paused between two
            // steps.
            const TSegment3D released = SurfaceMediumSegments.front();
            QTest::qWait(100);
            // released: the scene stays where it is
            EXPECT_EQ(SurfaceMediumSegments.front().X1, released.X1);
            EXPECT_EQ(SurfaceMediumSegments.front().Z1, released.Z1);
            QTest::keyClick(&panel, Qt::Key_Escape);
            // Esc has to end the drawing loop at once, not only when the window is deleted.
            EXPECT_EQ(LoopRunning3D, 0);
        });
    EXPECT_NE(before, turned);
    EXPECT_FALSE(SceneBackBitmap);
    EXPECT_TRUE(boxes.Shown().empty());
}

// The 3D window's control panel stands in the lower right corner of the
// screen with its whole frame on it.
TEST_F(ExplicitSurfaceRoad, ThePanelStandsWhollyOnTheScreenAtItsLowerRightCorner) {
    SetScreenOverride(std::nullopt);   // the screen the windows are shown on
    QRect frame, screen;
    Road([](ExplicitSurfacesWindow& topic) { test::SetText(topic, "Ed_Formel", QStringLiteral("X+Y")); },
         [&](View3DWindow& panel) {
             // Frame and screen are read while the panel still exists, and the frame includes the
             // title bar and borders, which must fit on the screen too.
             frame = panel.frameGeometry();
             screen = panel.screen()->availableGeometry();
             panel.Close();
         });
    EXPECT_TRUE(screen.contains(frame)) << frame.right() << "," << frame.bottom();
    // Being contained in the screen is not enough: the corners must coincide, so a panel standing
    // further in would fail here.
    EXPECT_EQ(frame.bottomRight(), screen.bottomRight());
}

TEST_F(ExplicitSurfaceRoad, EachGridFillsItsArray) {
    const struct {
        const char* button;
        std::uint8_t grid;
        // A pointer to the global array, so that its size is read when the surface has been built
        // and not when this table is set up.
        const SegmentArray* array;
        std::size_t most;   // 2 n (n + 1) segments and the spare
    } grids[] = {{"Rb_Grob", 1, &SurfaceCoarseSegments, 925},
                 {"Rb_Mittel", 2, &SurfaceMediumSegments, 1985},
                 {"Rb_Fein", 3, &SurfaceFineSegments, 3445}};
    // The limits follow from n = 21, 31 and 41: 2 * 21 * 22 + 1 = 925, 2 * 31 * 32 + 1 = 1985 and
    // 2 * 41 * 42 + 1 = 3445. The lower bounds are three quarters of these in whole numbers: 693,
    // 1488 and 2583.
    for (const auto& g : grids) {
        SCOPED_TRACE(g.button);
        std::size_t size = 0;
        Road(
            [&g](ExplicitSurfacesWindow& topic) {
                test::SetText(topic, "Ed_Formel", QStringLiteral("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2"));
                test::Click(topic, g.button);
            },
            [&](View3DWindow& panel) {
                EXPECT_EQ(SurfaceGrid, g.grid);
                // The size is taken while the 3D window is open and checked only after the trip
                // has ended.
                size = g.array->size();
                test::Snapshot(*gView3DPictureWindow, QStringLiteral("grid-") + QString::number(g.grid));
                if (g.grid == 2) {
                    QTest::mousePress(panel.BitBtn5, Qt::LeftButton);
                    QTest::qWait(120);
                    QTest::mouseRelease(panel.BitBtn5, Qt::LeftButton);
                    test::Snapshot(*gView3DPictureWindow, QStringLiteral("mid-rotation"));
                }
                panel.Close();
            });
        // the surface stays inside the range almost everywhere: most edges are drawn
        EXPECT_GT(size, g.most * 3 / 4);
        // More segments than the full grid has edges, plus the spare, would mean that edges were
        // entered twice or left over from an earlier surface.
        EXPECT_LE(size, g.most);
    }
}

TEST_F(ExplicitSurfaceRoad, KeysMoveZoomAndStopOnRelease) {
    Road([](ExplicitSurfacesWindow& topic) { test::SetText(topic, "Ed_Formel", QStringLiteral("X*Y/10")); },
         [&](View3DWindow& panel) {
             // Plain keys and keys with Ctrl or Alt are both covered, each with the command code
             // it must set.
             const struct {
                 Qt::Key key;
                 Qt::KeyboardModifiers mods;
                 std::int32_t code;
             } keys[] = {{Qt::Key_Left, Qt::NoModifier, 10}, {Qt::Key_Up, Qt::NoModifier, 9},
                         {Qt::Key_Z, Qt::ControlModifier, 3}, {Qt::Key_X, Qt::AltModifier, 8}};
             for (const auto& k : keys) {
                 SCOPED_TRACE(k.code);
                 // A fresh picture for each key, so that every key has to change the scene by
                 // itself and cannot pass on the movement of the one before.
                 const QImage start = SceneBackBitmap->Image().copy();
                 SendKey(panel, QEvent::KeyPress, k.key, k.mods);
                 EXPECT_EQ(RotationCommand3D, k.code);
                 QTest::qWait(80);
                 SendKey(panel, QEvent::KeyRelease, k.key, k.mods);
                 // With the simulation off, releasing the key clears the command.
                 // SimulationTurnsUntilStopped covers the opposite case.
                 EXPECT_EQ(RotationCommand3D, 0);
                 EXPECT_NE(SceneBackBitmap->Image(), start);
             }
             panel.Close();
         });
}

TEST_F(ExplicitSurfaceRoad, CoordinatesBarStretchesTheRange) {
    double range = 0;
    QString caption, zoom;
    Road([](ExplicitSurfacesWindow& topic) { test::SetText(topic, "Ed_Formel", QStringLiteral("X*Y/10")); },
         [&](View3DWindow& panel) {
             EXPECT_EQ(test::Caption(panel, "Label3"), QStringLiteral("Coordinates:"));
             // The bar counts in hundredths, 200 standing for k = 2, so its minimum of 10 means k
             // = 0.1 and the range can never shrink to 0.
             EXPECT_EQ(panel.ScrollBar1->minimum(), 10);
             panel.ScrollBar1->SetPosition(200);   // k = 2
             range = AxisLabelRange;
             caption = gView3DPictureWindow->Caption();
             zoom = panel.Ed_X_Zoom->Text();
             panel.Close();
         });
    // The topic window's range of 5 times k = 2 gives 10, and the axis labels and the title must
    // both show it.
    EXPECT_DOUBLE_EQ(range, 10);
    EXPECT_TRUE(caption.contains(QStringLiteral("-10.000 <= X, Y, Z <= 10.000"))) << caption.toStdString();
    EXPECT_EQ(zoom, QStringLiteral("26"));
}

TEST_F(ExplicitSurfaceRoad, SimulationTurnsUntilStopped) {
    Road([](ExplicitSurfacesWindow& topic) { test::SetText(topic, "Ed_Formel", QStringLiteral("SIN(X)*COS(Y)")); },
         [&](View3DWindow& panel) {
             test::Click(panel, "Btn_Sim");
             EXPECT_EQ(panel.Btn_Sim->text(), QStringLiteral("Simul. stop"));
             EXPECT_EQ(test::Caption(panel, "Lbl_Stat"), QStringLiteral("ready"));
             // A rotation key keeps turning after it is released while the simulation is on.
             SendKey(panel, QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier);
             SendKey(panel, QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier);
             EXPECT_EQ(RotationCommand3D, 5);
             // The key is already up here, so any change in the picture during the next 100 ms
             // comes from the simulation alone.
             const QImage a = SceneBackBitmap->Image().copy();
             QTest::qWait(100);
             EXPECT_NE(SceneBackBitmap->Image(), a);
             test::Click(panel, "Button1");   // "Original state" stops it
             // The reset has to clear the simulation flag and the command, and set back the button
             // and the status label. A command left at 5 would keep the scene turning.
             EXPECT_EQ(SimulationActive3D, 0);
             EXPECT_EQ(RotationCommand3D, 0);
             EXPECT_EQ(panel.Btn_Sim->text(), QStringLiteral("Simul. start"));
             EXPECT_EQ(test::Caption(panel, "Lbl_Stat"), QStringLiteral("inactive"));
             panel.Close();   // closing the window also ends the loop
         });
    EXPECT_EQ(LoopRunning3D, 0);
}

TEST_F(ExplicitSurfaceRoad, ParameterBarChangesP) {
    QString termAtStart, termInMiddle, label;
    int max = -1;
    Road(
        [](ExplicitSurfacesWindow& topic) {
            // This choice goes with a formula in P, whose value the second scroll bar then sets.
            topic.RadioButton2->SetChecked(true);
            test::SetText(topic, "Ed_Formel", QStringLiteral("P*COS(X)-Y^2"));
        },
        [&](View3DWindow& panel) {
            max = panel.ScrollBar2->maximum();
            // The term is read before the bar is moved, so it shows the value for position 0, the
            // lower end p = -5.
            termAtStart = GraphFunctionTerm;
            const QImage start = SceneBackBitmap->Image().copy();
            // The 21 positions 0 to 20 cover p from -5 in steps of 0.5, so position 10 gives -5 +
            // 10 * 0.5 = 0. The value enters the term in brackets, which keeps a negative p valid
            // next to an operator.
            panel.ScrollBar2->SetPosition(10);
            label = test::Caption(panel, "Label4");
            termInMiddle = GraphFunctionTerm;
            // There is no wait after the bar moves, so the new surface must be drawn before
            // SetPosition returns.
            EXPECT_NE(SceneBackBitmap->Image(), start);
            panel.Close();
        });
    EXPECT_EQ(max, 20);
    EXPECT_EQ(termAtStart, QStringLiteral("((-5)*COS(X)-Y^2)"));
    EXPECT_EQ(termInMiddle, QStringLiteral("((0)*COS(X)-Y^2)"));
    EXPECT_EQ(label, QStringLiteral("p = 0.000"));
}

// The 3D window closes before the message is shown: no empty picture stays
// open behind it, and the user is back at the topic window.
TEST_F(ExplicitSurfaceRoad, SurfaceUndefinedEverywhereClosesThe3DWindowAndSaysSo) {
    // Both arguments are at most -1 for every x and y, so neither the root nor the logarithm has a
    // value at any grid point.
    const char* formulas[] = {"SQRT(-1-X^2)", "LN(-1-Y^2)"};
    for (const char* f : formulas) {
        SCOPED_TRACE(f);
        int surfacePixels = -1;
        // -1 remains if no message box appears, so the check for 0 below cannot pass by accident.
        int windowsShownWithTheBox = -1;
        // The recorded boxes pile up over both passes of the loop, so this pass looks only at what
        // comes after this index.
        const std::size_t first = boxes.Shown().size();
        // The setter returns the handler it replaces, and setting nullptr is the way to get hold
        // of the recording one. The lambda set next counts the visible 3D windows at the moment of
        // the message, then passes the request on, so the box is still recorded and answered.
        const MessageBoxHandler recorder = SetMessageBoxHandler(nullptr);
        SetMessageBoxHandler([&](const MessageBoxRequest& request) {
            windowsShownWithTheBox = (gView3DWindow && gView3DWindow->isVisible()) + (gView3DPictureWindow && gView3DPictureWindow->isVisible());
            return recorder(request);
        });
        Road([f](ExplicitSurfacesWindow& topic) { test::SetText(topic, "Ed_Formel", QString::fromLatin1(f)); },
             [&](View3DWindow& panel) {
                 // The message may come only after this body has started. The wait ends as soon as
                 // it is there, or after 1000 ms.
                 test::WaitUntil([&] { return boxes.Shown().size() > first; }, 1000);
                 // The expected value is 0 and not -1, so a picture must still exist here, with
                 // nothing drawn in the surface colour.
                 surfacePixels = PixelsOf(Graph3DObjectColor1);
                 // An empty surface may still hold the spare segment.
                 EXPECT_LE(SurfaceMediumSegments.size(), 1u);
                 // The window may already have closed by itself before the message, and then there
                 // is nothing left to close.
                 if (panel.isVisible()) panel.Close();
             });
        // The lambda refers to locals of this pass, so the recorder has to be back in place before
        // they go out of scope.
        SetMessageBoxHandler(recorder);
        EXPECT_EQ(surfacePixels, 0);
        ASSERT_EQ(boxes.Shown().size(), first + 1);
        EXPECT_EQ(boxes.Shown()[first].CatalogueIndex, 140);
        EXPECT_EQ(windowsShownWithTheBox, 0);
    }
}

TEST_F(ExplicitSurfaceRoad, SavesAndCopiesThePicture) {
    const struct {
        int filter;
        const char* name;
        // The first bytes each format must have on disk. They show that the chosen filter decided
        // the format, not just the file name.
        QByteArray magic;
    } formats[] = {{1, "s.bmp", "BM"},
                   {2, "s.gif", "GIF8"},
                   {3, "s.jpg", QByteArray("\xFF\xD8", 2)},
                   {4, "s.wmf", QByteArray("\xD7\xCD\xC6\x9A", 4)}};
    QSize pictureSize;
    Road([](ExplicitSurfacesWindow& topic) { test::SetText(topic, "Ed_Formel", QStringLiteral("X+Y")); },
         [&](View3DWindow& panel) {
             pictureSize = SceneBackBitmap->Image().size();
             for (const auto& f : formats) {
                 SCOPED_TRACE(f.name);
                 test::DialogScript dialogs;
                 dialogs.Save(folder.Path() + u'/' + QString::fromLatin1(f.name), f.filter);
                 test::Trigger(panel, "Speichern1");
             }
             test::Trigger(panel, "Kopieren1");
             EXPECT_EQ(ClipboardImage().size(), pictureSize);
             // An existing file is kept when the overwrite question is answered No.
             boxes.Answer(mrNo);
             test::DialogScript dialogs;
             // The name is that of the GIF saved above, but the filter asks for a bitmap. If the
             // No were ignored, the file would begin with BM and fail the GIF8 check below.
             dialogs.Save(folder.Path() + QStringLiteral("/s.gif"), 1);
             test::Trigger(panel, "Speichern1");
             panel.Close();
         });
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        QFile file(folder.Path() + u'/' + QString::fromLatin1(f.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(f.magic));
    }
    QImage bmp(folder.Path() + QStringLiteral("/s.bmp"));
    EXPECT_EQ(bmp.size(), pictureSize);
    // Only the repeated name raised a question; the four new files were saved without one.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
}

TEST_F(ExplicitSurfaceRoad, SaveGraphicAddsTheKindsExtensionAndReportsAFailure) {
    const struct {
        // "view" is typed twice with different filters and must give two files, view.jpg and
        // view.wmf. The overwrite question must therefore not appear for the second.
        int filter;
        const char* typed;
        const char* written;
        QByteArray magic;
    } cases[] = {{1, "dodeca", "dodeca.bmp", "BM"},
                 {2, "dodeca2", "dodeca2.gif", "GIF8"},
                 {3, "view", "view.jpg", QByteArray("\xFF\xD8", 2)},
                 {4, "view", "view.wmf", QByteArray("\xD7\xCD\xC6\x9A", 4)},
                 // a name with an extension of its own keeps it
                 {1, "mine.picture", "mine.picture", "BM"}};
    Road([](ExplicitSurfacesWindow& topic) { test::SetText(topic, "Ed_Formel", QStringLiteral("X+Y")); },
         [&](View3DWindow& panel) {
             for (const auto& c : cases) {
                 SCOPED_TRACE(c.typed);
                 test::DialogScript dialogs;
                 dialogs.Save(folder.Path() + u'/' + QString::fromLatin1(c.typed), c.filter);
                 test::Trigger(panel, "Speichern1");
             }
             // A folder that is not there: the save fails, and says so.
             test::DialogScript dialogs;
             dialogs.Save(folder.Path() + QStringLiteral("/missing/dodeca.bmp"), 1);
             test::Trigger(panel, "Speichern1");
             panel.Close();
         });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        QFile file(folder.Path() + u'/' + QString::fromLatin1(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.magic));
    }
    // The extension belongs to the written name itself, so no file may be left under the bare name
    // as typed.
    EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/dodeca")));
    EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/dodeca2")));
    EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/missing/dodeca.bmp")));
    // The single box is the error for the folder that is not there, so the five saves before it
    // succeeded silently.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("dodeca.bmp")));
}

}  // namespace
}  // namespace kv
