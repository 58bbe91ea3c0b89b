/*
 * Reads sphere texts from the edits and fills the shared scene variables; ShowSpaceScene comes
 * last, because the axis labels take their range from the AxisExtent that SetSceneExtentFrom sets.
 */
#include "topics/solids/SphereSceneInputs.h"

#include <cmath>

#include "core/forms/NumberFields.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/solids/SphereInputGroup.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

long double ReadStrippedNumber(const QString& text) { return StrToFloat(StripBlanks(text)); }

std::array<long double, 4> ReadSceneSphere(const SphereInputGroup& group) {
    const bool four = group.FourPoint->Checked();
    std::array<long double, 4> sphere{};
    for (std::size_t k = 0; k < 4; ++k)
        sphere[k] = ReadStrippedNumber(four ? group.HiddenEdits[k]->Text() : group.NormalEdits[k]->Text());
    // Both sets of edits hold r squared in the fourth place, so the root is taken for either form.
    sphere[3] = std::sqrt(sphere[3]);
    return sphere;
}

void HandOverSpherePoints(const std::array<MaskEdit*, 12>& pointEdits) {
    for (std::size_t p = 0; p < 4; ++p) {
        SphereFourPoints[p].X = static_cast<double>(StrToFloatDef(pointEdits[3 * p]->Text().trimmed(), 0));
        SphereFourPoints[p].Y = static_cast<double>(StrToFloatDef(pointEdits[3 * p + 1]->Text().trimmed(), 0));
        SphereFourPoints[p].Z = static_cast<double>(StrToFloatDef(pointEdits[3 * p + 2]->Text().trimmed(), 0));
    }
}

void SetSceneExtentFrom(long double extent) {
    // An extent of 5.47 gives 6 and a scale of 1/3, and a whole 8 still gives 9, so the largest
    // coordinate stays inside the edge.
    SceneExtent = static_cast<double>(std::trunc(std::fabs(extent)) + 1);
    SceneScaleBase = SceneExtent == 0 ? 2 : 2 / SceneExtent;
    SceneScale = SceneScaleBase;
    AxisExtent = std::fabs(SceneExtent);
}

void ShowSpaceScene() {
    AxisLabelRange = AxisExtent;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

}  // namespace kv
