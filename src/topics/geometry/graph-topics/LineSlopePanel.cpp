/*
 * Builds the controls of the line's panel and passes their events to the graph window, which
 * repaints the figure. Nothing is computed here: the paint comes back through Settings() for the
 * raw positions and writes the texts into the labels, which is why those start empty. The handlers
 * do nothing while there is no graph window.
 */
#include "topics/geometry/graph-topics/LineSlopePanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

LineSlopePanel::LineSlopePanel(QWidget* parent)
    : TopicSidePanel(parent, "Form247", QStringLiteral("Slope of a straight line"), 250, 292,
                     Escape::ClosesGraphWindow) {
    ClearOnClose(gLineSlopePanel);
    const auto bar = [this](const char* name, int top, int position, int min, int max) {
        ScrollBar* b = Make<ScrollBar>(Panel1, name, {14, top, 222, 17});
        b->SetVertical(false);
        b->SetParams(position, min, max);
        return b;
    };
    Lbl_Steig = Make<Label>(Panel1, "Lbl_Steig", {14, 8, 222, 16}, QString());
    // Positions are tenths, so this bar runs from -4.0 to 4.0 and starts at m = 1.0; the
    // intercept's bar runs from -36.0 to 36.0.
    Scr_Steig = bar("Scr_Steig", 26, 10, -40, 40);
    Lbl_Abschn = Make<Label>(Panel1, "Lbl_Abschn", {14, 50, 222, 16}, QString());
    Scr_Abschn = bar("Scr_Abschn", 68, 10, -360, 360);
    Label91 = Make<Label>(Panel1, "Label91", {14, 92, 222, 16}, QStringLiteral("Transform slope triangle"));
    Scr_Dreieck = bar("Scr_Dreieck", 110, 0, -300, 300);
    Chb_Pkt = Make<CheckBox>(Panel1, "Chb_Pkt", {14, 134, 160, 19}, QStringLiteral("Show point"));
    Label92 = Make<Label>(Panel1, "Label92", {14, 158, 222, 16}, QStringLiteral("Transform point in x-position"));
    Label92->Hide();
    Scr_Schieb = bar("Scr_Schieb", 176, 0, -300, 300);
    Scr_Schieb->Hide();
    Label93 = Make<Label>(Panel1, "Label93", {14, 200, 222, 16}, QStringLiteral("Equation of straight line:"));
    Lbl_Gleichung = Make<Label>(Panel1, "Lbl_Gleichung", {14, 218, 222, 16}, QString());
    Lbl_Pkt = Make<Label>(Panel1, "Lbl_Pkt", {14, 236, 222, 16}, QString());
    bsSkinSpeedButton1 =
        Make<SpeedButton>(Panel1, "bsSkinSpeedButton1", {14, 262, 110, 25}, QStringLiteral("&Origin state"));
    MakeHideButton({150, 262, 86, 25});

    // Bound once the start state is set, so that building the panel paints nothing.
    for (ScrollBar* b : {Scr_Steig, Scr_Abschn, Scr_Dreieck, Scr_Schieb})
        b->OnChange = [this](QObject* s) { Scr_SchiebChange(s); };
    Chb_Pkt->OnClick = [this](QObject* s) { Chb_PktClick(s); };
    bsSkinSpeedButton1->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
}

void LineSlopePanel::Scr_SchiebChange(QObject* Sender) {
    // The sender has to be passed on unchanged: the paint compares it with Scr_Dreieck and sets
    // the triangle back to x = 0 for any other control.
    if (gGraphWindow) gGraphWindow->Scr_Faktor_SChange(Sender);
}

void LineSlopePanel::Chb_PktClick(QObject* Sender) {
    (void)Sender;
    if (gGraphWindow) gGraphWindow->Chb_PktClick(Scr_Steig, Scr_Abschn, Label92, Chb_Pkt);
}

void LineSlopePanel::SpeedButton2Click(QObject* Sender) {
    (void)Sender;
    // The handlers are bound by now, so a position that really changes paints by itself. The
    // closing call paints even if nothing moved, and with Scr_Steig as its sender it also returns
    // the slope triangle to 0, so Scr_Dreieck needs no line here.
    Scr_Steig->SetPosition(10);
    Scr_Abschn->SetPosition(10);
    Scr_Schieb->SetPosition(0);
    if (gGraphWindow) gGraphWindow->Scr_Faktor_SChange(Scr_Steig);
}

LineSlopeSettings LineSlopePanel::Settings() const {
    // Plain scroll bar units, not yet divided by 10: the start state reads as 10, 10, 0, 0.
    LineSlopeSettings s;
    s.Slope = Scr_Steig->Position();
    s.Intercept = Scr_Abschn->Position();
    s.Triangle = Scr_Dreieck->Position();
    s.Point = Scr_Schieb->Position();
    s.ShowPoint = Chb_Pkt->Checked();
    return s;
}

}  // namespace kv
