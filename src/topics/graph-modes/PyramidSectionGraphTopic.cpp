// What the 2D graph window asks of the topic Section Plane - Pyramid.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "topics/graph-modes/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

// Supplies the caption, view range and help page for the section of a plane with a pyramid.
// Caption and range depend on PyramidSectionMode, the help page on GraphStyleIndex, so the two
// states must agree for the topic to appear as a whole.
void PyramidSectionCaption(QString& caption) {
    if (PyramidSectionMode) caption = QStringLiteral("Representation of section Plane - Pyramid");
}

// Skips Creation; SectionRange runs at the later section stage and on reset.
void PyramidSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (PyramidSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

int PyramidSectionHelp() { return GraphStyleIndex == kStylePyramidSection ? 1057 : 0; }

}  // namespace

extern const GraphTopicRecord kPyramidSectionTopic{
    .Name = "Section Plane - Pyramid",
    .Places = {.Readers = 150, .Caption = 500, .CreationSectionView = 20, .ResetView = 20, .Help = 390},
    .Caption = PyramidSectionCaption,
    .ViewPreset = PyramidSectionView,
    .HelpContext = PyramidSectionHelp,
};
const GraphTopicRegistration kPyramidSectionTopicRegistration{kPyramidSectionTopic};

}  // namespace kv
