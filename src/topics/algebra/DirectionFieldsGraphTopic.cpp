// What the 2D graph window asks of the topic Direction fields (Form224).
#include "graph2d/scaling/ScalingTopicRules.h"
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

int DirectionFieldsHelp() { return Form224 ? 1083 : 0; }

}  // namespace

extern const GraphTopicRecord kDirectionFieldsTopic;

namespace {

void ReadDirectionFieldsStyles(StyleTopics& topics) {
    if (Form224) topics.Topics.SetOpen(kDirectionFieldsTopic);
}

// The field takes the object brush row, then folds it: its arrows have a
// colour only.
bool DirectionFieldsObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kDirectionFieldsTopic); }

void DirectionFieldsBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kDirectionFieldsTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
    dialog.BrushRowOff();
}

// The captions of the topic's lines, by item number.
void DirectionFieldsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kDirectionFieldsTopic))
        PutCaption(captions, NthCaption({u"Solution curves "}, item));
}

}  // namespace

extern const GraphTopicRecord kDirectionFieldsTopic{
    .Name = "Direction fields (Form224)",
    .Places = {.Readers = 200, .Caption = 520, .Help = 520},
    .Caption = DirectionFieldsCaption,
    .ReadWindowTopics = ReadDirectionFieldsWindow,
    .ReadStyleTopics = ReadDirectionFieldsStyles,
    .HelpContext = DirectionFieldsHelp,
    .StyleSection = {.Place = 270, .Section = "U224", .SlotCount = 1},
    .Scaling = {.ObjectBrush = DirectionFieldsObjectBrush, .BrushLayout = {70, DirectionFieldsBrushLayout},
                .LineCaptions = {480, DirectionFieldsLineCaptions}},
};
const GraphTopicRegistration kDirectionFieldsTopicRegistration{kDirectionFieldsTopic};

}  // namespace kv
