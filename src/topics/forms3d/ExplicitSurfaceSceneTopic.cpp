
// What the 3D window asks of the topic 3D - Surfaces in explicit form (gExplicitSurfacesWindow).
#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ExplicitSurfaceScene.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/Functions3DPicker.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

// Answers the 3D window for the explicit surfaces. BuildSurfaces combines the snapshot
// ExplicitSurfaceSceneInput with the positions of the window's bars and has the segment arrays
// filled; DrawSurfaces, AddSurfaceArrays and SurfaceStartView then pick their arrays by the same
// globals, SurfaceGrid and SurfaceTwoSurfaces. The Graph command sets those globals and the
// snapshot before it opens the 3D window. The functions and lambdas meet the window through the
// record at the end, and several give an empty or negative answer while gExplicitSurfacesWindow is
// null.
constexpr TSceneKind kKinds[] = {kSceneExplicitSurface};

const ExplicitSurfaceScene& Scene() { return ExplicitSurfaceSceneInput; }

// The surface array of the current grid (coarse, medium or fine).
SegmentSpan SurfaceArrayOfGrid() {
    switch (SurfaceGrid) {
    case 1: return SurfaceCoarseSegments;
    case 2: return SurfaceMediumSegments;
    case 3: return SurfaceFineSegments;
    default: return {};
    }
}

// The segment box is built and drawn: "Mark segment" or "Show segment" with
// "Segment with frame".
bool SurfaceFrameShown() {
    // Either segment box needs "Segment with frame" as well: ShowSegment alone gives false,
    // ShowSegment with SegmentFrame gives true. The grid is not asked here, so the callers limit
    // the frame to grids 1 and 2 themselves.
    return gExplicitSurfacesWindow && (Scene().MarkSegment || Scene().Surface.ShowSegment) && Scene().SegmentFrame;
}

bool ParameterMode() { return gExplicitSurfacesWindow && Scene().Surface.ParameterMode; }

// The term each build evaluated is left for the picture's description.
void KeepTerm(const ExplicitSurfaceOutcome& outcome) {
    // A build without a term leaves GraphFunctionTerm as it was.
    if (outcome.Term) GraphFunctionTerm = *outcome.Term;
}

SceneBuildOutcome BuildSurfaces(const ScenePicture& picture, const ScenePanelValues& panel) {
    if (!gExplicitSurfacesWindow) return {};
    // Works on a copy, so the bar positions go into this build and the snapshot stays as the Graph
    // command left it.
    ExplicitSurfaceInput input = Scene().Surface;
    input.StretchPosition = panel.FirstBar;
    input.ParameterPosition = panel.SecondBar;
    ExplicitSurfaceOutcome first;
    switch (SurfaceGrid) {
    case 1:
        // The second surface is built first, so that the later KeepTerm(first) leaves the first
        // surface's term as the description. Only the term of the second outcome is used.
        if (SurfaceTwoSurfaces) KeepTerm(BuildSecondExplicitSurfaceCoarse(picture, input));
        first = BuildExplicitSurfaceCoarse(picture, input);
        break;
    case 2:
        if (SurfaceTwoSurfaces) KeepTerm(BuildSecondExplicitSurfaceMedium(picture, input));
        first = BuildExplicitSurfaceMedium(picture, input);
        break;
    case 3: first = BuildExplicitSurfaceFine(picture, input); break;
    default: break;
    }
    KeepTerm(first);
    // DrawSurfaces and AddSurfaceArrays test the same condition; change all three together, or an
    // array is drawn that this build did not fill.
    if ((SurfaceGrid == 1 || SurfaceGrid == 2) && SurfaceFrameShown()) BuildSurfaceSegmentFrame(picture);
    return {first.Caption, first.UndefinedEverywhere()};
}

void DrawSurfaces(Bitmap& picture) {
    switch (SurfaceGrid) {
    case 1:
        // Drawn before the first surface, whose lines therefore lie on top where the two cross;
        // the segment frame comes last, over both.
        if (SurfaceTwoSurfaces) DrawSegmentLines(picture, Graph3DObjectColor2, SecondSurfaceCoarseSegments);
        DrawSegmentLines(picture, Graph3DObjectColor1, SurfaceCoarseSegments);
        break;
    case 2:
        if (SurfaceTwoSurfaces) DrawSegmentLines(picture, Graph3DObjectColor2, SecondSurfaceMediumSegments);
        DrawSegmentLines(picture, Graph3DObjectColor1, SurfaceMediumSegments);
        break;
    case 3: DrawSegmentLines(picture, Graph3DObjectColor1, SurfaceFineSegments); break;
    default: break;
    }
    if ((SurfaceGrid == 1 || SurfaceGrid == 2) && SurfaceFrameShown())
        DrawSegmentLines(picture, clWhite, SurfaceFrameSegments);
}

void AddSurfaceArrays(std::vector<SegmentSpan>& arrays) {
    if (SurfaceGrid == 1 && SurfaceTwoSurfaces) arrays.push_back(SecondSurfaceCoarseSegments);
    if (SurfaceGrid == 2 && SurfaceTwoSurfaces) arrays.push_back(SecondSurfaceMediumSegments);
    arrays.push_back(SurfaceArrayOfGrid());
    if ((SurfaceGrid == 1 || SurfaceGrid == 2) && SurfaceFrameShown()) arrays.push_back(SurfaceFrameSegments);
}

// Whole range and not a parameter: the coordinates bar; a parameter: its bar beside it.
ScenePanelRequest SurfacePanel() {
    if (SceneKind != kSceneExplicitSurface || !gExplicitSurfacesWindow) return {};
    const ExplicitSurfaceScene& s = Scene();
    // Asked before ShowSegment, so with both set the parameter bar wins.
    if (s.Surface.ParameterMode)
        return {ScenePanelLayout::Parameter, s.ParameterFromText, s.ParameterStep, s.ParameterFrom, s.ParameterTo};
    if (!s.Surface.ShowSegment) return PanelRequestOf(ScenePanelLayout::Coordinates);
    return {};
}

// The surface, frame and axes a little larger, the surface turned towards the viewer.
void SurfaceStartView() {
    if (!gExplicitSurfacesWindow) return;
    SegmentSpan surface = SurfaceArrayOfGrid();
    // Fourteen steps of 1.01 multiply to about 1.15, some 15 percent larger. Frame, box, axes and
    // surface take the same factor and so keep their proportions.
    for (int k = 0; k < 14; ++k) {
        ScaleSegments(ScaleFrameSegments, 1.01);
        ScaleSegments(FrameBoxSegments, 1.01);
        ScaleSegments(AxesSegments, 1.01);
        ScaleSegments(surface, 1.01);
    }
    // The two turns go about different axes, so swapping the loops would give another start
    // position.
    for (int k = 0; k < 11; ++k) RotateSegments(surface, 0, 1, 0);
    for (int k = 0; k < 11; ++k) RotateSegments(surface, 0, 0, -1);
}

bool WindowOpen() { return gExplicitSurfacesWindow != nullptr; }

// The stored surfaces, offered for one surface outside the parameter mode.
const SceneFunctionPicker kPicker{
    .Offered = [] {
        // Reads the live controls instead of the snapshot, so the offer follows what is ticked in
        // the topic window now.
        return gExplicitSurfacesWindow && !gExplicitSurfacesWindow->Chb_ZweiEb->Checked() && !gExplicitSurfacesWindow->RadioButton2->Checked() &&
               gExplicitSurfacesWindow->Lb_Formeln->Items().Count() > 0;
    },
    .Open = OpenFunctionPicker,
    .Close = CloseFunctionPicker,
};

}  // namespace

// The extern gives the constant external linkage, which a const object at namespace scope would
// not have by itself.
extern const SceneTopicRecord kExplicitSurfaceScene{
    .Name = "3D - Surfaces in explicit form (Form110)",
    .Places = {.Help = 10, .Layout = 10, .StartView = 20},
    .Kinds = kKinds,
    .HelpContext = [] { return gExplicitSurfacesWindow ? 1026 : 0; },
    .OffersRelativeRotation = WindowOpen,
    .PanelLayout = SurfacePanel,
    .StartView = SurfaceStartView,
    .TurnsRelativelyAtStart = WindowOpen,
    .FunctionPicker = &kPicker,
    .QuietWhileOpening = [](int) { return true; },
    .ParameterBar = ParameterMode,
    .Build = BuildSurfaces,
    .Draw = DrawSurfaces,
    .AddArrays = AddSurfaceArrays,
    .DrawnBeneathAxes = true,
    .OptionsTopic = [] { return SceneOptionsTopic{.FunctionDesignations = true}; },
};
// Stands after the record because objects of one file are initialised in the order of their
// definitions.
const SceneTopicRegistration kExplicitSurfaceSceneRegistration{kExplicitSurfaceScene};

}  // namespace kv
