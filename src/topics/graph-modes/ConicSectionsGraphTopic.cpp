// What the 2D graph window asks of the topic Conic sections (GraphMode): an
// ellipse or hyperbola about the origin, set by a vertex on each axis.
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

namespace {

constexpr std::uint8_t kConicSectionsModes[] = {kModeConicSections};

// Point 1, the vertex on the y axis, stays there; points 2 and 3 stay on the
// x axis.
void VerticesOnAxes(int k, int, int, QPoint& picker) {
    using namespace picker_grid;
    if (k == 1) picker.setX(AxisColumn());
    if (k == 2 || k == 3) picker.setY(AxisRow());
}

}  // namespace

extern const GraphTopicRecord kConicSectionsTopic{
    .Name = "Conic sections by GraphMode",
    .Mouse = {.Place = 350, .Modes = kConicSectionsModes, .FollowsPicker = true, .RefreshesPickers = true,
              .Drag = VerticesOnAxes},
};
const GraphTopicRegistration kConicSectionsTopicRegistration{kConicSectionsTopic};

}  // namespace kv
