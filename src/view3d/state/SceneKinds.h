// The scenes the 3D window shows: the values of SceneKind, each named once
// here. A topic stores one of them before it opens the window; the window,
// its settings and the builders compare SceneKind with these names only.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

using TSceneKind = std::int32_t;

// --- vectors and figures in space ----------------------------------------------------------
inline constexpr TSceneKind kSceneVectorChain = 1;         // vectors added head to tail from the origin
inline constexpr TSceneKind kSceneVectorPath = 2;          // the entries taken as points joined in order
inline constexpr TSceneKind kSceneTriangle = 3;
inline constexpr TSceneKind kScenePyramid = 4;
inline constexpr TSceneKind kSceneFigureLine = 300;        // the figures' straight line
inline constexpr TSceneKind kSceneCube = 301;
inline constexpr TSceneKind kSceneParallelepiped = 302;    // right parallelepiped

// --- straight lines ------------------------------------------------------------------------
// A line in point-direction form, in two-point form; the same with a point
// (the point and line dialog); a line with a second line.
inline constexpr TSceneKind kSceneLinePointDirection = 5;
inline constexpr TSceneKind kScenePointLinePointDirection = 6;
inline constexpr TSceneKind kSceneSecondLinePointDirection = 7;    // second line of the line-pair dialog
inline constexpr TSceneKind kSceneLineWithLinePointDirection = 8;  // second line of the line-plane dialog
inline constexpr TSceneKind kSceneLineTwoPoints = 9;
inline constexpr TSceneKind kScenePointLineTwoPoints = 10;
inline constexpr TSceneKind kSceneLineWithLineTwoPoints = 11;
inline constexpr TSceneKind kSceneSecondLineTwoPoints = 12;

// --- planes --------------------------------------------------------------------------------
// One plane in each of its four forms, and each with a point (one more).
inline constexpr TSceneKind kScenePlanePointDirection = 13;
inline constexpr TSceneKind kScenePointPlanePointDirection = 14;
inline constexpr TSceneKind kScenePlaneThreePoints = 17;
inline constexpr TSceneKind kScenePointPlaneThreePoints = 18;
inline constexpr TSceneKind kScenePlaneNormal = 21;
inline constexpr TSceneKind kScenePointPlaneNormal = 22;
inline constexpr TSceneKind kScenePlaneCoordinate = 25;
inline constexpr TSceneKind kScenePointPlaneCoordinate = 26;
// Two planes: the first kind plus the order of the pair's window.
inline constexpr TSceneKind kSceneTwoPlanesFirst = 29;
inline constexpr TSceneKind kSceneTwoPlanesLast = 34;
// A line with a plane: the first kind of each pair without the point of
// intersection, the next one with it; the line in two-point form, in
// point-direction form.
inline constexpr std::array<TSceneKind, 4> kSceneLinePlaneTwoPoints{151, 201, 241, 281};
inline constexpr std::array<TSceneKind, 4> kSceneLinePlanePointDirection{161, 191, 231, 271};

// --- spheres, solids and surfaces ----------------------------------------------------------
inline constexpr TSceneKind kSceneIntegrals = 100;          // solids of rotation of the 3D integrals
inline constexpr TSceneKind kSceneExplicitSurface = 101;
inline constexpr TSceneKind kSceneParametricCurves = 102;
inline constexpr TSceneKind kSceneSpherePlane = 103;
inline constexpr TSceneKind kSceneSphereLine = 104;
inline constexpr TSceneKind kSceneSphereSphere = 105;
inline constexpr TSceneKind kSceneRegularPolyhedra = 106;
inline constexpr TSceneKind kSceneSelfbuild = 107;          // self-built lines and points
inline constexpr TSceneKind kSceneSelfbuildExample = 108;   // the self-built examples that hand over themselves
inline constexpr TSceneKind kSceneCurvedSolids = 109;
inline constexpr TSceneKind kSceneSecondOrderSurfaces = 110;
inline constexpr TSceneKind kSceneImplicitFunction = 111;
inline constexpr TSceneKind kSceneSpecialPolyhedra = 112;   // Archimedean and special polyhedrons
inline constexpr TSceneKind kSceneSpaceGrids = 113;
inline constexpr TSceneKind kSceneRotationParaboloid = 114; // the window's own scene of the main menu
inline constexpr TSceneKind kSceneObjects = 305;            // the 3D construction with objects
inline constexpr TSceneKind kSceneParametricSurface = 306;

// Kinds 29 to 34.
constexpr bool IsTwoPlanesSceneKind(TSceneKind kind) {
    return kind >= kSceneTwoPlanesFirst && kind <= kSceneTwoPlanesLast;
}

}  // namespace kv
