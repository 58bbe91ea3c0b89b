#include "topics/graph-topic-commands/SectionTopicCommands.h"

#include <QStringList>
#include <cstdint>

#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The switches of a section topic are in force exactly while the graph
// window is open; the topic flag selects the cutting line's drawing, mouse
// handling and menus there.
void RunSectionGraph(std::uint8_t& topicFlag, const QString& status, std::uint8_t style, int items) {
    ExampleRunning = 0;
    PickersEnabled = 0;
    GraphMarginLayout = 1;
    ShowTopicStatus(status);
    topicFlag = 1;
    SetLinearScalingForGraph();
    GraphFormulaListMode = 0;
    GraphStyleIndex = style;
    GraphItemList = std::make_unique<QStringList>();
    for (int i = 0; i < items; ++i) GraphItemList->append(IntToStr(i));
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
    topicFlag = 0;
    ResetLinearScalingAfterGraph();
    ShowTopicStatus(QString());
    GraphObjects().ClearAll(false);
    PickersEnabled = 0;
    GraphMarginLayout = 0;
}

}  // namespace

void RunConicSectionGraph(MainWindow&) {
    RunSectionGraph(ConicSectionMode, QStringLiteral(" Conic section graphically"), 25, 6);
}

void RunPyramidSectionGraph(MainWindow&) {
    RunSectionGraph(PyramidSectionMode, QStringLiteral(" Pyramid section graphically"), 26, 5);
}

}  // namespace kv
