// What the 2D graph window asks of the topic Vectorial linear combination.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/state/GraphState.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

void LinearCombinationCaption(QString& caption) {
    if (LinearCombinationMode) caption = QStringLiteral("Vectorial linear combination");
}

int LinearCombinationHelp() { return LinearCombinationMode ? 1068 : 0; }

bool LinearCombinationFormOpens() { return LinearCombinationMode != 0; }

// The topic's parameter form, still without controls of its own.
constexpr GraphTopicParameterForm kLinearCombinationForms[] = {
    {.Place = 80, .Name = "Form251", .Caption = u"Vectorial linear combination", .Opens = LinearCombinationFormOpens},
};

}  // namespace

extern const GraphTopicRecord kLinearCombinationTopic{
    .Name = "Vectorial linear combination",
    .Places = {.Readers = 110, .Caption = 90, .Help = 490},
    .Caption = LinearCombinationCaption,
    .HelpContext = LinearCombinationHelp,
    .ParameterForms = kLinearCombinationForms,
};
const GraphTopicRegistration kLinearCombinationTopicRegistration{kLinearCombinationTopic};

}  // namespace kv
