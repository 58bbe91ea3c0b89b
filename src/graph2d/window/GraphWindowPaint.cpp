// Graph window: the painters the frame calls to repaint, in the form the frame
// needs them (origin, plot box, axes, the topic figures of this window and
// the capture of the finished picture), and the topic point presets.
#include <QPointer>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/AxisArrows.h"
#include "graph2d/painters/CurvePainter.h"
#include "graph2d/painters/GraphPainter.h"
#include "graph2d/painters/LayerCombine.h"
#include "graph2d/painters/PanelPainter.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/SectionLines.h"
#include "graph2d/window/TopicPresets.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Surface.h"

namespace kv {

void GraphWindow::PaintGraph(PaintBox* box) {
    PaintFunctionGraph(*this, box);
    // A repaint takes the unit-circle construction away: it is drawn anew
    // over the new picture.
    if (SineCosineMode) {
        TrigAnimState.fill(0);
        Scroll_1Change(box);
    }
}

void GraphWindow::PaintCurveGraph(PaintBox* box) {
    // The Esc polling of a paint lets pending window events run, among them a
    // resize that asks for a repaint: it is served once the running paint is
    // done, so two paints never draw into the same layers at once.
    static bool painting = false, requested = false;
    if (painting) {
        requested = true;
        return;
    }
    const QPointer<GraphWindow> alive(this);
    // A refill of the graph area still due (after a resize or a control
    // shown) is done first: run from the Esc polling, it would wipe the axes
    // drawn so far. So is one after the area moved or changed its size.
    static QRect lastPlace;
    auto refillDue = [this] {
        Surface* area = HostSurface(Pb_PaintBox1);
        const QRect place = Pb_PaintBox1->geometry();
        if (area && (area->RefillDue() || place != lastPlace)) area->RefillNow();
        lastPlace = place;
    };
    painting = true;
    do {
        requested = false;
        refillDue();
        PaintParameterCurves(*this, box);
    } while (requested && alive);
    painting = false;
}

void GraphWindow::Btn_Vekt_DarstClick(QObject* Sender) {
    {
        // The panel's slider moves below paint nothing.
        VectorDisplayBusy = 1;
        struct Busy {
            ~Busy() { VectorDisplayBusy = 0; }
        } busy;
        if (!TangentCotangentMode && !LineSlopeMode)
            for (const GraphTopicRecord* topic : GraphTopicsAt(&PanelBlockPlaceOf))
                if (topic->PanelBlock.ShowVectors) topic->PanelBlock.ShowVectors();
    }
    PaintGraph(Pb_PaintBox1);
    Scr_Faktor_SChange(Sender);
}

void GraphWindow::ResetTopicPoints() {
    PaintBox2Canvas().Pen.Mode = PenMode::Copy;
    if (ConicSectionMode || PyramidSectionMode) {
        PresetSectionLinePickers();
        if (ConicSectionMode) DrawConicSectionLine();
        if (PyramidSectionMode) DrawPyramidSectionLine();
    }
    if (PickersEnabled) M_AlleAnfasser->SetVisible(PresetTopicPoints());
    if (TriangleGraph) {
        // The open triangle windows set the pickers; a typed coordinate that
        // is no number ends the preset with its message.
        bool triangleOpen = false;
        try {
            triangleOpen = ReadTrianglePickers();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            EndPaintBoxCanvases();
            return;
        }
        if (triangleOpen) PresetTriangleFromPickers();
    }
    EndPaintBoxCanvases();
}

}  // namespace kv
