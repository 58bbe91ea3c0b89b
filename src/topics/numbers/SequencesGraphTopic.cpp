// What the 2D graph window asks of the topic Sequences of numbers (Form124).
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/numbers/Unit124.h"

namespace kv {

using namespace captions;

namespace {

void SequencesCaption(QString& caption) {
    if (!Form124) return;
    caption = (RecursiveSequenceMode ? QStringLiteral("Recursive sequences of numbers   a(K) = ")
                                     : QStringLiteral("Sequences of numbers     a(K) = ")) +
              T(Form124->Ed_Formel);
}

int SequencesHelp() { return Form124 ? (RecursiveSequenceMode ? 30005 : 1008) : 0; }

}  // namespace

extern const GraphTopicRecord kSequencesTopic;
extern const GraphTopicRecord kSeriesTopic;

namespace {

void ReadSequencesStyles(StyleTopics& topics) {
    if (Form124) topics.Topics.SetOpen(kSequencesTopic);
}

// The points are drawn without line types.
void SequencesListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kSequencesTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeList, false);
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
}

// The terms of a sequence or a series are points.
void SequencesLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    if (t.Topics.Open(kSequencesTopic) || t.Topics.Open(kSeriesTopic)) PutCaption(captions, QStringLiteral("Points "));
}

}  // namespace

extern const GraphTopicRecord kSequencesTopic{
    .Name = "Sequences of numbers (Form124)",
    .Places = {.Readers = 580, .Caption = 130, .Help = 80},
    .Caption = SequencesCaption,
    .ReadStyleTopics = ReadSequencesStyles,
    .HelpContext = SequencesHelp,
    .StyleSection = {.Place = 170, .Section = "U124", .SlotCount = 1},
    .Scaling = {.ListLayout = {20, SequencesListLayout}, .LineCaptions = {240, SequencesLineCaptions}},
};
const GraphTopicRegistration kSequencesTopicRegistration{kSequencesTopic};

}  // namespace kv
