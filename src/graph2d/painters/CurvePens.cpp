// Curve pens per topic.
#include "graph2d/painters/CurvePens.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/state/GraphWorkState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

// Curve indices become item numbers here, and style entries become pen settings. Each topic record
// that has a pen rule is run in list order on the same canvas. An absent list and an index outside
// it raise the same error.
int CurveItem(int j) {
    if (!GraphItemList || j < 0 || j >= GraphItemList->size())
        throw ConvertError(QStringLiteral("List index out of bounds"));
    return StrToInt(GraphItemList->at(j));
}

void PenFromStyle(Canvas& canvas, int record, int entry) {
    if (record < 0 || record >= static_cast<int>(GraphStyles.size()) || entry < 0 || entry >= 24) return;
    const TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(record)];
    canvas.Pen.Color = style.Colors[entry];
    // Style codes above 3 fall back to 0, so a stored 5 draws like a stored 0.
    canvas.Pen.Style = static_cast<PenStyle>(style.Styles[entry] <= 3 ? style.Styles[entry] : 0);
    canvas.Pen.Width = style.Bold[entry] ? 2 : 1;
}

void ApplyCurvePen(Canvas& canvas, int j, std::uint8_t& dotMode) {
    for (const GraphTopicRecord* topic : CurvePenTopics())
        if (topic->CurvePen) topic->CurvePen(canvas, j, dotMode);
    SimulationRunning = SimulationPaused = SimulationEnded = 0;
}

}  // namespace kv
