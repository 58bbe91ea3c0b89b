/*
 * Supplies two legend writers that read their window's edits each time they run, and two setters
 * that put them into a scene legend slot or pass nullptr to empty it. The writers share no state;
 * each relies on its own window pointer.
 */
#include "topics/forms3d/FunctionTopicLegends.h"

#include <array>

#include "platform/ui/Controls.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

bool WriteParametricSurfaceLines(SceneLegendPage& page) {
    // Without the window there is no text to read; the writer draws nothing and still returns
    // true.
    if (!gParametricSurfacesWindow) return true;
    const std::array<SceneLegendLine, 3> lines = {
        SceneLegendLine{QStringLiteral("X = X(U,V) = ") + gParametricSurfacesWindow->Ed_X->Text().trimmed(), Graph3DObjectColor1, 210},
        SceneLegendLine{QStringLiteral("Y = Y(U,V) = ") + gParametricSurfacesWindow->Ed_Y->Text().trimmed(), Graph3DObjectColor1, 225},
        SceneLegendLine{QStringLiteral("Z = Z(U,V) = ") + gParametricSurfacesWindow->Ed_z->Text().trimmed(), Graph3DObjectColor1, 240}};
    page.WriteCentredBlock(lines);
    return true;
}

bool WriteImplicitFunctionLine(SceneLegendPage& page) {
    if (!gImplicitFunctionsWindow) return true;
    // WriteCentred takes no colour, unlike the SceneLegendLine entries above, so the canvas font
    // is coloured first.
    page.Canvas().Font.Color = Graph3DObjectColor1;
    page.WriteCentred(QStringLiteral("Z >= 0 = f(X,Y) = ") + gImplicitFunctionsWindow->Ed_Formel->Text().trimmed(), 220);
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
