// What the 3D window asks of the topic Cone - Sphere - Torus - Cylinder
// (gCurvedSolidsWindow): the chosen solid of CurvedSolidSceneInput as a wire mesh, or
// filled cell by cell through the round-solid fill, sized by the stretching bar.
#include "platform/gfx/Bitmap.h"
#include "topics/solids/CurvedSolidMesh.h"
#include "topics/solids/CurvedSolidsWindow.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RoundSolidFill.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneCurvedSolids};

bool WindowOpen() { return gCurvedSolidsWindow != nullptr; }

bool SolidFilled() { return gCurvedSolidsWindow && CurvedSolidSceneInput.Filled && Graph3DFill; }

// The picture window's caption names the solid.
QString SolidCaption() {
    static constexpr const char* kSolids[10] = {
        "Sphere", "Sphere segment",  "Sphere sector", "Sphere cap", "Cylinder", "Hollow cylinder",
        "Cone",   "Frustum of cone", "Torus",         "Elliptical cylinder"};
    static constexpr const char* kVolumes[5] = {"Prism", "Cylinder", "Pyramid", "Cone", "Sphere"};
    const CurvedSolidChoice& c = CurvedSolidSceneInput;
    if (c.VolumesPage)
        return c.Item >= 0 && c.Item < 5 ? QStringLiteral("3D - Volumes - ") + QString::fromLatin1(kVolumes[c.Item])
                                          : QString();
    return c.Item >= 0 && c.Item < 10
               ? QStringLiteral("3D - Curve faced solids - ") + QString::fromLatin1(kSolids[c.Item])
               : QString();
}

SceneBuildOutcome BuildSolid(const ScenePicture& picture, const ScenePanelValues& panel) {
    if (!gCurvedSolidsWindow) return {};
    BuildRoundSolid(picture, SolidsSceneSegments, CurvedSolidSceneInput, panel.FirstBar);
    return {.Caption = SolidCaption()};
}

void AddSolidArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(SolidsSceneSegments); }

// The mesh as lines, or filled through the scene renderer (its fill pass
// hands it to the painter below); the axes again over the solid.
void DrawSolid(Bitmap& picture) {
    if (SolidFilled()) RenderSegments(picture, Graph3DObjectColor1, SolidsSceneSegments);
    else DrawSegmentLines(picture, Graph3DObjectColor1, SolidsSceneSegments);
    if (Graph3DShowCoordAxes) {
        const std::uint8_t pass = Graph3DFillPass;
        Graph3DFillPass = 0;
        DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
        Graph3DFillPass = pass;
    }
}

void FillSolid(Bitmap& picture, SegmentSpan) {
    const CurvedSolidChoice& c = CurvedSolidSceneInput;
    const int type = CurvedSolidMeshKindOf(c).FillType;
    if (type < 0) return;
    const auto t = static_cast<std::uint8_t>(type);
    FillRoundSolidMesh(picture, Graph3DObjectColor1, SolidsSceneSegments, t, RoundSolidPaintOf(t, false, c.Corners));
}

const SceneFillPainter kCurvedSolidPainter{
    .Name = "Cone - Sphere - Torus - Cylinder (Form72)",
    .Place = 105,
    .Applies = [] { return gCurvedSolidsWindow != nullptr && SceneKind == kSceneCurvedSolids; },
    .Paint = FillSolid,
};
const SceneFillPainterRegistration kCurvedSolidPainterRegistration{kCurvedSolidPainter};

// Opened to turn relatively: a little larger, turned to show the solid from above.
void SolidStartView() {
    if (!gCurvedSolidsWindow) return;
    for (int k = 0; k < 14; ++k) {
        ScaleSegments(ScaleFrameSegments, 1.01);
        ScaleSegments(FrameBoxSegments, 1.01);
        ScaleSegments(AxesSegments, 1.01);
        ScaleSegments(SolidsSceneSegments, 1.01);
    }
    for (int k = 0; k < 41; ++k) RotateSegments(SolidsSceneSegments, 0, 1, 0);
    for (int k = 0; k < 11; ++k) RotateSegments(SolidsSceneSegments, 0, 0, -1);
}

ScenePanelRequest StretchingPanel() {
    return SceneKind == kSceneCurvedSolids ? PanelRequestOf(ScenePanelLayout::Stretching) : ScenePanelRequest{};
}

QString PanelCaption() {
    if (!gCurvedSolidsWindow) return {};
    return CurvedSolidSceneInput.VolumesPage ? QStringLiteral("Calculations with volumes")
                                             : QStringLiteral("Curve faced solids");
}

}  // namespace

extern const SceneTopicRecord kCurvedSolidScene{
    .Name = "Cone - Sphere - Torus - Cylinder (Form72)",
    .Places = {.Help = 5, .Layout = 5, .StartView = 5},
    .Kinds = kKinds,
    .HelpContext = [] { return gCurvedSolidsWindow ? 1025 : 0; },
    .OffersRelativeRotation = WindowOpen,
    .PanelLayout = StretchingPanel,
    .StartView = SolidStartView,
    .TurnsRelativelyAtStart = WindowOpen,
    .QuietWhileOpening = [](int) { return true; },
    .PanelCaption = PanelCaption,
    .Build = BuildSolid,
    .Draw = DrawSolid,
    .AddArrays = AddSolidArray,
    .Filled = SolidFilled,
    // The 3D options offer the fill colours while the solid is drawn filled.
    .OptionsTopic = [] { return SceneOptionsTopic{.Filled = SolidFilled()}; },
};
const SceneTopicRegistration kCurvedSolidSceneRegistration{kCurvedSolidScene};

}  // namespace kv
