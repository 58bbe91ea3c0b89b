/*
 * Builds the parameter form for a pair of straight lines and keeps its controls in step with the
 * chosen kind of pair. The constructor creates three radio buttons, two slope sliders with their
 * labels and a check box. Clicks on the buttons and the box go through Changed to
 * Scr_Parab_StreckChange, which shows or hides the slope controls according to the sender and then
 * asks the graph window to redraw. Variant reads the radio buttons directly, so the choice is
 * stored nowhere else.
 */
#include "topics/algebra/LineIntersectionPanel.h"

#include <algorithm>

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kTwoLinesForm{"Form253", u"Intersection of two straight lines", u"Coordinates", false,
                                         u"&Points", 190};
}  // namespace

LineIntersectionPanel::LineIntersectionPanel(QWidget* parent) : PointsParameterForm(parent, kTwoLinesForm) {
    Chb_Punkte->SetCaption(QStringLiteral("Points"));
    Chb_Punkte->SetChecked(false);
    Rb_Geraden = Make<RadioButton>(Panel1, "Rb_Geraden", {14, 12, 206, 18}, QStringLiteral("2 straight lines in slope form"));
    Rb_Gerade_2P = Make<RadioButton>(Panel1, "Rb_Gerade_2P", {14, 32, 206, 18}, QStringLiteral("2 straight lines in 2P-form"));
    Rb_ZweiPunkt_Steig = Make<RadioButton>(Panel1, "Rb_ZweiPunkt_Steig", {14, 52, 206, 30},
                                           QStringLiteral("Line in slope form and line in 2P-form"));
    // The longest choice keeps its whole caption on its line: the frame
    // round the choices and sliders, and the form, widen to hold it.
    for (RadioButton* b : {Rb_Geraden, Rb_Gerade_2P, Rb_ZweiPunkt_Steig})
        b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    // The rightmost edge of the widened buttons sets the sizes below. With no button wider than
    // 206, it is 14 + 206 = 220, so the client area becomes at least 236 wide. Both sizes can only
    // grow.
    const int right = std::max({Rb_Geraden->x() + Rb_Geraden->width(), Rb_Gerade_2P->x() + Rb_Gerade_2P->width(),
                                Rb_ZweiPunkt_Steig->x() + Rb_ZweiPunkt_Steig->width()});
    if (Bevel1) Bevel1->resize(std::max(Bevel1->width(), right + 6 - Bevel1->x()), Bevel1->height());
    if (right + 16 > ClientWidth()) SetClientSize(right + 16, ClientHeight());
    Rb_Geraden->SetChecked(true);
    Label118 = Make<Label>(Panel1, "Label118", {16, 86, 100, 16}, QStringLiteral("Slope 1:"));
    Label1 = Make<Label>(Panel1, "Label1", {130, 86, 84, 16}, QStringLiteral("Label1"));
    // The range of -500 to 500 stands for slopes from -5 to 5 in steps of 0.01.
    Scr_Parab_Streck = MakeSlider("Scr_Parab_Streck", 104, -500, 500, 10);
    Label2 = Make<Label>(Panel1, "Label2", {16, 128, 100, 16}, QStringLiteral("Slope 2:"));
    Label3 = Make<Label>(Panel1, "Label3", {130, 128, 84, 16}, QStringLiteral("Label3"));
    Scr_Parab_Streck2 = MakeSlider("Scr_Parab_Streck2", 146, -500, 500, -20);
    for (Label* l : {Label118, Label1, Label2, Label3}) l->SetVisible(false);
    Chb_Bez = Make<CheckBox>(Panel1, "Chb_Bez", {16, 166, 200, 18}, QStringLiteral("Text"));
    Chb_Bez->SetChecked(true);
    BindSlider(Scr_Parab_Streck);
    BindSlider(Scr_Parab_Streck2);
    // The handlers are attached after the initial checks, so those checks cannot reach Changed
    // through them while the form is still being built.
    for (RadioButton* b : {Rb_Geraden, Rb_Gerade_2P, Rb_ZweiPunkt_Steig}) b->OnClick = [this](QObject* s) { Changed(s); };
    Chb_Bez->OnClick = [this](QObject* s) { Changed(s); };
}

// The sender must be the button checked in the constructor, since the branches compare senders;
// another one would leave the slope labels hidden.
void LineIntersectionPanel::FormCreate() { Scr_Parab_StreckChange(Rb_Geraden); }

TwoLinesVariant LineIntersectionPanel::Variant() const {
    // Slopes is the fallback, so it also covers the case that no button is checked.
    if (Rb_Gerade_2P->Checked()) return TwoLinesVariant::TwoPoints;
    if (Rb_ZweiPunkt_Steig->Checked()) return TwoLinesVariant::SlopeAndTwoPoints;
    return TwoLinesVariant::Slopes;
}

void LineIntersectionPanel::Scr_Parab_StreckChange(QObject* Sender) {
    // Sets captions as well as visibility, because the other two choices blank them. A sender that
    // is none of the three buttons, such as the check box, changes no control and only redraws.
    if (Sender == Rb_Geraden) {
        for (Label* l : {Label2, Label118, Label1, Label3}) l->SetVisible(true);
        Label118->SetCaption(QStringLiteral("Slope 1:"));
        Label2->SetCaption(QStringLiteral("Slope 2:"));
        Scr_Parab_Streck->SetVisible(true);
        Scr_Parab_Streck2->SetVisible(true);
    } else if (Sender == Rb_Gerade_2P) {
        Label118->SetVisible(true);
        for (Label* l : {Label2, Label118, Label1, Label3}) l->SetCaption(QString());
        for (Label* l : {Label2, Label1, Label3}) l->SetVisible(false);
        Scr_Parab_Streck->SetVisible(false);
        Scr_Parab_Streck2->SetVisible(false);
    } else if (Sender == Rb_ZweiPunkt_Steig) {
        // Label118 is not made visible here; it is already shown by the first branch, which
        // FormCreate runs.
        Label118->SetCaption(QStringLiteral("Slope:"));
        for (Label* l : {Label1, Label2, Label3}) l->SetCaption(QString());
        Label1->SetVisible(true);
        Scr_Parab_Streck->SetVisible(true);
        Label3->SetVisible(false);
        Scr_Parab_Streck2->SetVisible(false);
    }
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

}  // namespace kv
