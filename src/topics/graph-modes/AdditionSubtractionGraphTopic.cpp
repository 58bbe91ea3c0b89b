// What the 2D graph window asks of the topic Addition - Subtraction (GraphMode).
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"

namespace kv {

using namespace captions;

namespace {

// Gives the topic its fixed opening range, 20 units wide and 10 high, with the x axis above the
// middle. It acts only at the Creation stage and only in this topic's GraphMode; the record below
// carries it to the graph window.
void AdditionSubtractionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (stage == ViewPresetStage::Creation && GraphMode == kModeAdditionSubtraction) SetViewRange(-10, 10, -7, 3);
}

}  // namespace


extern const GraphTopicRecord kAdditionSubtractionTopic{
    .Name = "Addition - Subtraction (GraphMode)",
    .Places = {.Readers = 10, .CreationView = 190},
    .ViewPreset = AdditionSubtractionView,
};
const GraphTopicRegistration kAdditionSubtractionTopicRegistration{kAdditionSubtractionTopic};

}  // namespace kv
