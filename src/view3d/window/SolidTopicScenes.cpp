/*
 * Builds, lists and draws the scenes of the two spheres and of the regular polyhedra, choosing the
 * branch by the global SceneKind. The building, the view commands and the drawing share no object:
 * they meet in global segment arrays, so a scene has to be built before it is moved or drawn. For
 * the polyhedra each of the three steps asks the topic window anew which solids are shown, so the
 * answer follows its controls at the moment of the call.
 */
#include "view3d/window/SolidTopicScenes.h"

#include "platform/ui/Controls.h"
#include "topics/solids/Unit120.h"
#include "topics/solids/Unit77.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RegularPolyhedronFill.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/solids/RegularSolids.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

// `k` must lie in 0 to 4, as it indexes the five colours directly. The array is filled at each
// call, so a colour changed in the options counts from the next drawing on.
TColor SolidColour(std::size_t k) {
    const TColor colours[5] = {Graph3DObjectColor1, Graph3DObjectColor2, Graph3DObjectColor3, Graph3DObjectColor4,
                               Graph3DObjectColor5};
    return colours[k];
}

bool PolyhedronFilled() { return Form77 && Form77->Chb_Fuellen->Checked(); }

// The solids of the polyhedra window that the scene shows: the chosen one
// when filled, otherwise those whose box is checked.
std::vector<std::size_t> ShownSolids() {
    std::vector<std::size_t> solids;
    if (!Form77) return solids;
    if (PolyhedronFilled()) {
        const int item = Form77->Rg_Auswahl->ItemIndex();
        // An index outside 0 to 4, such as -1, leaves the list empty and nothing is built or
        // drawn.
        if (item >= 0 && item < 5) solids.push_back(static_cast<std::size_t>(item));
        return solids;
    }
    const auto boxes = Form77->SolidBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        // The place of a box is also the number of its solid, its colour and its segment array:
        // boxes 0 and 3 checked give {0, 3}, drawn in the first and the fourth object colour.
        if (boxes[k]->Checked()) solids.push_back(k);
    }
    return solids;
}

}  // namespace

bool IsSolidTopicKind(std::int32_t kind) { return kind == kSceneSphereSphere || kind == kSceneRegularPolyhedra; }

void BuildSolidTopicScene(const ScenePicture& picture) {
    if (SceneKind == kSceneSphereSphere) {
        if (!Form120) return;
        BuildSphereMesh(picture, SphereSphereFirst);
        BuildSecondSphereMesh(picture);
    } else if (SceneKind == kSceneRegularPolyhedra) {
        for (std::size_t k : ShownSolids()) BuildRegularSolid(picture, static_cast<std::uint8_t>(k));
    }
}

std::vector<SegmentSpan> SolidTopicArrays() {
    std::vector<SegmentSpan> arrays;
    if (SceneKind == kSceneSphereSphere) {
        arrays.push_back(SphereMeshSegments);
        arrays.push_back(SecondSphereMeshSegments);
    } else if (SceneKind == kSceneRegularPolyhedra) {
        for (std::size_t k : ShownSolids()) arrays.push_back(RegularSolidSegments[k]);
    }
    return arrays;
}

void DrawSolidTopicScene(Bitmap& picture) {
    bool axesAgain = false;
    if (SceneKind == kSceneSphereSphere) {
        DrawSegmentLines(picture, Graph3DObjectColor1, SphereMeshSegments);
        DrawSegmentLines(picture, Graph3DObjectColor2, SecondSphereMeshSegments);
        axesAgain = true;
    } else if (SceneKind == kSceneRegularPolyhedra) {
        for (std::size_t k : ShownSolids()) {
            if (PolyhedronFilled()) {
                FillRegularPolyhedronFaces(picture, SolidColour(k), RegularSolidSegments[k], static_cast<std::uint8_t>(k));
                axesAgain = true;
            } else {
                DrawThickSegments(picture, SolidColour(k), RegularSolidSegments[k]);
            }
        }
    }
    if (axesAgain && Graph3DShowCoordAxes) {
        // The axes are drawn with the fill pass at 0, and the caller's value is put back
        // afterwards, so the drawing that follows finds the pass it had set.
        const std::uint8_t pass = Graph3DFillPass;
        Graph3DFillPass = 0;
        DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
        Graph3DFillPass = pass;
    }
}

}  // namespace kv
