// What the 2D graph window asks of the topic Slope of a straight line.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/state/GraphState.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"

namespace kv {

using namespace captions;

namespace {

void LineSlopeCaption(QString& caption) {
    if (LineSlopeMode) caption = QStringLiteral("Slope of a straight line");
}

void LineSlopeView(ViewPresetStage stage, const ViewPresetForms&) {
    if (!LineSlopeMode) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-10, 10, -7, 3);
}

int LineSlopeHelp() { return LineSlopeMode ? 30037 : 0; }

bool LineSlopeFormOpens() { return LineSlopeMode != 0; }

// The topic's parameter form, still without controls of its own.
constexpr GraphTopicParameterForm kLineSlopeForms[] = {
    {.Place = 50, .Name = "Form247", .Caption = u"Slope of a straight line", .Opens = LineSlopeFormOpens},
};

}  // namespace

extern const GraphTopicRecord kLineSlopeTopic{
    .Name = "Slope of a straight line",
    .Places = {.Readers = 100, .Caption = 120, .CreationView = 170, .ResetView = 90, .Help = 580},
    .Caption = LineSlopeCaption,
    .ViewPreset = LineSlopeView,
    .HelpContext = LineSlopeHelp,
    .ParameterForms = kLineSlopeForms,
};
const GraphTopicRegistration kLineSlopeTopicRegistration{kLineSlopeTopic};

}  // namespace kv
