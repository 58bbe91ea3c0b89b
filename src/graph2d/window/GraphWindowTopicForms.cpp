// Graph window: the parameter forms beside the graph hidden around the
// window's modal dialogs, and shown again after "&Hide".
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/RangeControls.h"

namespace kv {

int ToggleTopicForm(bool Show) {
    if (Show) {
        for (Form* form : ParameterFormsInLayoutOrder()) ShowFormModal(form, 0);
        return 0;
    }
    bool any = false;
    for (Form* form : ParameterFormsInLayoutOrder()) {
        any = any || !form->isHidden();
        form->Hide();
    }
    return any ? 1 : 0;
}

void GraphWindow::Btn_OperationsformularClick(QObject* Sender) {
    (void)Sender;
    // The construction with objects shows its palette at the lower right
    // corner of the plot.
    if (ObjectConstructionMode) {
        if (Form* palette = GraphObjects().Palette()) {
            Btn_Operationsformular->SetEnabled(false);
            TopicFormOpen = 1;
            PlaceTopicPanel(*palette);
            ShowFormModal(palette, 0);
        }
    }
    if (Form* form = ParameterFormOfCurrentTopic()) ShowFormModal(form, 0);
    Btn_Operationsformular->SetEnabled(false);
}

}  // namespace kv
