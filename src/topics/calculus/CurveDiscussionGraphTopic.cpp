// What the 2D graph window asks of the topic Curve discussion (gValueTablesWindow).
#include <algorithm>

#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/calculus/ValueTablesWindow.h"

namespace kv {

using namespace captions;

namespace {

// Both handlers act only while gValueTablesWindow is set: one builds the caption from Line(0), the
// other sets NoMeasuringCommand. The record joins them, and a namespace-scope object registers it
// during static initialisation.
void CurveDiscussionCaption(QString& caption) {
    if (gValueTablesWindow) caption = QStringLiteral("Representation of function f(x) = ") + Line(0);
}

void ReadCurveDiscussionWindow(WindowTopics& topics) {
    if (gValueTablesWindow) topics.NoMeasuringCommand = true;
}

}  // namespace

// A const at namespace scope has internal linkage; extern makes the record visible to other
// translation units.
extern const GraphTopicRecord kCurveDiscussionTopic{
    .Name = "Curve discussion (Form67)",
    .Places = {.Readers = 300, .Caption = 210},
    .Caption = CurveDiscussionCaption,
    .ReadWindowTopics = ReadCurveDiscussionWindow,
};
const GraphTopicRegistration kCurveDiscussionTopicRegistration{kCurveDiscussionTopic};

}  // namespace kv
