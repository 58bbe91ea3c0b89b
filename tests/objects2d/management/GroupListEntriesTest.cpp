// The entries of the listing of object groups: the pictogram of each kind
// at its place, 15 pixels further right in the check list, black on the
// list's colour, and nothing but that colour for an unknown code.
#include <gtest/gtest.h>

#include "objects2d/management/GroupListEntries.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

// True when a pixel within one of (x, y) is black.
bool InkNear(Canvas& c, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((c.Pixel(x + dx, y + dy) & 0xFFFFFF) == 0) return true;
    return false;
}

TEST(GroupListEntries, PictogramsSitWhereTheirKindsPutThem) {
    const struct {
        const char* code;
        int x, y;        // a point on the pictogram, in the single-choice list
        int blankX, blankY;   // a point of the entry it leaves blank
    } cases[] = {
        {"KRE", 25, 2, 25, 10},    // circle round (25, 10), radius 8: its top, its centre
        {"KRV", 17, 10, 25, 10},
        {"PKT", 22, 12, 25, 12},   // small circle of radius 3
        {"GHE", 30, 10, 30, 6},
        {"GVE", 25, 10, 30, 10},
        {"BHO", 30, 6, 30, 10},
        {"BHO", 30, 16, 30, 11},
        {"BVE", 15, 10, 25, 10},
        {"REC", 25, 3, 25, 10},
        {"STR", 6, 14, 30, 14},    // the end tick at x 6
        {"GSE", 28, 10, 28, 14},   // from (6, 14) to (50, 6)
        {"ELL", 13, 10, 25, 10},
        {"DRE", 25, 4, 25, 12},
        {"POL", 22, 2, 12, 2},
        {"PUF", 46, 10, 49, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        for (bool check : {false, true}) {
            Bitmap bitmap(300, 20);
            Canvas& canvas = bitmap.Canvas();
            canvas.Brush.SetColor(clWhite);
            DrawGroupListEntry(canvas, QRect(0, 0, 300, 20), QString::fromLatin1(c.code), check);
            const int shift = check ? 15 : 0;
            EXPECT_TRUE(InkNear(canvas, c.x + shift, c.y)) << "check " << check;
            EXPECT_EQ(canvas.Pixel(c.blankX + shift, c.blankY) & 0xFFFFFF, clWhite & 0xFFFFFF) << "check " << check;
        }
    }
}

TEST(GroupListEntries, AnUnknownCodeLeavesTheFilledRectangleOnly) {
    Bitmap bitmap(300, 20);
    Canvas& canvas = bitmap.Canvas();
    canvas.Brush.SetColor(0x00FF00);
    DrawGroupListEntry(canvas, QRect(0, 0, 300, 20), u"XYZ", true);
    for (int x = 0; x < 300; x += 7)
        for (int y = 0; y < 20; y += 3) EXPECT_EQ(canvas.Pixel(x, y) & 0xFFFFFF, 0x00FF00) << x << ", " << y;
}

}  // namespace
}  // namespace kv
