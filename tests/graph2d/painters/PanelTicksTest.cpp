// The scale of the panel painter: the rows of y ticks per screen size and the
// tick values in their field of ten characters.
#include <gtest/gtest.h>

#include "graph2d/painters/PanelTicks.h"

namespace kv {
namespace {

TEST(PanelTicks, TheListedScreensChangeTheRowCount) {
    const struct {
        int width, height, rows;
    } cases[] = {
        {1024, 768, 13}, {1024, 600, 13}, {1152, 864, 13}, {1280, 960, 13}, {1600, 1200, 13}, {1280, 720, 9},
        {1360, 768, 9},  {1600, 900, 9},  {1280, 768, 10}, {1280, 1024, 14}, {1600, 1024, 11},
        // sizes not listed, also near misses of listed ones
        {800, 600, 12},  {1920, 1080, 12}, {1280, 800, 12}, {1152, 768, 12}, {1600, 1000, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(PanelTickRowCount(c.width, c.height), c.rows);
    }
}

TEST(PanelTicks, TheScaleEndsAtTheLastRowOnThePicture) {
    const struct {
        int listed;
        long double step;
        int height, rows;
    } cases[] = {
        {12, 75.3L, 834, 11},   // row 11 at 833.3, row 12 at 908.6
        {13, 46.4L, 610, 13},   // row 13 at 608.2
        {12, 10, 1000, 12},     // every listed row fits
        {12, 100, 50, 0},       // only the top row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.listed << " rows of " << static_cast<double>(c.step));
        EXPECT_EQ(PanelTickRowsInside(c.listed, c.step, c.height), c.rows);
    }
}

TEST(PanelTicks, TheDecimalsShrinkWithTheMagnitude) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0, "     0.000"},        {100, "   100.000"},     {-100, "  -100.000"}, {100.5L, "    100.50"},
        {-0.25L, "    -0.250"},   {10000, "  10000.00"},   {10000.5L, "   10000.5"}, {-100000, " -100000.0"},
        {100000.7L, "    100001"}, {-2500000, "  -2500000"}, {1.2346L, "     1.235"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PanelTickText(c.value), QString::fromLatin1(c.text));
    }
}

}  // namespace
}  // namespace kv
