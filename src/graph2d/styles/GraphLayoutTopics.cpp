// The topic windows with graph layouts, one row each, in their fixed order.
// A window adds its row when it is built.
#include "graph2d/styles/GraphLayoutTopics.h"

#include "graph2d/modes/Unit1.h"
#include "topics/geometry/Unit70.h"

namespace kv {

namespace {

constexpr GraphLayoutTopic kTopics[] = {
    {&OpenTopicItems<4, Form1, &TForm1::M_Layout1, &TForm1::M_Layout2, &TForm1::M_Layout3, &TForm1::M_Layout4>,
     &RunExampleWithSender<Form1, &TForm1::Beispiel51Click>, 0, u"U1", 8, {},
     {LayoutCell("asLTgFi, axis blue; 1 red bold, 2 blue, 3-4 green"),
      LayoutCell("ASLTgFi, axis blue; 1 red bold, 2 blue, 3-4 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-24 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 red bold, 2 blue, 3-4 green")}},
    {&OpenTopicItems<4, Form70, &TForm70::GraphLayout11, &TForm70::GraphLayout21, &TForm70::GraphLayout31,
                     &TForm70::GraphLayout41>,
     &RunExampleWithSender<Form70, &TForm70::Beispiel4Click>, 17, u"U70", 3, {{{u"Fill1", 2}, {u"Fill2", 3}}},
     {LayoutCell("asLTgFi, axis blue; 2 black, 3 blue"),
      LayoutCell("ASLTgFi, axis blue; 2 black, 3 blue; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-3 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 2 green, 3 blue")}},
};

}  // namespace

std::span<const GraphLayoutTopic> GraphLayoutTopics() {
    return kTopics;
}

}  // namespace kv
