// What the 2D graph window asks of the topic Direction fields (Form224).
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/algebra/Unit224.h"

namespace kv {

using namespace captions;

namespace {

void DirectionFieldsCaption(QString& caption) {
    if (Form224)
        caption = QStringLiteral("Direction fields of differential equations  f(x,y) = ") + T(Form224->Ed_Formel);
}

void ReadDirectionFieldsWindow(WindowTopics& topics) {
    if (Form224) topics.NoObjectCommands = true;
}

void ReadDirectionFieldsStyles(StyleTopics& topics) {
    topics.DirectionFields = Form224 != nullptr;
}

int DirectionFieldsHelp() { return Form224 ? 1083 : 0; }

}  // namespace

extern const GraphTopicRecord kDirectionFieldsTopic{
    .Name = "Direction fields (Form224)",
    .Places = {.Readers = 200, .Caption = 520, .Help = 520},
    .Caption = DirectionFieldsCaption,
    .ReadWindowTopics = ReadDirectionFieldsWindow,
    .ReadStyleTopics = ReadDirectionFieldsStyles,
    .HelpContext = DirectionFieldsHelp,
};
const GraphTopicRegistration kDirectionFieldsTopicRegistration{kDirectionFieldsTopic};

}  // namespace kv
