// What the 2D graph window asks of the topic Construction with objects.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "objects2d/dialogs/ObjectPaletteWindow.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

namespace {

void ObjectConstructionCaption(QString& caption) {
    if (ObjectConstructionMode) caption = ObjectFileCaption(QStringLiteral("Construction with objects"));
}

// The examples loaded at creation: examples 2 to 6 start in one range, and
// the reset command brings examples 3 to 6 back to it.
void ObjectConstructionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (stage == ViewPresetStage::Creation && ConstructionExample >= 2 && ConstructionExample <= 6)
        SetViewRange(-5, 5, -7, 3);
    if (stage == ViewPresetStage::Reset && ConstructionExample >= 3 && ConstructionExample <= 6)
        SetViewRange(-5, 5, -7, 3);
}

int ObjectConstructionHelp() { return GraphStyleIndex == kStyleObjectConstruction ? 1037 : 0; }

void ObjectConstructionShown() {
    if (ObjectConstructionMode) GraphObjects().CreatePalette();
}

// The object window, which the construction opens itself, is placed and
// released with the parameter forms.
constexpr GraphTopicParameterForm kObjectConstructionForms[] = {
    OwnParameterForm<ObjectPaletteWindow, gObjectPaletteWindow>(10, "Form249", kModeNone),
};

}  // namespace

extern const GraphTopicRecord kObjectConstructionTopic;

namespace {

// The construction keeps no pens of its own; its section holds the switches.
bool ObjectConstructionSectionOpen(const StyleTopics&, bool) { return ObjectConstructionMode != 0; }

// The construction has no lines to style in the dialog.
void ObjectConstructionLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool) {
    if (ObjectConstructionMode) dialog.Compact();
}

}  // namespace

extern const GraphTopicRecord kObjectConstructionTopic{
    .Name = "Construction with objects",
    .Places = {.Readers = 130, .Caption = 80, .CreationView = 80, .ResetView = 120, .Help = 240},
    .Caption = ObjectConstructionCaption,
    .ViewPreset = ObjectConstructionView,
    .GraphShown = ObjectConstructionShown,
    .HelpContext = ObjectConstructionHelp,
    .ParameterForms = kObjectConstructionForms,
    .StyleSection = {.Place = 540, .Section = "OBO", .SlotCount = 0, .Open = ObjectConstructionSectionOpen},
    .Scaling = {.Layout = {20, ObjectConstructionLayout}},
};
const GraphTopicRegistration kObjectConstructionTopicRegistration{kObjectConstructionTopic};

}  // namespace kv
