#include "topics/forms3d/FunctionTopicLegends.h"

#include <array>

#include "platform/ui/Controls.h"
#include "topics/forms3d/Unit112.h"
#include "topics/forms3d/Unit201.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

bool WriteParametricSurfaceLines(SceneLegendPage& page) {
    if (!Form201) return true;
    const std::array<SceneLegendLine, 3> lines = {
        SceneLegendLine{QStringLiteral("X = X(U,V) = ") + Form201->Ed_X->Text().trimmed(), Graph3DObjectColor1, 210},
        SceneLegendLine{QStringLiteral("Y = Y(U,V) = ") + Form201->Ed_Y->Text().trimmed(), Graph3DObjectColor1, 225},
        SceneLegendLine{QStringLiteral("Z = Z(U,V) = ") + Form201->Ed_z->Text().trimmed(), Graph3DObjectColor1, 240}};
    page.WriteCentredBlock(lines);
    return true;
}

bool WriteImplicitFunctionLine(SceneLegendPage& page) {
    if (!Form112) return true;
    page.Canvas().Font.Color = Graph3DObjectColor1;
    page.WriteCentred(QStringLiteral("Z >= 0 = f(X,Y) = ") + Form112->Ed_Formel->Text().trimmed(), 220);
    return true;
}

}  // namespace

void SetParametricSurfaceLegend(bool on) {
    SetSceneLegendWriter(SceneLegendSlot::ParametricSurfaces,
                         on ? SceneLegendWriter(WriteParametricSurfaceLines) : nullptr);
}

void SetImplicitFunctionLegend(bool on) {
    SetSceneLegendWriter(SceneLegendSlot::ImplicitFunctions, on ? SceneLegendWriter(WriteImplicitFunctionLine) : nullptr);
}

}  // namespace kv
