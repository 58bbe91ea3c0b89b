// The topic windows with graph layouts, one row each, in their fixed order.
// A window adds its row when it is built.
#include "graph2d/styles/GraphLayoutTopics.h"

#include "graph2d/modes/Unit1.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/Unit111.h"
#include "topics/geometry/Unit70.h"

namespace kv {

namespace {

// The four layout items of an open calculus window, which its frame holds.
template <auto& FormVar>
TopicItems<4> CalculusLayoutItems() {
    if (!FormVar) return {};
    const auto& items = FormVar->GraphLayouts;
    return {items[0], items[1], items[2], items[3]};
}

constexpr GraphLayoutTopic kTopics[] = {
    {&OpenTopicItems<4, Form1, &TForm1::M_Layout1, &TForm1::M_Layout2, &TForm1::M_Layout3, &TForm1::M_Layout4>,
     &RunExampleWithSender<Form1, &TForm1::Beispiel51Click>, 0, u"U1", 8, {},
     TopicLayoutRow(1)},
    {&CalculusLayoutItems<Form111>, &RunExampleWithSender<Form111, &TForm111::GraphicExampleClick>, 5, u"UKD", 5,
     {}, TopicLayoutRow(7)},
    {&OpenTopicItems<4, Form70, &TForm70::GraphLayout11, &TForm70::GraphLayout21, &TForm70::GraphLayout31,
                     &TForm70::GraphLayout41>,
     &RunExampleWithSender<Form70, &TForm70::Beispiel4Click>, 17, u"U70", 3, {{{u"Fill1", 2}, {u"Fill2", 3}}},
     TopicLayoutRow(25)},
};

}  // namespace

std::span<const GraphLayoutTopic> GraphLayoutTopics() {
    return kTopics;
}

}  // namespace kv
