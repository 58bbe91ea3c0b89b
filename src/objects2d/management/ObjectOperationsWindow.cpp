// Operations hub "Operations with objects".
#include "objects2d/management/ObjectOperationsWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ObjectListView.h"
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

// Lets the user tick objects and hands them to one of eight modal transformation dialogs. Three
// lists run in parallel: the hidden Lb_Ident holds the names, while the two painted lists hold
// empty texts, so a row number must mean the same object in all of them. Clicks and ticks turn
// names into kinds and kinds into enabled buttons. RunOperation passes the choice to the dialog
// through global selection variables and then refills the lists. The snapshot taken in FormCreate
// must exist before the first operation, because Cancel restores from it; OK commits the live
// arrays instead.
struct OperationRow {
    const char* Button;
    const char16_t* Caption;
    const char* Item;
    const char16_t* ItemCaption;
    const char16_t* MessageName;   // its name in catalogue message 179
    bool Built;                    // its transformation form is part of the program
};

// The row number is the HubOperation value, so the rows must stay in the order of that enum and of
// Buttons(). For example kOpStretching is 4 and picks the row of "Btn_Streck". Both shearing rows
// give the message the same word.
constexpr OperationRow kOperations[kHubOperationCount] = {
    {"Btn_Verschieb", u"&Translation", "Verschiebung1", u"Translation", u"translation", true},
    {"Btn_Drehung", u"&Rotation around point", "Drehung1", u"Rotation around point", u"rotation", true},
    {"Btn_PunktSpiegel", u"&Point reflection", "Punktspiegelung1", u"Point reflection", u"point reflection", true},
    {"Btn_Ger_Spiegel", u"&Line reflection", "Geradenspiegelung1", u"Line reflection", u"line reflection", true},
    {"Btn_Streck", u"&Stretching", "Streckung1", u"Stretching", u"stretching", true},
    {"Btn_DrehStreck", u"Si&milarity transf.", "Drehstreckung1", u"Similarity transformation",
     u"similarity transformation", true},
    {"Btn_ScherX", u"Shearing &x-axis", "ScherungXAchse1", u"Shearing x-axis", u"shearing", true},
    {"Btn_ScherY", u"Shearing &y-axis", "ScherungYAchse1", u"Shearing y-axis", u"shearing", true},
};

// The parser's result is not tested here: -1 stays in place when it writes no kind.
int KindOfName(const QString& name) {
    int kind = -1;
    std::int32_t index = 0;
    ParseObjectEntry(name, kind, index);
    return kind;
}

}  // namespace

ObjectOperationsWindow::ObjectOperationsWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form168"));
    SetCaption(QStringLiteral("Operations with objects"));
    SetUpTopicWindow(*this, kOperationsHubHelpContext);
    KeyPreview = true;

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    Operationen1 = Make<MenuItem>(MainMenu1, "Operationen1", {}, QStringLiteral("&Operations"));
    for (int i = 0; i < kHubOperationCount; ++i)
        OperationItems[static_cast<std::size_t>(i)] =
            Make<MenuItem>(Operationen1, kOperations[i].Item, {}, QString::fromUtf16(kOperations[i].ItemCaption));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 530, 366}, QStringLiteral("Object"));
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {546, 8, 171, 366}, QStringLiteral("Operation"));
    // The lists lie on the window over the group's inside, the plain one behind the check list.
    Lb_Ident = Make<ListBox>(c, "Lb_Ident", {16, 26, 514, 340});
    // This list is a store and is never shown. Besides the names, its item index records the
    // current object, which RunOperation reads.
    Lb_Ident->SetVisible(false);
    Lb_Objekte = Make<ListBox>(c, "Lb_Objekte", {16, 26, 514, 340});
    CheckLb_Objekte = Make<CheckListBox>(c, "CheckLb_Objekte", {16, 26, 514, 340});
    // Both painted lists ask for the name through this function, so their rows follow Lb_Ident
    // without holding a copy. A row past its end is painted from an empty name.
    auto name = [this](int row) { return row < Lb_Ident->Items().Count() ? Lb_Ident->Items()[row] : QString(); };
    MakeObjectList(CheckLb_Objekte, ObjectListVariant::Check, name);
    MakeObjectList(Lb_Objekte, ObjectListVariant::Plain, name);
    Lb_Objekte->SendToBack();

    // Pointers to the members, in HubOperation order, let the loop below fill each named button
    // field from the table row with the same number.
    SpeedButton** buttons[kHubOperationCount] = {&Btn_Verschieb, &Btn_Drehung, &Btn_PunktSpiegel, &Btn_Ger_Spiegel,
                                                 &Btn_Streck,    &Btn_DrehStreck, &Btn_ScherX,   &Btn_ScherY};
    for (int i = 0; i < kHubOperationCount; ++i) {
        // The buttons stand 42 pixels apart: the last one, i = 7, starts at 22 + 294 = 316 and
        // ends at 350, inside the group's height of 366.
        auto* b = Make<SpeedButton>(GroupBox2, kOperations[i].Button, {10, 22 + i * 42, 151, 34},
                                    QString::fromUtf16(kOperations[i].Caption));
        b->SetFlat(true);
        *buttons[i] = b;
        // Captured by value, so that each handler keeps its own operation after the loop variable
        // has moved on. Button and menu item of one row both lead to RunOperation.
        const auto op = static_cast<HubOperation>(i);
        b->OnClick = [this, op](QObject*) { RunOperation(op); };
        OperationItems[static_cast<std::size_t>(i)]->OnClick = [this, op](QObject*) { RunOperation(op); };
        // A transformation whose form is not part of the program cannot be chosen.
        OperationItems[static_cast<std::size_t>(i)]->SetEnabled(kOperations[i].Built);
    }
    BitBtn1 = Make<BitBtn>(c, "BitBtn1", {16, 400, 150, 25}, QStringLiteral("Select all objects"));
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {470, 400, 110, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(c, "Btn_Abbruch", {596, 400, 110, 25}, QStringLiteral("C&ancel"));
    // The buttons sit below the groups once the window's layout has moved those 20 pixels down.
    SetClientSize(725, 434);

    CheckLb_Objekte->OnClick = [this](QObject* s) { Lb_ObjekteClick(s); };
    CheckLb_Objekte->OnClickCheck = [this](QObject* s) { CheckLb_ObjekteClickCheck(s); };
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kOperationsHubHelpContext); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
}

// The index in the result is the HubOperation value; SetButtons and CheckLb_ObjekteClickCheck
// depend on this order when they pair controls with flags.
std::array<SpeedButton*, kHubOperationCount> ObjectOperationsWindow::Buttons() const {
    return {Btn_Verschieb, Btn_Drehung, Btn_PunktSpiegel, Btn_Ger_Spiegel,
            Btn_Streck,    Btn_DrehStreck, Btn_ScherX,    Btn_ScherY};
}

void ObjectOperationsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Lb_Objekte"),
                     QStringLiteral("CheckLb_Objekte")});
    // The name list is not among the names given to the layout call, so its top is matched to the
    // check list's by hand.
    Lb_Ident->SetTop(CheckLb_Objekte->Top());
    // Must come before anything can change an object, since this is the state that Cancel returns
    // to.
    TakeOperationSnapshot(SnapshotNames);
    RefillObjectList();
    if (Lb_Objekte->Items().Count() > 0) {
        Lb_Objekte->SetItemIndex(0);
        CheckLb_Objekte->SetItemIndex(0);
    }
    // All buttons go off first, because the click handler returns early when the list is empty and
    // would otherwise leave them enabled. With entries present, the handler then enables what
    // suits row 0.
    SetButtons({});
    Lb_ObjekteClick(this);
}

// Clearing the check list also drops its ticks and selection; a caller that wants to keep the
// ticks must note them first, as RunOperation does.
void ObjectOperationsWindow::RefillObjectList() {
    CheckLb_Objekte->Clear();
    Lb_Objekte->Clear();
    Lb_Ident->Clear();
    // With neither flag set, all three lists stay empty.
    if (ChooseForHide || ChooseForProperties) {
        for (const QString& name : OperationsHubEntries()) {
            // The name goes in before the painted rows, so no painted row exists without its name.
            // One entry in each list keeps the row numbers equal.
            Lb_Ident->Items().Add(name);
            Lb_Objekte->Items().Add(QString());
            CheckLb_Objekte->Items().Add(QString());
        }
    }
    if (Lb_Ident->Items().Count() > 0) Lb_Ident->SetItemIndex(0);
}

// Switches the buttons only; the menu items keep the state the constructor gave them.
void ObjectOperationsWindow::SetButtons(const HubButtons& buttons) {
    const auto controls = Buttons();
    for (int i = 0; i < kHubOperationCount; ++i)
        controls[static_cast<std::size_t>(i)]->SetEnabled(buttons[static_cast<std::size_t>(i)] && kOperations[i].Built);
}

void ObjectOperationsWindow::Lb_ObjekteClick(QObject* Sender) {
    (void)Sender;
    // Ticks take precedence over the selected row: as soon as one exists, a plain click changes
    // neither the buttons nor the current object.
    for (int i = 0; i < CheckLb_Objekte->Items().Count(); ++i)
        if (CheckLb_Objekte->Checked(i)) return;
    const int row = CheckLb_Objekte->ItemIndex();
    // The index is negative while no row is selected.
    if (row < 0 || row >= Lb_Ident->Items().Count()) return;
    Lb_Ident->SetItemIndex(row);
    // The name gives the kind, the kind its group and the group its buttons. A row of kind
    // kKindGHE, for instance, is in TranslationOnly and leaves just Btn_Verschieb enabled.
    SetButtons(ButtonsOfGroup(OperationGroupOf(KindOfName(Lb_Ident->Items()[row]))));
}

// Recomputes the buttons from all ticked rows. The present button states are read back from the
// controls and survive only where no ticked kind belongs to a group.
void ObjectOperationsWindow::CheckLb_ObjekteClickCheck(QObject* Sender) {
    (void)Sender;
    std::vector<int> kinds;
    HubButtons current{};
    const auto controls = Buttons();
    for (int i = 0; i < kHubOperationCount; ++i) current[static_cast<std::size_t>(i)] = controls[static_cast<std::size_t>(i)]->Enabled();
    for (int i = 0; i < CheckLb_Objekte->Items().Count() && i < Lb_Ident->Items().Count(); ++i)
        if (CheckLb_Objekte->Checked(i)) kinds.push_back(KindOfName(Lb_Ident->Items()[i]));
    // After the last tick is removed the buttons stay as they were, until Lb_ObjekteClick sets
    // them from the selected row.
    if (kinds.empty()) return;
    SetButtons(NarrowButtons(current, kinds));
}

void ObjectOperationsWindow::Btn_VerschiebClick(QObject* Sender) {
    (void)Sender;
    RunOperation(kOpTranslation);
}

// Collects the ticked rows, publishes them in the global selection variables, runs the dialog and
// rebuilds the lists with the ticks put back. The globals must be filled before the dialog is
// shown, as they are how the choice leaves this window.
void ObjectOperationsWindow::RunOperation(HubOperation operation) {
    if (!kOperations[operation].Built) return;   // its button and item are disabled
    // Row numbers are kept locally because the refill at the end wipes the ticks, which are then
    // restored from here.
    std::vector<int> ticked;
    for (int i = 0; i < CheckLb_Objekte->Items().Count(); ++i)
        if (CheckLb_Objekte->Checked(i)) ticked.push_back(i);
    if (ticked.empty()) {
        ShowCatalogueMessage(179, {QString::fromUtf16(kOperations[operation].MessageName)}, MsgDlgType::Information);
        return;
    }
    // Emptied before filling, so that entries of an earlier selection cannot mix with the present
    // ones.
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    // Sets the single-object globals. A name that does not parse leaves both of them unchanged.
    auto take = [](const QString& name) {
        int kind = -1;
        std::int32_t index = 0;
        if (ParseObjectEntry(name, kind, index)) {
            SelectedObjectKind = name.left(3);
            SelectedObjectIndex = index;
        }
    };
    // Falls back to the first row when the name list has no selection.
    const int current = Lb_Ident->ItemIndex() >= 0 ? Lb_Ident->ItemIndex() : 0;
    if (current < Lb_Ident->Items().Count()) take(Lb_Ident->Items()[current]);
    for (int row : ticked) {
        // The entry is split into its three-character code and the text after the first hyphen:
        // "PKT-12" gives "PKT" and "12". Without a hyphen indexOf returns -1, so mid(0) would
        // append the whole name.
        const QString name = Lb_Ident->Items()[row];
        ObjectSelectionKinds.append(name.left(3));
        ObjectSelectionIndices.append(name.mid(name.indexOf(QLatin1Char('-')) + 1));
    }
    // A single ticked object replaces the selected row in the single-object globals. With several
    // ticks these keep describing the current row, while the two lists carry all ticked objects.
    if (ticked.size() == 1) take(Lb_Ident->Items()[ticked.front()]);
    // Needs SelectedObjectKind, so it has to follow the calls of take. It returns true in every
    // case, so the dialog is always reached.
    if (InitNewObjectIndex()) {
        switch (operation) {
        case kOpPointReflection:
            CreateFormIfNeeded(gPointReflectionDialog);
            ShowFormModal(gPointReflectionDialog, 1);
            break;
        case kOpRotation:
            CreateFormIfNeeded(gRotationDialog);
            ShowFormModal(gRotationDialog, 1);
            break;
        case kOpLineReflection:
            CreateFormIfNeeded(gLineReflectionDialog);
            ShowFormModal(gLineReflectionDialog, 1);
            break;
        case kOpStretching:
            CreateFormIfNeeded(gStretchingDialog);
            ShowFormModal(gStretchingDialog, 1);
            break;
        case kOpSimilarity:
            CreateFormIfNeeded(gSimilarityDialog);
            ShowFormModal(gSimilarityDialog, 1);
            break;
        case kOpShearingX:
            CreateFormIfNeeded(gShearXDialog);
            ShowFormModal(gShearXDialog, 1);
            break;
        case kOpShearingY:
            CreateFormIfNeeded(gShearYDialog);
            ShowFormModal(gShearYDialog, 1);
            break;
        // Translation has no case of its own and arrives here.
        default:
            CreateFormIfNeeded(gTranslationDialog);
            ShowFormModal(gTranslationDialog, 1);
            break;
        }
    }
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    // The dialog may have added images to ObjectNames; rebuilding reads them from there in its
    // order.
    RefillObjectList();
    // Ticks return by row number, so they meet the same objects only as long as the earlier
    // entries keep their rows. The bound covers a list that has become shorter.
    for (int row : ticked)
        if (row < CheckLb_Objekte->Items().Count()) CheckLb_Objekte->SetChecked(row, true);
}

void ObjectOperationsWindow::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // Only the backups take over the live arrays. The undo arrays keep the state from the opening
    // of the hub.
    CommitOperationResults();
    ObjectsModified = 1;
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

void ObjectOperationsWindow::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    // Has to run before the window closes, because FormClose empties SnapshotNames.
    RestoreOperationSnapshot(SnapshotNames);
    ObjectDialogCancelled = 1;
    if (Modal()) SetModalResult(mrAbort);
    else Close();
}

void ObjectOperationsWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    for (int i = 0; i < CheckLb_Objekte->Items().Count(); ++i) CheckLb_Objekte->SetChecked(i, true);
}

void ObjectOperationsWindow::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

void ObjectOperationsWindow::FormClose(CloseAction& action) {
    SnapshotNames.clear();
    // The window is destroyed after closing, so nothing may use its controls or the snapshot
    // afterwards.
    action = CloseAction::Free;
}

void ObjectOperationsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Other keys pass through unchanged; zeroing the key below marks Esc as handled.
    if (key != VK_ESCAPE) return;
    // Esc keeps what the operations did but tells the graph window to skip its follow-up.
    key = 0;
    ObjectDialogCancelled = 1;
    Close();
}

// Appends without checking ListedInOperationsHub. The added row lasts until the next
// RefillObjectList, which rebuilds everything from ObjectNames.
void AddImageToOperationsHub(const QString& name) {
    if (!gObjectOperationsWindow) return;
    // All three lists must grow together, or the later rows would be painted and ticked under the
    // wrong names.
    gObjectOperationsWindow->Lb_Ident->Items().Add(name);
    gObjectOperationsWindow->Lb_Objekte->Items().Add(QString());
    gObjectOperationsWindow->CheckLb_Objekte->Items().Add(QString());
}

}  // namespace kv
