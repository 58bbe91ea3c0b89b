// Graph window: "Hide selected object", "Show selected object", "Delete
// selected object" and "Object properties", which open the listing of
// visible objects in its modes; the commands that hide, show and delete
// groups through the listing of object groups; and the four commands that
// hide or show objects directly, "Delete all objects", and "Properties of
// last created object".
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/management/VisibleObjectsChooser.h"
#include "objects2d/management/ObjectGroupsChooser.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/MessageBox.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/mouse/ObjectPickers.h"

namespace kv {

namespace {

// After a deletion through a listing: the undo marks follow the new last
// indices (the last operation can no longer be undone), and the commands
// follow what is left.
void AfterObjectsDeleted(GraphWindow& form) {
    form.ObjektHolenDeaktivieren();
    if (ObjectNames->isEmpty()) {
        form.DisableObjectCommands();
        UpdatePickerPositions();
        form.MausOperation(form.Pb_PaintBox1);
        form.M_Menue->update();
    } else {
        form.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    }
}

// Opens the listing modally, with the topic parameter forms hidden around
// it when hideTopicForms is set.
void OpenListing(bool hideTopicForms) {
    const bool hidden = hideTopicForms && ToggleTopicForm(false) == 1;
    CreateFormIfNeeded(gVisibleObjectsChooser);
    ShowFormModal(gVisibleObjectsChooser, 1);
    if (hidden) ToggleTopicForm(true);
}

}  // namespace

void GraphWindow::BindListingCommands() {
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
    const std::pair<std::pair<MenuItem*, SpeedButton*>, void (GraphWindow::*)(QObject*)> commands[] = {
        {{M_Loesch_Zuletzt, Btn_Loesch_Zuletzt}, &GraphWindow::Button9Click},
        {{M_Loesch_Alle_Art, Btn_Loesch_Alle_Art}, &GraphWindow::Button12Click},
        {{M_Loesch_Alle, Btn_Loesch_Alle}, &GraphWindow::Button10Click},
        {{M_Holen_Zuletzt, Btn_Holen_Zuletzt}, &GraphWindow::Button14Click},
        {{M_Holen_Alle_Art, Btn_Holen_Alle_Art}, &GraphWindow::Button16Click},
        {{M_Holen_Alle, Btn_Holen_Alle}, &GraphWindow::Button15Click},
        {{M_Gruppe_Loeschen, Btn_Nr_Loeschen}, &GraphWindow::Button2Click},
        {{M_Grupp_Eigen, Btn_Grupp_Eigen}, &GraphWindow::M_Grupp_EigenClick},
        {{M_Loesch_Endguelt, Btn_Loesch_Endguelt}, &GraphWindow::Button11Click},
    };
    for (const auto& command : commands) {
        const auto handler = command.second;
        command.first.first->OnClick = [this, handler](QObject* s) { (this->*handler)(s); };
        command.first.second->OnClick = [this, handler](QObject* s) { (this->*handler)(s); };
    }
}

namespace {

// Opens the listing of object groups modally, with the topic parameter
// forms hidden around it when hideTopicForms is set.
void OpenGroupListing(bool hideTopicForms) {
    const bool hidden = hideTopicForms && ToggleTopicForm(false) == 1;
    CreateFormIfNeeded(gObjectGroupsChooser);
    ShowFormModal(gObjectGroupsChooser, 1);
    if (hidden) ToggleTopicForm(true);
}

}  // namespace

void GraphWindow::Button9Click(QObject* Sender) {
    (void)Sender;
    HideLastCreatedObject();
    UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
}

void GraphWindow::Button10Click(QObject* Sender) {
    (void)Sender;
    HideAllObjects();
    UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
}

void GraphWindow::Button14Click(QObject* Sender) {
    (void)Sender;
    ShowFirstHiddenObject();
    UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
}

void GraphWindow::Button15Click(QObject* Sender) {
    (void)Sender;
    ShowAllObjects();
    UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
}

void GraphWindow::Button12Click(QObject* Sender) {
    (void)Sender;
    ChooseForHide = 1;
    ObjectDialogCancelled = 0;
    OpenGroupListing(true);
    if (ObjectDialogCancelled == 0) UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ChooseForHide = 0;
}

void GraphWindow::Button16Click(QObject* Sender) {
    (void)Sender;
    ChooseForHide = 0;
    ObjectDialogCancelled = 0;
    OpenGroupListing(false);   // showing leaves the topic forms in place
    if (ObjectDialogCancelled == 0) UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
}

void GraphWindow::Button2Click(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ChooseGroupForDelete = 1;
    ObjectDialogCancelled = 0;
    CreateFormIfNeeded(gObjectGroupsChooser);
    ShowFormModal(gObjectGroupsChooser, 1);
    if (ObjectDialogCancelled == 0) AfterObjectsDeleted(*this);
    ChooseGroupForDelete = 0;
    if (hidden) ToggleTopicForm(true);
}

void GraphWindow::M_Grupp_EigenClick(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ChooseGroupForProperties = 1;
    ObjectDialogCancelled = 0;
    CreateFormIfNeeded(gObjectGroupsChooser);
    ShowFormModal(gObjectGroupsChooser, 1);
    if (ObjectDialogCancelled == 0) {
        UpdatePickerPositions();
        MausOperation(Pb_PaintBox1);
    }
    ChooseGroupForProperties = 0;
    if (hidden) ToggleTopicForm(true);
}

void GraphWindow::Button11Click(QObject* Sender) {
    (void)Sender;
    // The message keeps its two blanks after "delete".
    if (AskCatalogueMessage(200, {QStringLiteral("objects definitely")}, MsgDlgType::Confirmation, mbYes | mbNo) ==
        mrYes)
        ClearAllObjects(true);
}

void GraphWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    const bool hidden = ToggleTopicForm(false) == 1;
    ChooseForDelete = 1;
    ObjectDialogCancelled = 0;
    CreateFormIfNeeded(gVisibleObjectsChooser);
    ShowFormModal(gVisibleObjectsChooser, 1);
    if (ObjectDialogCancelled == 0) AfterObjectsDeleted(*this);
    ChooseForDelete = 0;
    if (hidden) ToggleTopicForm(true);
}

void GraphWindow::Button8Click(QObject* Sender) {
    (void)Sender;
    ChooseForHide = 1;
    ObjectDialogCancelled = 0;
    OpenListing(true);
    if (ObjectDialogCancelled == 0) UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ChooseForHide = 0;
}

void GraphWindow::Button13Click(QObject* Sender) {
    (void)Sender;
    ChooseForHide = 0;
    ChooseForShow = 1;
    ObjectDialogCancelled = 0;
    OpenListing(false);   // showing leaves the topic forms in place
    if (ObjectDialogCancelled == 0) UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ChooseForShow = 0;
}

void GraphWindow::Button17Click(QObject* Sender) {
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

void GraphWindow::Button19Click(QObject* Sender) {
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
