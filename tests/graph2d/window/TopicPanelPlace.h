// Where the graph window puts a topic's floating panel (a parameter form, a
// side panel, the object palette): at the lower right corner of the plot
// box, its frame's right edge on the screen's and its foot on the plot box's
// last row, so that the x axis numbers under the plot box stay clear.
#pragma once
#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "graph2d/window/GraphWindow.h"

namespace kv::test {

// The row the panel's frame ends on: the plot box's last row on the screen,
// or the row above the horizontal scroll bar where the plot box runs on under
// the bar, or the screen's last row where the plot box runs on below it.
inline int TopicPanelFootRow(const GraphWindow& graph) {
    const int plot = graph.Pb_PaintBox2->mapToGlobal(QPoint(0, graph.Pb_PaintBox2->height() - 1)).y();
    const int bar = graph.Scb_ScrollBar_Hor->mapToGlobal(QPoint(0, 0)).y() - 1;
    return std::min({plot, bar, graph.screen()->availableGeometry().bottom()});
}

// The panel of a maximised graph window: its place reaches 10 pixels past the
// window's right edge, so the panel ends at the screen's right edge.
inline void ExpectAtThePlotBoxCorner(const GraphWindow& graph, const QWidget& panel) {
    const QRect frame = panel.frameGeometry();
    EXPECT_EQ(frame.right(), graph.screen()->availableGeometry().right());
    EXPECT_EQ(frame.bottom(), TopicPanelFootRow(graph));
}

}  // namespace kv::test
