/*
 * Writes the three formulas of the parametric curves window into the 3D picture, through a writer
 * that SetCurveLegend registers or clears. The writer picks its source at each call: the shared
 * formula terms when RadioButton2 is checked, otherwise the texts of the edits.
 */
#include "topics/forms3d/CurveLegend.h"

#include <array>

#include "platform/ui/Controls.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

// A term the builder put in brackets, without them.
QString WithoutBrackets(const QString& term) {
    // Drops the first and last character whatever they are: "(K+1)" becomes "K+1". A term shorter
    // than two characters gives an empty text.
    return term.size() >= 2 ? term.mid(1, term.size() - 2) : QString();
}

bool WriteCurveLines(SceneLegendPage& page) {
    if (!gParametricCurvesWindow) return true;
    std::array<SceneLegendLine, 3> lines;
    // In this case the terms come from CurveFormulaX, CurveFormulaY and CurveFormulaZ, not from
    // the edits, so their brackets have to come off first.
    if (gParametricCurvesWindow->RadioButton2->Checked()) {
        lines = {SceneLegendLine{QStringLiteral("X = f(K,P) = ") + WithoutBrackets(CurveFormulaX), Graph3DObjectColor1, 210},
                 SceneLegendLine{QStringLiteral("Y = f(K,P) = ") + WithoutBrackets(CurveFormulaY), Graph3DObjectColor1, 225},
                 SceneLegendLine{QStringLiteral("Z = f(K,P) = ") + WithoutBrackets(CurveFormulaZ), Graph3DObjectColor1, 240}};
    } else {
        lines = {SceneLegendLine{QStringLiteral("X = f(K) = ") + gParametricCurvesWindow->Ed_X->Text().trimmed(), Graph3DObjectColor1, 210},
                 SceneLegendLine{QStringLiteral("Y = f(K) = ") + gParametricCurvesWindow->Ed_Y->Text().trimmed(), Graph3DObjectColor1, 225},
                 SceneLegendLine{QStringLiteral("Z = f(K) = ") + gParametricCurvesWindow->Ed_z->Text().trimmed(), Graph3DObjectColor1, 240}};
    }
    page.WriteCentredBlock(lines);
    return true;
}

}  // namespace

void SetCurveLegend(bool on) {
    SetSceneLegendWriter(SceneLegendSlot::ParametricCurves, on ? SceneLegendWriter(WriteCurveLines) : nullptr);
}

}  // namespace kv
