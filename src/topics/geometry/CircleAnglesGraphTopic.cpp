// What the 2D graph window asks of the topic Angles and triangles in a circle (Form71).
#include <utility>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/geometry/Unit71.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kCircleAnglesTopic;

namespace {

void CircleAnglesCaption(QString& caption) {
    if (Form71) caption = QStringLiteral("Angles and triangles in a circle");
}

void ReadCircleAnglesForms(ViewPresetForms& forms) {
    if (Form71) forms.Topics.SetOpen(kCircleAnglesTopic);
}

void CircleAnglesView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!forms.Topics.Open(kCircleAnglesTopic)) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-5, 5, -5.5, 4.5);
}

void ReadCircleAnglesWindow(WindowTopics& topics) {
    if (!Form71) return;
    topics.NoScalingCommand = true;
    topics.NoTextCommand = true;
}

int CircleAnglesHelp() { return Form71 ? 1011 : 0; }

}  // namespace

extern const GraphTopicRecord kCircleAnglesTopic;

namespace {

void ReadCircleAnglesStyles(StyleTopics& topics) {
    if (Form71) topics.Topics.SetOpen(kCircleAnglesTopic);
}

// The triangle has no fill: the brush row folds when another topic showed it.
void CircleAnglesBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kCircleAnglesTopic)) dialog.BrushRowOff();
}

// The caption of every line of the topic.
void CircleAnglesLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    if (t.Topics.Open(kCircleAnglesTopic)) PutCaption(captions, QStringLiteral("Triangle "));
}

}  // namespace

extern const GraphTopicRecord kCircleAnglesTopic{
    .Name = "Angles and triangles in a circle (Form71)",
    .Places = {.Readers = 490, .Caption = 150, .CreationView = 160, .ResetView = 80, .Help = 110},
    .Caption = CircleAnglesCaption,
    .ReadViewForms = ReadCircleAnglesForms,
    .ViewPreset = CircleAnglesView,
    .ReadWindowTopics = ReadCircleAnglesWindow,
    .ReadStyleTopics = ReadCircleAnglesStyles,
    .HelpContext = CircleAnglesHelp,
    .StyleSection = {.Place = 280, .Section = "U71", .SlotCount = 1},
    .Scaling = {.BrushLayout = {180, CircleAnglesBrushLayout}, .LineCaptions = {310, CircleAnglesLineCaptions}},
};
const GraphTopicRegistration kCircleAnglesTopicRegistration{kCircleAnglesTopic};

}  // namespace kv
