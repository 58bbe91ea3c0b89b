// The steps every 3D builder performs around its own appends, and the four
// builders the 3D window runs before those of the scene kind: the frame box,
// the scale frame and the two variants of the coordinate axes.
#pragma once
#include <initializer_list>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Canvas;

// The picture a scene is built for (the paint box of the 3D picture window):
// its size gives the projection centre; its canvas, when given, gets the
// lime pen every builder leaves on it.
struct ScenePicture {
    int Width = 0;
    int Height = 0;
    Canvas* PictureCanvas = nullptr;
};

inline ScenePicture ScenePaintBox{};   // the picture of the last build

// First common step: SegmentCount 0, WorldFactor 80, ViewDistance 1000.
void BeginSceneBuild();
// SinTable/CosTable for i = -RotationStep3D .. RotationStep3D: the angle 2 * i / RotationStep3D degrees.
void BuildRotationTables();
// Last common steps: the rotation tables, each array scaled by WorldFactor,
// the projection centre from the picture, ScenePaintBox and the lime pen.
void FinishSceneBuild(const ScenePicture& PaintBox, std::initializer_list<SegmentSpan> Arrays);

// The topic point (X, Y, Z) in engine axes, as most builders map it:
// (Y, Z, -X) times SceneScale.
struct EnginePoint {
    double X = 0, Y = 0, Z = 0;
};
EnginePoint MapTopicPoint(double X, double Y, double Z);

void BuildFrameBox(const ScenePicture& PaintBox);         // FrameBoxSegments: the cube [-2,2]^3
void BuildScaleFrame(const ScenePicture& PaintBox);       // ScaleFrameSegments: three back faces with grid
void BuildCoordinateAxes(const ScenePicture& PaintBox);   // AxesSegments, letters Y, Z, X
void BuildIntegralAxes(const ScenePicture& PaintBox);     // AxesSegments, letters X, Y, Z of the 3D integrals

inline constexpr TColor kBuilderPenColor = 0x00FF00;      // lime

}  // namespace kv
