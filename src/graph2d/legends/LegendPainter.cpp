// The legend painter: the topics' blocks in the order of their places and the
// grid they write on.
#include "graph2d/legends/LegendPainter.h"

#include <QPoint>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/base/SymbolText.h"

namespace kv {

int LegendPlaceOf(const GraphTopicRecord& record) {
    // Place counts only when the record has something to run, either lines to add or a step at
    // painting time.
    const GraphTopicLegend& legend = record.Legend;
    return legend.Add || legend.Painting ? legend.Place : 0;
}

std::vector<LegendItem> CollectLegendItems(const LegendTopics& topics) {
    std::vector<LegendItem> items;
    // Blocks append in the order of their places, and that is also the drawing order: where two
    // use the same line, the later one is drawn over the earlier.
    for (const GraphTopicRecord* topic : GraphTopicsAt(&LegendPlaceOf))
        if (topic->Legend.Add) topic->Legend.Add(items, topics);
    return items;
}

std::vector<LegendItem> CollectLegendItems() {
    return CollectLegendItems(CurrentLegendTopics());
}

namespace {

// Draws with the pen that DrawLegendItems has just set. Only the line key follows item.Line; the
// other shapes use fixed or given pixel positions, so their Box or Corners must already match the
// line. The filled shapes leave the brush clear again, as PaintLegend set it, so that a fill does
// not carry over to the next item.
void DrawKey(Canvas& canvas, const LegendItem& item) {
    const auto& [x1, y1, x2, y2] = item.Box;
    switch (item.Key) {
    case LegendKey::Line:
        canvas.MoveTo(item.Narrow ? 10 : 55, 15 * item.Line + 18);
        canvas.LineTo(item.Narrow ? 50 : 95, 15 * item.Line + 18);
        break;
    case LegendKey::Triangle: {
        // The narrow columns stand 45 pixels further left.
        static constexpr QPoint kCorners[] = {{75, 24}, {85, 24}, {80, 14}};
        static constexpr QPoint kNarrowCorners[] = {{30, 24}, {40, 24}, {35, 14}};
        // A filled key is outlined by the same call.
        if (item.Fill) canvas.Brush.SetColor(*item.Fill);
        else canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Polygon(item.Narrow ? kNarrowCorners : kCorners);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        break;
    }
    case LegendKey::Ellipse:
        // A filled ellipse is outlined by the same call.
        if (item.Fill) canvas.Brush.SetColor(*item.Fill);
        else canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Ellipse(x1, y1, x2, y2);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        break;
    case LegendKey::Polygon: {
        const auto& c = item.Corners;
        // Corners holds x and y in turn, so each pair makes one point.
        const QPoint corners[] = {{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}};
        // A filled key is outlined by the same call.
        if (item.Fill) canvas.Brush.SetColor(*item.Fill);
        else canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Polygon(corners);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        break;
    }
    case LegendKey::Pie:
    case LegendKey::Chord: {
        const auto& c = item.Corners;
        // A filled key is outlined by the same call.
        if (item.Fill) canvas.Brush.SetColor(*item.Fill);
        else canvas.Brush.SetStyle(BrushStyle::Clear);
        // Both shapes take the bounding box first and then the two points that limit the arc, so
        // they share one case.
        if (item.Key == LegendKey::Pie) canvas.Pie(x1, y1, x2, y2, c[0], c[1], c[2], c[3]);
        else canvas.Chord(x1, y1, x2, y2, c[0], c[1], c[2], c[3]);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        break;
    }
    case LegendKey::Segment:
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        break;
    case LegendKey::Rectangle:
        // Fill and outline are two calls here. The outline must come second, or the fill would
        // cover it.
        if (item.Fill) {
            canvas.Brush.SetColor(*item.Fill);
            canvas.FillRect(x1, y1, x2, y2);
        }
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Rectangle(x1, y1, x2, y2);
        break;
    }
}

}  // namespace

void DrawLegendItems(Canvas& canvas, const std::vector<LegendItem>& items) {
    for (const LegendItem& item : items) {
        // The range check guards the array accesses below. An item with a record number that fails
        // it enters none of the three branches: it gets no key, and its text keeps the font colour
        // last set unless TextColour is given.
        if (item.Record >= 0 && item.Record < static_cast<int>(GraphStyles.size()) && item.Slot >= 0 &&
            item.Slot < 24) {
            const TopicGraphStyle& record = GraphStyles[static_cast<std::size_t>(item.Record)];
            canvas.Pen.Color = record.Colors[item.Slot];
            // Stored styles above 3 fall back to 0 before the cast.
            canvas.Pen.Style = static_cast<PenStyle>(record.Styles[item.Slot] <= 3 ? record.Styles[item.Slot] : 0);
            canvas.Pen.Width = record.Bold[item.Slot] ? 2 : 1;
            canvas.Pen.Mode = PenMode::Copy;
            canvas.Font.Color = canvas.Pen.Color;
            DrawKey(canvas, item);
        } else if (item.Record < 0 && item.KeyColour) {
            canvas.Pen.Color = *item.KeyColour;
            // Without this flag, the style and width left by an earlier item stay in force.
            if (item.ThinSolidKey) {
                canvas.Pen.Style = PenStyle::Solid;
                canvas.Pen.Width = 1;
            }
            canvas.Pen.Mode = PenMode::Copy;
            canvas.Font.Color = canvas.Pen.Color;
            DrawKey(canvas, item);
        } else if (item.Record < 0) {
            canvas.Font.Color = clBlack;
        }
        // Comes after the key is drawn, so it changes the text alone and the key keeps its own
        // colour.
        if (item.TextColour) canvas.Font.Color = *item.TextColour;
        // Tested only now so that an item without text still gets its key.
        if (item.Text.isEmpty()) continue;
        // Saved for each item and put back after the text, so Bold on one line does not spread to
        // the next. Bold from PaintLegend is part of the saved style and therefore survives.
        const FontStyles style = canvas.Font.Style;
        if (item.Bold) canvas.Font.Style = static_cast<FontStyles>(style | fsBold);
        if (item.Greek) {
            // Written in the normal face; the text after it is in the default face.
            canvas.TextOut(item.TextX, 15 * item.Line + 12 + item.TextDY, SymbolToUnicode(item.Text));
            canvas.Font.Name = QStringLiteral("MS Sans Serif");
        } else {
            canvas.TextOut(item.TextX, 15 * item.Line + 12 + item.TextDY, item.Text);
        }
        canvas.Font.Style = style;
    }
}

void PaintLegend(Canvas& canvas) {
    // One snapshot serves both the painting steps and the line blocks, so they work from the same
    // values.
    const LegendTopics topics = CurrentLegendTopics();
    // Must be set before any item is drawn, because DrawLegendItems only adds to the current
    // style.
    if (GraphTextBold) canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    for (const GraphTopicRecord* topic : GraphTopicsAt(&LegendPlaceOf))
        if (topic->Legend.Painting) topic->Legend.Painting(topics);
    // Set after the painting steps, so that the items start with a clear brush whatever those
    // steps did.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    DrawLegendItems(canvas, CollectLegendItems(topics));
}

}  // namespace kv
