/*
 * Builds the form for marking an integration range on the graph: a range switch, a section switch
 * and a scaling from 1 to 3 report their changes through Changed, and Chb_PunkteClick turns the
 * range switch into a number of topic points.
 */
#include "topics/calculus/IntegrationPanel.h"

#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kIntegrationForm{"Form323", u"Integration", u"Coordinates", false, u"&Points", 80, u"Mark points", false};
}  // namespace

IntegrationPanel::IntegrationPanel(QWidget* parent) : PointsParameterForm(parent, kIntegrationForm) {
    Chb_Bereich = Make<CheckBox>(Panel1, "Chb_Bereich", {16, 12, 200, 18}, QStringLiteral("Mark range"));
    Chb_Bereich->SetChecked(true);
    Chb_NurIntBereich =
        Make<CheckBox>(Panel1, "Chb_NurIntBereich", {16, 32, 200, 18}, QStringLiteral("Only integration section"));
    Label1 = Make<Label>(Panel1, "Label1", {16, 56, 60, 16}, QStringLiteral("Scaling:"));
    Spin_Aufloes = Make<SpinEdit>(Panel1, "Spin_Aufloes", {80, 52, 50, 22});
    Spin_Aufloes->SetMinValue(1);
    Spin_Aufloes->SetMaxValue(3);
    Spin_Aufloes->SetIncrement(1);
    Spin_Aufloes->SetValue(3);
    // Bound after the start values are set, so setting them does not call Changed through these
    // handlers.
    for (CheckBox* b : {Chb_Bereich, Chb_NurIntBereich}) b->OnClick = [this](QObject* s) { Changed(s); };
    Spin_Aufloes->OnChange = [this](QObject* s) { Changed(s); };
}

// The range bounds are the two topic points while the range is marked.
void IntegrationPanel::Chb_PunkteClick(QObject* Sender) {
    // Set before MausOperation, so that the graph window works with the new count. Without a graph
    // window just the count changes.
    PointCount = Chb_Bereich->Checked() ? 2 : 0;
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

}  // namespace kv
