// The rotation paraboloid opened from the main menu: the panel's three bars,
// the stack of cylinders they build, and the five figures in the picture.
#include <gtest/gtest.h>

#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "app/MainWindow.h"
#include "Window3DFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "view3d/builders/RotationParaboloid.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// The five lines as the picture must show them, drawn on a black picture.
QImage ExpectedFigures(int width, int height, const QStringList& lines, int size) {
    Bitmap expected(width, height);
    Canvas& c = expected.Canvas();
    c.Brush.SetColor(0);
    c.FillRect(0, 0, width, height);
    // A clear brush keeps TextOut from painting a box behind the letters; the result is later
    // compared pixel for pixel with the drawn legend.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.SetSize(size);
    c.Font.Style |= fsBold;
    c.Font.Color = 0xFFFFFF;
    for (int k = 0; k < lines.size(); ++k) c.TextOut(20, 20 + 20 * k, lines[k]);
    // The bitmap dies with this function, so the image is returned as a deep copy.
    return expected.Image().copy();
}

// Presets the black ground and the font size; style, colour and positions are left to
// DrawSceneLegend. It is passed no figures, so the call belongs inside the open panel's handler.
QImage LegendOnBlack(int width, int height, int size) {
    Bitmap picture(width, height);
    Canvas& c = picture.Canvas();
    c.Brush.SetColor(0);
    c.FillRect(0, 0, width, height);
    c.Font.SetSize(size);
    DrawSceneLegend(picture);
    return picture.Image().copy();
}

class RotationParaboloidRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    test::ModalScript modal;
};

// The handler is registered first and runs once the menu item, triggered near the end, opens the
// panel. An ASSERT that fails in it leaves the handler but not the test, so shown is set before
// the first one and tells whether the panel came up at all.
TEST_F(RotationParaboloidRoad, TheBarsBuildTheCylindersAndThePictureShowsTheirFigures) {
    ASSERT_TRUE(gMainWindow->Item("M_Rotationsparaboloid")->Enabled());
    bool shown = false;
    test::Expect3DWindow(modal, [&](View3DWindow& panel) {
        shown = true;
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("paraboloid"));
        test::Snapshot(panel, QStringLiteral("panel"));
        EXPECT_EQ(SceneKind, kSceneRotationParaboloid);
        EXPECT_EQ(panel.Label3->Caption(), QStringLiteral("Height:"));
        EXPECT_EQ(panel.Label4->Caption(), QStringLiteral("Width:"));
        EXPECT_EQ(panel.Label5->Caption(), QStringLiteral("Cylinders:"));
        EXPECT_TRUE(panel.Label5->isVisible());
        EXPECT_TRUE(panel.ScrollBar3->isVisible());
        EXPECT_EQ(panel.ScrollBar1->Position(), 0);
        EXPECT_EQ(panel.ScrollBar2->Position(), 150);
        EXPECT_EQ(panel.ScrollBar3->Position(), 6);
        EXPECT_EQ(panel.ClientHeight(), 372);
        // 48 segments per ring and 2 more: 6 * 48 + 2 = 290, and below, for ten rings, 482.
        ASSERT_EQ(ParaboloidSegments.size(), 290u);

        // w = 1, h = 0.75, 6 rings: sum pi 0.75^2 (4/6) (161/36) = 5.2687,
        // the solid with 5000 rings 4.7131 (8 pi h^2 / 3 = 4.7124 in the limit).
        const QStringList start = {"Count of cylinders: 5", "Sum of cylinder volumes: 5.269 VU",
                                   "Volume of rotational solid: 4.713 VU", "Height of one cylinder h = 0.667",
                                   "Width: 3.000"};
        // The count line is one below the bar (6 gives 5), the width is the bar's position / 50,
        // and one cylinder is 4 / 6 = 0.667 high. The solid is itself a sum of 5000 rings: the
        // limit 4.7124 would print as 4.712, not 4.713.
        const auto figures = ParaboloidFigureLines(panel.ScrollBar2->Position());
        EXPECT_EQ(QStringList(figures.begin(), figures.end()), start);
        // The legend's font size follows this setting, so both pictures are drawn with the same
        // size whichever way it stands.
        const int size = Graph3DShowFunctionTerm ? 10 : 8;
        EXPECT_EQ(LegendOnBlack(500, 300, size), ExpectedFigures(500, 300, start, size));

        // Ten cylinders at the middle width: h = 0.5, the sum pi 0.25 (4/10) (10 - 285/100) = 2.2462.
        panel.ScrollBar3->SetPosition(10);
        panel.ScrollBar2->SetPosition(100);
        // Both bars have moved by now; the segments and figures are read after the rebuilt scene
        // has arrived.
        ASSERT_TRUE(test::WaitForScene());
        EXPECT_EQ(ParaboloidSegments.size(), 482u);
        const auto ten = ParaboloidFigureLines(panel.ScrollBar2->Position());
        EXPECT_EQ(QStringList(ten.begin(), ten.end()),
                  (QStringList{"Count of cylinders: 9", "Sum of cylinder volumes: 2.246 VU",
                               "Volume of rotational solid: 2.095 VU", "Height of one cylinder h = 0.400",
                               "Width: 2.000"}));
        // The height bar at 100: w = 4, a quarter of the height.
        panel.ScrollBar1->SetPosition(100);
        ASSERT_TRUE(test::WaitForScene());
        // 4 / 10 = 0.4 before, divided by w = 4.
        EXPECT_NEAR(ParaboloidCylinderHeight, 0.1, 1e-12);
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("paraboloid-ten"));
    });
    test::Trigger(*gMainWindow, "M_Rotationsparaboloid");
    // Runs pending deletions first, so that the segments are checked after the closed windows are
    // gone.
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ParaboloidSegments.empty());
}

}  // namespace
}  // namespace kv
