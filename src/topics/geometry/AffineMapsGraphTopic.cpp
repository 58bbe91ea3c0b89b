// What the 2D graph window asks of the topic Affine maps (Form99).
#include <utility>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/window/TopicPresets.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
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

int AffineMapsHelp() { return Form99 ? 1012 : 0; }

}  // namespace

extern const GraphTopicRecord kAffineMapsTopic;

namespace {

void ReadAffineMapsStyles(StyleTopics& topics) {
    if (Form99) topics.Topics.SetOpen(kAffineMapsTopic);
}

constexpr StyleFillKey kAffineMapsFills[] = {
    {"Fill1", 6},  {"Fill2", 7},  {"Fill3", 8},   {"Fill4", 9},   {"Fill5", 10},  {"Fill6", 11}, {"Fill7", 12},
    {"Fill8", 13}, {"Fill9", 14}, {"Fill10", 15}, {"Fill11", 16}, {"Fill12", 17}, {"Fill13", 18}};

// The window, or its interactive maps in the linear dialog.
bool AffineMapsSectionOpen(const StyleTopics& t, bool linear) {
    return t.Topics.Open(kAffineMapsTopic) || (linear && GraphMode == kModeAffineMaps);
}

// The window's fill switches count as unchecked until it has them: its brush
// row folds. The interactive maps choose the fill of the origin or of the
// transformed object.
void AffineMapsLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool linear) {
    if (t.Topics.Open(kAffineMapsTopic)) dialog.BrushRowOff();
    if (!linear || GraphMode != kModeAffineMaps) return;
    dialog.LinesOn();
    dialog.BrushRowOn();
    dialog.FillChooser({QStringLiteral("Origin"), QStringLiteral("Transf. object")});
}

void AffineMapsFillEntries(const StyleTopics& t, bool linear, std::vector<ScalingFillEntry>& entries) {
    if (!AffineMapsSectionOpen(t, linear)) return;
    entries.push_back({QStringLiteral("Origin"), 6});
    entries.push_back({QStringLiteral("Transf. object"), 7});
}

// The window's lines, and the auxiliary line of the interactive maps.
void AffineMapsLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    if (t.Topics.Open(kAffineMapsTopic))
        PutCaption(captions, NthCaption({u"Origin ", u"Auxiliary line ", u"Transf. object "}, item));
    if (linear && GraphMode == kModeAffineMaps) PutCaption(captions, QStringLiteral("Auxiliary line "));
}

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
    .StyleSection = {.Place = 290, .Section = "U99", .SlotCount = 15, .Fills = kAffineMapsFills,
                     .Open = AffineMapsSectionOpen},
    .Scaling = {.Layout = {160, AffineMapsLayout}, .LineCaptions = {320, AffineMapsLineCaptions},
                .FillEntries = {20, AffineMapsFillEntries}},
};
const GraphTopicRegistration kAffineMapsTopicRegistration{kAffineMapsTopic};

}  // namespace kv
