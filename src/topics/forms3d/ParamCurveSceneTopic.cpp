
// What the 3D window asks of the topic 3D - Parametric curves (gParametricCurvesWindow).
#include "platform/ui/Controls.h"
#include "topics/forms3d/CurveFamilyScene.h"
#include "topics/forms3d/ParamCurveScene.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/CurveFamilies3DWindow.h"
#include "topics/forms3d/Functions3DPicker.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneParametricCurves};

const ParamCurveScene& Scene() { return ParamCurveSceneInput; }

bool ParameterMode() { return gParametricCurvesWindow && Scene().Curve.ParameterMode; }

SceneBuildOutcome BuildCurve(const ScenePicture& picture, const ScenePanelValues& panel) {
    // The curve families share the kind; their family leaves the caption as it is.
    if (gCurveFamilies3DWindow) {
        BuildCurveFamily(picture, CurveFamilySceneInput);
        return {};
    }
    if (!gParametricCurvesWindow) return {};
    ParamCurveInput input = Scene().Curve;
    input.ZoomPosition = panel.FirstBar;
    input.ParameterPosition = panel.SecondBar;
    return {BuildParametricCurves(picture, input).Caption};
}

void DrawCurve(Bitmap& picture) { DrawSegmentLines(picture, Graph3DObjectColor1, ParamCurveArrayOfResolution()); }

void AddCurveArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(ParamCurveArrayOfResolution()); }

// x = f(k): the coordinates bar; with p: its bar beside it.
ScenePanelRequest CurvePanel() {
    if (SceneKind != kSceneParametricCurves || !gParametricCurvesWindow) return {};
    const ParamCurveScene& s = Scene();
    if (s.PlainMode) return PanelRequestOf(ScenePanelLayout::Coordinates);
    if (s.Curve.ParameterMode)
        return {ScenePanelLayout::Parameter, s.ParameterFromText, s.ParameterStep, s.ParameterFrom, s.ParameterTo};
    return {};
}

// The curve, frame and axes a little larger.
void CurveStartView() {
    if (!gParametricCurvesWindow) return;
    SegmentSpan curve = ParamCurveArrayOfResolution();
    for (int k = 0; k < 19; ++k) {
        ScaleSegments(ScaleFrameSegments, 1.01);
        ScaleSegments(FrameBoxSegments, 1.01);
        ScaleSegments(AxesSegments, 1.01);
        ScaleSegments(curve, 1.01);
    }
}

bool WindowOpen() { return gParametricCurvesWindow != nullptr; }

// The stored space curves.
const SceneFunctionPicker kPicker{
    .Offered = [] { return gParametricCurvesWindow && gParametricCurvesWindow->Lb_Formeln->Items().Count() > 0; },
    .Open = OpenFunctionPicker,
    .Close = CloseFunctionPicker,
};

}  // namespace

extern const SceneTopicRecord kParamCurveScene{
    .Name = "3D - Parametric curves (Form118)",
    .Places = {.Help = 80, .Layout = 40, .StartView = 10},
    .Kinds = kKinds,
    .HelpContext = [] { return gParametricCurvesWindow ? 1042 : 0; },
    .OffersRelativeRotation = WindowOpen,
    .PanelLayout = CurvePanel,
    .StartView = CurveStartView,
    .TurnsRelativelyAtStart = WindowOpen,
    .FunctionPicker = &kPicker,
    // While the window opens the second bar leaves the scene alone, the first one too with p.
    .QuietWhileOpening = [](int bar) { return bar == 2 || ParameterMode(); },
    .ParameterBar = ParameterMode,
    .Build = BuildCurve,
    .Draw = DrawCurve,
    .AddArrays = AddCurveArray,
    .OptionsTopic = [] { return SceneOptionsTopic{.FunctionDesignations = true}; },
};
const SceneTopicRegistration kParamCurveSceneRegistration{kParamCurveScene};

}  // namespace kv
