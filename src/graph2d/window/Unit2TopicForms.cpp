// Graph window: the parameter forms beside the graph hidden around the
// window's modal dialogs, and shown again after "&Hide".
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/Unit2.h"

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

void TForm2::Btn_OperationsformularClick(QObject* Sender) {
    (void)Sender;
    if (Form* form = ParameterFormOfCurrentTopic()) ShowFormModal(form, 0);
    Btn_Operationsformular->SetEnabled(false);
}

}  // namespace kv
