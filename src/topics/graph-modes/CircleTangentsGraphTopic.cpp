// What the 2D graph window asks of the topic Circles - Tangents.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "topics/graph-modes/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

void CircleTangentsCaption(QString& caption) {
    if (GraphMode == kModeCircleTangents) caption = QStringLiteral("Circles - Tangents");
}

void CircleTangentsStartingPoints() {
    if (GraphMode != kModeCircleTangents) return;
    SetTopicPoints({{0, 0}, {8, 0}});
    PointCount = 2;
}

}  // namespace

extern const GraphTopicRecord kCircleTangentsTopic{
    .Name = "Circles - Tangents",
    .Places = {.Readers = 40, .Caption = 430, .StartingPoints = 30},
    .Caption = CircleTangentsCaption,
    .StartingPoints = CircleTangentsStartingPoints,
};
const GraphTopicRegistration kCircleTangentsTopicRegistration{kCircleTangentsTopic};

// Its caption rule runs a second time at the end of the caption cascade.
extern const GraphTopicRecord kCircleTangentsLateCaptionTopic{
    .Name = "Circles - Tangents, caption at the end",
    .Places = {.Caption = 660},
    .Caption = CircleTangentsCaption,
};
const GraphTopicRegistration kCircleTangentsLateCaptionTopicRegistration{kCircleTangentsLateCaptionTopic};

}  // namespace kv
