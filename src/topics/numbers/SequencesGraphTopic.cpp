// What the 2D graph window asks of the topic Sequences of numbers (Form124).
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

void ReadSequencesStyles(StyleTopics& topics) {
    topics.Sequences = Form124 != nullptr;
}

int SequencesHelp() { return Form124 ? (RecursiveSequenceMode ? 30005 : 1008) : 0; }

}  // namespace

extern const GraphTopicRecord kSequencesTopic{
    .Name = "Sequences of numbers (Form124)",
    .Places = {.Readers = 580, .Caption = 130, .Help = 80},
    .Caption = SequencesCaption,
    .ReadStyleTopics = ReadSequencesStyles,
    .HelpContext = SequencesHelp,
};
const GraphTopicRegistration kSequencesTopicRegistration{kSequencesTopic};

}  // namespace kv
