// The graph layouts of the topic windows: a layout item writes its layout into
// the topic's style record, shows the topic's example and reloads the records
// of every open topic window from Col.ini afterwards.
#include "graph2d/styles/GraphLayouts.h"

#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/state/GraphState.h"

namespace kv {

namespace {

// Keeps the axis resolution and the linear scaling while a layout runs and
// puts them back, with both layout flags cleared, however the run ends: a
// failed example or reload must not leave the graph window in layout mode.
class LayoutRunScope {
public:
    LayoutRunScope() : axisResolutionMode_(AxisResolutionMode), linearScaling_(LinearScaling) {
        GraphLayoutApplied = 1;
        GraphShowValues = 1;
        LayoutLinearScaling = 0;
    }
    ~LayoutRunScope() {
        AxisResolutionMode = axisResolutionMode_;
        LinearScaling = linearScaling_;
        GraphLayoutApplied = 0;
        LayoutLinearScaling = 0;
    }
    LayoutRunScope(const LayoutRunScope&) = delete;
    LayoutRunScope& operator=(const LayoutRunScope&) = delete;

private:
    std::uint8_t axisResolutionMode_;
    std::uint8_t linearScaling_;
};

}  // namespace

void ApplyGraphLayout(QObject* Sender, std::span<const GraphLayoutTopic> topics) {
    const LayoutRunScope scope;
    for (const GraphLayoutTopic& topic : topics) {
        const TopicItems<4> items = topic.items();
        if (!items[0]) continue;   // the window is not open
        TopicGraphStyle& style = GraphStyles[topic.record];
        for (int k = 0; k < 4; ++k) {
            if (!Sender || Sender != items[static_cast<std::size_t>(k)]) continue;
            WriteGraphLayout(topic.layouts[static_cast<std::size_t>(k)], style);
            topic.runExample(k + 1, Sender);
        }
        ReloadTopicStyle(ColIni.get(), QString::fromUtf16(topic.section), style, topic.slotCount, topic.fills);
    }
}

void ApplyGraphLayout(QObject* Sender) {
    ApplyGraphLayout(Sender, GraphLayoutTopics());
}

}  // namespace kv
