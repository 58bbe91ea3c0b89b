// What the 2D graph window reads of the "Integration methods" window.
#include "topics/calculus/IntegrationMethodsGraph.h"

#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/IntegrationStrips.h"
#include "topics/calculus/IntegrationMethodsWindow.h"

namespace kv {

// Gives the 2D graph window access to the integration methods window without exposing its
// controls. ReadIntegrationStrips copies the current settings into a plain snapshot, which is
// handed out both through a reader registered during static initialisation and through the curve
// topics. Every access first checks gIntegrationMethodsWindow, so the functions can be called
// while the window is closed.
extern const GraphTopicRecord kIntegrationMethodsTopic;

namespace {

IntegrationStripsOptions ReadIntegrationStrips() {
    IntegrationStripsOptions strips;
    // A closed window gives the default options, with WindowOpen not set here; a reader should
    // test that before using the rest.
    if (!gIntegrationMethodsWindow) return strips;
    strips.WindowOpen = true;
    strips.FirstPage = gIntegrationMethodsWindow->OnFirstPage();
    strips.Checking = gIntegrationMethodsWindow->Chb_Kontrolle->Checked();
    strips.Rule = gIntegrationMethodsWindow->Rb_Rechteck->Checked()  ? IntegrationRule::Rectangles
                  : gIntegrationMethodsWindow->Rb_Trapez->Checked()  ? IntegrationRule::Trapezoids
                  : gIntegrationMethodsWindow->Rb_Simpson->Checked() ? IntegrationRule::Simpson
                                                   : IntegrationRule::None;
    // The limits go over as the raw field text, so blanks are still in them and no conversion can
    // fail here.
    strips.FromText = gIntegrationMethodsWindow->Ed_Darst_Von->Text();
    strips.ToText = gIntegrationMethodsWindow->Ed_Darst_Bis->Text();
    strips.Formula = gIntegrationMethodsWindow->Ed_Oben->Text();
    strips.Steps = gIntegrationMethodsWindow->Scr_Stellen->Position();
    return strips;
}

// The topic's graph mode reads the window's interval and function too.
const bool kStripsReaderRegistered = (RegisterIntegrationStripsReader(ReadIntegrationStrips), true);

}  // namespace

void ReadIntegrationMethodsCurves(CurveTopics& topics) {
    // While the window is closed no entry is put into the topics at all.
    if (gIntegrationMethodsWindow) topics.Topics.Put<IntegrationStripsOptions>(kIntegrationMethodsTopic) = ReadIntegrationStrips();
}

std::array<const QObject*, 4> IntegrationMethodsLayoutItems() {
    if (!gIntegrationMethodsWindow) return {};
    return {gIntegrationMethodsWindow->GraphLayout11, gIntegrationMethodsWindow->GraphLayout21, gIntegrationMethodsWindow->GraphLayout31, gIntegrationMethodsWindow->GraphLayout41};
}

void RunIntegrationMethodsLayoutExample(int layout, QObject* Sender) {
    (void)layout;
    (void)Sender;
    // Layout and sender are ignored; the call passes the third example's item, which makes
    // RunFirstPageExample choose Simpson.
    if (gIntegrationMethodsWindow) gIntegrationMethodsWindow->M_Beispiel3_GraphClick(gIntegrationMethodsWindow->M_Beispiel3_Graph);
}

void RedrawIntegrationMethodsSwatches() {
    if (gIntegrationMethodsWindow) gIntegrationMethodsWindow->DrawStyleSwatches();
}

bool IsIntegrationMethodsColourExample(const QObject* item) {
    // A null item is refused first, so it cannot match a menu item pointer that is itself null.
    if (!gIntegrationMethodsWindow || !item) return false;
    return item == gIntegrationMethodsWindow->M_Beispiel1_Graph || item == gIntegrationMethodsWindow->M_Beispiel2_Graph ||
           item == gIntegrationMethodsWindow->M_Beispiel3_Graph;
}

}  // namespace kv
