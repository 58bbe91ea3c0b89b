// Graph window: the topic panel under the plot (the angle of the sine-cosine
// topic with its read-outs and construction), hiding it and showing it again
// from the tool bar, the painter of the four panel topics and the scroll
// bars of the probability panel.
#include <array>

#include "graph2d/draw/UnitCircleAnimation.h"
#include "graph2d/painters/PanelPainter.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"

namespace kv {

void GraphWindow::Chb_FuellClick(QObject* Sender) {
    (void)Sender;
    PaintGraph(Pb_PaintBox1);
}

void GraphWindow::Scr_Faktor_SChange(QObject* Sender) {
    PaintPanelTopic(*this, Sender);
}

void GraphWindow::Scr_Faktor_RChange(QObject* Sender) {
    Scr_Faktor_SChange(Sender);
}

void GraphWindow::Chb_PktClick(QObject* slopeBar, QObject* interceptBar, Label* pointCaption, const CheckBox* showPoint) {
    Scr_Faktor_SChange(slopeBar);
    Scr_Faktor_SChange(interceptBar);
    if (pointCaption) pointCaption->SetVisible(showPoint && showPoint->Checked());
}

void GraphWindow::ScrollBar100Change(QObject* Sender) {
    (void)Sender;
    Lbl_Ereignis->SetCaption(IntToStr(ScrollBar100->Position()));
    PaintGraph(Pb_PaintBox1);
}

void GraphWindow::ScrollBar200Change(QObject* Sender) {
    (void)Sender;
    Lbl_SW->SetCaption(IntToStr(ScrollBar200->Position()));
    PaintGraph(Pb_PaintBox1);
}

void GraphWindow::Btn_EinblendClick(QObject* Sender) {
    if (Sender == Btn_Einblend) {
        Pan_Trigon->Hide();
        Btn_Einblenden->Show();
    }
    // The repaint removes what the unit-circle animation had drawn.
    TrigAnimState.fill(0);
    PaintGraph(Pb_PaintBox1);
    if (!ConicSectionMode && !PyramidSectionMode) Scroll_1Change(Sender);
}

void GraphWindow::Scroll_1Change(QObject* Sender) {
    (void)Sender;
    const int alpha = Scroll_1->Position();
    const TrigonometryReadouts r = TrigonometryReadoutsOf(alpha);
    Lbl_Grad->SetCaption(r.Degrees);
    Lbl_Bogen->SetCaption(r.Radians);
    Lbl_Sinus->SetCaption(r.Sine);
    Lbl_Cosinus->SetCaption(r.Cosine);
    Lbl_Tangens->SetCaption(r.Tangent);
    Lbl_Cotangens->SetCaption(r.Cotangent);
    // The window's picture follows the same moves, so that a repaint of the
    // window from it keeps the construction; the plot box shows them at once.
    if (GraphPicture) {
        std::array<double, 17> state = TrigAnimState;
        std::array<double, 2> foot = TrigAnimCosineFoot;
        const int pictureTop = Pb_PaintBox1->Top() - PaintBoxReserve - 20;   // where the window shows the picture
        Canvas picture;
        picture.SetImage(&GraphPicture->Image(), QPoint(Pb_PaintBox2->Left() - Pb_PaintBox1->Left(),
                                                        Pb_PaintBox2->Top() - Pb_PaintBox1->Top() - pictureTop));
        AnimateUnitCircle(picture, alpha, state, foot);
        picture.End();
    }
    AnimateUnitCircle(PaintBox2Canvas(), alpha);
    EndPaintBoxCanvases();
}

void GraphWindow::Btn_EinblendenClick(QObject* Sender) {
    (void)Sender;
    if (LargeNumbersMode) {
        Pan_Bedien->Show();
    } else {
        PaintBox2Canvas().Pen.Mode = PenMode::Copy;
        if (SineCosineMode || ConicSectionMode || PyramidSectionMode) Pan_Trigon->Show();
        EndPaintBoxCanvases();
        if (LineSlopeMode) Scr_Faktor_SChange(this);
    }
    Btn_Einblenden->Hide();
}

}  // namespace kv
