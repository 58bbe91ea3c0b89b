/*
 * Clears the three sphere arrays and the five regular solid arrays to length zero.
 */
#include "view3d/engine/SolidSceneArrays.h"

namespace kv {

void EmptySolidSceneArrays() {
    for (SegmentArray* a : {&SphereMeshSegments, &SecondSphereMeshSegments, &SpherePointSegments}) a->clear();
    for (SegmentArray& a : RegularSolidSegments) a.clear();
}

}  // namespace kv
