// Graph window: the layout pass that runs on every size change. It fits the
// scroll bars and the paint box to the client area, derives the plot size,
// imposes the fixed ranges of some topics, places the topic panels and
// parameter forms, resizes and clears the picture layers and repaints.
#include <algorithm>

#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/LayoutMath.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/ViewPresetForms.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/FramePlacement.h"

namespace kv {

namespace {

void Place(Panel* panel, const PanelGeometry& g) {
    panel->SetBounds(g.left, g.top, g.width, g.height);
}

// The topic panel under the plot ends above the horizontal scroll bar: on a
// screen the panel rule has no row for, its count can put the panel's foot
// over the bar.
PanelGeometry AboveBar(PanelGeometry g, const QWidget& bar) {
    g.top = std::min(g.top, bar.y() - g.height);
    return g;
}

void ClearLayer(Bitmap* layer, int width, int height) {
    if (!layer) return;
    layer->SetSize(std::max(0, width), std::max(0, height));
    Canvas& canvas = layer->Canvas();
    canvas.Brush.SetColor(GraphMainColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, layer->Width(), layer->Height());
    canvas.End();
}

}  // namespace

void GraphWindow::FormResize() {
    QObject* Sender = this;
    if (gGraphWindow) {
        const int screenWidth = ScreenWidth(), screenHeight = ScreenHeight();
        EndPaintBoxCanvases();
        LayoutFrame();
        LayoutPlotSize(screenWidth, screenHeight);
        try {
            LayoutTopicRanges(CurrentViewPresetForms(), screenWidth, screenHeight);
        } catch (const ConvertError& error) {
            // A display interval that is no number ends the pass here.
            ShowPlacedParameterForms();
            ShowErrorMessage(error.Message());
            return;
        }
        ComputeViewScales();
        if (LinearScaling) {
            LayoutLinearPlotSize(screenWidth, screenHeight);
            ComputeViewScales();
        }
        ResizeLayers();
        if ((ConicSectionMode || PyramidSectionMode || TriangleGraph || PickersEnabled) && VectorCombDefaults) {
            // The presets map the points with the origin the repaint below
            // will use, not with that of an earlier drawing.
            ComputePlotOrigin(ParametricCurveMode);
            ResetTopicPoints();
            VectorCombDefaults = 0;
        }
        if (LinearCombinationMode || LinesAndVectorsMode || TangentCotangentMode || LineSlopeMode) {
            if (LinearCombinationMode) Btn_Vekt_DarstClick(Sender);
            if (LinesAndVectorsMode || TangentCotangentMode || LineSlopeMode) Btn_Vekt_DarstClick(Sender);
        } else {
            RepaintGraph();
        }
        if (TangentNormalGraph) Scr_PunkteChange(Sender);
        // The plot box has the size the repaint gave it now: the panels
        // placed before it move to its corner, and those not shown yet appear.
        if (TopicFormOpen) PlaceParameterForms(false);
        ShowPlacedParameterForms();
    }
}

int GraphWindow::ShownPaintBoxWidth() const {
    return ClientWidth() - 17 - std::max(0, Pb_PaintBox1->Left());
}

void GraphWindow::LayoutFrame() {
    const int hBarHeight = Scb_ScrollBar_Hor->Height();
    Scb_ScrollBar_Hor->SetTop(Pan_Koordinaten->Top() - hBarHeight);
    // The horizontal bar spans the client area left of the vertical one;
    // the paint box, which stands PaintBoxReserve2 pixels right of the
    // client's edge, ends at the vertical bar, so the picture's right part
    // (the last numbers of the x axis) is not hidden under it.
    Scb_ScrollBar_Hor->SetBounds(Scb_ScrollBar_Hor->Left(), Scb_ScrollBar_Hor->Top(), ClientWidth() - 17, 17);
    PaintBoxWidth = ShownPaintBoxWidth();
    Scb_ScrollBar_Hor->Show();
    Scb_ScrollBar_Ver->SetLeft(ClientWidth() - Scb_ScrollBar_Ver->Width());
    PaintBoxHeight = ClientHeight() - 59;
    Scb_ScrollBar_Ver->SetHeight(VerticalBarHeight(ClientHeight(), pan_buttons->height(), Scb_ScrollBar_Hor->height(),
                                                   Pan_Koordinaten->height(), ScreenWidth(), ScreenHeight()));
    Scb_ScrollBar_Ver->SetWidth(17);
    Scb_ScrollBar_Ver->Show();
    Pb_PaintBox1->SetBounds(Pb_PaintBox1->Left(), Pb_PaintBox1->Top(), PaintBoxWidth, PaintBoxHeight);
}

void GraphWindow::LayoutTopicRanges(const ViewPresetForms& forms, int screenWidth, int screenHeight) {
    if (RunningPointMode || TangentNormalGraph) ProvisionalScaleY();
    if (ConicSectionMode || PyramidSectionMode) {
        SetViewRange(-7, 7, -9.8, 4.2);
        GraphStepWidth = 3;
        ProvisionalScaleY();
        Place(Pan_Trigon,
              AboveBar(SectionPanelGeometry(Pb_PaintBox1->Width(), screenWidth, screenHeight), *Scb_ScrollBar_Hor));
        Pan_Trigon->SetVisible(!Btn_Einblenden->Visible());
    }
    if (TangentCotangentMode) {
        SetViewRange(-7, 7, -9.8, 4.2);
        GraphStepWidth = 3;
        ProvisionalScaleY();
    }
    // The topic panels show at full screen width unless the user hid them.
    auto showAtFullWidth = [this, screenWidth](Panel* panel) {
        if (screenWidth == Width()) {
            if (!Btn_Einblenden->Visible()) panel->Show();
        } else {
            panel->Hide();
        }
    };
    if (SineCosineMode) {
        ViewXMin = -5;
        ViewXMax = 5;
        ViewYMax = 5;
        ViewYMin = ViewYMax - (ViewXMax - ViewXMin);
        ProvisionalScaleY();
        Place(Pan_Trigon,
              AboveBar(SineCosinePanelGeometry(Pb_PaintBox1->Width(), screenWidth, screenHeight), *Scb_ScrollBar_Hor));
        showAtFullWidth(Pan_Trigon);
    }
    if (TopicFormOpen) PlaceParameterForms(true);
    RunningPointMode = RunningPointExample;
    if (RunningPointExample) ShowSimulationStage(SimulationStage::ExampleRuns);
    if (LargeNumbersMode) {
        SetViewRange(0, 500, -1, 1);
        Pan_Bedien->SetBounds(0, Scb_ScrollBar_Hor->Top() - 60, Pb_PaintBox1->Width() + 1, 60);
        Lbl_Ereignis->SetCaption(IntToStr(ScrollBar100->Position()));
        Lbl_SW->SetCaption(IntToStr(ScrollBar200->Position()));
        showAtFullWidth(Pan_Bedien);
    }
    if (HypothesisTestGraph) SetViewRange(0, 1, -100, 100);
    if (IntegralGraph && GraphMode == kModeNone && forms.XInterval) {
        // A bound that is no number ends the pass with its conversion message.
        const ViewInterval& interval = *forms.XInterval;
        if (!interval.FromError.isEmpty()) throw ConvertError(interval.FromError);
        ViewXMin = interval.From;
        if (!interval.ToError.isEmpty()) throw ConvertError(interval.ToError);
        ViewXMax = interval.To;
    }
}

void GraphWindow::PlaceParameterForms(bool show) {
    for (Form* form : ParameterFormsInLayoutOrder()) {
        WidenToItsTitle(*form);
        PlaceTopicPanel(*form);
        if (!show) continue;
        // A form at the top of the plot has its place now, and its show
        // handler may fit the view to it before the graph is drawn; one that
        // ends on the plot box's last row has its place once the drawing has
        // given the plot box its size.
        if (ParameterFormAtTop(form) || form->isVisible()) ShowFormModal(form, 0);
        else formsToShow_.emplace_back(form);
    }
}

void GraphWindow::ShowPlacedParameterForms() {
    const std::vector<QPointer<Form>> forms = std::move(formsToShow_);
    formsToShow_.clear();
    for (const QPointer<Form>& form : forms)
        if (form) ShowFormModal(form, 0);
}

void GraphWindow::PlaceTopicPanel(Form& form) {
    // Rows counted from the top of the window's client area, the column from
    // the left edge of its frame.
    const int left = ClientWidth() - form.Width() + 10;
    if (ParameterFormAtTop(&form)) {
        const int plotTop = Pb_PaintBox1->mapTo(this, QPoint(0, 0)).y();
        PlaceParameterForm(form, *this, left, plotTop + 5);
        return;
    }
    // The x axis numbers stand under the plot box, the y axis numbers left
    // of it: the panel ends on the plot box's last row, or above the
    // horizontal scroll bar where the plot box runs on under it.
    const int plotBottom = std::min(Pb_PaintBox2->mapTo(this, QPoint(0, Pb_PaintBox2->height())).y(),
                                    Scb_ScrollBar_Hor->mapTo(this, QPoint(0, 0)).y());
    PlaceParameterFormAbove(form, *this, left, plotBottom);
}

void GraphWindow::ResizeLayers() {
    // The layers take the screen's size, which holds the whole graph area of
    // a window on that screen. A window on a larger second monitor is bigger
    // than that screen, and layers of the screen's size would cut off the
    // plot's right part and the x numbers under it: the layers then take the
    // client area's size.
    PaintBoxWidth = std::max(ScreenWidth(), ClientWidth());
    PaintBoxHeight = std::max(ScreenHeight(), ClientHeight());
    // Copies still due would be made over the cleared layers.
    DropAuxLayerCopy();
    DropCompositeCopy();
    DropCurveLayerPatches();
    ClearLayer(GraphPicture.get(), PaintBoxWidth - 1, PaintBoxHeight);
    ClearLayer(GraphObjectLayer.get(), PaintBoxWidth - 1, PaintBoxHeight);
    ClearLayer(GraphCurveLayer.get(), PaintBoxWidth - 1, PaintBoxHeight);
    ClearLayer(GraphAuxLayer.get(), PaintBoxWidth, PaintBoxHeight);
    ClearLayer(TopicLayer.get(), PaintBoxWidth, PaintBoxHeight);
    ClearLayer(GraphComposite.get(), PaintBoxWidth - 1, PaintBoxHeight);
}

}  // namespace kv
