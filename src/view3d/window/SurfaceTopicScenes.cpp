/*
 * Builds, moves and draws the parametric surface or the implicit lattice, whichever the global
 * SceneKind names; other kinds fall through without effect. Building, view commands and drawing
 * meet in global segment arrays. For the lattice all of them find the array through the current
 * resolution and hatch style, so a change of either selects another array.
 */
#include "view3d/window/SurfaceTopicScenes.h"

#include "topics/forms3d/Unit201.h"
#include "view3d/builders/ImplicitLattice.h"
#include "view3d/builders/ParametricSurface.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneArraysOfKind.h"

namespace kv {

bool IsSurfaceTopicKind(std::int32_t kind) { return kind == kSceneParametricSurface || kind == kSceneImplicitFunction; }

SegmentSpan ImplicitArrayOfSettings() {
    return ImplicitSegments[ImplicitArrayIndex(ImplicitResolution, ImplicitHatchOneSided != 0)];
}

void BuildSurfaceTopicScene(const ScenePicture& picture) {
    // With the flag at 0 a repaint draws the arrays as they stand, with the turns already made.
    if (!RebuildScene3D) return;
    if (SceneKind == kSceneParametricSurface && Form201) BuildParametricSurface(picture, Form201->LatticeLines());
    if (SceneKind == kSceneImplicitFunction) BuildImplicitLattice(picture);
}

void AddSurfaceTopicArrays(std::vector<SegmentSpan>& arrays) {
    if (SceneKind == kSceneParametricSurface) arrays.push_back(ParamSurfaceSegments);
    if (SceneKind == kSceneImplicitFunction) arrays.push_back(ImplicitArrayOfSettings());
}

void DrawSurfaceTopicScene(Bitmap& picture) {
    if (SceneKind == kSceneParametricSurface) DrawSegmentLines(picture, Graph3DObjectColor1, ParamSurfaceSegments);
    if (SceneKind == kSceneImplicitFunction) DrawSegmentLines(picture, Graph3DObjectColor1, ImplicitArrayOfSettings());
}

void PaintImplicitLattice(Bitmap& picture) {
    if (SceneKind != kSceneImplicitFunction) return;
    if (Graph3DOpening) {
        const SegmentSpan lattice = ImplicitArrayOfSettings();
        for (int k = 0; k < 11; ++k) {
            RotateSegments(lattice, -1, 0, 0);
            // Only the frame of the current style turns along with the lattice and the axes; with
            // style 0 there is none to turn.
            if (Graph3DFrameStyle == 1 || Graph3DFrameStyle == 3) RotateSegments(ScaleFrameSegments, -1, 0, 0);
            else if (Graph3DFrameStyle == 2) RotateSegments(FrameBoxSegments, -1, 0, 0);
            RotateSegments(AxesSegments, -1, 0, 0);
        }
    }
    // The frame goes first, so that the lattice lies over it.
    if (Graph3DFrameOn) DrawLineFrame(picture);
    DrawSurfaceTopicScene(picture);
}

}  // namespace kv
