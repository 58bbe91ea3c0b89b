// A plain view for the object painters' tests: 0.1 world units per pixel in
// both directions, the world origin at pixel (100, 100), no top offset, the
// view -10..10 by -10..10, an object layer of 200 x 200 white pixels, the
// auxiliary and reflection pens and the display switches at known values.
#pragma once
#include <gtest/gtest.h>

#include <QPoint>

#include "platform/gfx/Color.h"

namespace kv::test {

class ObjectViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pixel of the object layer at (x, y).
    TColor Pixel(int x, int y) const;
    // True when some pixel within one pixel of (x, y) has the colour.
    bool ColourNear(int x, int y, TColor colour) const;
    // The number of pixels of the colour in the whole layer.
    int CountColour(TColor colour) const;
};

// The same view with an empty object store whose undo marks are all -1.
class ObjectPaintStoreTest : public ObjectViewTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Colours the tests draw with, told apart from black labels and white ground.
inline constexpr TColor kAuxColour = 0x00C000;      // auxiliary pen
inline constexpr TColor kMirrorColour = 0xC000C0;   // reflection pen
inline constexpr TColor kDotColour = 0x00C0C0;      // label dots

}  // namespace kv::test
