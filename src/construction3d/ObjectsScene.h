// The objects scene builder: every object named in ObjectNames3D becomes
// segments of SolidsSceneSegments with one style record each in
// ObjectSegmentStyles3D, in name order; then the scene is measured, the view
// scale for the next build derived, the caption composed, the rotation tables
// rebuilt, the scene multiplied by the world factor and the projection centre
// set. A build maps with the SceneScale the build before it derived, so every
// change is followed by the 3D window's full redraw, which builds again.
#pragma once
#include <QString>

#include "construction3d/ObjectRecords.h"

namespace kv {

struct ScenePicture;

// A point of the user's space (X towards the viewer, Y to the right, Z up).
struct Point3D {
    double X = 0, Y = 0, Z = 0;
};

// The placement of an object's local model: its own angles, the rotation
// operation's angles and the reference point. The pyramid and the cone turn
// the other way about Z in the fourth step, the cone in the first too.
struct ObjectPlacement {
    double Alpha = 0, Beta = 0, Gamma = 0, RotAlpha = 0, RotBeta = 0, RotGamma = 0;
    Point3D Origin;
    bool NegateAlpha = false;      // S1 = Rz(-Alpha)
    bool NegateRotAlpha = false;   // S4 = Rz(-RotAlpha)
};
// The cosines and sines of a placement's six turning steps, worked out once
// for all the points of an object (a cylinder places over 500).
struct PlacementTurns {
    explicit PlacementTurns(const ObjectPlacement& placement);
    double Cos[6], Sin[6];
    Point3D Origin;
};
// The six turning steps and the shift, applied to one local point.
Point3D PlacePoint(const PlacementTurns& turns, Point3D local);
Point3D PlacePoint(const ObjectPlacement& placement, Point3D local);

// What a build leaves for the picture window: its caption when SceneKind is
// 305, otherwise nothing.
struct ObjectsSceneOutcome {
    bool CaptionSet = false;
    QString Caption;
};

// Builds the scene for the picture. A name whose number is not decimal throws
// ConvertError after the segments emitted so far; a name whose record does
// not exist is skipped.
ObjectsSceneOutcome BuildObjectsSceneFor(const ScenePicture& PaintBox);

// The caption of the objects scene for the current range and switches.
QString ObjectsSceneCaption();

// The segments of each kind, appended through the emitter (exposed for tests
// and for the builder's walk).
void EmitPoint(const TObject3DPKT& r, bool text);
void EmitLine(const TObject3DSTR& r);
void EmitTriangle(const TObject3DDRE& r);
void EmitPyramid(const TObject3DPYR& r);
void EmitParallelepiped(TObject3DQUA& r);
void EmitRectangle(TObject3DVIE& r);
void EmitEllipse(const TObject3DELL& r);
void EmitCircle(const TObject3DKRE& r);
void EmitSphere(const TObject3DKUG& r);
void EmitCylinder(const TObject3DZYL& r, bool hollow);
void EmitCone(const TObject3DKEG& r);

}  // namespace kv
