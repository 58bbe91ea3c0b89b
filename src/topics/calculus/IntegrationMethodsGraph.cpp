// What the 2D graph window reads of the "Integration methods" window.
#include "topics/calculus/IntegrationMethodsGraph.h"

#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/IntegrationStrips.h"
#include "topics/calculus/Unit223.h"

namespace kv {

extern const GraphTopicRecord kIntegrationMethodsTopic;

namespace {

IntegrationStripsOptions ReadIntegrationStrips() {
    IntegrationStripsOptions strips;
    if (!Form223) return strips;
    strips.WindowOpen = true;
    strips.FirstPage = Form223->OnFirstPage();
    strips.Checking = Form223->Chb_Kontrolle->Checked();
    strips.Rule = Form223->Rb_Rechteck->Checked()  ? IntegrationRule::Rectangles
                  : Form223->Rb_Trapez->Checked()  ? IntegrationRule::Trapezoids
                  : Form223->Rb_Simpson->Checked() ? IntegrationRule::Simpson
                                                   : IntegrationRule::None;
    strips.FromText = Form223->Ed_Darst_Von->Text();
    strips.ToText = Form223->Ed_Darst_Bis->Text();
    strips.Formula = Form223->Ed_Oben->Text();
    strips.Steps = Form223->Scr_Stellen->Position();
    return strips;
}

// The topic's graph mode reads the window's interval and function too.
const bool kStripsReaderRegistered = (RegisterIntegrationStripsReader(ReadIntegrationStrips), true);

}  // namespace

void ReadIntegrationMethodsCurves(CurveTopics& topics) {
    if (Form223) topics.Topics.Put<IntegrationStripsOptions>(kIntegrationMethodsTopic) = ReadIntegrationStrips();
}

std::array<const QObject*, 4> IntegrationMethodsLayoutItems() {
    if (!Form223) return {};
    return {Form223->GraphLayout11, Form223->GraphLayout21, Form223->GraphLayout31, Form223->GraphLayout41};
}

void RunIntegrationMethodsLayoutExample(int layout, QObject* Sender) {
    (void)layout;
    (void)Sender;
    if (Form223) Form223->M_Beispiel3_GraphClick(Form223->M_Beispiel3_Graph);
}

void RedrawIntegrationMethodsSwatches() {
    if (Form223) Form223->DrawStyleSwatches();
}

bool IsIntegrationMethodsColourExample(const QObject* item) {
    if (!Form223 || !item) return false;
    return item == Form223->M_Beispiel1_Graph || item == Form223->M_Beispiel2_Graph ||
           item == Form223->M_Beispiel3_Graph;
}

}  // namespace kv
