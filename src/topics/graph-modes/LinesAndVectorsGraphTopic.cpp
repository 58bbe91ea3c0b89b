// What the 2D graph window asks of the topic Straight lines and vectors.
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

void LinesAndVectorsCaption(QString& caption) {
    if (LinesAndVectorsMode) caption = QStringLiteral("Straight lines and vectors");
}

int LinesAndVectorsHelp() { return LinesAndVectorsMode ? 6020 : 0; }

bool LinesAndVectorsFormOpens() { return LinesAndVectorsMode != 0; }

// The topic's parameter form, still without controls of its own.
constexpr GraphTopicParameterForm kLinesAndVectorsForms[] = {
    {.Place = 60, .Name = "Form248", .Caption = u"Straight line and vectors", .Opens = LinesAndVectorsFormOpens},
};

}  // namespace

extern const GraphTopicRecord kLinesAndVectorsTopic{
    .Name = "Straight lines and vectors",
    .Places = {.Readers = 120, .Caption = 100, .Help = 560},
    .Caption = LinesAndVectorsCaption,
    .HelpContext = LinesAndVectorsHelp,
    .ParameterForms = kLinesAndVectorsForms,
};
const GraphTopicRegistration kLinesAndVectorsTopicRegistration{kLinesAndVectorsTopic};

}  // namespace kv
