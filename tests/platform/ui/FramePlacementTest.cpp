// The rule that keeps a window's frame on a screen: moved as little as it
// takes, never past the screen's left and top edges.
#include <gtest/gtest.h>

#include "platform/ui/FramePlacement.h"

namespace kv {
namespace {

TEST(FramePlacement, AFrameIsMovedOntoTheAreaAsLittleAsItTakes) {
    const QRect screen(0, 0, 1600, 1000);
    const QRect rightScreen(1600, 0, 1280, 1024);   // a second screen right of the first
    const struct {
        const char* name;
        QPoint wanted;
        QSize frame;
        QRect area;
        QPoint expected;
    } cases[] = {
        // "Triangle graphically" as the maximised graph window placed it on
        // 1600 x 1000: client 190 x 362 at (1421, 654) in a frame of borders
        // 1, 1, 1 and a title bar of 20, frame 192 x 383 at (1420, 634).
        // Frame right 1612 is 12 past 1600, frame bottom 1017 is 17 past 1000.
        {"runs past right and bottom", {1420, 634}, {192, 383}, screen, {1408, 617}},
        {"fits", {100, 100}, {200, 100}, screen, {100, 100}},
        {"touches the corner exactly", {1400, 900}, {200, 100}, screen, {1400, 900}},
        {"one pixel past the right edge", {1401, 900}, {200, 100}, screen, {1400, 900}},
        {"above and left of the area", {-30, -5}, {200, 100}, screen, {0, 0}},
        {"larger than the area keeps its title bar on it", {50, 50}, {2000, 1200}, screen, {0, 0}},
        {"left of the second screen", {1500, 10}, {200, 100}, rightScreen, {1600, 10}},
        {"past the second screen's right edge", {2800, 950}, {200, 100}, rightScreen, {2680, 924}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FramePositionInside(c.wanted, c.frame, c.area), c.expected);
    }
}

}  // namespace
}  // namespace kv
