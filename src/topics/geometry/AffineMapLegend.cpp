/*
 * Appends the legend entries of the affine-map windows to a list that the caller owns. A
 * composition gets one key for the origin and one per step, and nothing more. A single map gets
 * two keys, then its matrix between two vertical bars, the column X, Y and the added vector, all
 * at fixed pixel heights, with the result lines beneath. Filled or outlined keys follow the same
 * switch as the figure.
 */
#include "topics/geometry/AffineMapLegend.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphModes.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

QString Number(const QString& typed) { return TrimTrailingZeros(Trim(typed)); }

// A text at pixel (x, y) of the legend.
LegendItem TextAt(int x, int y, const QString& text, bool bold) {
    return LegendItem{.Line = 0, .Text = text, .TextX = x, .TextDY = y - 12, .Bold = bold};
}

LegendItem SegmentAt(int x1, int y1, int x2, int y2) {
    return LegendItem{.Line = 0, .Key = LegendKey::Segment, .Box = {x1, y1, x2, y2}, .KeyColour = clBlack,
                      .ThinSolidKey = true};
}

// A key of line `line`: a line in the pen of `slot`, or a square filled with
// `fill` and framed by a solid one-pixel black pen, its text in the fill
// colour.
void Key(std::vector<LegendItem>& items, int line, const QString& text, bool filled, int slot, TColor fill) {
    if (filled) {
        items.push_back(LegendItem{.Line = line, .Text = text, .TextX = 70, .Key = LegendKey::Rectangle,
                                   .Box = {50, 15 * line + 14, 60, 15 * line + 24}, .Fill = fill,
                                   .TextColour = fill, .KeyColour = clBlack, .ThinSolidKey = true});
    } else {
        items.push_back(LegendItem{.Line = line, .Text = text, .Record = kStyleAffineMaps, .Slot = slot,
                                   .TextX = 100});
    }
}

// Measured in bold because the matrix rows are written in bold; the plain font could give another
// width and misplace the right bar.
int BoldWidth(const QString& text) {
    QFont font = CanvasFont{}.ToQFont();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace

void AddAffineMapLegend(std::vector<LegendItem>& items, const AffineLegendValues& v) {
    if (v.Composition) {
        Key(items, 0, QStringLiteral("Origin"), v.Filled, 0, FillColours[8]);
        // Slot and fill follow the figure's numbering: step 3 has slot 7 or fill colour 11. The
        // fill index stops at 80 however many steps are passed in.
        for (int r = 1; r <= v.Steps; ++r)
            Key(items, r, QStringLiteral("Transf. object no. ") + IntToStr(r), v.Filled, r + 4,
                FillColours[static_cast<std::size_t>(std::min(8 + r, 80))]);
        return;
    }
    Key(items, 0, QStringLiteral("Origin"), v.Filled, 0, FillColours[6]);
    Key(items, 1, QStringLiteral("Transf. object"), v.Filled, 2, FillColours[7]);
    const QString a1 = Number(v.Entries[0]), b1 = Number(v.Entries[1]);
    const QString a2 = Number(v.Entries[2]), b2 = Number(v.Entries[3]);
    const QString row1 = v.Rotation ? QStringLiteral("COS(") + a1 + QStringLiteral(")  -SIN(") + b1 + u')'
                                    : a1 + QStringLiteral("  ") + b1;
    const QString row2 = v.Rotation ? QStringLiteral("SIN(") + a2 + QStringLiteral(")  COS(") + b2 + u')'
                                    : a2 + QStringLiteral("  ") + b2;
    items.push_back(SegmentAt(55, 51, 55, 94));
    items.push_back(TextAt(65, 53, row1, true));
    items.push_back(TextAt(65, 83, row2, true));
    // The wider row places everything to its right. With rows of 80 and 62 pixels w is 90, so the
    // bar stands at 155, the "*" at 160 and X and Y at 170.
    const int w = std::max(BoldWidth(row1) + 10, BoldWidth(row2) + 10);
    items.push_back(SegmentAt(w + 65, 51, w + 65, 96));
    items.push_back(TextAt(w + 70, 71, QStringLiteral("*"), true));
    items.push_back(TextAt(w + 80, 53, QStringLiteral("X"), true));
    items.push_back(TextAt(w + 80, 83, QStringLiteral("Y"), true));
    items.push_back(TextAt(w + 90, 68, QStringLiteral("+"), true));
    items.push_back(TextAt(w + 100, 53, Number(v.Entries[4]), true));
    items.push_back(TextAt(w + 100, 83, Number(v.Entries[5]), true));
    // The result lines start below the matrix at 110, 15 pixels apart, so the third stands at 140.
    for (int i = 0; i < v.Lines.size(); ++i) items.push_back(TextAt(55, 15 * i + 110, v.Lines[i], false));
}

}  // namespace kv
