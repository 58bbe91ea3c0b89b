// What the 2D graph window asks of the topic Section Plane - Cone.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/modes/GraphTopicHelpers.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/painters/SectionFigures.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/Unit2.h"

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

int ConeSectionHelp() { return GraphStyleIndex == kStyleConeSection ? 1056 : 0; }

// The cone and its section are drawn instead of the curves.
FigureStep ConeSectionFigure(FigureCanvas& canvas, const CurveTopics&, int) {
    if (!ConicSectionMode) return FigureStep::Continue;
    if (Form2) DrawConicSection(canvas, *Form2);
    return FigureStep::Finish;
}

}  // namespace

extern const GraphTopicRecord kConeSectionTopic{
    .Name = "Section Plane - Cone",
    .Places = {.Readers = 50, .Caption = 490, .CreationSectionView = 10, .ResetView = 10, .Help = 380},
    .Caption = ConeSectionCaption,
    .ViewPreset = ConeSectionView,
    .HelpContext = ConeSectionHelp,
    .Figure = {190, ConeSectionFigure},
};
const GraphTopicRegistration kConeSectionTopicRegistration{kConeSectionTopic};

}  // namespace kv
