// Graph window: "Select operation for objects", which opens the operations
// hub, and "Undo last executed operation", which takes its last operation back.
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectCommandState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/PickerOptions.h"
#include "objects2d/editing/OperationUndo.h"
#include "objects2d/management/ObjectOperationsWindow.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "objects2d/transform/TransformSelection.h"

namespace kv {

void GraphWindow::BindOperationCommands() {
    Btn_Operationen->OnClick = [this](QObject* s) { M_OperationenClick(s); };
    M_Operation_Ausfuehren->OnClick = [this](QObject* s) { M_OperationenClick(s); };
    BindPickerButtons(*this);   // the picker and snap switches on the tool bar
    Btn_letzte_OP->OnClick = [this](QObject* s) { Btn_letzte_OPClick(s); };
    M_Letzte_OP->OnClick = [this](QObject* s) { Btn_letzte_OPClick(s); };
    // Only an operation carried out through the hub enables the undo; before
    // it there is no copy to go back to.
    Btn_letzte_OP->SetEnabled(false);
    M_Letzte_OP->SetEnabled(false);
}

void GraphWindow::M_OperationenClick(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ObjectDialogCancelled = 0;
    OperationMenuOpen = 1;
    ChooseForProperties = 1;
    TransformDone = 0;
    CreateFormIfNeeded(gObjectOperationsWindow);
    ShowFormModal(gObjectOperationsWindow, 1);
    if (ObjectDialogCancelled == 0 && TransformDone == 1) {
        // The operation can be taken back until the next change of the objects.
        Btn_letzte_OP->SetEnabled(true);
        M_Letzte_OP->SetEnabled(true);
        Btn_Hilfslinien->SetEnabled(AnyAuxiliaryLineObject());
        M_Hilfslinien->SetEnabled(Btn_Hilfslinien->Enabled());
        Btn_Referenz->SetEnabled(AnyReferencePointObject());
        M_Referenz->SetEnabled(Btn_Referenz->Enabled());
        UpdatePickerPositions();
        MausOperation(Pb_PaintBox1);
        M_Menue->update();
    }
    ChooseForProperties = 0;
    OperationMenuOpen = 0;
    if (hidden) ToggleTopicForm(true);
}

void GraphWindow::Btn_letzte_OPClick(QObject* Sender) {
    (void)Sender;
    UndoOperationInStore();
    UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ObjektHolenDeaktivieren();
    Btn_Hilfslinien->SetEnabled(AnyAuxiliaryLineObject());
    M_Hilfslinien->SetEnabled(Btn_Hilfslinien->Enabled());
    Btn_Referenz->SetEnabled(AnyReferencePointObject());
    M_Referenz->SetEnabled(Btn_Referenz->Enabled());
}

}  // namespace kv
