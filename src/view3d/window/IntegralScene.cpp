// The 3D integrals scene: the solid of rotation of the open integrals window.
#include "view3d/window/IntegralScene.h"

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/Unit90.h"
#include "view3d/builders/RotationSolid.h"
#include "view3d/engine/Projection.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/Unit41.h"
#include "view3d/window/Unit42.h"

namespace kv {

namespace {

std::size_t GridIndex() { return static_cast<std::size_t>(std::clamp<int>(IntegralGridFineness, 1, 4) - 1); }

// What the builders read of the integrals window, taken when the scene is built.
RotationSolidInput InputOfIntegralsWindow() {
    RotationSolidInput in;
    const TForm90& w = *Form90;
    in.Kind = IntegralKind3D;
    in.Formula1 = IntegralFormula1;
    in.Formula2 = IntegralFormula2;
    in.AboutY = w.Rb_Y->Checked();
    in.Function = w.Rb_3->Checked() ? 3 : w.Rb_2->Checked() ? 2 : 1;
    in.Fineness = IntegralGridFineness;
    in.RangeText = w.Ed_Y_Von_Rot_X->Text();
    in.Interval = IntegralKind3D == 1 && w.Chb_Intervall->Checked();
    in.XFrom = w.Ed_X_Von->Text();
    in.XTo = w.Ed_X_Bis->Text();
    in.YFrom = w.Ed_Y_Von->Text();
    in.YTo = w.Ed_Y_Bis->Text();
    in.UnitFactor = IntegralUnitFactor;
    in.ScaleX = IntegralScaleX;
    in.ScaleY = IntegralScaleY;
    in.Simulation = Graph3DSimulationRunning != 0;
    in.CoordAxes = Graph3DShowCoordAxes != 0;
    in.FrameStyle = Graph3DFrameStyle;
    return in;
}

}  // namespace

void BuildIntegralScene(const ScenePicture& picture, const TForm42& panel) {
    (void)panel;
    if (!Form90) return;
    // The range bar of the panel is not shown for this scene: the range stays
    // at its start, the window's absolute coordinate range.
    const RotationSolidInput in = InputOfIntegralsWindow();
    const QString caption = BuildRotationSolid(picture, in);
    if (IntegralBothFunctions) BuildRotationSolid(picture, in, true);
    if (Form41 && !caption.isEmpty()) Form41->SetCaption(caption);
}

void DrawIntegralScene(Bitmap& picture) {
    const std::size_t grid = GridIndex();
    if (IntegralBothFunctions) {
        DrawSegmentLines(picture, Graph3DObjectColor1, RotationSolidSegments[grid]);
        DrawSegmentLines(picture, Graph3DObjectColor2, SecondRotationSolidSegments[grid]);
        return;
    }
    DrawSegmentLines(picture, IntegralSecondFunction ? Graph3DObjectColor2 : Graph3DObjectColor1,
                     RotationSolidSegments[grid]);
}

void AddIntegralSceneArrays(std::vector<SegmentSpan>& arrays) {
    const std::size_t grid = GridIndex();
    arrays.push_back(RotationSolidSegments[grid]);
    if (IntegralBothFunctions) arrays.push_back(SecondRotationSolidSegments[grid]);
}

}  // namespace kv
