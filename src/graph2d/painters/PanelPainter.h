// The panel painter of the graph window: the four topics of a panel flag
// (vectorial linear combination, tangent and cotangent, slope of a straight
// line, straight line and vectors) are painted on three layers of its own,
// with their scale, border and axes, and the topic blocks the records give
// (GraphTopicPanelBlock); the result goes to the graph area and the window's
// picture.
#pragma once

class QObject;

namespace kv {

class Canvas;
class GraphWindow;
struct GraphTopicRecord;

// The panel block cascade: a record's place there, 0 for none.
int PanelBlockPlaceOf(const GraphTopicRecord& record);

// Paints the current panel topic; Sender is the control that moved (or the
// graph window). Does nothing while VectorDisplayBusy is set.
void PaintPanelTopic(GraphWindow& form, QObject* sender);

// The two axes of the panel painter on its drawing layer, black, with their
// heads and captions while GraphShowAxisLabels is set; bottomRow is the row
// of the last y tick.
void DrawAxisArrowsOnBitmap(Canvas& canvas, int bottomRow);

}  // namespace kv
