// The window's own scene of the rotation paraboloid (scene kind 114), which
// the main window's menu opens: the stack of cylinders built from the three
// bars of the panel, filled (the menu command fills it) or drawn as lines,
// and the figures of the demonstration in the picture's description block.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/RotationParaboloid.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SolidFacePainters.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"
#include "view3d/window/View3DWindow.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneRotationParaboloid};

bool IsParaboloid() { return SceneKind == kSceneRotationParaboloid; }

// Five lines at the upper left in white, whether or not the formulas of the
// scene are shown.
bool WriteParaboloidFigures(SceneLegendPage& page) {
    Canvas& canvas = page.Canvas();
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Color = 0xFFFFFF;
    canvas.Font.Style |= fsBold;
    const std::array<QString, 5> lines = ParaboloidFigureLines(gView3DWindow ? gView3DWindow->ScrollBar2->Position() : 0);
    for (std::size_t k = 0; k < lines.size(); ++k) canvas.TextOut(20, 20 + 20 * static_cast<int>(k), lines[k]);
    return true;
}

SceneBuildOutcome BuildParaboloid(const ScenePicture& picture, const ScenePanelValues& panel) {
    BuildRotationParaboloid(picture, {panel.FirstBar, panel.SecondBar, panel.ThirdBar});
    return {};
}

bool ParaboloidFilled() { return IsParaboloid() && Graph3DFill; }

// The cylinders filled through the scene renderer (its fill pass hands them
// to the painter below), or as lines.
void DrawParaboloid(Bitmap& picture) {
    if (ParaboloidFilled()) RenderSegments(picture, Graph3DObjectColor1, ParaboloidSegments);
    else DrawSegmentLines(picture, Graph3DObjectColor1, ParaboloidSegments);
}

// The rings of the stack, the position of the cylinders bar at the build:
// 48 elements each, then the top point and the spare element.
void FillParaboloid(Bitmap& picture, SegmentSpan) {
    if (ParaboloidSegments.size() < 50) return;
    const int rings = static_cast<int>((ParaboloidSegments.size() - 2) / 48);
    FillRotationParaboloid(picture, Graph3DObjectColor1, ParaboloidSegments, rings);
}

const SceneFillPainter kParaboloidPainter{
    .Name = "3D - Rotation paraboloid",
    .Place = 80,
    .Applies = IsParaboloid,
    .Paint = FillParaboloid,
};
const SceneFillPainterRegistration kParaboloidPainterRegistration{kParaboloidPainter};

void AddParaboloidArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(ParaboloidSegments); }

ScenePanelRequest ParaboloidPanel() {
    return IsParaboloid() ? PanelRequestOf(ScenePanelLayout::Cylinders) : ScenePanelRequest{};
}

}  // namespace

extern const SceneTopicRecord kRotationParaboloidScene{
    .Name = "3D - Rotation paraboloid",
    .Places = {.Help = 70, .Layout = 70},
    .Kinds = kKinds,
    .HelpContext = [] { return IsParaboloid() ? 30061 : 0; },
    .PanelLayout = ParaboloidPanel,
    .QuietWhileOpening = [](int) { return true; },
    .WindowCreated = [] { SetSceneLegendWriter(SceneLegendSlot::RotationParaboloid, WriteParaboloidFigures); },
    .WindowClosing =
        [] {
            SetSceneLegendWriter(SceneLegendSlot::RotationParaboloid, nullptr);
            ParaboloidSegments.clear();
        },
    .Build = BuildParaboloid,
    .Draw = DrawParaboloid,
    .AddArrays = AddParaboloidArray,
    .Filled = ParaboloidFilled,
};
const SceneTopicRegistration kRotationParaboloidSceneRegistration{kRotationParaboloidScene};

}  // namespace kv
