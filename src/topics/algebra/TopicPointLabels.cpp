/*
 * Collects one label per topic point from the shared PointX and PointY arrays and hands them to
 * DrawFigureLabels in a single call.
 */
#include "topics/algebra/TopicPointLabels.h"

#include <vector>

#include "graph2d/state/TopicPoints.h"
#include "core/formula/FormulaEngine.h"
#include "platform/base/NumberText.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

void DrawTopicPointLabels(Canvas& c, bool coordinates) {
    std::vector<FigureLabel> labels;
    // Points count from 1, and the second bound keeps k within the topic points when PointCount is
    // larger.
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        const long double x = PointX[static_cast<std::size_t>(k)], y = PointY[static_cast<std::size_t>(k)];
        QString text = QStringLiteral("P") + IntToStr(k);
        if (coordinates)
            text += QStringLiteral(" (") + FixedText(x, 12, 3) + QStringLiteral(" / ") + FixedText(y, 12, 3) + u')';
        labels.push_back({x, y, 15, -5, text});
    }
    DrawFigureLabels(c, labels);
}

}  // namespace kv
