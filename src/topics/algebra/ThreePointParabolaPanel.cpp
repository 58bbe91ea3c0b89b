/*
 * Builds the controls that choose a parabola alone or with a second figure, and passes each change
 * on to the graph window. Clicks on the three radio buttons and on Chb_Bez reach
 * Scr_Parab_StreckChange through Changed, with the control as Sender. The graph's choice travels
 * through the shared GraphItemList, which has to be filled before the graph window is called. The
 * panel also keeps gParabolaLineWindow alive: it makes one when none exists, and releases only the
 * one it made.
 */
#include "topics/algebra/ThreePointParabolaPanel.h"

#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"

namespace kv {

namespace {
constexpr PointsFormDesign kThreePointsForm{"Form347", u"Parabola through three points", u"Coordinates", false,
                                            u"&Points", 112, u"Points", false};
}  // namespace

ThreePointParabolaPanel::ThreePointParabolaPanel(QWidget* parent) : PointsParameterForm(parent, kThreePointsForm) {
    // Wide enough for the captions of the line forms.
    SetClientSize(290, ClientHeight());
    Rb_Parabeln = Make<RadioButton>(Panel1, "Rb_Parabeln", {16, 12, 200, 18}, QStringLiteral("Parabola"));
    Rb_Parabeln->SetChecked(true);
    Rb_Par_Ger = Make<RadioButton>(Panel1, "Rb_Par_Ger", {16, 30, 266, 18},
                                   QStringLiteral("Parabola - Straight line in slope form"));
    Rb_Par_Ger_2P = Make<RadioButton>(Panel1, "Rb_Par_Ger_2P", {16, 48, 266, 18},
                                      QStringLiteral("Parabola - Straight line in two point form"));
    Label118 = Make<Label>(Panel1, "Label118", {16, 70, 80, 16}, QStringLiteral("Slope m:"));
    Label1 = Make<Label>(Panel1, "Label1", {100, 70, 100, 16}, QString());
    Scr_Parab_Streck = MakeSlider("Scr_Parab_Streck", 88, -500, 500, 10);
    Scr_Parab_Streck->SetWidth(258);
    if (Bevel1) Bevel1->SetWidth(274);
    // The slope row starts hidden to match Rb_Parabeln, which is checked above; choosing
    // Rb_Par_Ger shows it.
    for (QWidget* w : std::initializer_list<QWidget*>{Label118, Label1, Scr_Parab_Streck}) w->setVisible(false);
    Chb_Bez = Make<CheckBox>(Panel1, "Chb_Bez", {120, Chb_Punkte->y(), 96, 18}, QStringLiteral("Text"));
    Chb_Bez->SetChecked(true);
    // The typed coordinates of the points come with the point form of the
    // polygon topics.
    bsSkinSpeedButton1->OnClick = [](QObject*) {
        CreateFormIfNeeded(gPolygonPointsDialog);
        ShowFormModal(gPolygonPointsDialog, 1);
    };
    BindSlider(Scr_Parab_Streck);
    for (RadioButton* b : {Rb_Parabeln, Rb_Par_Ger, Rb_Par_Ger_2P}) b->OnClick = [this](QObject* s) { Changed(s); };
    Chb_Bez->OnClick = [this](QObject* s) { Changed(s); };
}

// The parabola-line window computes the zeros and intersection points
// behind the graph; the topic makes it, hidden, when there is none.
void ThreePointParabolaPanel::FormCreate() {
    // A window that already exists is used as it is; ownsCalculation_ stays false, so the
    // destructor leaves it alone.
    if (gParabolaLineWindow) return;
    CreateFormIfNeeded(gParabolaLineWindow);
    ownsCalculation_ = true;
}

ThreePointParabolaPanel::~ThreePointParabolaPanel() {
    if (!ownsCalculation_ || !gParabolaLineWindow) return;
    ParabolaLineWindow* form = gParabolaLineWindow;
    // The global is cleared before Release, so code that tests the pointer no longer finds a
    // window that is going away.
    gParabolaLineWindow = nullptr;
    form->Release();
}

void ThreePointParabolaPanel::Scr_Parab_StreckChange(QObject* Sender) {
    const bool slope = Sender == Rb_Par_Ger;
    // Chb_Bez arrives here too, with slope false. Without this test, its click would hide the
    // slope row while Rb_Par_Ger is still chosen.
    if (Sender == Rb_Parabeln || slope || Sender == Rb_Par_Ger_2P) {
        if (GraphItemList) {
            // Rebuilt from empty at each choice: "0" for the parabola alone, "0" and "1" when a
            // line is added.
            GraphItemList->clear();
            GraphItemList->append(QStringLiteral("0"));
            if (Sender != Rb_Parabeln) GraphItemList->append(QStringLiteral("1"));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label118, Scr_Parab_Streck}) w->setVisible(slope);
    }
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

}  // namespace kv
