// What the 3D window asks of the polyhedra windows ("Archimedean solids",
// gArchimedeanSolidsWindow, and "Special Polyhedrons", gJohnsonPolyhedraWindow): the vertex scene of the chosen
// solid, sized by the stretch bar, and its faces painted in the fill pass.
#include "topics/solids/ArchimedeanSolidsWindow.h"
#include "topics/solids/JohnsonPolyhedraWindow.h"
#include "platform/ui/RangeControls.h"
#include "view3d/engine/PolyhedronFacePainter.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// One kind is enough, since the Graph command of either window stores it in SceneKind.
constexpr TSceneKind kKinds[] = {kSceneSpecialPolyhedra};
constexpr int kStretchAtOpening = 160;

// Starts from the special window's own state, or from default values if it does not exist, and
// adds what that window cannot know: the other window and the stretch bar.
PolyhedronWindows OpenWindows(int stretch) {
    PolyhedronWindows w = gJohnsonPolyhedraWindow ? gJohnsonPolyhedraWindow->Windows() : PolyhedronWindows{};
    w.ArchimedeanOpen = gArchimedeanSolidsWindow != nullptr;
    w.StretchPosition = stretch;
    return w;
}

// The switches of the open windows, read at every paint.
PolyhedronPaintState PaintState() {
    // A window that does not exist leaves its part of the state at the defaults.
    PolyhedronPaintState state;
    if (gArchimedeanSolidsWindow) {
        state.ArchimedeanOpen = true;
        state.Archimedean = gArchimedeanSolidsWindow->Display();
    }
    if (gJohnsonPolyhedraWindow) {
        const PolyhedronWindows w = gJohnsonPolyhedraWindow->Windows();
        state.SpecialOpen = true;
        state.Special = gJohnsonPolyhedraWindow->Display();
        state.JohnsonActive = w.JohnsonActive;
        state.FurtherActive = w.FurtherActive;
    }
    return state;
}

// The result goes into the shared PolyhedronSegments, which the drawing, the array list and the
// face painting below all read. The first bar of the panel is the stretch.
SceneBuildOutcome BuildPolyhedron(const ScenePicture& picture, const ScenePanelValues& panel) {
    BuildPolyhedronVertices(picture, OpenWindows(panel.FirstBar));
    return {};
}

void AddPolyhedronArrays(std::vector<SegmentSpan>& arrays) { arrays.push_back(PolyhedronSegments); }

// The renderer's fill pass hands the vertex scene to the face painter below.
void DrawPolyhedron(Bitmap& picture) { RenderSegments(picture, Graph3DObjectColor1, PolyhedronSegments); }

// The fill switch of the window is not tested here; it reaches the face painter through
// PaintState.
bool PolyhedronFilled() { return (gArchimedeanSolidsWindow || gJohnsonPolyhedraWindow) && Graph3DFill != 0; }

// The span handed over is ignored and the shared array is painted instead.
void PaintFaces(Bitmap& picture, SegmentSpan) { FillPolyhedronFaces(picture, PolyhedronSegments, PaintState()); }

// With both windows open both painters can apply; they share PaintFaces, which passes on the state
// of both windows.
const SceneFillPainter kSpecialPolyhedraPainter{
    .Name = "Special Polyhedrons (Form315)",
    .Place = 70,
    .Applies = [] { return gJohnsonPolyhedraWindow != nullptr; },
    .Paint = PaintFaces,
};
const SceneFillPainterRegistration kSpecialPolyhedraPainterRegistration{kSpecialPolyhedraPainter};

const SceneFillPainter kArchimedeanPainter{
    .Name = "Archimedean solids (Form314)",
    .Place = 90,
    .Applies = [] { return gArchimedeanSolidsWindow != nullptr && SceneKind != kSceneRotationParaboloid; },
    .Paint = PaintFaces,
};
const SceneFillPainterRegistration kArchimedeanPainterRegistration{kArchimedeanPainter};

}  // namespace

// A const at namespace scope is local to its file by default; extern makes the record visible to
// others.
extern const SceneTopicRecord kPolyhedraScene{
    .Name = "Archimedean solids and special polyhedrons (Form314, Form315)",
    .Kinds = kKinds,
    .QuietWhileOpening = [](int) { return true; },
    .WindowShown = [] { gView3DWindow->ScrollBar1->SetPosition(kStretchAtOpening); },
    .Build = BuildPolyhedron,
    .Draw = DrawPolyhedron,
    .AddArrays = AddPolyhedronArrays,
    .Filled = PolyhedronFilled,
    .LoopSkipsLineFrameWhenFilled = true,
};
// Must follow the record, because objects in one file are initialised in the order of their
// definitions.
const SceneTopicRegistration kPolyhedraSceneRegistration{kPolyhedraScene};

}  // namespace kv
