// The painter of the interactive figure topics: the graph window's topic
// redraw clears the object layer and calls PaintIllustration, which runs the
// blocks of the topic records (GraphTopicRecord::Illustration) in the order
// of their places: the block of the current GraphMode draws its figure with
// its labels and result texts on that layer and writes the parameter values
// back into the topic's form, and the construction objects of the plane are
// drawn between the blocks under them and those over them.
#pragma once

class QObject;

namespace kv {

struct GraphTopicRecord;

// A record's place in the cascade of the blocks; 0 without a block.
int IllustrationPlaceOf(const GraphTopicRecord& record);

// The size parameter of the theorem figures, from the scroll bar of the open
// theorem form (Position / 10); 8.0 while none is open. Set on every call.
inline constinit double TopicSliderValue = 8.0;

// Draws the figure of GraphMode on GraphObjectLayer. Sender is the control
// that caused the redraw. A block may end the call.
void PaintIllustration(QObject* Sender);

// A record's place in the cascade of the curve illustrations; 0 without one.
int CurveIllustrationPlaceOf(const GraphTopicRecord& record);

// Draws the curve illustrations of GraphMode on GraphObjectLayer: the blocks
// of the records (GraphTopicRecord::CurveIllustration) in the order of their
// places. A block may end the call.
void PaintCurveIllustrations();

}  // namespace kv
