// Graph window: "Hide selected object", "Show selected object", "Delete
// selected object" and "Object properties", which open the listing of
// visible objects in its modes, and "Properties of last created object".
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/management/Unit157.h"
#include "objects2d/mouse/ObjectPickers.h"

namespace kv {

namespace {

// Opens the listing modally, with the topic parameter forms hidden around
// it when hideTopicForms is set.
void OpenListing(bool hideTopicForms) {
    const bool hidden = hideTopicForms && ToggleTopicForm(false) == 1;
    CreateFormIfNeeded(Form157);
    ShowFormModal(Form157, 1);
    if (hidden) ToggleTopicForm(true);
}

}  // namespace

void TForm2::BindListingCommands() {
    M_Best_Objekt_Loeschen->OnClick = [this](QObject* s) { Button1Click(s); };
    Btn_Gruppe_Loeschen->OnClick = [this](QObject* s) { Button1Click(s); };
    M_Loesch_Best->OnClick = [this](QObject* s) { Button8Click(s); };
    Btn_Loesch_Best->OnClick = [this](QObject* s) { Button8Click(s); };
    M_Holen_Best->OnClick = [this](QObject* s) { Button13Click(s); };
    Btn_Holen_Best->OnClick = [this](QObject* s) { Button13Click(s); };
    M_Eigenschaft_Best->OnClick = [this](QObject* s) { Button17Click(s); };
    Btn_Eigenschaft_Best->OnClick = [this](QObject* s) { Button17Click(s); };
    M_Eigenschaft_Zuletzt->OnClick = [this](QObject* s) { Button19Click(s); };
    Btn_Eigenschaft_Zuletzt->OnClick = [this](QObject* s) { Button19Click(s); };
}

void TForm2::Button1Click(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ChooseForDelete = 1;
    ObjectDialogCancelled = 0;
    CreateFormIfNeeded(Form157);
    ShowFormModal(Form157, 1);
    if (ObjectDialogCancelled == 0) {
        // The undo marks follow the new last indices: the last operation can no longer be undone.
        ObjektHolenDeaktivieren();
        if (ObjectNames->isEmpty()) {
            DisableObjectCommands();
            UpdatePickerPositions();
            MausOperation(Pb_PaintBox1);
            M_Menue->update();
        } else {
            UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        }
    }
    ChooseForDelete = 0;
    if (hidden) ToggleTopicForm(true);
}

void TForm2::Button8Click(QObject* Sender) {
    (void)Sender;
    ChooseForHide = 1;
    ObjectDialogCancelled = 0;
    OpenListing(true);
    if (ObjectDialogCancelled == 0) UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ChooseForHide = 0;
}

void TForm2::Button13Click(QObject* Sender) {
    (void)Sender;
    ChooseForHide = 0;
    ChooseForShow = 1;
    ObjectDialogCancelled = 0;
    OpenListing(false);   // showing leaves the topic forms in place
    if (ObjectDialogCancelled == 0) UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ChooseForShow = 0;
}

void TForm2::Button17Click(QObject* Sender) {
    (void)Sender;
    ObjectDataChanged = 0;
    ChooseForProperties = 1;
    ObjectDialogCancelled = 0;
    OpenListing(true);
    if (ObjectDialogCancelled == 0) {
        // The edit changed what the last operation made: it can no longer be undone.
        if (ObjectDataChanged) {
            Btn_letzte_OP->SetEnabled(false);
            M_Letzte_OP->SetEnabled(false);
        }
        UpdatePickerPositions();
        MausOperation(Pb_PaintBox1);
    }
    ChooseForProperties = 0;
}

void TForm2::Button19Click(QObject* Sender) {
    (void)Sender;
    // Disabled while there is no object; a call with none does nothing.
    if (!ObjectNames || ObjectNames->isEmpty()) return;
    const bool hidden = ToggleTopicForm(false) == 1;
    ObjectDataChanged = 0;
    ChooseForProperties = 1;
    ObjectDialogCancelled = 0;
    int kind = -1;
    std::int32_t index = 0;
    const QString last = ObjectNames->last();
    const bool named = ParseObjectEntry(last, kind, index);
    ObjectEditMode = 1;
    if (named) {
        WithObjectKind(kind, [&](auto store) {
            EditSavedLastIndex = store.LastIndex;
            store.LastIndex = index;
            ShowObjectDialog(last.left(3));
            store.LastIndex = EditSavedLastIndex;
        });
    }
    ObjectEditMode = 0;
    ChooseForProperties = 0;
    if (named && ObjectDialogCancelled == 0) {
        // The edit changed what the last operation made: it can no longer be undone.
        if (ObjectDataChanged) {
            Btn_letzte_OP->SetEnabled(false);
            M_Letzte_OP->SetEnabled(false);
        }
        UpdatePickerPositions();
        MausOperation(Pb_PaintBox1);
    }
    if (hidden) ToggleTopicForm(true);
}

}  // namespace kv
