/*
 * Builds the two logistic parameter forms and passes slider movements on to the graph window. The
 * figures read their settings back from the scroll bars during painting, so the bars hold the
 * state and the labels merely mirror it. Both handlers work without a graph window and then just
 * refresh the labels.
 */
#include "topics/calculus/LogisticPanel.h"

#include "core/formula/FormulaEngine.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kLogisticIForm{"Form312", u"Logistic equation I", u"Coordinates", false, u"&Point", 64, u"Mark point", false};
}  // namespace

LogisticPanel::LogisticPanel(QWidget* parent) : PointsParameterForm(parent, kLogisticIForm) {
    // The form has one switch: the label of the point.
    Chb_Koord->SetVisible(false);
    Label2 = Make<Label>(Panel1, "Label2", {16, 14, 150, 16}, QStringLiteral("Number of iteration steps:"));
    // The 20 repeats the start position given to the slider below; change both together.
    Label1 = Make<Label>(Panel1, "Label1", {170, 14, 44, 16}, FixedText(20, 12, 0));
    Scr_Param_R = MakeSlider("Scr_Param_R", 36, 1, 500, 20);
    BindSlider(Scr_Param_R);
}

void LogisticPanel::Scr_Param_RChange(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    Label1->SetCaption(FixedText(Scr_Param_R->Position(), 12, 0));
}

LogisticIIPanel::LogisticIIPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form313", QStringLiteral("Logistic equation II"), 230, 140, Escape::EndsTopic) {
    // The painting block tests this global pointer before it reads the bars, so it must not
    // outlive the form.
    ClearOnClose(gLogisticIIPanel);
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 100, 16}, QStringLiteral("Parameter p:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 10, 96, 16}, QString());
    Scr_Param_R = Make<ScrollBar>(Panel1, "Scr_Param_R", {14, 28, 202, 17});
    Scr_Param_R->SetVertical(false);
    // Start, lowest and highest value in hundredths: p = 3.10 within 1 to 4. Up to p = 4 the map
    // value is at most p / 4 = 1, so iterates started between 0 and 1 stay within 0 to 1.
    Scr_Param_R->SetParams(310, 100, 400);
    Label4 = Make<Label>(Panel1, "Label4", {14, 58, 100, 16}, QStringLiteral("Initial value x0:"));
    Label3 = Make<Label>(Panel1, "Label3", {120, 58, 96, 16}, QString());
    Scr_Startwert = Make<ScrollBar>(Panel1, "Scr_Startwert", {14, 76, 202, 17});
    Scr_Startwert->SetVertical(false);
    Scr_Startwert->SetParams(5, 1, 99);
    MakeHideButton({120, 104, 96, 25});
    // Fills the two labels made with empty captions; both bars must exist and hold their start
    // values by now.
    ShowValues();
    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_Param_R, Scr_Startwert}) bar->OnChange = [this](QObject* s) { Scr_Param_RChange(s); };
}

void LogisticIIPanel::ShowValues() {
    // The long double divisor keeps the decimals: 310 gives 3.10, where an integer division would
    // give 3.
    Label1->SetCaption(FixedText(Scr_Param_R->Position() / 100.0L, 12, 2));
    Label3->SetCaption(FixedText(Scr_Startwert->Position() / 100.0L, 12, 2));
}

void LogisticIIPanel::Scr_Param_RChange(QObject* Sender) {
    (void)Sender;
    if (gGraphWindow) gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2);
    ShowValues();
}

}  // namespace kv
