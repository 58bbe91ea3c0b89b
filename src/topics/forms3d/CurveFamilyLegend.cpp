/*
 * Writes the three formulas of the open curve families window into the 3D picture.
 * SetCurveFamilyLegend registers WriteFamilyLines in the slot of the families, and that writer
 * reads the edits afresh on each call.
 */
#include "topics/forms3d/CurveFamilyLegend.h"

#include "platform/ui/Controls.h"
#include "topics/forms3d/CurveFamilies3DWindow.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

std::array<SceneLegendLine, 3> CurveFamilyLegendLines(const QString& x, const QString& y, const QString& z,
                                                      TColor color) {
    // The three lines stand 15 apart, at 210, 225 and 240.
    return {SceneLegendLine{QStringLiteral("X = f(P,K) = ") + x.trimmed(), color, 210},
            SceneLegendLine{QStringLiteral("Y = f(P,K) = ") + y.trimmed(), color, 225},
            SceneLegendLine{QStringLiteral("Z = f(P,K) = ") + z.trimmed(), color, 240}};
}

namespace {

bool WriteFamilyLines(SceneLegendPage& page) {
    // Without the window there are no texts to read; nothing is written, yet the result is still
    // true.
    if (!gCurveFamilies3DWindow) return true;
    page.WriteCentredBlock(
        CurveFamilyLegendLines(gCurveFamilies3DWindow->Ed_X->Text(), gCurveFamilies3DWindow->Ed_Y->Text(), gCurveFamilies3DWindow->Ed_z->Text(), Graph3DObjectColor1));
    return true;
}

}  // namespace

void SetCurveFamilyLegend(bool on) {
    SetSceneLegendWriter(SceneLegendSlot::CurveFamilies, on ? SceneLegendWriter(WriteFamilyLines) : nullptr);
}

}  // namespace kv
