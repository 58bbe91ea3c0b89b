// Marks the topics draw into their function graph before each curve: each
// topic's own marks (range limits, analysis positions, zeros and results),
// run in the order of the records' places, and the marker lines and hatched
// ranges of the graph window, which several topics ask for.
#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;
struct CurveTopics;
struct GraphTopicRecord;

// The plot box the marks are drawn in.
struct MarkArea {
    int Width = 0, Height = 0;
};

// The marks of every record of the marks cascade for curve j, in the order
// of their places. A text that is no number throws ConvertError (the pass
// ends).
void DrawCalculationMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j);

// The marks cascade: a record's place there, 0 for none.
int MarksPlaceOf(const GraphTopicRecord& record);

// The graph window's marker lines, hatched ranges and named points
// (FunctionMarkers.h): the vertical lines for curve 0, the horizontal lines
// and the points P1 and P2, each while a topic asks for them.
void DrawMarkerLines(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j);

// What the topics' marks draw with: world to pixel on the curve canvas (the
// rows GraphTopOffset lower), the texts they read, and their circles, texts
// and lines.
namespace marks {

// A pixel position guarded to +-32767 (NaN to -32767).
int Pixel(long double v);
int X(long double x);
int Y(long double y);
// A number text, trimmed; throws ConvertError for a text that is no number.
long double Number(const QString& text);
// Entry i of a list of number texts; throws ConvertError beyond the list or
// for a text that is no number.
long double At(const QStringList& list, qsizetype i);
void VerticalLine(Canvas& canvas, int x, int fromRow, int toRow);
// Small circle of a point: its label anchor is (cx - 3, cy + 3).
QPoint SmallCircle(Canvas& canvas, long double x, long double y);
// A bold text in the colour; the font is black and plain afterwards.
void BoldText(Canvas& canvas, QPoint at, const QString& text, TColor colour);
void DashedBlackPen(Canvas& canvas);

}  // namespace marks

}  // namespace kv
