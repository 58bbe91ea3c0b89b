// What the 2D graph window asks of the topic Circular section and segment (Form76).
#include <utility>

#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/Unit76.h"

namespace kv {

using namespace captions;

namespace {

void CircleSectionCaption(QString& caption) {
    if (!Form76) return;
    if (Checked(Form76->Rb_Ausschnitt)) caption = QStringLiteral("Representation of a circular section");
    if (Checked(Form76->Rb_Segment)) caption = QStringLiteral("Representation of a circular segment");
}

void ReadCircleSectionStyles(StyleTopics& topics) {
    topics.CircleSection = Form76 != nullptr;
}

int CircleSectionHelp() { return Form76 ? 1053 : 0; }

}  // namespace

extern const GraphTopicRecord kCircleSectionTopic{
    .Name = "Circular section and segment (Form76)",
    .Places = {.Readers = 500, .Caption = 380, .Help = 350},
    .Caption = CircleSectionCaption,
    .ReadStyleTopics = ReadCircleSectionStyles,
    .HelpContext = CircleSectionHelp,
};
const GraphTopicRegistration kCircleSectionTopicRegistration{kCircleSectionTopic};

}  // namespace kv
