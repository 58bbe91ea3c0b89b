// The plane cases of the point distance dialog: reading the opener's plane
// and handing the scene of the point and the plane to the 3D window.
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/planes/OnePlaneSceneInput.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

// These numbers must agree with PointPlaneCase, KindOfCase and the Relation values set by the
// plane windows. A closed window and an unknown relation both come back as nullptr.
OnePlaneFrame* WindowOfCase(int relation) {
    switch (relation) {
    case 8: return gPlanePointDirectionWindow;
    case 16: return gPlaneThreePointWindow;
    case 24: return gPlaneNormalWindow;
    case 36: return gPlaneCoordinateWindow;
    default: return nullptr;
    }
}

// The default stands for 36. HandPointPlaneScene calls this only after OpenerPlane has succeeded,
// which rules out other relations.
TSceneKind KindOfCase(int relation) {
    switch (relation) {
    case 8: return kScenePointPlanePointDirection;
    case 16: return kScenePointPlaneThreePoints;
    case 24: return kScenePointPlaneNormal;
    default: return kScenePointPlaneCoordinate;
    }
}

PlaneEntry EntryOf(PlaneInputForm input) {
    switch (input) {
    case PlaneInputForm::PointDirection: return PlaneEntry::PointDirection;
    case PlaneInputForm::ThreePoints: return PlaneEntry::ThreePoints;
    case PlaneInputForm::Normal: return PlaneEntry::Normal;
    case PlaneInputForm::Coordinate: return PlaneEntry::Coordinate;
    }
    // Reached only by a value outside the enumerators.
    return PlaneEntry::PointDirection;
}

}  // namespace

bool PointPlaneCase(int relation) { return relation == 8 || relation == 16 || relation == 24 || relation == 36; }

std::array<OnePlaneFrame*, 4> PointPlaneWindows() { return {gPlanePointDirectionWindow, gPlaneThreePointWindow, gPlaneNormalWindow, gPlaneCoordinateWindow}; }

// Converts straight into the caller's struct, so a ConvertError leaves it partly filled: the entry
// form is set and the edits after the failing one are still 0.
bool OpenerPlane(int relation, PlaneValues& plane) {
    OnePlaneFrame* w = WindowOfCase(relation);
    if (!w) return false;
    plane.Entry = EntryOf(w->Member().Input);
    plane.V.fill(0);
    const std::vector<MaskEdit*> edits = w->InputEdits();
    // Bounded on both sides because the forms differ in their number of edits. The coordinate form
    // uses a, b, c and d, and the remaining values keep the 0 from the fill.
    for (std::size_t k = 0; k < edits.size() && k < plane.V.size(); ++k)
        plane.V[k] = static_cast<double>(StrToFloat(edits[k]->Text().trimmed()));
    return true;
}

bool HandPointPlaneScene(const PointLineDistanceDialog& dialog) {
    PlaneValues plane;
    if (!OpenerPlane(RelationCase, plane)) return false;
    // Both reads that can throw come before the first write to the scene state, so a bad number in
    // the plane or in P leaves the previous scene's values in place.
    const SpacePoint P = dialog.PointP();
    SceneKind = KindOfCase(RelationCase);
    GivenPoint3D = P;
    // The other forms leave the earlier points standing; the scene builds the three point marks
    // only for the three-point kind.
    if (plane.Entry == PlaneEntry::ThreePoints) PlaneThreePoints = plane.V;
    const PointPlaneSceneValues scene = PointPlaneSceneOf(plane, P);
    SceneExtent = scene.Extent;
    // The range bar of the plane windows cuts this plane again.
    OnePlaneSceneInput = OnePlaneScene{.Normal = scene.Normal, .Point = scene.Point, .Extent = scene.Extent};
    // Passed axis by axis as a normal component with a point coordinate: normal (1, 2, 3) and
    // point (4, 0, 0) become {1, 4}, {2, 0}, {3, 0}.
    ClipPlaneToViewCube({scene.Normal[0], scene.Point[0]}, {scene.Normal[1], scene.Point[1]},
                        {scene.Normal[2], scene.Point[2]});
    return true;
}

}  // namespace kv
