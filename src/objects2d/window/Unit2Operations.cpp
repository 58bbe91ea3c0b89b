// Graph window: "Select operation for objects", which opens the operations hub.
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/PickerOptions.h"
#include "objects2d/management/Unit168.h"
#include "objects2d/transform/TransformSelection.h"

namespace kv {

void TForm2::BindOperationCommands() {
    Btn_Operationen->OnClick = [this](QObject* s) { M_OperationenClick(s); };
    M_Operation_Ausfuehren->OnClick = [this](QObject* s) { M_OperationenClick(s); };
    BindPickerButtons(*this);   // the picker and snap switches on the tool bar
}

void TForm2::M_OperationenClick(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ObjectDialogCancelled = 0;
    OperationMenuOpen = 1;
    ChooseForProperties = 1;
    TransformDone = 0;
    CreateFormIfNeeded(Form168);
    ShowFormModal(Form168, 1);
    if (ObjectDialogCancelled == 0 && TransformDone == 1) {
        // Undo of the operation and the auxiliary-line and reference-point
        // switches have no commands in the program yet; they stay disabled.
        MausOperation(Pb_PaintBox1);
        M_Menue->update();
    }
    ChooseForProperties = 0;
    OperationMenuOpen = 0;
    if (hidden) ToggleTopicForm(true);
}

}  // namespace kv
