// What the 2D graph window asks of the topic Affine maps (Form99).
#include <utility>

#include "graph2d/window/TopicPresets.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "topics/geometry/Unit99.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kAffineMapsTopic;

namespace {

void AffineMapsCaption(QString& caption) {
    if (Form99) caption = QStringLiteral("Representation of affine maps");
}

void ReadAffineMapsForms(ViewPresetForms& forms) {
    if (Form99) forms.Topics.SetOpen(kAffineMapsTopic);
}

// The running example's range; on reset only in linear scaling.
void AffineMapsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!(forms.Topics.Open(kAffineMapsTopic) && ExampleRunning)) return;
    if (stage == ViewPresetStage::Creation || (stage == ViewPresetStage::Reset && LinearScaling))
        SetViewRange(-5, 5, -7, 3);
}

void AffineMapsStartingPoints() {
    if (GraphMode != kModeAffineMaps) return;
    SetTopicPoints({{2, 6}, {2, 2}, {10, 2}, {10, 6}});
    PointCount = 4;
}

void ReadAffineMapsStyles(StyleTopics& topics) {
    topics.AffineMaps = Form99 != nullptr;
}

int AffineMapsHelp() { return Form99 ? 1012 : 0; }

}  // namespace

extern const GraphTopicRecord kAffineMapsTopic{
    .Name = "Affine maps (Form99)",
    .Places = {.Readers = 480, .Caption = 480, .CreationView = 120, .ResetView = 140, .StartingPoints = 50,
               .Help = 120},
    .Caption = AffineMapsCaption,
    .ReadViewForms = ReadAffineMapsForms,
    .ViewPreset = AffineMapsView,
    .StartingPoints = AffineMapsStartingPoints,
    .ReadStyleTopics = ReadAffineMapsStyles,
    .HelpContext = AffineMapsHelp,
};
const GraphTopicRegistration kAffineMapsTopicRegistration{kAffineMapsTopic};

}  // namespace kv
