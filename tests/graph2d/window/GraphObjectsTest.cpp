// What the graph window sees of the construction while no objects are
// registered: no object list, nothing hit, grabbed or dragged, no palette,
// so every handler that asks goes on with its own work.
#include <gtest/gtest.h>

#include "graph2d/window/GraphObjects.h"

namespace kv {
namespace {

TEST(GraphObjects, WithoutRegisteredObjectsTheWindowSeesNoConstruction) {
    const GraphObjectHooks none{};
    EXPECT_EQ(none.Count(), -1);
    EXPECT_FALSE(none.Modified());
    EXPECT_EQ(none.Palette(), nullptr);
    none.CreatePalette();
    EXPECT_EQ(none.Palette(), nullptr);
    EXPECT_FALSE(none.HitTestPickers(0, 0));
    EXPECT_FALSE(none.DragPicker(45, 5, 400, 300));
}

}  // namespace
}  // namespace kv
