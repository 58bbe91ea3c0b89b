// What the 2D graph window asks of the topic Vectorial linear combination.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

// Writes to the caption only while the mode is on; otherwise the text passed in stays as it was.
void LinearCombinationCaption(QString& caption) {
    if (LinearCombinationMode) caption = QStringLiteral("Vectorial linear combination");
}

int LinearCombinationHelp() { return LinearCombinationMode ? 1068 : 0; }

}  // namespace

// A namespace-scope const has internal linkage by default; extern lets other files name this
// record.
extern const GraphTopicRecord kLinearCombinationTopic{
    .Name = "Vectorial linear combination",
    .Places = {.Readers = 110, .Caption = 90, .Help = 490},
    .Caption = LinearCombinationCaption,
    .HelpContext = LinearCombinationHelp,
};
// Must stay below the record: objects in one file are initialised in order of definition.
const GraphTopicRegistration kLinearCombinationTopicRegistration{kLinearCombinationTopic};

}  // namespace kv
