// What the 2D graph window asks of the topic Circles - Tangents.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/mouse/PickerGrid.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/conics/TouchingCirclesFigure.h"
#include "topics/conics/CircleTangentsPanel.h"

namespace kv {

using namespace captions;

namespace {

void CircleTangentsCaption(QString& caption) {
    if (GraphMode == kModeCircleTangents) caption = QStringLiteral("Circles - Tangents");
}

void CircleTangentsStartingPoints() {
    if (GraphMode != kModeCircleTangents) return;
    SetTopicPoints({{0, 0}, {8, 0}});
    PointCount = 2;
}

}  // namespace

extern const GraphTopicRecord kCircleTangentsTopic;

namespace {

bool CircleTangentsShown(bool linear) { return linear && GraphMode == kModeCircleTangents; }

bool CircleTangentsOffersLines() { return GraphMode == kModeCircleTangents; }

void CircleTangentsLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    if (CircleTangentsShown(linear)) PutCaption(captions, NthCaption({u"Circles ", u"Tangents "}, item));
}

// The lines and the brush of the circles, when another topic showed the brush
// row.
void CircleTangentsBrushLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool linear) {
    if (!CircleTangentsShown(linear)) return;
    dialog.LinesOn();
    dialog.ObjectBrushShown();
    dialog.BrushRowOn();
    dialog.ShowObjectSlot(45);
}

constexpr StyleFillKey kCircleTangentsFills[] = {{"Fill", 45}};

// The circles' fill colour, in the topic's own section of the linear dialog.
std::span<const StyleFillKey> CircleTangentsModeFills(bool linear) {
    if (CircleTangentsShown(linear)) return kCircleTangentsFills;
    return {};
}

void CircleTangentsBrushChosen(const StyleTopics&, bool linear, std::int32_t colour) {
    if (CircleTangentsShown(linear)) FillColours[45] = colour;
}

// The two circles with their common tangents, with what the form sets; it
// lies under the construction objects.
IllustrationEnd CircleTangentsBlock(Canvas& layer) {
    PaintCircleTangentsStep(layer, CurrentTouchingCirclesOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kCircleTangentsForms[] = {
    OwnParameterForm<CircleTangentsPanel, gCircleTangentsPanel>(760, "Form317", kModeCircleTangents),
};

}  // namespace

namespace {

constexpr std::uint8_t kCircleTangentsModes[] = {kModeCircleTangents};

// Both centres stay on the x axis.
void CentresOnAxis(int, int, int, QPoint& picker) { picker.setY(picker_grid::AxisRow()); }

}  // namespace

extern const GraphTopicRecord kCircleTangentsTopic{
    .Name = "Circles - Tangents",
    .Places = {.Readers = 40, .Caption = 430, .StartingPoints = 30},
    .Caption = CircleTangentsCaption,
    .StartingPoints = CircleTangentsStartingPoints,
    .Illustration = {.Place = 66, .Runs = IsCircleTangentsMode, .Paint = CircleTangentsBlock},
    .ParameterForms = kCircleTangentsForms,
    .StyleSection = {.ModeFills = CircleTangentsModeFills},
    .Scaling = {.BrushLayout = {130, CircleTangentsBrushLayout}, .ModeOffersLines = CircleTangentsOffersLines,
                .LineCaptions = {150, CircleTangentsLineCaptions}, .ObjectBrushChosen = CircleTangentsBrushChosen},
    .Mouse = {.Place = 660, .Modes = kCircleTangentsModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = CentresOnAxis},
};
const GraphTopicRegistration kCircleTangentsTopicRegistration{kCircleTangentsTopic};

// Its caption rule runs a second time at the end of the caption cascade.
extern const GraphTopicRecord kCircleTangentsLateCaptionTopic{
    .Name = "Circles - Tangents, caption at the end",
    .Places = {.Caption = 660},
    .Caption = CircleTangentsCaption,
};
const GraphTopicRegistration kCircleTangentsLateCaptionTopicRegistration{kCircleTangentsLateCaptionTopic};

}  // namespace kv
