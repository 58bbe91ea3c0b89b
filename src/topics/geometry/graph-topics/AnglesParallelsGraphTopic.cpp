// What the 2D graph window asks of the topic "Angles and parallels": its
// figure on the object layer and its parameter form.
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/AnglesParallelsFigure.h"
#include "topics/geometry/graph-topics/AnglesParallelsPanel.h"

namespace kv {

namespace {

bool IsAnglesParallelsMode() { return GraphMode == kModeAnglesAndParallels; }

// The triangle on the parallel the painter's size value gives, with what
// the form's radio buttons and boxes choose; without the form, as it starts.
IllustrationEnd AnglesParallelsBlock(Canvas& layer) {
    ParallelFigureOptions options;
    if (gAnglesParallelsPanel) {
        options.shown = gAnglesParallelsPanel->ShownAngles();
        options.points = gAnglesParallelsPanel->Chb_Punkte->Checked();
        options.coordinates = gAnglesParallelsPanel->Chb_Koord->Checked();
    }
    PaintAnglesParallelsFigure(layer, options, TopicSliderValue);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kAnglesParallelsForms[] = {
    OwnParameterForm<AnglesParallelsPanel, gAnglesParallelsPanel>(190, "Form263", kModeAnglesAndParallels),
};

}  // namespace

namespace {

constexpr std::uint8_t kAnglesParallelsModes[] = {kModeAnglesAndParallels};

// The apex moves along the parallel at height 8.
void ApexOnParallel(int, int, int, QPoint& picker) { picker.setY(picker_grid::Row(8)); }

}  // namespace

extern const GraphTopicRecord kAnglesParallelsTopic{
    .Name = "Angles and parallels (Form263)",
    .Illustration = {.Place = 21, .Runs = IsAnglesParallelsMode, .Paint = AnglesParallelsBlock},
    .ParameterForms = kAnglesParallelsForms,
    .Mouse = {.Place = 120, .Modes = kAnglesParallelsModes, .RefreshesPickers = true, .Drag = ApexOnParallel},
};
const GraphTopicRegistration kAnglesParallelsTopicRegistration{kAnglesParallelsTopic};

}  // namespace kv
