// The point distance dialog opened from a plane window: the plane read from
// the opener's edits, the distance into the dialog's labels and the scene of
// the plane, the point and the perpendicular handed to the 3D window.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "topics/lines-in-space/PointPlaneDistance.h"

namespace kv {

class OnePlaneFrame;
class ReportSurface;
class SceneLegendPage;
class PointLineDistanceDialog;

// The relations of a point with a plane: 8 (point-direction form), 16
// (three points), 24 (normal form), 36 (coordinate form).
bool PointPlaneCase(int relation);

// The plane windows in the order the dialog visits them: gPlanePointDirectionWindow, gPlaneThreePointWindow,
// gPlaneNormalWindow, gPlaneCoordinateWindow (nullptr where closed).
std::array<OnePlaneFrame*, 4> PointPlaneWindows();

// The plane of the window that the relation names; false when that window
// is not open or the relation is none of the four. Throws ConvertError for an
// edit that holds no number.
bool OpenerPlane(int relation, PlaneValues& plane);

// The scene state for the relation: GivenPoint3D, PlaneThreePoints (three
// points), SceneKind, SceneExtent, the cut of the plane with the view cube and
// what the range bar cuts anew. False (nothing written) when the opener is
// not open. Throws ConvertError.
bool HandPointPlaneScene(const PointLineDistanceDialog& dialog);

// The plane pages of the point distance sheet: for each open plane window,
// in the order gPlanePointDirectionWindow, gPlaneThreePointWindow, gPlaneNormalWindow, gPlaneCoordinateWindow, its title, plane, the point
// and the distance line. Nothing without the dialog.
void PointPlaneSheetPages(ReportSurface& surface);

// The texts of the description: "P: " and the plane's coordinate form, the
// point "P(x/y/z)" and the distance; nothing unless the dialog and the hidden
// plane details sheet exist.
struct PointPlaneLegendTexts {
    QString Plane, Point, Distance;
};
std::optional<PointPlaneLegendTexts> PointPlaneLegendOf();

// The description of the scene while the dialog and the hidden plane details
// sheet exist: below the middle the plane's coordinate form, the point and
// the distance; in the details column the plane block and the point block.
void WritePointPlaneLegend(SceneLegendPage& page);

}  // namespace kv
