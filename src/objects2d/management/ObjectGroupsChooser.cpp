// "Listing of all created object groups".
#include "objects2d/management/ObjectGroupsChooser.h"

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/management/GroupListEntries.h"
#include "objects2d/management/GroupProperties.h"
#include "objects2d/management/ObjectListView.h"
#include "objects2d/management/GroupPropertiesDialog.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// Height of the rectangle in which one entry is painted.
constexpr int kItemHeight = 20;

}  // namespace

ObjectGroupsChooser::ObjectGroupsChooser(QWidget* parent)
    : ObjectChooserForm(parent, QStringLiteral("Form159"), QStringLiteral("Listing of all created object groups"),
                        kGroupListingHelpContext) {
    QWidget* c = Client();
    Pan_Oben = Make<Panel>(c, "Pan_Oben", {0, 0, 436, 222});
    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, 222, 436, 55});
    // This list stays invisible and holds the kind codes. Its row i belongs to row i of the
    // visible list, so the lists must be filled in the same order and never sorted separately.
    Lb_Index = Make<ListBox>(Pan_Oben, "Lb_Index", {16, 8, 401, 193});
    Lb_Index->SetVisible(false);
    Lb_Art = Make<ListBox>(Pan_Oben, "Lb_Art", {16, 8, 401, 193});
    ChLB_Art = Make<CheckListBox>(Pan_Oben, "ChLB_Art", {16, 8, 401, 193});
    // A visible row may be painted before its code has been added, as FillGroupLists adds the
    // visible row first. Such a row gets an empty code.
    auto code = [this](int row) { return row < Lb_Index->Items().Count() ? Lb_Index->Items()[row] : QString(); };
    // The entries are painted from the kind codes of Lb_Index.
    for (ListBox* list : {Lb_Art, static_cast<ListBox*>(ChLB_Art)}) {
        const bool check = list == ChLB_Art;
        // code and check are captured by value because the painter outlives this constructor and
        // the loop. A width of 0 is raised to 1 so the rectangle is never empty.
        MakeOwnerDrawnList(list, 300, [code, check](Canvas& canvas, int, int width, int row) {
            DrawGroupListEntry(canvas, QRect(0, 0, std::max(1, width), kItemHeight), code(row), check);
        });
    }
    Btn_Ok = Make<BitBtn>(Pan_Unten, "Btn_Ok", {89, 14, 120, 25}, QStringLiteral("&OK"));
    Btn_Eigenschaft = Make<BitBtn>(Pan_Unten, "Btn_Eigenschaft", {129, 14, 169, 25},
                                   QStringLiteral("&Properties of groups"));
    // Shown only in Properties mode. Where it is created it overlaps OK, which spans 89 to 209
    // while this button starts at 129, so FormCreate moves the buttons before it is used.
    Btn_Eigenschaft->SetVisible(false);
    Btn_Abbruch = Make<BitBtn>(Pan_Unten, "Btn_Abbruch", {231, 14, 120, 25}, QStringLiteral("&Cancel"));
    SetClientSize(436, 277);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Lb_Art->OnClick = [this](QObject* s) { Lb_ArtClick(s); };
    Lb_Art->OnDblClick = [this](QObject* s) { Lb_ArtDblClick(s); };
    Btn_Eigenschaft->OnClick = [this](QObject* s) { Btn_EigenschaftClick(s); };
    ChLB_Art->OnClick = [this](QObject* s) { ChLB_ArtClick(s); };
    // The base class creates these two menu items but leaves their handlers to the derived form.
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void ObjectGroupsChooser::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("ChLB_Art"), QStringLiteral("Lb_Art")});
    // The flags are read once. Every later handler goes by Mode, so a change of the flags while
    // the window is open has no effect on it.
    Mode = CurrentGroupMode();
    switch (Mode) {
    case GroupMode::Delete:
        Lb_Art->SetVisible(false);
        SetCaption(QStringLiteral("Deletion of object groups"));
        // Must precede any change, since Cancel puts back exactly this state. Hide and Show take
        // no snapshot because they change objects only on OK, after which the window ends.
        SaveObjectState(Snapshot);
        FillGroupLists(GroupEntries(Mode), false);
        break;
    case GroupMode::Properties:
        Lb_Art->SetVisible(true);
        ChLB_Art->SetVisible(false);
        Btn_Eigenschaft->SetVisible(true);
        SetCaption(QStringLiteral("Change group properties"));
        // Makes room for the third button. With the widths set in the constructor they span 7 to
        // 127, 134 to 303 and 316 to 436, the last ending at the client width of 436.
        Btn_Ok->SetLeft(7);
        Btn_Eigenschaft->SetLeft(134);
        Btn_Abbruch->SetLeft(316);
        SaveObjectState(Snapshot);
        FillGroupLists(GroupEntries(Mode), true);
        break;
    case GroupMode::Hide:
    case GroupMode::Show:
        SetCaption(Mode == GroupMode::Hide ? QStringLiteral("Hide all objects of a group")
                                           : QStringLiteral("Show all objects of a group"));
        // Both lists get the groups; the check list lies above the other one.
        for (const QString& code : GroupEntries(Mode)) {
            // All lists grow together so that their rows keep matching. The visible ones get empty
            // strings, as their text is painted from the code.
            Lb_Index->Items().Add(code);
            Lb_Art->Items().Add(QString());
            ChLB_Art->Items().Add(QString());
        }
        for (ListBox* list : {Lb_Index, Lb_Art, static_cast<ListBox*>(ChLB_Art)})
            if (list->Items().Count() > 0) list->SetItemIndex(0);
        break;
    }
}

void ObjectGroupsChooser::FillGroupLists(const QStringList& codes, bool singleChoice) {
    // Only the list in use is filled; the other stays empty and hidden or covered. Properties
    // works on one selected group, Delete on any number of ticked ones.
    ListBox* list = singleChoice ? Lb_Art : static_cast<ListBox*>(ChLB_Art);
    for (const QString& code : codes) {
        list->Items().Add(QString());
        Lb_Index->Items().Add(code);
    }
    // Selects the first row in both lists, so the properties button has a group without a click.
    // An empty list gets no selection.
    for (ListBox* l : {Lb_Index, list})
        if (l->Items().Count() > 0) l->SetItemIndex(0);
}

void ObjectGroupsChooser::Lb_ArtClick(QObject* Sender) {
    (void)Sender;
    // Btn_EigenschaftClick takes its group from Lb_Index, so the selection has to follow each
    // click.
    Lb_Index->SetItemIndex(Lb_Art->ItemIndex());
}

void ObjectGroupsChooser::Lb_ArtDblClick(QObject* Sender) {
    if (Mode == GroupMode::Properties) Btn_EigenschaftClick(Sender);
}

void ObjectGroupsChooser::Btn_EigenschaftClick(QObject* Sender) {
    (void)Sender;
    if (Mode != GroupMode::Properties) return;
    const int row = Lb_Index->ItemIndex();
    // Covers an empty listing, where no row is selected.
    if (row < 0 || row >= Lb_Index->Items().Count()) return;
    // Cleared before each showing, because a 1 left from an earlier cancel would keep the new
    // values from being applied.
    GroupPropsCancelled = 0;
    // Set before the dialog is created and shown, as the dialog picks its controls by this kind.
    GroupKind = Lb_Index->Items()[row].left(3);
    CreateFormIfNeeded(gGroupPropertiesDialog);
    ShowFormModal(gGroupPropertiesDialog, 1);
    // The dialog only leaves its values in shared variables; this call writes them to the objects.
    // The chooser stays open, so several groups can be changed in turn, and Cancel takes all of
    // these changes back.
    if (GroupPropsCancelled == 0) ApplyGroupProperties(GroupKind);
}

void ObjectGroupsChooser::ChLB_ArtClick(QObject* Sender) {
    (void)Sender;
    Lb_Index->SetItemIndex(ChLB_Art->ItemIndex());
}

void ObjectGroupsChooser::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // In Properties mode the changes are already made when OK is pressed, so it only ends the
    // window.
    if (Mode != GroupMode::Properties) {
        const QStringList codes = TickedEntries(*ChLB_Art, *Lb_Index);
        if (codes.isEmpty()) {
            const QString action = Mode == GroupMode::Delete ? QStringLiteral("delete")
                                   : Mode == GroupMode::Hide ? QStringLiteral("hide")
                                                             : QStringLiteral("show");
            ShowCatalogueMessage(181, {action}, MsgDlgType::Information);
            // The window stays open for another choice: the modal result is reset and the return
            // skips Finish.
            SetModalResult(mrNone);
            return;
        }
        if (Mode == GroupMode::Delete) {
            // Anything but Yes counts as refusal. The question comes before DeleteGroups because
            // that call empties the backup arrays as well.
            if (AskCatalogueMessage(200, {QStringLiteral("objects of the chosen groups")}, MsgDlgType::Confirmation,
                                    mbYes | mbNo) != mrYes) {
                SetModalResult(mrNone);
                return;
            }
            DeleteGroups(codes);
        } else {
            for (const QString& code : codes) {
                // HideGroup and ShowGroup act on the whole kind, including objects that are
                // already in the wanted state.
                if (Mode == GroupMode::Hide) HideGroup(code);
                else ShowGroup(code);
            }
        }
    }
    Finish(mrOk);
}

void ObjectGroupsChooser::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    ObjectDialogCancelled = 1;
    // Restored only in the two modes that took a snapshot. In the others Snapshot is still empty,
    // and restoring it would wipe the object names.
    if (Mode == GroupMode::Delete || Mode == GroupMode::Properties) RestoreObjectState(Snapshot);
    Finish(mrAbort);
}

void ObjectGroupsChooser::Beenden1Click(QObject* Sender) {
    (void)Sender;
    ObjectDialogCancelled = 1;
    if (Mode == GroupMode::Delete || Mode == GroupMode::Properties) RestoreObjectState(Snapshot);
    // Unlike the Cancel button, the menu command closes directly and sets no mrAbort result.
    Close();
}

void ObjectGroupsChooser::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    ShowHelp();
}

// The topic follows the current mode, not the single help context given to the base constructor.
void ObjectGroupsChooser::ShowHelp() { HelpSystem::ShowContext(GroupHelpContext(Mode)); }

}  // namespace kv
