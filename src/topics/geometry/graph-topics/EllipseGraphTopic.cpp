// What the 2D graph window asks of the topics Ellipse with mouse, Deltoid
// and Rectangle: the figures whose points lie on the half axes.
#include "topics/geometry/graph-topics/FigureDrags.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/AxisQuadrilateralFigures.h"
#include "topics/geometry/graph-topics/EllipseFigure.h"
#include "topics/geometry/graph-topics/EllipsePanel.h"
#include "topics/geometry/graph-topics/DeltoidPanel.h"
#include "topics/geometry/graph-topics/RectanglePanel.h"

namespace kv {

namespace {

// The figure of the mode with what its panel switches on.
IllustrationEnd AxisFigureBlock(Canvas& layer) {
    if (IsEllipseMode()) PaintEllipseFigure(layer, CurrentEllipseFigureOptions());
    if (IsDeltoidMode()) PaintDeltoidFigure(layer, CurrentDeltoidOptions());
    if (IsRectangleMode()) PaintRectangleFigure(layer, CurrentRectangleOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kAxisFigureForms[] = {
    OwnParameterForm<EllipsePanel, gEllipsePanel>(410, "Form280", kModeEllipse),
    OwnParameterForm<DeltoidPanel, gDeltoidPanel>(440, "Form283", kModeDeltoid),
    OwnParameterForm<RectanglePanel, gRectanglePanel>(450, "Form284", kModeRectangle),
};

}  // namespace

namespace {

constexpr std::uint8_t kHalfAxisModes[] = {kModeEllipse, kModeDeltoid, kModeRectangle};

}  // namespace

extern const GraphTopicRecord kAxisFiguresTopic{
    .Name = "Ellipse, deltoid and rectangle by GraphMode",
    .Illustration = {.Place = 24, .Runs = IsAxisFigureMode, .Paint = AxisFigureBlock},
    .ParameterForms = kAxisFigureForms,
    .Mouse = {.Place = 130, .Modes = kHalfAxisModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = DragHalfAxisFigure},
};
const GraphTopicRegistration kAxisFiguresTopicRegistration{kAxisFiguresTopic};

}  // namespace kv
