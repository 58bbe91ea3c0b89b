/*
 * Writes the formula lines of the explicit surfaces into the picture's description block.
 * SetSurfaceLegend puts the writer into its slot; the writer then reads the edits, the radio
 * buttons and the shared 3D colours anew at each call, so the block follows the window's present
 * state.
 */
#include "topics/forms3d/SurfaceLegend.h"

#include <array>

#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

bool WriteSurfaceLines(SceneLegendPage& page) {
    // With the window closed nothing is written, yet the result is true as in the other cases.
    if (!gExplicitSurfacesWindow) return true;
    const QString formula = gExplicitSurfacesWindow->Ed_Formel->Text().trimmed();
    if (SurfaceTwoSurfaces) {
        // Each line carries the colour of its own surface, so formula and surface can be matched
        // in the picture.
        const std::array<SceneLegendLine, 2> lines = {
            SceneLegendLine{QStringLiteral("Z1 = f(X,Y) = ") + formula, Graph3DObjectColor1, 210},
            SceneLegendLine{QStringLiteral("Z2 = f(X,Y) = ") + gExplicitSurfacesWindow->Ed_Formel2->Text().trimmed(),
                            Graph3DObjectColor2, 230}};
        page.WriteCentredBlock(lines);
        return true;
    }
    // The single line has no colour argument, so the font has to be set before WriteCentred.
    page.Canvas().Font.Color = Graph3DObjectColor1;
    if (gExplicitSurfacesWindow->RadioButton1->Checked()) {
        page.WriteCentred(QStringLiteral("Z = f(X,Y) = ") + formula, 220);
    } else if (gExplicitSurfacesWindow->RadioButton2->Checked()) {
        // the term with p put in, without its enclosing brackets
        const QString term = GraphFunctionTerm.size() >= 2 ? GraphFunctionTerm.mid(1, GraphFunctionTerm.size() - 2)
                                                           : QString();
        page.WriteCentred(QStringLiteral("Z = f(P,X,Y) = ") + term.trimmed(), 220);
    }
    return true;
}

}  // namespace

void SetSurfaceLegend(bool on) {
    // An empty writer clears the slot.
    SetSceneLegendWriter(SceneLegendSlot::ExplicitSurfaces, on ? SceneLegendWriter(WriteSurfaceLines) : nullptr);
}

}  // namespace kv
