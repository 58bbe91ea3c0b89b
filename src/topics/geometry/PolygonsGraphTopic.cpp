// What the 2D graph window asks of the topic Polygons (Form96).
#include <utility>

#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/Unit96.h"

namespace kv {

using namespace captions;

namespace {

void PolygonsCaption(QString& caption) {
    if (Form96) caption = QStringLiteral("Representation of polygons");
}

void ReadPolygonsStyles(StyleTopics& topics) {
    topics.Polygons = Form96 != nullptr;
}

int PolygonsHelp() { return Form96 ? 1055 : 0; }

}  // namespace

extern const GraphTopicRecord kPolygonsTopic{
    .Name = "Polygons (Form96)",
    .Places = {.Readers = 530, .Caption = 470, .Help = 370},
    .Caption = PolygonsCaption,
    .ReadStyleTopics = ReadPolygonsStyles,
    .HelpContext = PolygonsHelp,
};
const GraphTopicRegistration kPolygonsTopicRegistration{kPolygonsTopic};

}  // namespace kv
