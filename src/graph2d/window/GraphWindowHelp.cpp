// Graph window: the help command and the text toggle.
#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphHelp.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

std::vector<int> GraphHelpContexts() {
    std::vector<int> pages;
    for (const GraphTopicRecord* topic : HelpTopics()) {
        if (!topic->HelpContext) continue;
        if (const int page = topic->HelpContext()) pages.push_back(page);
    }
    return pages;
}

void GraphWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    ShowHelp();
}

void GraphWindow::ShowHelp() {
    const std::vector<int> pages = GraphHelpContexts();
    if (pages.empty()) return Form::ShowHelp();
    for (int page : pages) HelpSystem::ShowContext(page);
}

void GraphWindow::Btn_TextClick(QObject* Sender) {
    // The window's switch and the topic's stored switch are toggled each on
    // its own: they need not agree.
    GraphShowText = !GraphShowText;
    std::uint8_t& stored = GraphStyles.at(GraphStyleIndex).TextZeig;
    stored = !stored;
    M_Text->SetCaption(GraphShowText ? QStringLiteral("Hide text") : QStringLiteral("Show text"));
    if (LinearCombinationMode || LinesAndVectorsMode)
        PaintGraph(Pb_PaintBox1);
    else if (GraphMode != kModeNone && !TopicRedrawByMausOperation)
        Scr_ZyklBewegungChangeChange(Sender);
    else
        MausOperation(Sender);
}

}  // namespace kv
