// The hooks the objects register with the graph window: what the window
// learns of the construction through them, and that its press, move, grab
// release and palette calls reach the objects. The view is 0.1 world units
// per pixel with the world origin at picker pixel (100, 100 + 5).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "../../graph2d/GraphTestState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/dialogs/ObjectPaletteWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

class GraphObjectHooksTest : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        ClearObjectStore();
        ObjectNames = std::make_unique<QStringList>();
        ObjectsModified = 0;
        ViewXMin = -10, ViewXMax = 30, ViewYMin = -20, ViewYMax = 10;
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = 100, ViewOriginY = 100;
        SnapRange = 4;
        ResetObjectPickerIndices();
    }
    void TearDown() override {
        ResetObjectPickerIndices();
        ClearObjectStore();
        ObjectNames.reset();
        ObjectsModified = 0;
        GraphStateTest::TearDown();
    }
    // A circle about (cx, cy) as its dialog leaves it.
    static TKreis& AddCircle(double cx, double cy, double r) {
        const std::int32_t i = BeginNewObject(kKindKRE);
        ObjectNames->append(ObjectEntry(kKindKRE, i));
        TKreis& k = ObjectsKRE[static_cast<std::size_t>(i)];
        k.CentreX = k.MainPointX = cx, k.CentreY = k.MainPointY = cy, k.Radius = r;
        const double xs[4] = {cx + r, cx, cx - r, cx}, ys[4] = {cy, cy + r, cy, cy - r};
        for (int n = 0; n < 4; ++n) k.SidePointsX[n] = xs[n], k.SidePointsY[n] = ys[n];
        return k;
    }
};

TEST_F(GraphObjectHooksTest, TheWindowLearnsHowManyObjectsThereAreAndWhetherOneChanged) {
    const GraphObjectHooks& objects = GraphObjects();
    EXPECT_EQ(objects.Count(), 0);
    AddCircle(0, 0, 2);
    AddCircle(5, 0, 1);
    EXPECT_EQ(objects.Count(), 2);
    EXPECT_FALSE(objects.Modified());
    ObjectsModified = 1;
    EXPECT_TRUE(objects.Modified());
    // Without an object list there is no construction at all.
    ObjectNames.reset();
    EXPECT_EQ(objects.Count(), -1);
}

TEST_F(GraphObjectHooksTest, ClearingWithoutRefreshEmptiesTheStoreAndKeepsTheList) {
    AddCircle(0, 0, 2);
    GraphObjects().ClearAll(false);
    EXPECT_EQ(GraphObjects().Count(), 0);
    EXPECT_EQ(LastIndexKRE, -1);
    EXPECT_TRUE(ObjectsKRE.empty());
}

TEST_F(GraphObjectHooksTest, APressGrabsAnObjectPickerThatAMoveDragsAndTheResetLetsGo) {
    TKreis& circle = AddCircle(0, 0, 2);
    const GraphObjectHooks& objects = GraphObjects();
    objects.UpdatePickerPositions();
    // The centre picker sits at picker pixel (100, 105), the right one at (120, 105).
    EXPECT_EQ(test::Copied(circle.MainPickerX), 100);
    EXPECT_EQ(test::Copied(circle.MainPickerY), 105);
    EXPECT_FALSE(objects.HitTestPickers(110, 105));
    EXPECT_EQ(GrabbedCentreKRE, -1);
    EXPECT_FALSE(objects.DragPicker(155, 95, 400, 300));   // nothing grabbed, nothing moves

    ASSERT_TRUE(objects.HitTestPickers(102, 103));
    EXPECT_EQ(GrabbedObjectKRE, 0);
    EXPECT_EQ(GrabbedCentreKRE, 0);
    // The mouse at paint-box pixel (155, 95) is world (1, 1).
    EXPECT_TRUE(objects.DragPicker(155, 95, 400, 300));
    EXPECT_EQ(test::Copied(circle.MainPickerX), 110);
    EXPECT_EQ(test::Copied(circle.MainPickerY), 95);

    objects.ResetPickers();
    EXPECT_EQ(GrabbedCentreKRE, -1);
    EXPECT_FALSE(objects.DragPicker(165, 85, 400, 300));
    EXPECT_EQ(test::Copied(circle.MainPickerX), 110);
}

TEST_F(GraphObjectHooksTest, ThePaletteIsCreatedOnceAndReleased) {
    const GraphObjectHooks& objects = GraphObjects();
    ASSERT_EQ(objects.Palette(), nullptr);
    objects.CreatePalette();
    ASSERT_NE(gObjectPaletteWindow, nullptr);
    Form* palette = objects.Palette();
    EXPECT_EQ(palette, gObjectPaletteWindow);
    objects.CreatePalette();
    EXPECT_EQ(objects.Palette(), palette);
    objects.ReleasePalette();
    EXPECT_EQ(gObjectPaletteWindow, nullptr);
    EXPECT_EQ(objects.Palette(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kv
