// What the 2D graph window asks of the topic Straight lines and vectors.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

void LinesAndVectorsCaption(QString& caption) {
    if (LinesAndVectorsMode) caption = QStringLiteral("Straight lines and vectors");
}

int LinesAndVectorsHelp() { return LinesAndVectorsMode ? 6020 : 0; }

}  // namespace

extern const GraphTopicRecord kLinesAndVectorsTopic{
    .Name = "Straight lines and vectors",
    .Places = {.Readers = 120, .Caption = 100, .Help = 560},
    .Caption = LinesAndVectorsCaption,
    .HelpContext = LinesAndVectorsHelp,
};
const GraphTopicRegistration kLinesAndVectorsTopicRegistration{kLinesAndVectorsTopic};

}  // namespace kv
