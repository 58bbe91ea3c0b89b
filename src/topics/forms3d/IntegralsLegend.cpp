// The functions of the 3D integrals window in the 3D picture's description
// block, written as typed behind their heads.
#include <array>

#include "platform/ui/Controls.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Unit90.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

QString Typed(Edit* edit) { return edit->Text().trimmed(); }

bool WriteIntegralLines(SceneLegendPage& page) {
    if (!Form90) return true;
    const TForm90& w = *Form90;
    switch (IntegralKind3D) {
    case 1:
        if (w.Rb_1->Checked()) {
            page.Canvas().Font.Color = Graph3DObjectColor1;
            page.WriteCentred(QStringLiteral("f(X) = ") + Typed(w.Ed_Oben), 220);
        } else if (w.Rb_2->Checked()) {
            page.Canvas().Font.Color = Graph3DObjectColor2;
            page.WriteCentred(QStringLiteral("f(Y) = ") + Typed(w.Ed_Unten), 220);
        } else if (w.Rb_3->Checked()) {
            const std::array<SceneLegendLine, 2> lines = {
                SceneLegendLine{QStringLiteral("f1(X) = ") + Typed(w.Ed_Oben), Graph3DObjectColor1, 210},
                SceneLegendLine{QStringLiteral("f2(X) = ") + Typed(w.Ed_Unten), Graph3DObjectColor2, 230}};
            page.WriteCentredBlock(lines);
        }
        break;
    case 2: {
        const std::array<SceneLegendLine, 2> lines = {
            SceneLegendLine{QStringLiteral("X = f(K) = ") + Typed(w.Ed_Oben), Graph3DObjectColor1, 210},
            SceneLegendLine{QStringLiteral("Y = f(K) = ") + Typed(w.Ed_Unten), Graph3DObjectColor1, 230}};
        page.WriteAlignedOnFirst(lines);
        break;
    }
    case 3:
        page.Canvas().Font.Color = Graph3DObjectColor1;
        page.WriteCentred(QStringLiteral("r = f(W) = ") + Typed(w.Ed_Oben), 220);
        break;
    default: break;
    }
    return true;
}

// The writer tests the window itself, so it stays in its slot for the
// program's life.
const bool kIntegralsLegendSet = [] {
    SetSceneLegendWriter(SceneLegendSlot::Integrals, WriteIntegralLines);
    return true;
}();

}  // namespace

}  // namespace kv
