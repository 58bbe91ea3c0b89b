// "Listing of all visible objects".
#include "objects2d/management/VisibleObjectsChooser.h"

#include <algorithm>

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/management/ObjectListView.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// Shows one listing dialog in four modes: hiding, showing, deleting or editing objects. The
// constructor builds the controls for all modes; FormCreate then reads the mode, saves the object
// state and arranges the visible part. A hidden list holds the names, the painted lists hold empty
// rows with the same numbers, and the handlers look objects up by that row. Changes act on the
// objects directly, so Cancel works by restoring the saved state.
constexpr int kGroupHeight = 42;   // the lists grow by it where the group box is hidden

}  // namespace

VisibleObjectsChooser::VisibleObjectsChooser(QWidget* parent)
    : ObjectChooserForm(parent, QStringLiteral("Form157"), QStringLiteral("Listing of all visible objects"),
                        kListingHelpContext) {
    QWidget* c = Client();
    Lb_Ident = Make<ListBox>(c, "Lb_Ident", {10, 8, 729, 193});
    Lb_Ident->SetVisible(false);
    Lb_Objekte = Make<ListBox>(c, "Lb_Objekte", {10, 8, 729, 193});
    ChLb_Objekte = Make<CheckListBox>(c, "ChLb_Objekte", {10, 8, 729, 193});
    // Looks the name up at painting time; a row past the end of the name list gives an empty text.
    auto name = [this](int row) { return row < Lb_Ident->Items().Count() ? Lb_Ident->Items()[row] : QString(); };
    MakeObjectList(Lb_Objekte, ObjectListVariant::Listing, name);
    MakeObjectList(ChLb_Objekte, ObjectListVariant::ListingCheck, name);
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {10, 205, 729, kGroupHeight}, QStringLiteral("Declarations"));
    Lbl_Urobjekt = Make<Label>(GroupBox2, "Lbl_Urobjekt", {16, 18, 120, 16}, QStringLiteral("U : Origin object"));
    Lbl_Ausblend = Make<Label>(GroupBox2, "Lbl_Ausblend", {180, 18, 120, 16}, QStringLiteral("a : hidden"));
    Lbl_Ausblend->SetVisible(false);
    // The button places here overlap, since no mode shows all four. Hide and show keep them: OK
    // covers 240 to 360 and Cancel 389 to 509. The other modes set their own positions.
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {240, 280, 120, 25}, QStringLiteral("&OK"));
    Btn_Eigenschaft = Make<BitBtn>(c, "Btn_Eigenschaft", {300, 280, 120, 25}, QStringLiteral("&Properties"));
    Btn_Loeschen = Make<BitBtn>(c, "Btn_Loeschen", {309, 280, 120, 25}, QStringLiteral("&Delete"));
    Btn_Abbruch = Make<BitBtn>(c, "Btn_Abbruch", {389, 280, 120, 25}, QStringLiteral("C&ancel"));
    SetClientSize(749, 335);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Btn_Eigenschaft->OnClick = [this](QObject* s) { Btn_EigenschaftClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Lb_Objekte->OnClick = [this](QObject* s) { Lb_ObjekteClick(s); };
    // A double click stands for the Properties button, but only in the mode that shows it.
    Lb_Objekte->OnDblClick = [this](QObject* s) {
        if (Mode == ListingMode::Properties) Btn_EigenschaftClick(s);
    };
    ChLb_Objekte->OnClick = [this](QObject* s) { ChLb_ObjekteClick(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void VisibleObjectsChooser::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox2"), QStringLiteral("ChLb_Objekte"), QStringLiteral("Lb_Objekte")});
    Lb_Ident->SetTop(Lb_Objekte->Top());
    Mode = CurrentListingMode();
    // Must precede every change made from this dialog, as both ways of cancelling restore from it.
    SaveObjectState(Snapshot);
    // Delete mode arranges buttons and fills lists itself, so the rest of this method is skipped.
    if (Mode == ListingMode::Delete) {
        PrepareDeleteMode();
        return;
    }
    // Without the construction with auxiliary lines there are no origin marks to explain.
    if (!AuxObjectsMode) {
        GroupBox2->SetVisible(false);
        // The lists take over the space of the hidden group box: 193 pixels become 235. The name
        // list is left out because it is invisible.
        for (ListBox* list : {static_cast<ListBox*>(ChLb_Objekte), Lb_Objekte}) list->SetHeight(list->Height() + kGroupHeight);
    }
    Btn_Loeschen->SetVisible(false);
    const bool properties = Mode == ListingMode::Properties;
    // Properties works on one selected row in the plain list; hide and show work on ticks in the
    // check list.
    Lb_Objekte->SetVisible(properties);
    ChLb_Objekte->SetVisible(!properties);
    Btn_Eigenschaft->SetVisible(properties);
    if (properties) {
        Btn_Ok->SetLeft(165);
        Btn_Eigenschaft->SetLeft(300);
        Btn_Abbruch->SetLeft(435);
    } else {
        // Properties mode keeps the caption from the constructor.
        SetCaption(Mode == ListingMode::Show ? QStringLiteral("Fade in objects") : QStringLiteral("Hide objects"));
    }
    for (const QString& entry : ListingEntries(Mode)) {
        // The name is added before its painted rows, and each list gets one entry, so that row
        // numbers agree.
        Lb_Ident->Items().Add(entry);
        Lb_Objekte->Items().Add(QString());
        ChLb_Objekte->Items().Add(QString());
    }
    for (ListBox* list : {Lb_Ident, Lb_Objekte, static_cast<ListBox*>(ChLb_Objekte)})
        if (list->Items().Count() > 0) list->SetItemIndex(0);
    // Comes after the selection above, since it reads the name list's item index. An empty list
    // leaves the button disabled.
    UpdatePropertiesButton();
}

void VisibleObjectsChooser::PrepareDeleteMode() {
    // The key of the marks stays: hidden objects carry " a" here. Outside
    // the construction with auxiliary lines there is no origin mark, so its
    // explanation gives its place to that of the hidden mark.
    Lbl_Ausblend->SetVisible(true);
    if (!AuxObjectsMode) {
        Lbl_Ausblend->SetLeft(Lbl_Urobjekt->Left());
        Lbl_Urobjekt->SetVisible(false);
    }
    Lb_Objekte->SetVisible(false);
    Btn_Eigenschaft->SetVisible(false);
    ChLb_Objekte->SetVisible(true);
    Btn_Loeschen->SetVisible(true);
    Btn_Ok->SetLeft(165);
    Btn_Loeschen->SetLeft(309);
    Btn_Abbruch->SetLeft(454);
    SetCaption(QStringLiteral("Deletion of objects"));
    // With auxiliary lines only the entries from NewestObjectEntries are offered for deletion;
    // otherwise every entry of ObjectNames is.
    if (AuxObjectsMode) ListNewestObjects();
    else ListAllObjects();
}

// Clears the lists itself, so it can be called again after a deletion. It applies no filter, and
// without ObjectNames the lists end up empty.
void VisibleObjectsChooser::ListAllObjects() {
    ChLb_Objekte->Clear();
    Lb_Ident->Clear();
    if (ObjectNames) {
        for (const QString& name : *ObjectNames) {
            Lb_Ident->Items().Add(name);
            ChLb_Objekte->Items().Add(QString());
        }
    }
    if (Lb_Ident->Items().Count() > 0) Lb_Ident->SetItemIndex(0);
    if (ChLb_Objekte->Items().Count() > 0) ChLb_Objekte->SetItemIndex(0);
}

// Only appends: a caller that refills must clear the lists first, as Btn_LoeschenClick does.
void VisibleObjectsChooser::ListNewestObjects() {
    for (const QString& name : NewestObjectEntries()) {
        Lb_Ident->Items().Add(name);
        Lb_Objekte->Items().Add(QString());
        ChLb_Objekte->Items().Add(QString());
    }
}

// Deletes at once and leaves the dialog open for further deletions; Cancel can still bring
// everything back from the snapshot.
void VisibleObjectsChooser::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    // Works with names instead of row numbers, because the rows are rebuilt after the deletion.
    const QStringList ticked = TickedEntries(*ChLb_Objekte, *Lb_Ident);
    if (ticked.isEmpty()) {
        ShowCatalogueMessage(180, {QStringLiteral("delete")}, MsgDlgType::Information);
        return;
    }
    DeleteListedObjects(ticked);
    if (!ObjectNames || ObjectNames->isEmpty()) Btn_Loeschen->SetEnabled(false);
    // What may be deleted next is determined anew, since the deletion has changed the object list.
    if (AuxObjectsMode) {
        ChLb_Objekte->Clear();
        Lb_Ident->Clear();
        ListNewestObjects();
    } else {
        ListAllObjects();
    }
}

void VisibleObjectsChooser::UpdatePropertiesButton() {
    const int row = Lb_Ident->ItemIndex();
    // The row tests come first and stop the evaluation, so the entry is read only at a valid
    // index. Its first three characters decide whether there is a dialog.
    const bool editable = row >= 0 && row < Lb_Ident->Items().Count() &&
                          HasObjectDialog(QStringView(Lb_Ident->Items()[row]).left(3));
    Btn_Eigenschaft->SetEnabled(editable);
}

void VisibleObjectsChooser::Lb_ObjekteClick(QObject* Sender) {
    (void)Sender;
    // The name list's index has to follow the visible list before the button is updated, because
    // the update looks only at the name list.
    Lb_Ident->SetItemIndex(Lb_Objekte->ItemIndex());
    UpdatePropertiesButton();
}

void VisibleObjectsChooser::ChLb_ObjekteClick(QObject* Sender) {
    (void)Sender;
    Lb_Ident->SetItemIndex(ChLb_Objekte->ItemIndex());
}

void VisibleObjectsChooser::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // Runs in every mode, before any object is hidden or shown.
    SizeBackupArrays();
    if (Mode == ListingMode::Hide || Mode == ListingMode::Show) {
        const QStringList ticked = TickedEntries(*ChLb_Objekte, *Lb_Ident);
        if (ticked.isEmpty()) {
            ShowCatalogueMessage(180, {Mode == ListingMode::Hide ? QStringLiteral("hide") : QStringLiteral("show")},
                                 MsgDlgType::Information);
            // Cancels the closing, so that the user can tick something and try again.
            SetModalResult(mrNone);
            return;
        }
        for (const QString& name : ticked) {
            if (Mode == ListingMode::Hide) HideListedObject(name);
            else ShowListedObject(name);
        }
    }
    // Properties and delete modes come straight here, as their changes were made while the dialog
    // was open.
    Finish(mrOk);
}

void VisibleObjectsChooser::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    ObjectDialogCancelled = 1;
    // Undoes the deletions and property edits made so far, and has to happen before the dialog
    // finishes.
    RestoreObjectState(Snapshot);
    Finish(mrCancel);
}

// Opens the property dialog for the current row of the name list. All checks that can return early
// stand before ObjectEditMode is set, so none of them leaves it at 1.
void VisibleObjectsChooser::Btn_EigenschaftClick(QObject* Sender) {
    (void)Sender;
    if (Mode != ListingMode::Properties) return;
    const int row = Lb_Ident->ItemIndex();
    if (row < 0 || row >= Lb_Ident->Items().Count()) return;
    int kind = -1;
    std::int32_t index = 0;
    const QString name = Lb_Ident->Items()[row];
    if (!ParseObjectEntry(name, kind, index)) return;
    const QString code = name.left(3);
    if (!HasObjectDialog(code)) return;   // its dialog is not part of the program yet
    ObjectEditMode = 1;
    // The dialog opens only if ObjectNames has at least one entry with this code.
    const bool kindListed = ObjectNames && std::any_of(ObjectNames->begin(), ObjectNames->end(), [&code](const QString& n) {
                                return n.startsWith(code);
                            });
    if (kindListed) {
        WithObjectKind(kind, [&](auto store) {
            // While the dialog runs, the kind's last index points at the chosen object. With a
            // last index of 9 and object 3 chosen, it is 3 during the dialog and 9 again
            // afterwards. Without the restoring line, the objects after the edited one would fall
            // outside the valid range.
            EditSavedLastIndex = store.LastIndex;
            store.LastIndex = index;
            ShowObjectDialog(code);
            store.LastIndex = EditSavedLastIndex;
        });
    }
    // The item texts are empty and do not change with an edit, so the list has to be told to
    // repaint.
    ObjectEditMode = 0;
    // The entries show the edited values.
    Lb_Objekte->viewport()->update();
}

void VisibleObjectsChooser::Beenden1Click(QObject* Sender) {
    (void)Sender;
    ObjectDialogCancelled = 1;
    // Same rollback as the Cancel button, but the window is closed directly instead of through
    // Finish.
    RestoreObjectState(Snapshot);
    Close();
}

void VisibleObjectsChooser::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    ShowHelp();
}

// The topic depends on the mode that FormCreate stored, so each use of the dialog can have its own
// help page.
void VisibleObjectsChooser::ShowHelp() { HelpSystem::ShowContext(ListingHelpContext(Mode)); }

}  // namespace kv
