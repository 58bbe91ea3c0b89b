// What the 2D graph window asks of the number figures "Interest - Compounded
// interest", "Square roots" and "Decimal fraction": each draws its figure
// from its side panel and writes the panel's value labels.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/gfx/Canvas.h"
#include "topics/numbers/NumberFigures.h"
#include "topics/numbers/CompoundInterestPanel.h"
#include "topics/numbers/SquareRootsPanel.h"
#include "topics/numbers/DecimalFractionPanel.h"

namespace kv {

namespace {

bool IsInterestMode() { return GraphMode == kModeInterest; }
bool IsSquareRootsMode() { return GraphMode == kModeSquareRoots; }
bool IsDecimalFractionMode() { return GraphMode == kModeDecimalFraction; }

IllustrationEnd InterestBlock(Canvas& layer) {
    if (!gCompoundInterestPanel) return IllustrationEnd::Continue;
    gCompoundInterestPanel->ShowValues();
    PaintInterest(layer, gCompoundInterestPanel->Settings());
    return IllustrationEnd::Continue;
}

IllustrationEnd SquareRootsBlock(Canvas& layer) {
    if (!gSquareRootsPanel) return IllustrationEnd::Continue;
    gSquareRootsPanel->ShowValues();
    PaintNestedIntervals(layer, gSquareRootsPanel->Settings());
    return IllustrationEnd::Continue;
}

IllustrationEnd DecimalFractionBlock(Canvas& layer) {
    if (!gDecimalFractionPanel) return IllustrationEnd::Continue;
    gDecimalFractionPanel->ShowValues();
    PaintNestedIntervals(layer, gDecimalFractionPanel->Settings());
    return IllustrationEnd::Continue;
}

// The years run along the bottom of the plot to its right edge: the panel
// stands at the top, where the view leaves room above the curves for it.
constexpr GraphTopicParameterForm kInterestForms[] = {
    AtTopOfPlot(OwnParameterForm<CompoundInterestPanel, gCompoundInterestPanel>(590, "Form299", kModeInterest)),
};
constexpr GraphTopicParameterForm kSquareRootsForms[] = {
    OwnParameterForm<SquareRootsPanel, gSquareRootsPanel>(600, "Form300", kModeSquareRoots),
};
constexpr GraphTopicParameterForm kDecimalFractionForms[] = {
    OwnParameterForm<DecimalFractionPanel, gDecimalFractionPanel>(610, "Form301", kModeDecimalFraction),
};

}  // namespace

namespace {

constexpr std::uint8_t kInterestModes[] = {kModeInterest};

// The capital is dragged up and down the plot's left edge.
void CapitalAtLeftEdge(int, int, int, QPoint& picker) { picker.setX(0); }

}  // namespace

extern const GraphTopicRecord kInterestTopic{
    .Name = "Interest - Compounded interest (Form299)",
    .Illustration = {.Place = 44, .Runs = IsInterestMode, .Paint = InterestBlock},
    .ParameterForms = kInterestForms,
    // The figure stands on the grid alone, in black; its tick values count
    // whole years and keep two decimals of the capital, and "Reset view to
    // default" keeps its state while the figure shows.
    .View = {.Place = 10,
             .Modes = kInterestModes,
             .Presets = {.Axes = 0, .AxisLabels = 0, .Grid = 1, .Scale = 0, .AxesInFront = 0, .AxesInside = 0,
                         .Values = {}, .AxisColour = 0},
             .WholeXValuesInFrame = true,
             .WholeXValues = true,
             .TwoDecimalYValues = true,
             .ResetViewStays = true},
    .Mouse = {.Place = 520, .Modes = kInterestModes, .PointOnly = true, .FollowsPicker = true, .RefreshesPickers = true, .Drag = CapitalAtLeftEdge},
};
const GraphTopicRegistration kInterestTopicRegistration{kInterestTopic};

namespace {

constexpr std::uint8_t kSquareRootsModes[] = {kModeSquareRoots};

}  // namespace

extern const GraphTopicRecord kSquareRootsTopic{
    .Name = "Square roots (Form300)",
    .Illustration = {.Place = 45, .Runs = IsSquareRootsMode, .Paint = SquareRootsBlock},
    .ParameterForms = kSquareRootsForms,
    .Mouse = {.Place = 530, .Modes = kSquareRootsModes, .Blocked = true, .FollowsPicker = true, .RefreshesPickers = true},
};
const GraphTopicRegistration kSquareRootsTopicRegistration{kSquareRootsTopic};

namespace {

constexpr std::uint8_t kDecimalFractionModes[] = {kModeDecimalFraction};

}  // namespace

extern const GraphTopicRecord kDecimalFractionTopic{
    .Name = "Decimal fraction (Form301)",
    .Illustration = {.Place = 46, .Runs = IsDecimalFractionMode, .Paint = DecimalFractionBlock},
    .ParameterForms = kDecimalFractionForms,
    .Mouse = {.Place = 540, .Modes = kDecimalFractionModes, .Blocked = true, .FollowsPicker = true, .RefreshesPickers = true},
};
const GraphTopicRegistration kDecimalFractionTopicRegistration{kDecimalFractionTopic};

}  // namespace kv
