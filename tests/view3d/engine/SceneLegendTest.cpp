// The description block's frame: which topic blocks are written in which
// order, the early end of the two-plane block, and the font it leaves.
#include <gtest/gtest.h>

#include <QString>

#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

// Runs DrawSceneLegend with recording writers standing in for the topic blocks and compares the
// string they build up in order. SetUp puts one in each slot, a test picks the scene through
// Graph3DShowFunctionTerm and SceneKind, and two of the tests also check the font left on the
// canvas. The writers are registered outside the fixture, so TearDown has to take them out again.
class SceneLegendTest : public ::testing::Test {
protected:
    void SetUp() override {
        bitmap.SetSize(400, 300);
        for (auto i = 0; i < static_cast<int>(SceneLegendSlot::Count); ++i) Record(static_cast<SceneLegendSlot>(i));
    }
    void TearDown() override {
        // The lambdas hold this fixture's address; left registered, they would write to a
        // destroyed object in a later test.
        for (auto i = 0; i < static_cast<int>(SceneLegendSlot::Count); ++i) {
            SetSceneLegendWriter(static_cast<SceneLegendSlot>(i), {});
        }
    }
    // The slot's writer notes its number and the font size it was given.
    void Record(SceneLegendSlot slot, bool goOn = true) {
        SetSceneLegendWriter(slot, [this, slot, goOn](SceneLegendPage& page) {
            order += IntToStr(static_cast<int>(slot)) + u':' + IntToStr(page.Canvas().Font.Size()) +
                     u' ';
            return goOn;
        });
    }

    Bitmap bitmap;
    QString order;
};

TEST_F(SceneLegendTest, BlocksAreWrittenInTheirOrderWithTheirFontSizes) {
    Graph3DShowFunctionTerm = 1;
    SceneKind = 101;
    DrawSceneLegend(bitmap);
    // The font grows from 8 to 10 at slot 8, and slot 15 stays out while function terms are shown.
    EXPECT_EQ(order, QStringLiteral("0:8 1:8 2:8 3:8 4:8 5:8 6:8 7:8 8:10 9:10 10:10 11:10 12:10 13:10 14:10 "));
    EXPECT_EQ(bitmap.Canvas().Font.Size(), 8);
    EXPECT_EQ(bitmap.Canvas().Font.Style & fsBold, 0);
    EXPECT_EQ(bitmap.Canvas().Brush.Style(), BrushStyle::Clear);
}

TEST_F(SceneLegendTest, WithoutFunctionTermsOnlyTheParaboloidIsWritten) {
    Graph3DShowFunctionTerm = 0;
    SceneKind = 114;
    DrawSceneLegend(bitmap);
    EXPECT_EQ(order, QStringLiteral("15:8 "));
    order.clear();
    SceneKind = 101;
    DrawSceneLegend(bitmap);
    EXPECT_EQ(order, QString());
}

TEST_F(SceneLegendTest, TheTwoPlaneBlockCanEndTheCallAndKeepTheBoldFont) {
    Graph3DShowFunctionTerm = 1;
    SceneKind = 114;
    // Replaces the writer SetUp put in slot 3; its false result keeps slots 4 to 14 from running
    // and leaves the font bold.
    Record(SceneLegendSlot::TwoPlanes, false);
    DrawSceneLegend(bitmap);
    EXPECT_EQ(order, QStringLiteral("0:8 1:8 2:8 3:8 "));
    EXPECT_NE(bitmap.Canvas().Font.Style & fsBold, 0);
}

}  // namespace
}  // namespace kv
