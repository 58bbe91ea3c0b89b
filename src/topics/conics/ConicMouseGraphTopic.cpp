// What the 2D graph window asks of the conic sections dragged with the
// mouse: "Conic section with midpoint formula" (the conic about the origin,
// panel gMidpointConicPanel, computed by gMidpointConicWindow) and "Conic sections in axis-parallel
// position" (about a centre or vertex, panel gAxisParallelConicPanel, computed by gAxisParallelConicWindow).
#include <cmath>

#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "topics/conics/ConicFigures.h"
#include "topics/conics/MidpointConicLinePanel.h"
#include "topics/conics/MidpointConicPanel.h"
#include "topics/conics/AxisParallelConicPanel.h"

namespace kv {

namespace {

using namespace picker_grid;

FigureConic KindOf(const ConicKindPanel* panel) {
    if (!panel) return FigureConic::Ellipse;
    if (panel->Rb_Hyperbel->Checked()) return FigureConic::Hyperbola;
    if (panel->Rb_Parabel->Checked()) return FigureConic::Parabola;
    return FigureConic::Ellipse;
}

ConicFigureSwitches SwitchesOf(const ConicKindPanel* panel) {
    if (!panel) return {};
    return {panel->Chb_Brennpunkte->Checked(), panel->Chb_Asymptoten->Checked(), panel->Chb_Punkte->Checked()};
}

std::array<double, 5> Xs() { return {0, PointX[1], PointX[2], PointX[3], PointX[4]}; }
std::array<double, 5> Ys() { return {0, PointY[1], PointY[2], PointY[3], PointY[4]}; }

// --- about the origin, with a straight line -----------------------------------------------

constexpr std::uint8_t kMidpointLineModes[] = {kModeConicMidpointLine};

bool IsMidpointLineMode() { return GraphMode == kModeConicMidpointLine; }

FigureConic LineFigureKind() {
    if (!gMidpointConicLinePanel) return FigureConic::Ellipse;
    if (gMidpointConicLinePanel->Rb_Hyperbel->Checked()) return FigureConic::Hyperbola;
    if (gMidpointConicLinePanel->Rb_Parabel->Checked()) return FigureConic::Parabola;
    if (gMidpointConicLinePanel->Rb_Parabel_Vert->Checked()) return FigureConic::ParabolaVertical;
    return FigureConic::Ellipse;
}

// The vertices on their axes; the horizontal parabola's P1 on the x axis,
// the vertical one's on the y axis.
void MidpointLineDrag(int k, int, int, QPoint& picker) {
    if (k != 1 && k != 2) return;
    switch (LineFigureKind()) {
        case FigureConic::Ellipse:
        case FigureConic::Hyperbola:
            if (k == 1) picker.setX(AxisColumn());
            if (k == 2) picker.setY(AxisRow());
            break;
        case FigureConic::Parabola:
            if (k == 1) picker.setY(AxisRow());
            break;
        case FigureConic::ParabolaVertical:
            if (k == 1) picker.setX(AxisColumn());
            break;
    }
}

IllustrationEnd MidpointLineBlock(Canvas& layer) {
    const bool slope = gMidpointConicLinePanel && gMidpointConicLinePanel->Rb_PR->Checked();
    const ConicLineFigure figure = LineFigureOf(LineFigureKind(), Xs(), Ys(), slope, gMidpointConicLinePanel ? gMidpointConicLinePanel->Slope() : 0);
    const ConicFigureSwitches switches =
        gMidpointConicLinePanel ? ConicFigureSwitches{gMidpointConicLinePanel->Chb_Brennpunkte->Checked(), gMidpointConicLinePanel->Chb_Asymptoten->Checked(),
                                      gMidpointConicLinePanel->Chb_Punkte->Checked()}
                : ConicFigureSwitches{};
    PaintConicLineFigure(layer, figure, switches, gGraphWindow);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kMidpointLineForms[] = {
    OwnParameterForm<MidpointConicLinePanel, gMidpointConicLinePanel>(670, "Form308", kModeConicMidpointLine),
};

// --- about the origin ---------------------------------------------------------------------

constexpr std::uint8_t kMidpointModes[] = {kModeConicMidpoint};

bool IsMidpointMode() { return GraphMode == kModeConicMidpoint; }

// The vertex P1 on the y axis and P2 on the x axis; the parabola's P1 on the
// x axis.
void MidpointDrag(int k, int, int, QPoint& picker) {
    const FigureConic kind = KindOf(gMidpointConicPanel);
    if (kind != FigureConic::Parabola) {
        if (k == 1) picker.setX(AxisColumn());
        if (k == 2) picker.setY(AxisRow());
    } else if (k == 1) {
        picker.setY(AxisRow());
    }
}

IllustrationEnd MidpointBlock(Canvas& layer) {
    const FigureConic kind = KindOf(gMidpointConicPanel);
    const ConicFigureValues values =
        FigureValuesOf(FigurePlace::Origin, kind, Xs(), Ys(), kind == FigureConic::Parabola ? 2 : 3);
    PaintConicFigure(layer, values, SwitchesOf(gMidpointConicPanel), gGraphWindow);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kMidpointForms[] = {
    OwnParameterForm<MidpointConicPanel, gMidpointConicPanel>(680, "Form309", kModeConicMidpoint),
};

// --- in axis-parallel position ------------------------------------------------------------

constexpr std::uint8_t kAxisParallelModes[] = {kModeConicAxisParallel};

bool IsAxisParallelMode() { return GraphMode == kModeConicAxisParallel; }

// The vertices' distances from the centre (the parabola's point 1 from its
// vertex) at the press, which the centre's drag keeps.
void AxisParallelPress() {
    if (!gAxisParallelConicPanel) return;
    if (gAxisParallelConicPanel->Rb_Parabel->Checked()) {
        FigureRefX = std::fabs(PointX[1] - PointX[2]);
        FigureRefY = std::fabs(PointY[1] - PointY[2]);
    } else {
        FigureRefX = std::fabs(PointX[2] - PointX[3]);
        FigureRefY = std::fabs(PointY[1] - PointY[3]);
    }
}

// P3 the centre, P1 the vertex above it, P2 the vertex beside it: each vertex
// stays on its axis through the centre, and the dragged centre takes both
// along at the distances of the press. The parabola: P2 its vertex, P1 on
// the vertex's row.
void AxisParallelDrag(int k, int, int, QPoint& picker) {
    auto& p = PointPickers;
    if (KindOf(gAxisParallelConicPanel) != FigureConic::Parabola) {
        if (k == 1) picker.setX(p[3].x());
        if (k == 2) picker.setY(p[3].y());
        if (k == 3) {
            PointX[1] = WorldX(picker.x());
            PointY[1] = WorldY(picker.y()) + FigureRefY;
            p[1] = QPoint(picker.x(), Row(PointY[1]));
            PointX[2] = WorldX(picker.x()) - FigureRefX;
            PointY[2] = WorldY(picker.y());
            p[2] = QPoint(Column(PointX[2]), picker.y());
        }
        return;
    }
    if (k == 1) picker.setY(p[2].y());
    if (k == 2) {
        PointY[1] = WorldY(picker.y()) + FigureRefY;
        p[1].setY(Row(PointY[1]));
    }
}

IllustrationEnd AxisParallelBlock(Canvas& layer) {
    const FigureConic kind = KindOf(gAxisParallelConicPanel);
    const ConicFigureValues values =
        FigureValuesOf(FigurePlace::AxisParallel, kind, Xs(), Ys(), kind == FigureConic::Parabola ? 3 : 4);
    PaintConicFigure(layer, values, SwitchesOf(gAxisParallelConicPanel), gGraphWindow);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kAxisParallelForms[] = {
    OwnParameterForm<AxisParallelConicPanel, gAxisParallelConicPanel>(690, "Form310", kModeConicAxisParallel),
};

}  // namespace

extern const GraphTopicRecord kMidpointLineConicMouseTopic{
    .Name = "Conic sections with midpoint formula - Straight line (Form308)",
    .Illustration = {.Place = 51, .Runs = IsMidpointLineMode, .Paint = MidpointLineBlock},
    .ParameterForms = kMidpointLineForms,
    .Mouse = {.Place = 590, .Modes = kMidpointLineModes, .FollowsPicker = true, .RefreshesPickers = true,
              .Drag = MidpointLineDrag},
};
const GraphTopicRegistration kMidpointLineConicMouseTopicRegistration{kMidpointLineConicMouseTopic};

extern const GraphTopicRecord kMidpointConicMouseTopic{
    .Name = "Conic section with midpoint formula (Form309)",
    .Illustration = {.Place = 52, .Runs = IsMidpointMode, .Paint = MidpointBlock},
    .ParameterForms = kMidpointForms,
    .Mouse = {.Place = 600, .Modes = kMidpointModes, .FollowsPicker = true, .RefreshesPickers = true,
              .Drag = MidpointDrag},
};
const GraphTopicRegistration kMidpointConicMouseTopicRegistration{kMidpointConicMouseTopic};

extern const GraphTopicRecord kAxisParallelConicMouseTopic{
    .Name = "Conic sections in axis-parallel position (Form310)",
    .Illustration = {.Place = 54, .Runs = IsAxisParallelMode, .Paint = AxisParallelBlock},
    .ParameterForms = kAxisParallelForms,
    .Mouse = {.Place = 610, .Modes = kAxisParallelModes, .FollowsPicker = true, .RefreshesPickers = true,
              .Press = AxisParallelPress, .Drag = AxisParallelDrag},
};
const GraphTopicRegistration kAxisParallelConicMouseTopicRegistration{kAxisParallelConicMouseTopic};

}  // namespace kv
