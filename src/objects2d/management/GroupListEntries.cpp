// Entries of the listing of object groups.
#include "objects2d/management/GroupListEntries.h"

#include <QPoint>
#include <QString>
#include <initializer_list>
#include <vector>

#include "objects2d/management/GroupRules.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// Paints one row of the group list. DrawGroupListEntry fills the row, looks up its kind, sets pen
// and brush, and has DrawPictogram choose the shape by the code before it writes the caption. The
// shapes go through Pictogram, which adds the horizontal shift, or straight to the canvas with dx
// added by hand. Pen and brush stay changed on the canvas afterwards, and the font gets its style
// back.
constexpr int kItemHeight = 20;

// Draws with the pictogram's x positions shifted by dx.
struct Pictogram {
    Canvas& c;
    int dx;
    // Only x is shifted. The y values already contain the row's top, so callers must add T
    // themselves.
    void Line(std::initializer_list<QPoint> points) {
        std::vector<QPoint> shifted;
        for (QPoint p : points) shifted.emplace_back(p.x() + dx, p.y());
        c.Polyline(shifted);
    }
    // The polygon joins the last point to the first. Its inside stays unpainted because the caller
    // has set a clear brush.
    void Closed(std::initializer_list<QPoint> points) {
        std::vector<QPoint> shifted;
        for (QPoint p : points) shifted.emplace_back(p.x() + dx, p.y());
        c.Polygon(shifted);
    }
    // Turns centre and radius into a bounding box: (25, T + 10, 8) with dx 15 gives x from 32 to
    // 48 and y from T + 2 to T + 18.
    void Circle(int x, int y, int r) { c.Ellipse(x - r + dx, y - r, x + r + dx, y + r); }
};

// A code that matches no branch draws nothing, and the caption still follows.
void DrawPictogram(Canvas& c, QStringView code, int dx, int T) {
    Pictogram p{c, dx};
    const int B = T + kItemHeight;
    auto is = [code](const char* k) { return code == QLatin1String(k); };
    if (is("KRE") || is("KKO") || is("KDP") || is("KRV")) {
        p.Circle(25, T + 10, 8);
    } else if (is("KRB")) {
        // The box describes a circle of radius 14 around (25, T + 16), and both end points lie 45
        // degrees off the vertical. The box reaches T + 30, below the 20-pixel row, so swapping
        // the end points would draw the long way round and leave the row. Pie and chord below use
        // the same numbers.
        c.Arc(11 + dx, T + 2, 39 + dx, T + 30, 32 + dx, T + 9, 18 + dx, T + 9);
    } else if (is("KRA")) {
        c.Pie(11 + dx, T + 2, 39 + dx, T + 30, 32 + dx, T + 9, 18 + dx, T + 9);
    } else if (is("KRS")) {
        c.Chord(11 + dx, T + 2, 39 + dx, T + 30, 32 + dx, T + 9, 18 + dx, T + 9);
    } else if (is("PUF")) {
        // Seven small circles at x = 10, 16, up to 46, with 2 pixels between neighbours.
        for (int x = 10; x <= 46; x += 6) p.Circle(x, T + 12, 2);
    } else if (is("PLY")) {
        p.Closed({{10, T + 15}, {15, T + 1}, {20, T + 8}, {25, T + 1}, {30, T + 8}, {35, T + 1}, {40, T + 15}});
    } else if (is("POL")) {
        p.Line({{10, T + 16}, {16, T + 16}, {22, T + 1}, {28, T + 16}, {34, T + 1}, {40, T + 1}});
    } else if (is("LFO")) {
        p.Line({{10, T + 16}, {40, T + 16}});
        p.Line({{10, T + 16}, {10, T + 6}, {40, T + 6}, {40, T + 16}});
        p.Line({{10, T + 6}, {25, T + 1}, {40, T + 6}});
    } else if (is("PFO")) {
        p.Line({{10, T + 16}, {10, T + 4}, {40, T + 4}, {40, T + 16}});
        p.Line({{7, T + 10}, {10, T + 4}});
        p.Line({{13, T + 10}, {10, T + 4}});
        p.Line({{40, T + 4}, {34, T + 1}});
        p.Line({{40, T + 4}, {34, T + 7}});
        p.Line({{40, T + 16}, {37, T + 10}});
        p.Line({{40, T + 16}, {43, T + 10}});
    } else if (is("TEE") || is("TME")) {
        // Bold is for this word only. The caption is measured and written with the same font
        // afterwards, so the style must be put back.
        const FontStyles style = c.Font.Style;
        c.Font.Style = style | fsBold;
        c.TextOut(14 + dx, T + 6, QStringLiteral("Text"));
        c.Font.Style = style;
    } else if (is("STR")) {
        p.Line({{6, T + 10}, {50, T + 10}});
        p.Line({{6, T + 6}, {6, T + 16}});
        p.Line({{49, T + 6}, {49, T + 16}});
    } else if (is("PFE") || is("PFD")) {
        p.Line({{6, T + 10}, {50, T + 10}});
        p.Line({{50, T + 10}, {42, T + 6}});
        p.Line({{50, T + 10}, {42, T + 14}});
        // Both arrow kinds share the shaft and the right head, and PFD adds the left one.
        if (is("PFD")) {
            p.Line({{5, T + 10}, {13, T + 6}});
            p.Line({{5, T + 10}, {13, T + 14}});
        }
    } else if (is("PKT")) {
        p.Circle(25, T + 12, 3);
    } else if (is("ELL")) {
        c.Ellipse(13 + dx, T + 2, 37 + dx, T + 18);
    } else if (is("GPE") || is("GSE") || is("GTE")) {
        p.Line({{6, T + 14}, {50, T + 6}});
    } else if (is("GHE")) {
        p.Line({{6, T + 10}, {50, T + 10}});
    } else if (is("GVE")) {
        p.Line({{25, T + 3}, {25, T + 17}});
    } else if (is("BHO")) {
        p.Line({{6, T + 6}, {50, T + 6}});
        p.Line({{6, T + 16}, {50, T + 16}});
    } else if (is("BVE") || is("REC")) {
        p.Line({{15, T + 3}, {15, B - 3}});
        p.Line({{35, T + 3}, {35, B - 3}});
        if (is("REC")) {
            p.Line({{15, T + 3}, {35, T + 3}});
            p.Line({{15, B - 3}, {35, B - 3}});
        }
    } else if (is("DRE")) {
        // Line leaves its ends open, so the first point is repeated to close the triangle.
        p.Line({{15, B - 3}, {25, T + 3}, {35, B - 3}, {15, B - 3}});
    } else if (is("VIE")) {
        p.Line({{18, B - 10}, {25, T + 3}, {32, B - 10}, {25, T + 17}, {18, B - 10}});
    }
}

}  // namespace

void DrawGroupListEntry(Canvas& canvas, const QRect& item, QStringView code, bool check) {
    // QRect's right and bottom are the last pixels inside, hence the + 1: a row 100 wide from 0
    // has right() 99 and is filled up to 100.
    canvas.FillRect(item.left(), item.top(), item.right() + 1, item.bottom() + 1);
    const GroupRow* row = GroupRowOf(code);
    if (!row) return;
    const int T = item.top();
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = clBlack;
    // Comes after FillRect, which needs the caller's brush to paint the row's background.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const int dx = check ? 15 : 0;
    DrawPictogram(canvas, code, dx, T);
    const QString caption = QString::fromUtf16(check ? row->CheckCaption : row->Caption);
    // Centres the text in the row: a text height of 14 gives (20 - 14) / 2 = 3 pixels above it.
    canvas.TextOut(item.left() + 90 + dx, T + (kItemHeight - canvas.TextHeight(caption)) / 2, caption);
}

}  // namespace kv
