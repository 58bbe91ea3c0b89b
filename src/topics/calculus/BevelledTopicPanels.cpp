/*
 * Creates both panels at their start rectangles, then hands their placement over to alignment,
 * bottom before client, and returns them through the reference parameters.
 */
#include "topics/calculus/BevelledTopicPanels.h"

#include "platform/ui/Containers.h"
#include "platform/ui/Make.h"

namespace kv {

void BuildBevelledTopicPanels(QWidget* client, int width, int topHeight, int bottomHeight, Panel*& top,
                              Panel*& bottom) {
    top = Make<Panel>(client, "Pan_Oben", {0, 0, width, topHeight});
    bottom = Make<Panel>(client, "Pan_Unten", {0, topHeight, width, bottomHeight});
    bottom->SetAlign(Align::Bottom);
    top->SetAlign(Align::Client);
}

}  // namespace kv
