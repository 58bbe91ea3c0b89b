// The view arithmetic of the paint program: layout, snapping, selection place,
// the 10 % selection zoom steps and the sizes typed into the dialogs.
#include <gtest/gtest.h>

#include "paint/PaintGeometry.h"

namespace kv::test {

using namespace kv::paint;
namespace {

TEST(PaintLayout, PlacesScrollBarsAndDisplayByTheClientSize) {
    const ViewLayout l = ComputeViewLayout(1000, 700, 800, 600, 1);
    EXPECT_EQ(l.DisplayLeft, 906);
    EXPECT_EQ(l.HScrollTop, 683);
    EXPECT_EQ(l.HScrollWidth, 953);
    EXPECT_EQ(l.VScrollLeft, 983);
    EXPECT_EQ(l.VScrollHeight, 631);
}

TEST(PaintLayout, SizesTheViewAndTheScrollRanges) {
    struct Case { int cw, ch, w, h, z; int viewW, viewH; bool hOn, vOn; int hMax, vMax; };
    constexpr Case kCases[] = {
        {1000, 700, 800, 600, 1, 800, 600, false, false, 0, 0},       // the picture fits
        {1280, 950, 1280, 1024, 1, 1232, 880, true, true, 48, 144},   // screen-sized picture
        {1280, 950, 1280, 1024, 2, 1232, 880, true, true, 664, 584},  // twice: half as many pixels shown
        {1001, 700, 800, 600, 2, 952, 630, true, true, 324, 285},     // odd room: whole zoomed pixels only
        {1000, 700, 800, 640, 1, 800, 631, false, true, 0, 9},        // slightly too high for the room
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.cw << "x" << c.ch << " picture " << c.w << "x" << c.h << " zoom " << c.z);
        const ViewLayout l = ComputeViewLayout(c.cw, c.ch, c.w, c.h, c.z);
        EXPECT_EQ(l.ViewWidth, c.viewW);
        EXPECT_EQ(l.ViewHeight, c.viewH);
        EXPECT_EQ(l.HScrollEnabled, c.hOn);
        EXPECT_EQ(l.VScrollEnabled, c.vOn);
        if (c.hOn) { EXPECT_EQ(l.HScrollMax, c.hMax); }
        if (c.vOn) { EXPECT_EQ(l.VScrollMax, c.vMax); }
    }
}

TEST(PaintSnapping, StartSnapsInPicturePixelsAndMovesInViewPixels) {
    struct Case { int view, scroll, zoom, grid, press, move; };
    constexpr Case kCases[] = {
        {23, 0, 1, 10, 20, 20},
        {25, 0, 1, 10, 20, 20},   // 2.5 goes to the even neighbour
        {35, 0, 1, 10, 40, 40},   // 3.5 too
        {23, 3, 1, 10, 30, 23},   // press snaps after adding the scroll position, move before
        {23, 5, 2, 10, 16, 16},   // zoom 2 never snaps
        {23, 5, 1, 1, 28, 28},    // grid 1 does not snap
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " scroll " << c.scroll << " zoom " << c.zoom
                                        << " grid " << c.grid);
        EXPECT_EQ(PressToPicture(c.view, c.scroll, c.zoom, c.grid), c.press);
        EXPECT_EQ(MoveToPicture(c.view, c.scroll, c.zoom, c.grid), c.move);
    }
}

TEST(PaintSelectionPlace, DividesByTheZoomToTheNearestPixel) {
    EXPECT_EQ(SelectionPlaceInPicture(15, 7, 2, 3, 4), QPoint(11, 8));   // 7.5 -> 8, 3.5 -> 4
    EXPECT_EQ(SelectionPlaceInPicture(13, 5, 2, 0, 0), QPoint(6, 2));    // 6.5 -> 6, 2.5 -> 2
    EXPECT_EQ(SelectionPlaceInPicture(-10, -20, 1, 10, 20), QPoint(0, 0));
}

TEST(PaintSelectionPlace, RectangleIncludesLeftAndTopEdgesOnly) {
    const QRect r(10, 10, 5, 5);
    EXPECT_TRUE(IsInsideSelection(10, 10, r));
    EXPECT_TRUE(IsInsideSelection(14, 14, r));
    EXPECT_FALSE(IsInsideSelection(15, 14, r));
    EXPECT_FALSE(IsInsideSelection(12, 15, r));
    EXPECT_FALSE(IsInsideSelection(9, 12, r));
    EXPECT_FALSE(IsInsideSelection(0, 0, QRect(0, 0, 0, 0)));
}

TEST(PaintSelectionZoom, StepsRoundHalvesToEven) {
    EXPECT_EQ(ScaledSelectionSize({10, 10}, 1.1), QSize(11, 11));
    EXPECT_EQ(ScaledSelectionSize({15, 15}, 1.1), QSize(16, 16));
    EXPECT_EQ(ScaledSelectionSize({10, 20}, 0.9), QSize(9, 18));
    EXPECT_EQ(ScaledSelectionSize({5, 5}, 0.9), QSize(4, 4));
}

TEST(PaintNewPicture, ReadsPresetsAndFreeSizes) {
    struct Case { int choice; const char* w; const char* h; QSize size; };
    const Case kCases[] = {
        {0, "", "", {640, 480}},
        {1, "12", "12", {800, 600}},
        {2, "", "", {1024, 768}},
        {3, " 300", "200 ", {300, 200}},
        {3, "640 ", "    ", {640, 600}},   // unreadable height keeps 600
        {3, "    ", "200 ", {800, 600}},   // unreadable width: the height is not read
        {3, "9999", "9999", {9999, 9999}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.choice << " '" << c.w << "' '" << c.h << "'");
        EXPECT_EQ(NewPictureSize(c.choice, QString::fromLatin1(c.w), QString::fromLatin1(c.h)), c.size);
    }
}

TEST(PaintGridSize, ReadsTheListTextOrFallsBackToOne) {
    struct Case { const char* text; int size; bool valid; };
    constexpr Case kCases[] = {{"10", 10, true}, {" 20", 20, true}, {"1", 1, true},
                               {"abc", 1, false}, {"", 1, false}, {"0", 1, false}, {"-10", 1, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        bool valid = !c.valid;
        EXPECT_EQ(GridSizeFromText(QString::fromLatin1(c.text), &valid), c.size);
        EXPECT_EQ(valid, c.valid);
    }
}

}  // namespace
}  // namespace kv::test
