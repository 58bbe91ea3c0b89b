
// What the 3D window asks of the topic 3D - Integrals (gIntegrals3DWindow): the solid of
// rotation, built, moved and drawn with the scene.
#include <algorithm>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/IntegralsScene.h"
#include "topics/forms3d/Functions3DPicker.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "view3d/builders/RotationSolid.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneIntegrals};

std::size_t GridIndex() { return static_cast<std::size_t>(std::clamp<int>(IntegralGridFineness, 1, 4) - 1); }

// What the builders are given: the window's snapshot and what it stores, and
// the 3D window's state at build time.
RotationSolidInput InputOfIntegralsWindow() {
    const IntegralsScene& scene = IntegralsSceneInput;
    RotationSolidInput in;
    in.Kind = IntegralKind3D;
    in.Formula1 = IntegralFormula1;
    in.Formula2 = IntegralFormula2;
    in.AboutY = scene.AboutY;
    in.Function = scene.Function;
    in.Fineness = IntegralGridFineness;
    in.Range = scene.Range;
    in.Interval = scene.Interval;
    in.XFrom = scene.XFrom;
    in.XTo = scene.XTo;
    in.YFrom = scene.YFrom;
    in.YTo = scene.YTo;
    in.UnitFactor = IntegralUnitFactor;
    in.ScaleX = IntegralScaleX;
    in.ScaleY = IntegralScaleY;
    in.Simulation = Graph3DSimulationRunning != 0;
    in.CoordAxes = Graph3DShowCoordAxes != 0;
    in.FrameStyle = Graph3DFrameStyle;
    return in;
}

// The solid, and the second one when both functions are shown. The range bar
// of the panel is not shown for this scene: the range stays at its start,
// the window's absolute coordinate range.
SceneBuildOutcome BuildSolids(const ScenePicture& picture, const ScenePanelValues&) {
    if (!gIntegrals3DWindow) return {};
    const RotationSolidInput in = InputOfIntegralsWindow();
    const QString caption = BuildRotationSolid(picture, in);
    if (IntegralBothFunctions) BuildRotationSolid(picture, in, true);
    return {caption};
}

// The solid in its object colour, or both solids in the two colours; with
// "Fill" the cells of the solid in the fill colour under its lines in the
// fill line colour.
void DrawSolids(Bitmap& picture) {
    const std::size_t grid = GridIndex();
    const bool fill = Graph3DFill != 0;
    if (IntegralBothFunctions) {
        RenderSegments(picture, fill ? Graph3DFillLineColor : Graph3DObjectColor1, RotationSolidSegments[grid]);
        RenderSegments(picture, fill ? Graph3DFillLineColor : Graph3DObjectColor2, SecondRotationSolidSegments[grid]);
        return;
    }
    const TColor lines = IntegralSecondFunction ? Graph3DObjectColor2 : Graph3DObjectColor1;
    RenderSegments(picture, fill ? Graph3DFillLineColor : lines, RotationSolidSegments[grid]);
}

// The fill pass of the renderer while the window is open: the cells of the
// array it is given; the tests go on with the next painter.
const SceneFillPainter kIntegralCellsPainter{
    .Name = "3D - Integrals (Form90)",
    .Place = 10,
    .Applies = [] { return gIntegrals3DWindow != nullptr; },
    .Paint = FillIntegralCells,
    .GoesOn = true,
};
const SceneFillPainterRegistration kIntegralCellsPainterRegistration{kIntegralCellsPainter};

void AddSolidArrays(std::vector<SegmentSpan>& arrays) {
    const std::size_t grid = GridIndex();
    arrays.push_back(RotationSolidSegments[grid]);
    if (IntegralBothFunctions) arrays.push_back(SecondRotationSolidSegments[grid]);
}

// The stored functions of the integrals' form.
const SceneFunctionPicker kPicker{
    .Offered = [] { return gIntegrals3DWindow && gIntegrals3DWindow->Lb_Formeln->Items().Count() > 0; },
    .Open = OpenFunctionPicker,
    .Close = CloseFunctionPicker,
};

// The options offer the colours of the functions the window shows.
SceneOptionsTopic IntegralOptions() {
    SceneOptionsTopic topic;
    topic.FunctionDesignations = true;
    if (!gIntegrals3DWindow) return topic;
    topic.Filled = gIntegrals3DWindow->Chb_Fuellen->Checked();
    topic.Choice = gIntegrals3DWindow->Rb_1->Checked() ? 1 : gIntegrals3DWindow->Rb_2->Checked() ? 2 : gIntegrals3DWindow->Rb_3->Checked() ? 3 : 0;
    return topic;
}

}  // namespace

extern const SceneTopicRecord kIntegralsScene{
    .Name = "3D - Integrals (Form90)",
    .Kinds = kKinds,
    .FunctionPicker = &kPicker,
    .ClientHeight = 350,
    .IntegralAxes = true,
    // While the window opens the first stretch bar leaves the scene alone.
    .QuietWhileOpening = [](int bar) { return bar == 1; },
    .Build = BuildSolids,
    .Draw = DrawSolids,
    .AddArrays = AddSolidArrays,
    .Filled = [] { return gIntegrals3DWindow != nullptr; },
    .LoopSkipsLineFrameWhenFilled = true,
    .OptionsTopic = IntegralOptions,
};
const SceneTopicRegistration kIntegralsSceneRegistration{kIntegralsScene};

}  // namespace kv
