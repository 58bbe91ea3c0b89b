/*
 * Builds the parameter form for a pair of functions and keeps its captions and sliders in step
 * with the chosen pair. The radio buttons and the text box report through Changed to
 * Scr_Parab_Streck_xChange, which tells the pairs apart by the Sender pointer. That handler sets
 * up the form first and then passes the same Sender on to the graph window. Variant answers from
 * the button state alone, so it can be asked at any time once the form is built.
 */
#include "topics/algebra/ParabolaLinePanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kParabolaLineForm{"Form295", u"Parabola - Straight line", u"Coordinates", false,
                                             u"&Points", 230};
}  // namespace

// The base constructor has to run first: the body already uses its Panel1 as parent and its
// Chb_Punkte.
ParabolaLinePanel::ParabolaLinePanel(QWidget* parent) : PointsParameterForm(parent, kParabolaLineForm) {
    Chb_Punkte->SetCaption(QStringLiteral("Points"));
    Chb_Punkte->SetChecked(false);
    const auto radio = [this](const char* name, int top, const char* caption) {
        return Make<RadioButton>(Panel1, name, {14, top, 206, 18}, QString::fromUtf8(caption));
    };
    Rb_Parabeln = radio("Rb_Parabeln", 12, "Parabolas");
    Rb_Par_Ger = radio("Rb_Par_Ger", 32, "Parabola - Straight line in inters. form");
    Rb_Geraden = radio("Rb_Geraden", 52, "Straight lines in intersection form");
    Rb_Par_Ger_2P = radio("Rb_Par_Ger_2P", 72, "Parabola - Straight line in 2P-form");
    Rb_Gerade_2P = radio("Rb_Gerade_2P", 92, "Straight lines in 2P-form");
    Rb_Parabeln->SetChecked(true);
    // The captions keep their first spelling until a pair is chosen.
    Label118 = Make<Label>(Panel1, "Label118", {16, 124, 110, 16}, QStringLiteral("Stretching 1:"));
    Label1 = Make<Label>(Panel1, "Label1", {130, 124, 84, 16}, QString());
    // With sliders at a hundred times the value, the range -500 to 500 covers factors from -5 to
    // 5.
    Scr_Parab_Streck = MakeSlider("Scr_Parab_Streck", 142, -500, 500, 10);
    Label2 = Make<Label>(Panel1, "Label2", {16, 166, 110, 16}, QStringLiteral("Stretching 2:"));
    Label3 = Make<Label>(Panel1, "Label3", {130, 166, 84, 16}, QString());
    Scr_Parab_Streck2 = MakeSlider("Scr_Parab_Streck2", 184, -500, 500, -20);
    Chb_Bez = Make<CheckBox>(Panel1, "Chb_Bez", {16, 206, 200, 18}, QStringLiteral("Text"));
    Chb_Bez->SetChecked(true);
    BindSlider(Scr_Parab_Streck);
    BindSlider(Scr_Parab_Streck2);
    // Bound after the first SetChecked calls, so building the form cannot reach Changed through
    // these buttons.
    for (RadioButton* b : {Rb_Parabeln, Rb_Par_Ger, Rb_Geraden, Rb_Par_Ger_2P, Rb_Gerade_2P})
        b->OnClick = [this](QObject* s) { Changed(s); };
    Chb_Bez->OnClick = [this](QObject* s) { Changed(s); };
}

// Parabolas is the fallback when none of the four tested buttons is checked, so Rb_Parabeln itself
// is not asked.
ParabolaLineVariant ParabolaLinePanel::Variant() const {
    if (Rb_Par_Ger->Checked()) return ParabolaLineVariant::ParabolaLine;
    if (Rb_Geraden->Checked()) return ParabolaLineVariant::Lines;
    if (Rb_Par_Ger_2P->Checked()) return ParabolaLineVariant::ParabolaLine2P;
    if (Rb_Gerade_2P->Checked()) return ParabolaLineVariant::Lines2P;
    return ParabolaLineVariant::Parabolas;
}

void ParabolaLinePanel::Scr_Parab_Streck_xChange(QObject* Sender) {
    const auto both = [this](const char* first, const char* second) {
        // Undoes the hiding done by the two-point forms. The value texts emptied there are not
        // refilled here; the figure writes them.
        Label1->SetVisible(true);
        Label3->SetVisible(true);
        Label118->SetCaption(QString::fromUtf8(first));
        Label2->SetCaption(QString::fromUtf8(second));
        Scr_Parab_Streck->SetVisible(true);
        Scr_Parab_Streck2->SetVisible(true);
    };
    if (Sender == Rb_Parabeln) {
        both("Stretching 1:", "Stretching 2:");
    } else if (Sender == Rb_Par_Ger) {
        both("Stretching:", "Slope:");
    } else if (Sender == Rb_Geraden) {
        both("Slope 1:", "Slope 2:");
    } else if (Sender == Rb_Par_Ger_2P) {
        // The line is given by two points here, so only the parabola's stretch keeps its slider.
        Label118->SetCaption(QStringLiteral("Stretching:"));
        Label2->SetCaption(QString());
        Label3->SetCaption(QString());
        Label1->SetVisible(true);
        Scr_Parab_Streck->SetVisible(true);
        Label3->SetVisible(false);
        Scr_Parab_Streck2->SetVisible(false);
    } else if (Sender == Rb_Gerade_2P) {
        for (Label* l : {Label118, Label1, Label2, Label3}) l->SetCaption(QString());
        Label1->SetVisible(false);
        Label3->SetVisible(false);
        Scr_Parab_Streck->SetVisible(false);
        Scr_Parab_Streck2->SetVisible(false);
    }
    // A Sender that matches no pair button, such as Chb_Bez, changes no caption and goes straight
    // to the graph window, if there is one.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

}  // namespace kv
