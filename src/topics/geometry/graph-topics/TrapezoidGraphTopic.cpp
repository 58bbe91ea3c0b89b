// What the 2D graph window asks of the topics Trapezoid and Parallelogram:
// the quadrilaterals with two horizontal sides whose corners are dragged.
#include "topics/geometry/graph-topics/FigureDrags.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/TrapezoidFigures.h"
#include "topics/geometry/graph-topics/TrapezoidPanel.h"
#include "topics/geometry/graph-topics/ParallelogramPanel.h"

namespace kv {

namespace {

// One topic record covers both modes, so this is true in either of them and Block then picks the
// figure.
bool Runs() { return IsTrapezoidMode() || IsParallelogramMode(); }

// The boxes are read afresh on each paint, so the figure follows their current state without a
// copy being kept here.
IllustrationEnd Block(Canvas& layer) {
    if (IsTrapezoidMode()) PaintTrapezoidFigure(layer, CurrentTrapezoidOptions());
    if (IsParallelogramMode()) PaintParallelogramFigure(layer, CurrentParallelogramOptions());
    return IllustrationEnd::Continue;
}

// Each entry ties a panel class and its global pointer to the one mode it belongs to.
constexpr GraphTopicParameterForm kForms[] = {
    OwnParameterForm<TrapezoidPanel, gTrapezoidPanel>(420, "Form281", kModeTrapezoid),
    OwnParameterForm<ParallelogramPanel, gParallelogramPanel>(430, "Form282", kModeParallelogram),
};

}  // namespace

namespace {

constexpr std::uint8_t kHorizontalSideModes[] = {kModeTrapezoid, kModeParallelogram};

}  // namespace

// A const object at namespace scope has internal linkage unless it is marked extern.
extern const GraphTopicRecord kTrapezoidTopic{
    .Name = "Trapezoid and parallelogram by GraphMode",
    .Illustration = {.Place = 26, .Runs = Runs, .Paint = Block},
    .ParameterForms = kForms,
    .Mouse = {.Place = 140, .Modes = kHorizontalSideModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = DragQuadrilateralWithHorizontalSides},
};
// Stays below the record, since objects in one source file are initialised in the order of their
// definitions.
const GraphTopicRegistration kTrapezoidTopicRegistration{kTrapezoidTopic};

}  // namespace kv
