// What the 2D graph window asks of the topic "Conic sections" (panel
// gConicSectionsPanel): the ellipse about the origin through a vertex on each axis, set
// by dragging them.
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/conics/ConicSectionsPanel.h"
#include "topics/conics/VertexConicFigure.h"

namespace kv {

namespace {

constexpr std::uint8_t kConicSectionsModes[] = {kModeConicSections};

bool IsConicSectionsMode() { return GraphMode == kModeConicSections; }

// Point 1, the vertex on the y axis, stays there; points 2 and 3 stay on the
// x axis.
void VerticesOnAxes(int k, int, int, QPoint& picker) {
    using namespace picker_grid;
    if (k == 1) picker.setX(AxisColumn());
    if (k == 2 || k == 3) picker.setY(AxisRow());
}

// a from P2 on the x axis, b from P1 on the y axis.
IllustrationEnd VertexConicBlock(Canvas& layer) {
    const VertexConicSwitches switches =
        gConicSectionsPanel ? VertexConicSwitches{gConicSectionsPanel->Chb_Punkte->Checked(), gConicSectionsPanel->Chb_Koord->Checked(),
                                      gConicSectionsPanel->Chb_BrennPkt->Checked(), GraphShowText != 0}
                : VertexConicSwitches{.Texts = GraphShowText != 0};
    PaintVertexConic(layer, VertexConicOf(PointX[2], PointY[1]), switches, PointCount);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kConicSectionsForms[] = {
    OwnParameterForm<ConicSectionsPanel, gConicSectionsPanel>(640, "Form305", kModeConicSections),
};

}  // namespace

extern const GraphTopicRecord kConicSectionsTopic{
    .Name = "Conic sections (Form305)",
    .Illustration = {.Place = 35, .Runs = IsConicSectionsMode, .Paint = VertexConicBlock},
    .ParameterForms = kConicSectionsForms,
    .Mouse = {.Place = 350, .Modes = kConicSectionsModes, .FollowsPicker = true, .RefreshesPickers = true,
              .Drag = VerticesOnAxes},
};
const GraphTopicRegistration kConicSectionsTopicRegistration{kConicSectionsTopic};

}  // namespace kv
