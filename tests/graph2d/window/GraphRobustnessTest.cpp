// The graph window under degenerate views and sizes: nothing faults, hangs or
// leaves a scale the painters cannot step with.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "GraphWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "support/FormDriver.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {
namespace {

using test::GraphWindowTest;

// Every command that changes the view, in a tiny and an empty window and back.
void DriveEveryViewCommand(GraphWindow& graph) {
    // A zoom button may be disabled in some topics and views, so it is clicked only while it is
    // enabled.
    for (const char* button : {"Sp_Btn_Zoom_Groesser", "Sp_Btn_Zoom_Kleiner", "Sp_Btn_Zoom_Ursprung"}) {
        if (graph.findChild<QWidget*>(QString::fromLatin1(button))->isEnabled()) test::Click(graph, button);
    }
    graph.Scb_ScrollBar_Hor->SetPosition(1);
    graph.Scb_ScrollBar_Ver->SetPosition(-1);
    graph.SetWindowState(WindowState::Normal);
    for (QSize size : {QSize(0, 0), QSize(30, 20), QSize(1, 700), QSize(640, 480)}) {
        graph.SetClientSize(size.width(), size.height());
        graph.Invalidate();
        // The wait runs the event loop, so the invalidated window can paint at this size before
        // the next one is set.
        QTest::qWait(1);
        if (graph.Sp_Btn_Zoom_Groesser->isEnabled()) test::Click(graph, "Sp_Btn_Zoom_Groesser");
    }
}

TEST_F(GraphWindowTest, DegenerateRangesAndSizesInEveryKindOfTopic) {
    struct Range {
        const char* name;
        const char *xl, *xr, *yu, *yo;
    };
    // A double ends near 1.8E308: in the first row the limits fit but their difference, 2E308,
    // does not, and in the second 1E400 itself does not fit. The last row holds texts that are no
    // numbers, one of them empty.
    const Range ranges[] = {
        {"huge", "-1E308", "1E308", "-1E308", "1E308"},
        {"beyond the numbers", "-1E400", "1E400", "-5", "5"},
        {"far below a pixel", "0", "1E-300", "0", "1E-300"},
        {"not numbers", "x", "y", "", "-"},
    };
    // A null flag stands for a topic without a mode switch of its own, told apart by its scaling
    // alone.
    struct Topic {
        const char* name;
        std::uint8_t* flag;
        std::uint8_t linear;
    };
    const Topic topics[] = {
        {"function graph", nullptr, 0},
        {"linear scaling", nullptr, 1},
        {"conic section", &ConicSectionMode, 1},
        {"sine-cosine", &SineCosineMode, 0},
        {"law of large numbers", &LargeNumbersMode, 0},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.name);
        // The limits are stored as text before the window runs, so the window has to cope with the
        // unreadable ones itself.
        SetGraphKey(QStringLiteral("XL-Koord"), QString::fromLatin1(r.xl));
        SetGraphKey(QStringLiteral("XR-Koord"), QString::fromLatin1(r.xr));
        SetGraphKey(QStringLiteral("YU-Koord"), QString::fromLatin1(r.yu));
        SetGraphKey(QStringLiteral("YO-Koord"), QString::fromLatin1(r.yo));
        SetGraphKey(QStringLiteral("XL-Gleich"), QString::fromLatin1(r.xl));
        SetGraphKey(QStringLiteral("XR-Gleich"), QString::fromLatin1(r.xr));
        for (const Topic& t : topics) {
            SCOPED_TRACE(t.name);
            // Raised for one window run and lowered after it, so the next topic does not inherit
            // the mode; LinearScaling is written anew for each topic.
            if (t.flag) *t.flag = 1;
            LinearScaling = t.linear;
            AxisResolutionMode = 3;
            RunGraphWindow([](GraphWindow& graph) {
                DriveEveryViewCommand(graph);
                // Checked after the whole drive, at the last size of 640 by 480; a failure prints
                // the scale.
                EXPECT_TRUE(UsableScale(ViewScaleX)) << ViewScaleX;
                EXPECT_TRUE(UsableScale(ViewScaleY)) << ViewScaleY;
                EXPECT_GT(PlotWidth, 0);
            });
            if (t.flag) *t.flag = 0;
        }
    }
}

}  // namespace
}  // namespace kv
