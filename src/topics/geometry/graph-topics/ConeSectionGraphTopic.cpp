// What the 2D graph window asks of the topic Section Plane - Cone.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/window/SectionLines.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/ChoiceControls.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "topics/geometry/graph-topics/SectionFigures.h"

namespace kv {

using namespace captions;

namespace {

void ConeSectionCaption(QString& caption) {
    if (ConicSectionMode) caption = QStringLiteral("Representation of section Plane - Cone");
}

// The section topics take their range once the plot size is known, and again
// on reset.
void ConeSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (ConicSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

// The style index stays when the section ends: the topics shown next would
// ask for this page too without the section's own switch.
int ConeSectionHelp() { return ConicSectionMode && GraphStyleIndex == kStyleConeSection ? 1056 : 0; }

}  // namespace

extern const GraphTopicRecord kConeSectionTopic;

namespace {

constexpr StyleFillKey kConeSectionFills[] = {{"Fill", 24}};

// The section shown filled or not by the graph window's fill switch.
struct ConeSectionFill {
    bool Filled = false;
};

bool ConeSectionSectionOpen(const StyleTopics&, bool) { return ConicSectionMode != 0; }

void ConeSectionLineCaptions(const StyleTopics&, bool, int, int item, QStringList& captions) {
    if (ConicSectionMode)
        PutCaption(captions, NthCaption({u"Cone ", u"Intersection line ", u"Auxiliary lines ", u"Ellipse ", u"Segment ",
                                         u"Hyperbola "},
                                        item));
}

bool ConeSectionObjectBrush(const StyleTopics&, bool) { return ConicSectionMode != 0; }

void ConeSectionBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!ConicSectionMode) return;
    if (t.Topics.Get<ConeSectionFill>(kConeSectionTopic).Filled)
        dialog.ShowObjectSlot(24);
    else
        dialog.BrushRowOff();
}

void ConeSectionBrushChosen(const StyleTopics&, bool, std::int32_t colour) {
    if (ConicSectionMode) FillColours[24] = colour;
}

// The graph window's "Fill" switch of the section.
void ReadConeSectionStyles(StyleTopics& topics) {
    topics.Topics.Put<ConeSectionFill>(kConeSectionTopic).Filled =
        gGraphWindow && gGraphWindow->Chb_Fuell && gGraphWindow->Chb_Fuell->Checked();
}

// The cone and its section are drawn instead of the curves.
FigureStep ConeSectionFigure(FigureCanvas& canvas, const CurveTopics&, int) {
    if (!ConicSectionMode) return FigureStep::Continue;
    if (gGraphWindow) DrawConicSection(canvas, *gGraphWindow);
    return FigureStep::Finish;
}

}  // namespace

namespace {

bool ConeSectionShown() { return ConicSectionMode != 0; }

}  // namespace

extern const GraphTopicRecord kConeSectionTopic{
    .Name = "Section Plane - Cone",
    .Places = {.Readers = 50, .Caption = 490, .CreationSectionView = 10, .ResetView = 10, .Help = 380},
    .Caption = ConeSectionCaption,
    .ViewPreset = ConeSectionView,
    .ReadStyleTopics = ReadConeSectionStyles,
    .HelpContext = ConeSectionHelp,
    .StyleSection = {.Place = 330, .Section = "UK", .SlotCount = 6, .Fills = kConeSectionFills,
                     .Open = ConeSectionSectionOpen},
    .Scaling = {.ObjectBrush = ConeSectionObjectBrush, .BrushLayout = {110, ConeSectionBrushLayout},
                .LineCaptions = {370, ConeSectionLineCaptions}, .ObjectBrushChosen = ConeSectionBrushChosen},
    .Figure = {190, ConeSectionFigure},
    .Mouse = {.Place = 60, .Holds = ConeSectionShown, .DrawCuttingLine = DrawConicSectionLine},
};
const GraphTopicRegistration kConeSectionTopicRegistration{kConeSectionTopic};

}  // namespace kv
