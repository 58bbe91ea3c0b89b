// The graph window of an interactive topic as its menu command leaves it, on
// a plot of 1600 x 1000 pixels and a view of -20..20 by -12.5..12.5, for the
// benchmarks that time one mouse step against one full repaint.
#pragma once
#include <QApplication>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/MessageBox.h"

namespace kv::bench {

inline constexpr int kPlotWidth = 1600;
inline constexpr int kPlotHeight = 1000;

// The topic `mode` with the style record `style`, axes, scale and grid shown;
// the window is shown and sized, its layers too. The caller places the
// topic's points and paints once.
inline void SetUpInteractiveGraph(std::uint8_t mode, std::uint8_t style) {
    SetMessageBoxHandler([](const MessageBoxRequest&) { return mrOk; });
    BuildMessageCatalogue();
    CreateGraphPictureLayers();
    ObjectNames = std::make_unique<QStringList>();
    TopicGraphStyle& record = GraphStyles[style];
    record.KoordZeig = record.KoordSkal = record.RasterZeig = record.KoordBeschr = 1;
    GraphMainColor = clWhite;
    GraphPenColor = clSilver;
    GraphFontSize = 8;
    GraphStepWidth = 1;
    TopicFormOpen = 1;
    PickersEnabled = 1;
    GraphMode = mode;
    GraphStyleIndex = style;
    TopicRedrawByMausOperation = 1;
    GraphShowText = 1;
    GraphFormulaListMode = 1;
    RadianMode = 1;
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"(X)"});
    GraphItemList = std::make_unique<QStringList>(QStringList{"0"});
    CreateFormIfNeeded(gGraphWindow);
    gGraphWindow->Show();
    QCoreApplication::processEvents();
    gGraphWindow->resize(kPlotWidth + 120, kPlotHeight + 160);
    QCoreApplication::processEvents();
    gGraphWindow->Pb_PaintBox1->SetBounds(0, PaintBoxReserve + 24, kPlotWidth + 80, kPlotHeight + 40);
    gGraphWindow->Pb_PaintBox2->SetBounds(45, PaintBoxReserve + 24, kPlotWidth, kPlotHeight);
    PaintBoxWidth = kPlotWidth + 80;
    PaintBoxHeight = kPlotHeight + 40;
    for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get(), GraphCurveLayer.get(), GraphAuxLayer.get(),
                          GraphComposite.get(), TopicLayer.get(), TextLayer.get()})
        layer->SetSize(PaintBoxWidth, PaintBoxHeight);
    PlotWidth = kPlotWidth;
    PlotHeight = kPlotHeight;
    SetViewRange(-20, 20, -12.5, 12.5);
    ViewYTop = ViewYMax;
    ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
    ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
}

inline void RepaintGraphOnce() { gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1); }

// The first topic point grabbed and moved one step, back and forth over 300
// pixels about the plot's middle, to the finished picture.
inline void DragFirstPointOnce() {
    static int step = 0;
    GrabbedPoint = 1;
    const int x = 45 + kPlotWidth / 2 - 150 + (step++ % 300);
    gGraphWindow->Pb_PaintBox1MouseMove(gGraphWindow->Pb_PaintBox1, 0, x, PointPickers[1].y());
    gGraphWindow->EndPaintBoxCanvases();
}

}  // namespace kv::bench
