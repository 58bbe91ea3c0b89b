// What the 2D graph window asks of the topic Construction with objects and auxiliary lines.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "topics/graph-modes/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

void AuxConstructionCaption(QString& caption) {
    if (AuxConstructionMode)
        caption = ObjectFileCaption(QStringLiteral("Construction with objects and auxiliary lines"));
}

int AuxConstructionHelp() { return GraphStyleIndex == kStyleAuxConstruction ? 1073 : 0; }

}  // namespace

extern const GraphTopicRecord kAuxConstructionTopic{
    .Name = "Construction with objects and auxiliary lines",
    .Places = {.Readers = 20, .Caption = 70, .Help = 250},
    .Caption = AuxConstructionCaption,
    .HelpContext = AuxConstructionHelp,
};
const GraphTopicRegistration kAuxConstructionTopicRegistration{kAuxConstructionTopic};

}  // namespace kv
