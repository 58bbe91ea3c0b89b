// The scene of a point and a straight line (the point distance dialog opened
// from a line window): what the Graph button hands to the 3D window and the
// arrays the scene is drawn from.
#pragma once
#include <array>

#include "topics/lines-in-space/PointLineDistance.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// The foot of the perpendicular from the point to the line, computed by the
// Graph button from the same values as the scene; not Valid for a line
// without a direction.
struct PointLineFoot {
    bool Valid = false;
    SpacePoint Foot{};
};
inline constinit PointLineFoot PointLineSceneFoot{};

inline constinit std::array<TSegment3D, 3> PointLineMarkSegments{};    // the two points of SceneLine, the spare
inline constinit std::array<TSegment3D, 2> PointLinePointSegment{};    // the point P, the spare
inline SegmentArray PointLinePerpendicularSegments{};                  // P to the foot; drawn with "Auxiliary line"

// The two points of SceneLine, the point GivenPoint3D and, when `auxiliary`,
// the perpendicular from GivenPoint3D to the foot (a segment of length zero
// at the origin without a foot); all scaled by SceneScaleBase.
void BuildPointLineMarks(const ScenePicture& picture, bool auxiliary);

}  // namespace kv
