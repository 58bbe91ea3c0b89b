// "Operations with blocks".
#include "objects2d/management/BlockOperationsWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/TranslationDialog.h"
#include "objects2d/transform/RotationDialog.h"
#include "objects2d/transform/PointReflectionDialog.h"
#include "objects2d/transform/LineReflectionDialog.h"
#include "objects2d/transform/StretchingDialog.h"
#include "objects2d/transform/SimilarityDialog.h"
#include "objects2d/transform/ShearXDialog.h"
#include "objects2d/transform/ShearYDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// Runs a plane transformation on all objects of the blocks the user ticks. On creation the window
// takes a snapshot of the construction and lists the block names; each tick recomputes which
// operation buttons are enabled. A button click ends in RunOperation, which turns the ticked
// blocks into ObjectNames entries, puts them into the shared selection variables and shows the
// matching dialog modally. The selection has to be filled before the dialog opens and is emptied
// after it closes. The snapshot has to be taken before the first operation and restored before
// FormClose clears it.
struct OperationButton {
    const char* Name;
    const char16_t* Caption;
};

// Row i describes the operation with value i in BlockOperation. The constructor pairs it with the
// i-th button pointer, so this table, the enum, that pointer array and Buttons() have to change
// order together.
constexpr OperationButton kButtons[kBlockOperationCount] = {
    {"Btn_Verschieb", u"&Translation"},
    {"Btn_Drehung", u"&Rotation around origin"},
    {"Btn_PunktSpiegel", u"&Point reflection"},
    {"Btn_Ger_Spiegel", u"&Line reflection"},
    {"Btn_Streck", u"&Stretching"},
    {"Btn_DrehStreck", u"Si&military transformation"},
    {"Btn_ScherX", u"Shearing &x-axis"},
    {"Btn_ScherY", u"Shearing &y-axis"},
};

// Takes the dialog pointer by reference so that a newly created dialog ends up in the global
// variable passed in. The modal call returns once the dialog has closed; RunOperation relies on
// that when it clears the selection afterwards.
template <class F>
void ShowTransformation(F*& form) {
    CreateFormIfNeeded(form);
    ShowFormModal(form, 1);
}

}  // namespace

BlockOperationsWindow::BlockOperationsWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form219"));
    SetCaption(QStringLiteral("Operations with blocks"));
    SetUpTopicWindow(*this, kBlockOperationsHelpContext);
    KeyPreview = true;

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Abbrechen1 = Make<MenuItem>(MainMenu1, "Abbrechen1", {}, QStringLiteral("&Cancel"));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 300, 366}, QStringLiteral("Block"));
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {316, 8, 190, 366}, QStringLiteral("Operation"));
    // The list lies on the window over the group's inside; the two name lists stay hidden.
    Lb_Pruef = Make<ListBox>(c, "Lb_Pruef", {18, 28, 280, 336});
    Lb_Pruef->SetVisible(false);
    Lb_Ident = Make<ListBox>(c, "Lb_Ident", {18, 28, 280, 336});
    Lb_Ident->SetVisible(false);
    ChLb_Objekte = Make<CheckListBox>(c, "ChLb_Objekte", {18, 28, 280, 336});
    // Holds the addresses of the member pointers, so the loop can store each new button in its own
    // field. The order has to match kButtons.
    SpeedButton** buttons[kBlockOperationCount] = {&Btn_Verschieb, &Btn_Drehung, &Btn_PunktSpiegel, &Btn_Ger_Spiegel,
                                                   &Btn_Streck,    &Btn_DrehStreck, &Btn_ScherX,   &Btn_ScherY};
    for (int i = 0; i < kBlockOperationCount; ++i) {
        // The rows are 42 pixels apart: the first button starts at 22, the eighth at 22 + 7 * 42 =
        // 316 and ends at 350, inside the group's height of 366.
        auto* b = Make<SpeedButton>(GroupBox2, kButtons[i].Name, {10, 22 + i * 42, 170, 34},
                                    QString::fromUtf16(kButtons[i].Caption));
        b->SetFlat(true);
        *buttons[i] = b;
        b->OnClick = [this](QObject* s) { Btn_VerschiebClick(s); };
    }
    // The panel sits below the groups once the window's layout has moved those 20 pixels down.
    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, 402, 514, 44});
    Btn_Ok = Make<BitBtn>(Pan_Unten, "Btn_Ok", {136, 10, 110, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Pan_Unten, "Btn_Abbruch", {268, 10, 110, 25}, QStringLiteral("C&ancel"));
    SetClientSize(514, 426);

    ChLb_Objekte->OnClickCheck = [this](QObject* s) { ChLb_ObjekteClick(s); };
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Abbrechen1Click(s); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kBlockOperationsHelpContext); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
}

// The position in the array is the operation number: Btn_VerschiebClick looks the sender up here
// and passes its position on, so two swapped entries would open each other's dialogs.
std::array<SpeedButton*, kBlockOperationCount> BlockOperationsWindow::Buttons() const {
    return {Btn_Verschieb, Btn_Drehung, Btn_PunktSpiegel, Btn_Ger_Spiegel,
            Btn_Streck,    Btn_DrehStreck, Btn_ScherX,    Btn_ScherY};
}

void BlockOperationsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")});
    // The lists lie over the first group and move with it.
    for (ListBox* list : {static_cast<ListBox*>(ChLb_Objekte), Lb_Pruef, Lb_Ident}) list->SetTop(GroupBox1->Top() + 20);
    // Taken once per window, before any operation can run, so Cancel goes back to this state
    // however many transformations were made in between.
    SaveBlockOperationState();
    for (const QString& name : BlockListNames()) ChLb_Objekte->Items().Add(name);
    // Nothing is ticked yet, and OperationsForBlocks likewise allows every operation for an empty
    // list.
    for (SpeedButton* b : Buttons()) b->SetEnabled(true);
}

void BlockOperationsWindow::SaveBlockOperationState() { kv::SaveBlockOperationState(Snapshot); }

void BlockOperationsWindow::RestoreBlockOperationState() { kv::RestoreBlockOperationState(Snapshot); }

// Reads SelectedObjectKind, so RunOperation has to set that first. For a code that names no kind,
// NewObjectIndex keeps its value.
void BlockOperationsWindow::PresetNewObjectIndex() {
    const int kind = ObjectKindOfCode(SelectedObjectKind);
    if (kind < 0) return;
    NewObjectIndex = WithObjectKind(kind, [](auto store) { return store.LastIndex; });
}

QStringList BlockOperationsWindow::TickedBlocks() const {
    QStringList ticked;
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i)
        if (ChLb_Objekte->Checked(i)) ticked.append(ChLb_Objekte->Items()[i]);
    return ticked;
}

void BlockOperationsWindow::ChLb_ObjekteClick(QObject* Sender) {
    (void)Sender;
    // The operations are worked out afresh from all ticks, so unticking a block brings back what
    // only that block ruled out. For example, a ticked block containing a PKT entry disables both
    // shearing buttons, which share one flag.
    const BlockOperations ops = OperationsForBlocks(TickedBlocks());
    Btn_Verschieb->SetEnabled(ops.Translation);
    Btn_Drehung->SetEnabled(ops.Rotation);
    Btn_DrehStreck->SetEnabled(ops.Similarity);
    Btn_PunktSpiegel->SetEnabled(ops.PointReflection);
    Btn_Ger_Spiegel->SetEnabled(ops.LineReflection);
    Btn_Streck->SetEnabled(ops.Stretching);
    Btn_ScherX->SetEnabled(ops.Shearing);
    Btn_ScherY->SetEnabled(ops.Shearing);
}

void BlockOperationsWindow::Btn_VerschiebClick(QObject* Sender) {
    const auto buttons = Buttons();
    for (int i = 0; i < kBlockOperationCount; ++i)
        if (Sender == buttons[static_cast<std::size_t>(i)]) RunOperation(i);
}

void BlockOperationsWindow::RunOperation(int operation) {
    Lb_Pruef->Clear();
    Lb_Ident->Clear();
    const QStringList ticked = TickedBlocks();
    // With no block ticked the buttons are still enabled, so this case is reached by a plain click
    // and answered with a message instead of a dialog.
    if (ticked.isEmpty()) {
        ShowCatalogueMessage(207, {QString()}, MsgDlgType::Information);
        return;
    }
    for (const QString& entry : BlockMemberEntries(ticked)) {
        Lb_Pruef->Items().Add(entry);
        Lb_Ident->Items().Add(entry);
    }
    // Every listed block has a member, and no object goes while the window is open.
    if (Lb_Ident->Items().Count() == 0) return;
    Lb_Ident->SetItemIndex(0);
    // The two lists are parallel, one kind code and one index per object, and start empty so that
    // no earlier selection mixes with this one.
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    const QString first = Lb_Ident->Items()[0];
    SelectedObjectKind = first.left(3);
    // An entry is a three-letter kind code and, after the hyphen, the index: "PKT-4" gives the
    // kind "PKT" and, from position 3 + 1, the index 4. The first entry also serves as the single
    // selected object.
    SelectedObjectIndex = first.mid(first.indexOf(QLatin1Char('-')) + 1).toInt();
    for (int i = 0; i < Lb_Pruef->Items().Count(); ++i) {
        const QString entry = Lb_Pruef->Items()[i];
        ObjectSelectionKinds.append(entry.left(3));
        // The index goes into the list as text, unlike SelectedObjectIndex, which is a number.
        ObjectSelectionIndices.append(entry.mid(entry.indexOf(QLatin1Char('-')) + 1));
    }
    // Has to follow the assignment of SelectedObjectKind and precede the dialog; only the kind of
    // the first entry counts, even when the blocks mix several kinds.
    PresetNewObjectIndex();
    switch (operation) {
    case kBlockRotation: ShowTransformation(gRotationDialog); break;
    case kBlockPointReflection: ShowTransformation(gPointReflectionDialog); break;
    case kBlockLineReflection: ShowTransformation(gLineReflectionDialog); break;
    case kBlockStretching: ShowTransformation(gStretchingDialog); break;
    case kBlockSimilarity: ShowTransformation(gSimilarityDialog); break;
    case kBlockShearingX: ShowTransformation(gShearXDialog); break;
    case kBlockShearingY: ShowTransformation(gShearYDialog); break;
    // Handles kBlockTranslation, which has no case of its own.
    default: ShowTransformation(gTranslationDialog); break;
    }
    // The dialog has closed by now; emptying both lists together keeps them parallel and leaves no
    // block selection behind.
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
}

void BlockOperationsWindow::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

void BlockOperationsWindow::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    // Has to come before the window closes: FormClose empties Snapshot.Names, and restoring after
    // that would leave ObjectNames without entries.
    RestoreBlockOperationState();
    if (Modal()) SetModalResult(mrCancel);
    else Close();
}

void BlockOperationsWindow::Abbrechen1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

void BlockOperationsWindow::FormClose(CloseAction& action) {
    // Only the names are held by the window; the record copies lie in the backup arrays of the
    // kinds and are not touched here.
    Snapshot.Names.clear();
    action = CloseAction::Free;
}

void BlockOperationsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    // A zero key marks the key press as handled.
    key = 0;
    Close();
}

}  // namespace kv
