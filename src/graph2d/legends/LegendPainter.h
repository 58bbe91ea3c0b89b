// The text block of the 2D graph window: which formula each colour stands
// for, the parameters and results of the topic that opened the window.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace kv {

struct GraphTopicRecord;
struct LegendTopics;

// The colour key drawn in front of a keyed line.
enum class LegendKey : std::uint8_t {
    Line,        // 40 pixels from (55, 15 * Line + 18) to (95, 15 * Line + 18)
    Ellipse,     // an ellipse in Box
    Rectangle,   // a rectangle in Box
    Triangle,    // the triangle (75, 24), (85, 24), (80, 14)
    Segment,     // a line from (Box[0], Box[1]) to (Box[2], Box[3])
    Polygon,     // the four corners of Corners, x and y in turn, joined back to the first
    Pie,         // the pie of the ellipse in Box from (Corners[0], Corners[1]) counter-clockwise
                 // to (Corners[2], Corners[3])
    Chord,       // the chord of that ellipse between the same two points, with its arc
};

// One line of the legend grid (15 pixels a line): its text at x = TextX,
// y = 15 * Line + 12; with a style record, a key in the pen of slot Slot of
// that record and the text in the key's colour; without one (Record -1),
// black text.
struct LegendItem {
    int Line = 0;
    QString Text{};
    int Record = -1;
    int Slot = 0;
    int TextX = 105;
    LegendKey Key = LegendKey::Line;
    std::array<int, 4> Box{};            // x1, y1, x2, y2 of an ellipse or rectangle key
    std::array<int, 8> Corners{};        // x0, y0 .. x3, y3 of a polygon key; the two radial points of a
                                         // pie or chord key
    std::optional<TColor> Fill{};        // a filled key: its fill colour (else an outline)
    std::optional<TColor> TextColour{};  // the text in this colour instead of the key's
    bool Greek = false;                  // Latin letters that stand for Greek ones
    std::optional<TColor> KeyColour{};   // without a style record: a key in this colour, the text too
    bool ThinSolidKey = false;           // that key solid and 1 pixel wide (else the pen's style and width stay)
    bool Narrow = false;                 // the key 45 pixels further left: a line key from (10, 15 * Line + 18)
                                         // to (50, 15 * Line + 18), the triangle (30, 24), (40, 24), (35, 14)
    int TextDY = 0;                      // pixels added to the text's y
    bool Bold = false;                   // the text in bold, the font's style kept for the lines after it
    bool operator==(const LegendItem&) const = default;
};

// The place of the record's block in the legend's order (its
// GraphTopicLegend), 0 for a record without a block: the legend runs
// GraphTopicsAt(&LegendPlaceOf).
int LegendPlaceOf(const GraphTopicRecord& record);

// The legend lines of every topic block whose condition holds, in the order
// of the blocks' places (blocks that run together write over the same
// lines), from the snapshot of the topic windows; without one, from the
// windows now.
std::vector<LegendItem> CollectLegendItems(const LegendTopics& topics);
std::vector<LegendItem> CollectLegendItems();

// Writes the legend on the canvas of the text layer, which the caller has
// cleared: bold when GraphTextBold is set, then what the blocks do when
// their legend is painted, then every block's lines in order. Takes the
// snapshot of the topic windows first. Called only while GraphShowText is 1.
void PaintLegend(Canvas& canvas);

// Draws items in the legend grid with the standard colour keys.
void DrawLegendItems(Canvas& canvas, const std::vector<LegendItem>& items);

}  // namespace kv
