// The histogram with a variable class width: the classes handed back to the
// statistics window at three widths against the class grid worked out by
// hand (lower bound minimum - w/2, classes until one reaches beyond the
// maximum), and the width text handed to the panel.
#include <gtest/gtest.h>

#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/stochastics/VariableWidthHistogram.h"

namespace kv {
namespace {

QString gWidth;
QStringList gBounds, gCounts;

void Keep(const QString& width, const QStringList& bounds, const QStringList& counts) {
    gWidth = width;
    gBounds = bounds;
    gCounts = counts;
}

TEST(VariableWidthHistogram, TheClassesAtThreeWidths) {
    test::ResetPainterState();
    test::ScopedDecimalSeparator point('.');
    const std::uint8_t saved = MeasuredValuesGraph;
    MeasuredValuesGraph = 1;
    Bitmap layer;
    layer.SetSize(200, 200);
    const struct {
        double width;
        const char* widthText;
        QStringList bounds, counts;
    } cases[] = {
        // Values 1, 2, 2, 3: w = 1 starts at 0.5; w = 0.5 at 0.75; w = 2 at 0.
        {1, "1.00", {"1.5", "2.5", "3.5"}, {"1", "2", "1"}},
        {0.5, "0.50", {"1.25", "1.75", "2.25", "2.75", "3.25"}, {"1", "0", "2", "0", "1"}},
        {2, "2.00", {"2", "4"}, {"1", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ClassWidthHistogramValues v;
        v.Open = true;
        v.Width = c.width;
        v.SortedValues = {"1", "2", "2", "3"};
        v.Minimum = 1;
        v.Maximum = 3;
        v.HandBack = Keep;
        PaintVariableWidthHistogram(layer.Canvas(), v);
        EXPECT_EQ(gWidth, QString::fromLatin1(c.widthText));
        EXPECT_EQ(gBounds, c.bounds);
        EXPECT_EQ(gCounts, c.counts);
    }
    MeasuredValuesGraph = saved;
}

}  // namespace
}  // namespace kv
