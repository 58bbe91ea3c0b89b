// What the 3D window asks of the two line windows (gLinePointDirectionWindow, gLineTwoPointWindow): the
// clipped line, its defining points and, with "Vectors", the vectors of its form.
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneLinePointDirection, kSceneLineTwoPoints};

// Follows the kind of the scene, not which window is open. The result can be null, so callers test
// it.
LineFrame* WindowOfScene() {
    if (SceneKind == kSceneLinePointDirection) return gLinePointDirectionWindow;
    if (SceneKind == kSceneLineTwoPoints) return gLineTwoPointWindow;
    return nullptr;
}

// Without a clipped line the piece stays empty and is still passed on, so the builder is called in
// either case.
SceneBuildOutcome BuildLine(const ScenePicture& picture, const ScenePanelValues&) {
    const ClippedLine* clipped = ClippedLineOfKind(SceneKind);
    std::optional<SceneLinePiece> piece;
    if (clipped) piece = SceneLinePiece{clipped->X[0], clipped->Y[0], clipped->Z[0], clipped->X[1], clipped->Y[1], clipped->Z[1]};
    LineFrame* window = WindowOfScene();
    // Reset first, so that a missing window or an unchecked box leaves no vectors from an earlier
    // build.
    LineVectorsShown = LineVectorDisplay::None;
    if (window && window->Chb_Vektoren->Checked())
        LineVectorsShown =
            SceneKind == kSceneLineTwoPoints ? LineVectorDisplay::TwoPoints : LineVectorDisplay::PointDirection;
    BuildStraightLine(picture, piece, LineVectorsShown);
    BuildLinePoints(picture);
    return {};
}

void DrawLine(Bitmap& picture) {
    DrawVectorArrows(picture, 0, Graph3DObjectColor1, StraightLineSegments);
    DrawPointMarkers(picture, 2, Graph3DObjectColor2, LinePointSegments);
}

// Lists the same two spans that DrawLine draws; a span added to one belongs in the other as well.
void AddLineArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(StraightLineSegments);
    arrays.push_back(LinePointSegments);
}

// The range bar moved: the line of the open window cut anew against the new cube.
void ReclipLine() {
    // This only establishes that a line window is open. The edits are then taken from the window
    // of the scene where it exists, and from this one otherwise.
    LineFrame* window = gLinePointDirectionWindow ? static_cast<LineFrame*>(gLinePointDirectionWindow) : gLineTwoPointWindow;
    if (!window || (SceneKind != kSceneLinePointDirection && SceneKind != kSceneLineTwoPoints)) return;
    try {
        std::array<double, 6> v{};
        const std::vector<MaskEdit*> edits = WindowOfScene() ? WindowOfScene()->LineEdits() : window->LineEdits();
        // The edits hold the first point in 0 to 2 and the second point or the direction in 3 to
        // 5. A text that is not a number throws before the cut, so the earlier clipped line stays
        // in use.
        for (std::size_t k = 0; k < 6; ++k) v[k] = static_cast<double>(StrToFloat(Trim(edits[k]->Text())));
        // Regrouped by axis for the clipping: the edits 2, 7, 1, 1, 2, 3 become xs = {2, 1}, ys =
        // {7, 2} and zs = {1, 3}.
        const double xs[] = {v[0], v[3]}, ys[] = {v[1], v[4]}, zs[] = {v[2], v[5]};
        const std::uint8_t mode = SceneKind == kSceneLineTwoPoints ? 1 : 0;
        ClipLineToViewCube(mode, mode, 1, xs, ys, zs);
    } catch (const std::exception&) {
        // The line the scene was built from was cut before; nothing to cut otherwise.
    }
}

ScenePanelRequest RangePanel() {
    if (!gLinePointDirectionWindow && !gLineTwoPointWindow) return {};
    return PanelRequestOf(ScenePanelLayout::Range);
}

// The later test wins, so with both windows open the context is 6800; with neither it is 0.
int LineHelpContext() {
    int context = 0;
    if (gLinePointDirectionWindow) context = 6700;
    if (gLineTwoPointWindow) context = 6800;
    return context;
}

}  // namespace

// A const object at namespace scope has internal linkage by default; extern makes this record
// visible to other source files. WindowClosing clears the vector display, which otherwise keeps
// its value until the next BuildLine.
extern const SceneTopicRecord kLineScene{
    .Name = "Operations with straight lines (Form44, Form46)",
    .Places = {.Help = 65, .Layout = 25},
    .Kinds = kKinds,
    .HelpContext = LineHelpContext,
    .PanelLayout = RangePanel,
    .RangeChanged = ReclipLine,
    .WindowClosing = [] { LineVectorsShown = LineVectorDisplay::None; },
    .Build = BuildLine,
    .Draw = DrawLine,
    .AddArrays = AddLineArrays,
};
// Has to stand below the record: objects of one source file are initialized in the order of their
// definitions, and the registration takes the record.
const SceneTopicRegistration kLineSceneRegistration{kLineScene};

}  // namespace kv
