// The scene of the graphical vector addition: the vectors added head to tail
// with their heads and the resultant (chain), the entries joined as a path,
// and the dotted boxes between successive entries that show their
// coordinates.
#pragma once
#include <QStringList>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// The points of the chain as the vector addition window wrote them, one
// decimal number text per entry: entry 0 the start (the origin when the
// addition starts there), entry i the start plus the first i vectors.
inline QStringList VectorComponentsX, VectorComponentsY, VectorComponentsZ;

// Vector j (j = 0..n, n entries; n the resultant from entry 0 to entry n-1)
// at elements 4j..4j+3: shaft, first wing, second wing, base of the head;
// then the spare element.
inline SegmentArray VectorChainSegments{};
// The twelve edges of the box between entries i-1 and i at 12(i-1)..12(i-1)+11.
inline SegmentArray VectorHelperSegments{};
// Entry i to entry i+1, a point at the last entry, the spare element (101 elements).
inline SegmentArray VectorPathSegments{};

// The chain into VectorChainSegments. Every head's base lies 0.15 *
// SceneMaxLength before its tip; a resultant of length 0 gets its head
// collapsed onto its foot. Points are topic (x, y, z) as (y, z, -x) * SceneScale.
void BuildVectorChain(const ScenePicture& PaintBox);
// The boxes into VectorHelperSegments (12 n elements, the last 12 zero).
void BuildVectorHelperLines(const ScenePicture& PaintBox);
// The path into VectorPathSegments.
void BuildVectorPointPath(const ScenePicture& PaintBox);

}  // namespace kv
