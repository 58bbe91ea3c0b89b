// What the 2D graph window asks of the topic Section Plane - Cone.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "topics/graph-modes/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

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

}  // namespace

extern const GraphTopicRecord kConeSectionTopic{
    .Name = "Section Plane - Cone",
    .Places = {.Readers = 50, .Caption = 490, .CreationSectionView = 10, .ResetView = 10, .Help = 380},
    .Caption = ConeSectionCaption,
    .ViewPreset = ConeSectionView,
    .HelpContext = ConeSectionHelp,
};
const GraphTopicRegistration kConeSectionTopicRegistration{kConeSectionTopic};

}  // namespace kv
