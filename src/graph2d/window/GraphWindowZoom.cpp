// Graph window: zoom, scrolling, reset view and the scaling commands.
#include <QWheelEvent>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/mouse/MouseMeasuring.h"
#include "graph2d/painters/GraphSwitchPresets.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphSettingsKeys.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/LayoutMath.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/window/ZoomView.h"
#include "platform/gfx/Screen.h"

namespace kv {

namespace {

// The member initializers copy the four range globals at construction, so declaring a SavedRange
// takes a snapshot. Differs then compares it exactly with whatever the globals hold at the time of
// the call.
struct SavedRange {
    double xMin = ViewXMin, xMax = ViewXMax, yMin = ViewYMin, yMax = ViewYMax;
    bool Differs() const { return xMin != ViewXMin || xMax != ViewXMax || yMin != ViewYMin || yMax != ViewYMax; }
};

}  // namespace

// Zoom, scrolling, reset and the resize pass repaint through here. Parametric curves need
// PaintCurveGraph, which puts off a request that arrives while it is still painting.
void GraphWindow::RepaintGraph() {
    if (ParametricCurveMode) PaintCurveGraph(Pb_PaintBox1);
    else PaintGraph(Pb_PaintBox1);
}

void GraphWindow::Sp_Btn_Zoom_GroesserClick(QObject* Sender) {
    Sp_Btn_Zoom_Ursprung->SetEnabled(true);
    M_Zoom_Ursprung->SetEnabled(true);
    Sp_Btn_Zoom_Kleiner->SetEnabled(true);
    M_Zoom_Kleiner->SetEnabled(true);
    // A scale that is already too small turns the zoom into a reset. The grabbed point and the
    // zoom rectangle are dropped first, so no mouse action begun in the old view carries on in the
    // new one.
    if (ScaleTooSmallForZoom()) {
        GrabbedPoint = 0;
        ZoomRectState = 0;
        Sp_Btn_Zoom_UrsprungClick(Sender);
        return;
    }
    const ZoomInOutcome outcome = ZoomInView();
    Sp_Btn_Zoom_Groesser->SetEnabled(outcome.zoomOutEnabled);
    M_Zoom_Groesser->SetEnabled(outcome.zoomOutEnabled);
    // Runs after the zoom because it compares the new range with the defaults. It overrides the
    // enabling at the top of this method, except in topics with ResetViewStays, where that
    // enabling stands.
    UpdateResetViewState();
    if (outcome.changed) RepaintGraph();
}

void GraphWindow::Sp_Btn_Zoom_KleinerClick(QObject* Sender) {
    if (ScaleTooSmallForZoom()) {
        GrabbedPoint = 0;
        ZoomRectState = 0;
        Sp_Btn_Zoom_UrsprungClick(Sender);
        return;
    }
    Sp_Btn_Zoom_Ursprung->SetEnabled(true);
    Sp_Btn_Zoom_Groesser->SetEnabled(true);
    const ZoomOutOutcome outcome = ZoomOutView();
    // This command only ever switches itself off here; zooming the other way or resetting the view
    // enables it again.
    if (outcome.zoomInDisabled) {
        Sp_Btn_Zoom_Kleiner->SetEnabled(false);
        M_Zoom_Kleiner->SetEnabled(false);
    }
    UpdateResetViewState();
    RepaintGraph();
}

void GraphWindow::Sp_Btn_Zoom_UrsprungClick(QObject* Sender) {
    (void)Sender;
    Sp_Btn_Zoom_Ursprung->SetEnabled(false);
    M_Zoom_Ursprung->SetEnabled(false);
    Sp_Btn_Zoom_Groesser->SetEnabled(true);
    Sp_Btn_Zoom_Kleiner->SetEnabled(true);
    M_Zoom_Kleiner->SetEnabled(true);
    // The snapshot has to precede ApplyDefaultViewRange. ResetPlotSize and the presets may change
    // the range as well, so the comparison waits until the end.
    const SavedRange before;
    ApplyDefaultViewRange(ReadDefaultRangeKeys());

    const int screenWidth = ScreenWidth(), screenHeight = ScreenHeight();
    Scb_ScrollBar_Ver->SetLeft(ClientWidth() - Scb_ScrollBar_Ver->Width());
    // ResizeLayers leaves PaintBoxWidth and PaintBoxHeight at the layer size, which is at least
    // the screen's. Both are set back to the visible area here, because ResetPlotSize derives the
    // plot size from them.
    PaintBoxHeight = ClientHeight() - 59;
    Scb_ScrollBar_Ver->SetHeight(VerticalBarHeight(ClientHeight(), pan_buttons->height(), Scb_ScrollBar_Hor->height(),
                                                   Pan_Koordinaten->height(), screenWidth, screenHeight));
    Scb_ScrollBar_Ver->SetWidth(17);
    Scb_ScrollBar_Hor->SetTop(Pan_Koordinaten->Top() - Scb_ScrollBar_Hor->Height());
    Scb_ScrollBar_Hor->SetWidth(ClientWidth() - 17);
    PaintBoxWidth = ShownPaintBoxWidth();
    Pb_PaintBox1->SetBounds(Pb_PaintBox1->Left(), Pb_PaintBox1->Top(), PaintBoxWidth, PaintBoxHeight);
    ResetPlotSize(screenWidth, screenHeight);

    // Comes after ResetPlotSize, which in linear scaling overwrites the range with the SavedView
    // bounds; a range preset before it would be lost. ViewYTop and the scales are taken from the
    // final range.
    ApplyResetViewPresets(CurrentViewPresetForms());
    ViewYTop = ViewYMax;
    ComputeViewScales();
    if (before.Differs()) RepaintGraph();
}

void GraphWindow::UpdateResetViewState() {
    if (CurrentTopicView().ResetViewStays) return;
    const DefaultRangeKeys keys = ReadDefaultRangeKeys();
    // Compared with the non-linear keys in every scaling: in linear scaling the
    // command stays enabled after a reset.
    const bool atDefault = keys.YOKoord == ViewYMax && keys.XRKoord == ViewXMax && keys.XLKoord == ViewXMin &&
                           keys.YUKoord == ViewYMin;
    Sp_Btn_Zoom_Ursprung->SetEnabled(!atDefault);
    M_Zoom_Ursprung->SetEnabled(!atDefault);
}

// The bar's position is a step relative to 0, not a place in the view. After a successful scroll
// it returns to 0, so the next move counts from there again; when ScrollViewHorizontal returns
// false, nothing is repainted.
void GraphWindow::Scb_ScrollBar_HorChange(QObject* Sender) {
    (void)Sender;
    if (ScrollingBlocked()) {
        Scb_ScrollBar_Hor->SetPosition(0);
        return;
    }
    if (!ScrollViewHorizontal(Scb_ScrollBar_Hor->Position())) return;
    RepaintGraph();
    Scb_ScrollBar_Hor->SetPosition(0);
    UpdateResetViewState();
}

void GraphWindow::Scb_ScrollBar_VerChange(QObject* Sender) {
    (void)Sender;
    if (ScrollingBlocked()) {
        Scb_ScrollBar_Ver->SetPosition(0);
        return;
    }
    if (!ScrollViewVertical(Scb_ScrollBar_Ver->Position())) return;
    RepaintGraph();
    Scb_ScrollBar_Ver->SetPosition(0);
    UpdateResetViewState();
}

void GraphWindow::wheelEvent(QWheelEvent* event) {
    // Turns smaller than a notch add up across events. With a rest of 50, a delta of 100 gives
    // 150: one step is made and 30 is kept for the next event.
    QPoint turn = wheelRest_ + event->angleDelta();
    // With Shift the vertical turn, including its kept rest, is added to the horizontal one, so
    // the wheel scrolls sideways.
    if (event->modifiers() & Qt::ShiftModifier) turn = QPoint(turn.x() + turn.y(), 0);
    // Qt counts angleDelta in eighths of a degree, so a common wheel notch of 15 degrees is 120.
    constexpr int kNotch = 120;
    // Turning the wheel away from the user moves the view up, tilting it
    // left moves the view left, as the arrow keys do.
    while (turn.y() >= kNotch || turn.y() <= -kNotch) {
        const int sign = turn.y() > 0 ? 1 : -1;
        // Setting the position scrolls through the bar's change handler, so the wheel obeys
        // ScrollingBlocked as well. A delta of 240 makes two separate steps of -1.
        Scb_ScrollBar_Ver->SetPosition(-sign);
        turn.ry() -= sign * kNotch;
    }
    while (turn.x() >= kNotch || turn.x() <= -kNotch) {
        const int sign = turn.x() > 0 ? 1 : -1;
        Scb_ScrollBar_Hor->SetPosition(-sign);
        turn.rx() -= sign * kNotch;
    }
    wheelRest_ = turn;
    event->accept();
}

void GraphWindow::M_AufloesClick(QObject* Sender) {
    // The message only informs: leaving linear scaling goes ahead whatever the user answers.
    if (LinearScaling && GraphObjects().Count() > 0)
        ShowCatalogueMessage(184, {}, MsgDlgType::Information);
    LinearScaling = LinearScaling ? 0 : 1;
    Shape1->SetVisible(LinearScaling);
    // ShownPaintBoxWidth subtracts the paint box's left edge, so the box must move before the
    // reset below measures it. With a client width of 1000 the box is 983 wide, or 963 in linear
    // scaling.
    PaintBoxReserve2 = LinearScaling ? 20 : 0;
    Pb_PaintBox1->SetLeft(PaintBoxReserve2);
    if (ObjectConstructionMode) TopicLayout = LinearScaling;
    MeasureClickCount = 0;
    if (!LinearScaling) {
        // Measuring ends with linear scaling; the command says so when shown again.
        MeasureWithMouse = 0;
        SetMeasuringCaption(*this);
    }
    M_Messen->SetVisible(LinearScaling);
    N_Messen->SetVisible(LinearScaling);
    // The reset rebuilds plot size, range and scales for the new scaling, so LinearScaling and
    // TopicLayout must already have their new values.
    Sp_Btn_Zoom_UrsprungClick(Sender);
}

void GraphWindow::M_MausZoomClick(QObject* Sender) {
    (void)Sender;
    M_MausZoom->SetChecked(!M_MausZoom->Checked());
    IniWriteBool(GlobalIni, QStringLiteral("Graph"), QStringLiteral("Zoomexakt"), M_MausZoom->Checked());
    MouseZoomExact = M_MausZoom->Checked() ? 1 : 0;
}

}  // namespace kv
