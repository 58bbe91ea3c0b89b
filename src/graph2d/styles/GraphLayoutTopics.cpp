// The topic windows with graph layouts, one row each, in their fixed order.
// A window adds its row when it is built.
#include "graph2d/styles/GraphLayoutTopics.h"

#include "graph2d/modes/Unit1.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/Unit107.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit111.h"
#include "topics/calculus/Unit39.h"
#include "topics/geometry/Unit68.h"
#include "topics/geometry/Unit70.h"
#include "topics/stochastics/Unit11.h"
#include "topics/stochastics/Unit26.h"
#include "topics/stochastics/Unit28.h"
#include "topics/stochastics/Unit29.h"
#include "topics/stochastics/Unit37.h"

namespace kv {

namespace {

TopicItems<4> IntegralLayoutItems() {
    if (!Form108) return {};
    return {Form108->GraphLayouts[0], Form108->GraphLayouts[1], Form108->GraphLayouts[2], Form108->GraphLayouts[3]};
}

// Layouts 1 to 3 show example 2 with its graph, layout 4 the same functions
// with the integration range marked.
void RunIntegralLayoutExample(int layout, QObject* Sender) {
    (void)Sender;
    if (!Form108) return;
    if (layout == 4)
        Form108->RunIntegralExample3(Form108->Beispiel3numerisch1);
    else
        Form108->ExplicitExampleClick(Form108->Beispiel2graphisch1);
}

// The four layout items of an open window, which its topic frame holds.
template <auto& FormVar>
TopicItems<4> FrameLayoutItems() {
    if (!FormVar) return {};
    const auto& items = FormVar->GraphLayouts;
    return {items[0], items[1], items[2], items[3]};
}

constexpr GraphLayoutTopic kTopics[] = {
    {&OpenTopicItems<4, Form1, &TForm1::M_Layout1, &TForm1::M_Layout2, &TForm1::M_Layout3, &TForm1::M_Layout4>,
     &RunExampleWithSender<Form1, &TForm1::Beispiel51Click>, 0, u"U1", 8, {},
     TopicLayoutRow(1)},
    {&OpenTopicItems<4, Form39, &TForm39::GraphLayout11, &TForm39::GraphLayout21, &TForm39::GraphLayout31,
                     &TForm39::GraphLayout41>,
     &RunExampleWithSender<Form39, &TForm39::Bsp2_GraphClick>, 14, u"U39", 1, {}, TopicLayoutRow(19)},
    {&FrameLayoutItems<Form111>, &RunExampleWithSender<Form111, &TForm111::GraphicExampleClick>, 5, u"UKD", 5,
     {}, TopicLayoutRow(7)},
    {&OpenTopicItems<4, Form68, &TForm68::GraphLayout11, &TForm68::GraphLayout21, &TForm68::GraphLayout31,
                     &TForm68::GraphLayout41>,
     &RunExampleWithSender<Form68, &TForm68::Beispiel3Click>, 16, u"U68", 7, {{{u"Fill", 1}}}, TopicLayoutRow(24)},
    {&OpenTopicItems<4, Form70, &TForm70::GraphLayout11, &TForm70::GraphLayout21, &TForm70::GraphLayout31,
                     &TForm70::GraphLayout41>,
     &RunExampleWithSender<Form70, &TForm70::Beispiel4Click>, 17, u"U70", 3, {{{u"Fill1", 2}, {u"Fill2", 3}}},
     TopicLayoutRow(25)},
    {&IntegralLayoutItems, &RunIntegralLayoutExample, 41, u"U108", 2, {{{u"Fill", 46}}}, TopicLayoutRow(6)},
    {&FrameLayoutItems<Form11>, &RunExampleWithSender<Form11, &TForm11::Beispiel31Click>, 33, u"U11", 1, {},
     TopicLayoutRow(41)},
    // The distribution windows show the graph of their third example item.
    {&FrameLayoutItems<Form26>,
     &RunExampleWithItem<Form26, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>, 34,
     u"U26", 1, {{{u"Fill", 27}}}, TopicLayoutRow(43)},
    {&FrameLayoutItems<Form28>,
     &RunExampleWithItem<Form28, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>, 35,
     u"U28", 1, {{{u"Fill", 28}}}, TopicLayoutRow(44)},
    {&FrameLayoutItems<Form29>,
     &RunExampleWithItem<Form29, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>, 36,
     u"U29", 1, {{{u"Fill", 29}}}, TopicLayoutRow(45)},
    {&FrameLayoutItems<Form37>, &RunExampleWithSender<Form37, &TForm37::Beispiel21Click>, 39, u"U37", 1,
     {{{u"Fill", 30}}}, TopicLayoutRow(48)},
    {&FrameLayoutItems<Form107>, &RunExampleWithSender<Form107, &TForm107::Beispiel1mitGraph1Click>, 29, u"U107",
     1, {}, TopicLayoutRow(35)},
};

}  // namespace

std::span<const GraphLayoutTopic> GraphLayoutTopics() {
    return kTopics;
}

}  // namespace kv
