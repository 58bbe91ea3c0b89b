// The window's own scene of the rotation paraboloid (scene kind 114), which
// the main window's menu opens: the stack of cylinders built from the three
// bars of the panel, drawn as lines, and the figures of the demonstration
// in the picture's description block.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/RotationParaboloid.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"
#include "view3d/window/Unit42.h"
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
    const std::array<QString, 5> lines = ParaboloidFigureLines(Form42 ? Form42->ScrollBar2->Position() : 0);
    for (std::size_t k = 0; k < lines.size(); ++k) canvas.TextOut(20, 20 + 20 * static_cast<int>(k), lines[k]);
    return true;
}

SceneBuildOutcome BuildParaboloid(const ScenePicture& picture, const ScenePanelValues& panel) {
    BuildRotationParaboloid(picture, {panel.FirstBar, panel.SecondBar, panel.ThirdBar});
    return {};
}

// The cylinders as lines; their faces wait for the fill pass of the scene renderer.
void DrawParaboloid(Bitmap& picture) { DrawSegmentLines(picture, Graph3DObjectColor1, ParaboloidSegments); }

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
};
const SceneTopicRegistration kRotationParaboloidSceneRegistration{kRotationParaboloidScene};

}  // namespace kv
