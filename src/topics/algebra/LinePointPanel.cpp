/*
 * Builds the controls for the kind of line, the slope and the auxiliary line on the panel of the
 * points form, and starts with the two-point line. The radio buttons and the check box report
 * through Changed, which leads to one handler. That handler first adapts the slope controls and
 * then passes the sender to the graph window.
 */
#include "topics/algebra/LinePointPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kLinePointForm{"Form298", u"Straight line - Point", u"Coordinates", false, u"&Points", 122};
}  // namespace

LinePointPanel::LinePointPanel(QWidget* parent) : PointsParameterForm(parent, kLinePointForm) {
    Chb_Punkte->SetCaption(QStringLiteral("Point"));
    Chb_Punkte->SetChecked(false);
    Rb_Geraden = Make<RadioButton>(Panel1, "Rb_Geraden", {10, 14, 216, 18}, QStringLiteral("Straight line in intersection form"));
    Rb_Gerade_2P = Make<RadioButton>(Panel1, "Rb_Gerade_2P", {10, 36, 216, 18}, QStringLiteral("Straight line in 2P form"));
    Rb_Gerade_2P->SetChecked(true);
    Label118 = Make<Label>(Panel1, "Label118", {16, 58, 100, 16}, QStringLiteral("Slope 1"));
    Label118->SetVisible(false);
    Label1 = Make<Label>(Panel1, "Label1", {130, 58, 84, 16}, QString());
    Label1->SetVisible(false);
    Scr_Parab_Streck = MakeSlider("Scr_Parab_Streck", 78, -500, 500, 10);
    Scr_Parab_Streck->SetVisible(false);
    Chb_Hilfslinie = Make<CheckBox>(Panel1, "Chb_Hilfslinie", {16, 100, 200, 18}, QStringLiteral("Auxiliary line"));
    Chb_Hilfslinie->SetChecked(true);
    BindSlider(Scr_Parab_Streck);
    // Attached after the initial states are set, so checking these buttons above does not yet
    // reach the change handler.
    for (RadioButton* b : {Rb_Geraden, Rb_Gerade_2P}) b->OnClick = [this](QObject* s) { Changed(s); };
    Chb_Hilfslinie->OnClick = [this](QObject* s) { Changed(s); };
}

void LinePointPanel::Scr_Parab_StreckChange(QObject* Sender) {
    // Only the two radio buttons alter what is visible; a slider or check box as sender falls
    // through to the redraw.
    if (Sender == Rb_Geraden) {
        Label118->SetVisible(true);
        Label1->SetVisible(true);
        Label118->SetCaption(QStringLiteral("Slope"));
        Scr_Parab_Streck->SetVisible(true);
    } else if (Sender == Rb_Gerade_2P) {
        Label118->SetVisible(true);
        Label118->SetCaption(QString());
        Label1->SetCaption(QString());
        Label1->SetVisible(false);
        Scr_Parab_Streck->SetVisible(false);
    }
    // Without a graph window the controls still change, but nothing is redrawn.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

}  // namespace kv
