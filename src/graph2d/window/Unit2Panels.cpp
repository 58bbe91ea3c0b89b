// Graph window: hiding the topic panel under the plot and showing it again
// from the tool bar.
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"

namespace kv {

void TForm2::Chb_FuellClick(QObject* Sender) {
    (void)Sender;
    PaintGraph(Pb_PaintBox1);
}

void TForm2::Btn_EinblendClick(QObject* Sender) {
    if (Sender == Btn_Einblend) {
        Pan_Trigon->Hide();
        Btn_Einblenden->Show();
    }
    // The repaint removes what the unit-circle animation had drawn.
    TrigAnimState.fill(0);
    PaintGraph(Pb_PaintBox1);
}

void TForm2::Btn_EinblendenClick(QObject* Sender) {
    (void)Sender;
    if (LargeNumbersMode) {
        Pan_Bedien->Show();
    } else {
        PaintBox2Canvas().Pen.Mode = PenMode::Copy;
        if (SineCosineMode || ConicSectionMode || PyramidSectionMode) Pan_Trigon->Show();
        EndPaintBoxCanvases();
    }
    Btn_Einblenden->Hide();
}

}  // namespace kv
