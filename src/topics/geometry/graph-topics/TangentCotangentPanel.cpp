/*
 * Builds the panel's controls, starts them at 0 degrees with degree measure and the cotangent on,
 * and passes changes of the controls on to the graph window. The panel draws nothing of the figure
 * itself: the topic's panel block fetches the current control values through Settings() and hands
 * them to the painter. The graph window is reached through a global pointer, which is tested
 * before each use here.
 */
#include "topics/geometry/graph-topics/TangentCotangentPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

TangentCotangentPanel::TangentCotangentPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form244", QStringLiteral("Tangent - Cotangent"), 210, 170, Escape::ClosesGraphWindow) {
    ClearOnClose(gTangentCotangentPanel);
    Label103 = Make<Label>(Panel1, "Label103", {14, 10, 60, 16}, QStringLiteral("Angle:"));
    Lbl_Winkel_Tagnes = Make<Label>(Panel1, "Lbl_Winkel_Tagnes", {80, 10, 110, 16}, QString());
    Scr_Tangens = Make<ScrollBar>(Panel1, "Scr_Tangens", {14, 30, 182, 17});
    Scr_Tangens->SetVertical(false);
    // Position 0, range 0 to 360: each whole degree has its entry in the 361-element curve tables.
    Scr_Tangens->SetParams(0, 0, 360);
    GroupBox1 = Make<GroupBox>(Panel1, "GroupBox1", {14, 56, 182, 64});
    GroupBox1->SetCaption(QStringLiteral("Display"));
    Rb_Grad = Make<RadioButton>(GroupBox1, "Rb_Grad", {10, 18, 160, 19}, QStringLiteral("Degree measure"));
    Rb_Bogen = Make<RadioButton>(GroupBox1, "Rb_Bogen", {10, 38, 160, 19}, QStringLiteral("Radian measure"));
    Rb_Grad->SetChecked(true);
    Chb_Cotan = Make<CheckBox>(Panel1, "Chb_Cotan", {14, 128, 120, 19}, QStringLiteral("Cotangent"));
    Chb_Cotan->SetChecked(true);
    MakeHideButton({110, 150, 86, 25});

    // Bound once the start state is set, so that building the panel paints nothing.
    Scr_Tangens->OnChange = [this](QObject* s) { Chb_CotanClick(s); };
    for (RadioButton* button : {Rb_Grad, Rb_Bogen}) button->OnClick = [this](QObject* s) { Chb_CotanClick(s); };
    Chb_Cotan->OnClick = [this](QObject* s) { Chb_CotanClick(s); };
}

void TangentCotangentPanel::Chb_CotanClick(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->Scr_Faktor_SChange(Sender);
}

TangentCotangentSettings TangentCotangentPanel::Settings() const {
    TangentCotangentSettings s;
    s.Alpha = Scr_Tangens->Position();
    s.Cotangent = Chb_Cotan->Checked();
    s.Radians = Rb_Bogen->Checked();
    // Without a graph window the plot box's top keeps its default of 0.
    if (gGraphWindow) s.PaintBox2Top = gGraphWindow->Pb_PaintBox2->Top();
    return s;
}

}  // namespace kv
