// Graph window: the caption names the topic that opened the window and, for
// the calculation topics, quotes the formula drawn. It is one cascade of
// independent rules, one per topic record (GraphTopics.cpp), in a fixed
// order; the last rule that holds decides.
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"

namespace kv {

void GraphWindow::UpdateGraphCaption() {
    QString caption = Caption();
    try {
        for (const GraphTopicRecord* topic : CaptionTopics()) {
            if (topic->Caption) topic->Caption(caption);
        }
    } catch (const ConvertError& error) {
        // A coefficient that is no number ends the cascade; the caption keeps
        // what the rules before it set, and the user learns why.
        SetCaption(caption);
        ShowErrorMessage(error.Message());
        return;
    }
    SetCaption(caption);
}

}  // namespace kv
