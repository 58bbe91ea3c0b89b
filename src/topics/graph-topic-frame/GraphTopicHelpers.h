// The helpers the graph topic records of this folder share.
#pragma once

#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/TopicPresets.h"

namespace kv {


inline QString ObjectFileCaption(const QString& prefix) {
    if (ObjectFileName.isEmpty()) return prefix;
    return prefix + QStringLiteral(" [") + QFileInfo(ObjectFileName).fileName() + QStringLiteral("]");
}

// The range of the section topics, plotted with the coarser step.
inline void SectionRange() {
    SetViewRange(-7, 7, -9.8, 4.2);
    GraphStepWidth = 3;
}

// The help pages of the graph modes, in four groups: the help command tests
// other topics between them.
using ModePage = std::pair<std::uint8_t, int>;

inline int ModePageOf(std::span<const ModePage> pages) {
    for (const auto& [mode, page] : pages)
        if (GraphMode == mode) return page;
    return 0;
}

}  // namespace kv
