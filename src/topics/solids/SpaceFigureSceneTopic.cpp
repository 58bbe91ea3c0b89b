// What the 3D window asks of the space figures: the segment, triangle,
// pyramid, cube or right parallelepiped of SpaceFigureSceneInput, its faces
// filled by the face painter. The window fills the snapshot and sets the
// scene kind.
#include "topics/solids/SpaceFigureScene.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneTriangle, kScenePyramid, kSceneFigureLine, kSceneCube, kSceneParallelepiped};

SceneBuildOutcome BuildFigure(const ScenePicture& picture, const ScenePanelValues&) {
    SpaceFigureInput figure = SpaceFigureSceneInput.Figure;
    figure.Kind = SceneKind;
    if (SceneKind == kScenePyramid) BuildPyramid(picture, figure);
    else BuildSpaceFigure(picture, figure);
    return {};
}

void DrawFigure(Bitmap& picture) {
    SpaceFigureLook look = SpaceFigureSceneInput.Look;
    look.Kind = SceneKind;
    const TColor colour = SceneKind == kScenePyramid ? Graph3DObjectColor2 : Graph3DObjectColor1;
    FillSpaceFigureFaces(picture, colour, SpaceFigureArrayOf(SceneKind), look);
}

void AddFigureArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(SpaceFigureArrayOf(SceneKind)); }

// The options offer the line and brush colours while the faces are filled.
SceneOptionsTopic FigureOptions() {
    SceneOptionsTopic topic;
    topic.Filled = SpaceFigureSceneInput.Look.Filled;
    return topic;
}

}  // namespace

extern const SceneTopicRecord kSpaceFigureScene{
    .Name = "Triangle - Pyramid - Parallelepiped in space",
    .Kinds = kKinds,
    .Build = BuildFigure,
    .Draw = DrawFigure,
    .AddArrays = AddFigureArray,
    .OptionsTopic = FigureOptions,
};
const SceneTopicRegistration kSpaceFigureSceneRegistration{kSpaceFigureScene};

}  // namespace kv
