// The text block of the 2D graph window: which formula each colour stands
// for, the parameters and results of the topic that opened the window.
#pragma once
#include <QString>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace kv {

// One line of the legend grid (15 pixels a line): its text at x = TextX,
// y = 15 * Line + 12; with a style record, a 40-pixel key line from
// (55, 15 * Line + 18) in the pen of slot Slot of that record and the text
// in the key's colour; without one (Record -1), black text.
struct LegendItem {
    int Line = 0;
    QString Text;
    int Record = -1;
    int Slot = 0;
    int TextX = 105;
    bool operator==(const LegendItem&) const = default;
};

// The legend lines of every topic block whose condition holds, in the order
// the blocks are tried (blocks that run together write over the same lines).
std::vector<LegendItem> CollectLegendItems();

// Writes the legend on the canvas of the text layer, which the caller has
// cleared: bold when GraphTextBold is set, then every block in order. Called
// only while GraphShowText is 1.
void PaintLegend(Canvas& canvas);

// Draws items in the legend grid with the standard colour keys.
void DrawLegendItems(Canvas& canvas, const std::vector<LegendItem>& items);

}  // namespace kv
