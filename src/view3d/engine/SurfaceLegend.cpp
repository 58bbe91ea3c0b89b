/*
 * Writes the explicit-surface formulas in one of three forms: a block of two coloured lines, one
 * centred line with the typed formula, or one with the global GraphFunctionTerm.
 */
#include "view3d/engine/SurfaceLegend.h"

#include "graph2d/window/GraphState.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/window/Graph3DSettings.h"

namespace kv {

void WriteExplicitSurfaceLegend(SceneLegendPage& Page, const ExplicitSurfaceLegendInput& Input) {
    // Two surfaces take precedence, so ParameterMode has no effect in this case.
    if (Input.TwoSurfaces) {
        const SceneLegendLine lines[] = {
            {QStringLiteral("Z1 = f(X,Y) = ") + Input.Formula.trimmed(), Graph3DObjectColor1, 210},
            {QStringLiteral("Z2 = f(X,Y) = ") + Input.Formula2.trimmed(), Graph3DObjectColor2, 230},
        };
        Page.WriteCentredBlock(lines);
        return;
    }
    Page.Canvas().Font.Color = Graph3DObjectColor1;
    if (!Input.ParameterMode) {
        Page.WriteCentred(QStringLiteral("Z = f(X,Y) = ") + Input.Formula.trimmed(), 220);
        return;
    }
    // The term without its enclosing brackets.
    const QString term = GraphFunctionTerm.mid(1, GraphFunctionTerm.size() - 2).trimmed();
    // The cut drops one character at each end, whatever it is: "(p*x)" with 5 characters gives
    // mid(1, 3), "p*x".
    Page.WriteCentred(QStringLiteral("Z = f(P,X,Y) = ") + term, 220);
}

}  // namespace kv
