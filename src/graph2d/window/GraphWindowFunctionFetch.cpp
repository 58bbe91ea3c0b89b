// Graph window: "Get function", which fetches another function term into
// the graph of a calculation topic through the chooser "Functions".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/FunctionPicker.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {

namespace {

// The topics whose parameter form stays beside the graph: it is hidden
// while the chooser is open.
bool HidesParameterForm() {
    return GraphMode == kModeUpperLowerSums || GraphMode == kModeTangentSecant || GraphMode == kModeIntegration;
}

}  // namespace

void GraphWindow::M_FunktionholenClick(QObject* Sender) {
    (void)Sender;
    if (!FunctionPickerOpener) return;
    const bool hidden = HidesParameterForm() && ToggleTopicForm(false) == 1;
    TopicFormOpen = 1;
    FunctionPickerOpener();
    UpdateGraphCaption();
    PaintGraph(Pb_PaintBox1);
    TopicFormOpen = 0;
    if (HidesParameterForm() && hidden) ToggleTopicForm(true);
}

}  // namespace kv
