/*
 * Feeds the 3D picture's legend with the function terms of the integrals window.
 * WriteIntegralLines reads the radio buttons, the two edits and the global kind and colours, has
 * DescribeIntegrals turn them into lines and a placing, and then writes on the page the way that
 * placing asks. DescribeIntegrals touches no globals or controls, so its result depends on its
 * arguments alone. The lambda at the end registers the writer during static initialisation.
 */
#include "topics/forms3d/IntegralsLegend.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

IntegralsDescription DescribeIntegrals(int kind, int shown, const QString& upper, const QString& lower,
                                       TColor color1, TColor color2) {
    using Placing = IntegralsDescription::Placing;
    switch (kind) {
    case 1:
        if (shown == 1) return {Placing::Single, {{QStringLiteral("f(X) = ") + upper, color1, 220}}};
        if (shown == 2) return {Placing::Single, {{QStringLiteral("f(Y) = ") + lower, color2, 220}}};
        if (shown == 3)
            return {Placing::CentredBlock,
                    {{QStringLiteral("f1(X) = ") + upper, color1, 210}, {QStringLiteral("f2(X) = ") + lower, color2, 230}}};
        return {};
    case 2:
        // Both terms take the first colour because they are the two coordinates of one curve;
        // color2 and shown play no part here.
        return {Placing::AlignedOnFirst,
                {{QStringLiteral("X = f(K) = ") + upper, color1, 210}, {QStringLiteral("Y = f(K) = ") + lower, color1, 230}}};
    case 3: return {Placing::Single, {{QStringLiteral("r = f(W) = ") + upper, color1, 220}}};
    default: return {};
    }
}

namespace {

bool WriteIntegralLines(SceneLegendPage& page) {
    if (!gIntegrals3DWindow) return true;
    const Integrals3DWindow& w = *gIntegrals3DWindow;
    // 0 stands for no button checked; for kind 1 it leads to an empty description, so nothing is
    // written.
    const int shown = w.Rb_1->Checked() ? 1 : w.Rb_2->Checked() ? 2 : w.Rb_3->Checked() ? 3 : 0;
    const IntegralsDescription d = DescribeIntegrals(IntegralKind3D, shown, w.Ed_Oben->Text().trimmed(),
                                                     w.Ed_Unten->Text().trimmed(), Graph3DObjectColor1,
                                                     Graph3DObjectColor2);
    switch (d.How) {
    case IntegralsDescription::Placing::None: break;
    case IntegralsDescription::Placing::Single:
        // A Single result carries exactly one line, so index 0 is valid.
        page.Canvas().Font.Color = d.Lines[0].Color;
        page.WriteCentred(d.Lines[0].Text, d.Lines[0].Offset);
        break;
    case IntegralsDescription::Placing::CentredBlock: page.WriteCentredBlock(d.Lines); break;
    case IntegralsDescription::Placing::AlignedOnFirst: page.WriteAlignedOnFirst(d.Lines); break;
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
