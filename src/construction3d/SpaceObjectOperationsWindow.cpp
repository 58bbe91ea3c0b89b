// "Operations with objects" window of the spatial construction.
#include <algorithm>
#include <cmath>
#include "construction3d/SpaceObjectOperationsWindow.h"

#include "construction3d/ObjectTransforms.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/TransformDialogs3D.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// Lets the user tick free objects and hands them to a transformation through the shared selection
// globals. FormCreate first takes the copy that Cancel goes back to, then fills two lists row for
// row: the visible check list and the hidden Lb_Ident, from which the names are read. Each change
// of the ticks passes the ticked kinds to OfferOperations. An operation button arrives through
// OperationClick in Btn_VerschiebClick, which writes the selection and calls RunOperation with the
// pressed button.
constexpr int kHelpContext = 11140;
constexpr int kMsgNothingChecked = 179;

}  // namespace

SpaceObjectOperationsWindow::SpaceObjectOperationsWindow(QWidget* parent) : TOperationWindow3D(parent) {
    setObjectName(QStringLiteral("Form211"));
    SetCaption(QStringLiteral("Operations with objects"));
    SetUpTopicWindow(*this, kHelpContext);
    UseDialogFont3D(*this);
    SetClientSize(617, 408);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Abbrechen1 = Make<MenuItem>(MainMenu1, "Abbrechen1", {}, QStringLiteral("&Cancel"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 601, 250}, QStringLiteral("Object"));
    ChLb_Objekte = Make<CheckListBox>(GroupBox1, "ChLb_Objekte", {8, 22, 585, 220});
    // Row i here has to belong to row i of ChLb_Objekte, because ticks are read from one list and
    // names from the other. Code that adds, removes or sorts rows must do so in both.
    Lb_Ident = Make<ListBox>(GroupBox1, "Lb_Ident", {0, 0, 10, 10});
    Lb_Ident->hide();
    // The callback reads Lb_Ident at the time it is called, so it also returns names that
    // AddListedObject added later.
    MakeObjectList(ChLb_Objekte, ObjectListKind::Operations, [this] { return Lb_Ident->Items().ToStringList(); });
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 264, 601, 84}, QStringLiteral("Operation"));
    MakeOperationButtons(GroupBox2, 200, QStringLiteral("&Similarity transformation"), QStringLiteral("St&retching"));
    Panel1 = Make<Panel>(c, "Panel1", {0, 356, 617, 52});
    BitBtn1 = Make<BitBtn>(Panel1, "BitBtn1", {20, 14, 160, 25}, QStringLiteral("Select all objects"));
    Btn_Ok = Make<BitBtn>(Panel1, "Btn_Ok", {300, 14, 120, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Panel1, "Btn_Abbruch", {460, 14, 120, 25}, QStringLiteral("C&ancel"));

    ChLb_Objekte->OnClickCheck = [this](QObject* s) { ChLb_ObjekteClickCheck(s); };
    // Btn_VerschiebClick takes the current object from the hidden list, so the selection has to
    // follow the clicks in the visible one.
    ChLb_Objekte->OnClick = [this](QObject*) { Lb_Ident->SetItemIndex(ChLb_Objekte->ItemIndex()); };
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kHelpContext); };
}

void SpaceObjectOperationsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {});
    // The copy has to be taken before any operation can run, or Cancel would go back to a
    // construction that is already changed.
    TakeCopy();
    for (const QString& name : ObjectNames3D) {
        const ObjectName3D parsed = ParseObjectName3D(name);
        // Names that do not parse or whose object no longer exists are left out, as are members of
        // a block in the next test.
        if (!parsed.Valid || !ObjectExists3D(parsed.Code, parsed.Index)) continue;
        if (ObjectBlockMember3D(parsed.Code, parsed.Index) != 0) continue;
        Lb_Ident->Items().Add(name);
        ChLb_Objekte->Items().Add(name);
    }
    if (Lb_Ident->Items().Count() > 0) {
        Lb_Ident->SetItemIndex(0);
        ChLb_Objekte->SetItemIndex(0);
    }
    // Nothing is ticked yet, so this call passes an empty list and gives the operation buttons
    // their starting state.
    ChLb_ObjekteClickCheck(this);
}

void SpaceObjectOperationsWindow::AddListedObject(const QString& name) {
    Lb_Ident->Items().Add(name);
    ChLb_Objekte->Items().Add(name);
}

void SpaceObjectOperationsWindow::ChLb_ObjekteClickCheck(QObject* Sender) {
    (void)Sender;
    // There is one entry for each ticked row, repeats included: two ticked names that begin with
    // KUG and one with ZYL give KUG, KUG, ZYL in list order.
    QStringList codes;
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i)
        if (ChLb_Objekte->Checked(i)) codes.append(Lb_Ident->Items()[i].left(3));
    OfferOperations(codes);
}

void SpaceObjectOperationsWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i) ChLb_Objekte->SetChecked(i, true);
    if (Lb_Ident->Items().Count() > 0) Lb_Ident->SetItemIndex(0);
    // Called once after the last tick is set, so the operations are offered for the whole
    // selection.
    ChLb_ObjekteClickCheck(this);
}

void SpaceObjectOperationsWindow::Btn_VerschiebClick(QObject* Sender) {
    std::vector<int> checked;
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i)
        if (ChLb_Objekte->Checked(i)) checked.push_back(i);
    // The wording of the message depends on which button was pressed; the similarity
    // transformation is the fallback when Sender is none of the four compared.
    if (checked.empty()) {
        const char* what = Sender == Btn_Verschieb      ? "translation"
                           : Sender == Btn_PunktSpiegel ? "point reflection"
                           : Sender == Btn_Streck       ? "stretching"
                           : Sender == Btn_Drehung      ? "rotation"
                                                        : "similarity transformation";
        ShowCatalogueMessage(kMsgNothingChecked, {QString::fromLatin1(what)}, MsgDlgType::Information);
        return;
    }
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    // ItemIndex is negative when no row is current, and max turns that into row 0. Row 0 exists
    // here, because at least one row is ticked.
    const int current = std::max(0, Lb_Ident->ItemIndex());
    const ObjectName3D selected = ParseObjectName3D(Lb_Ident->Items()[current]);
    SelectedObjectKind = selected.Code;
    SelectedObjectIndex = selected.Index;
    // The two lists run in parallel, entry k of both describing the same object; the number is
    // stored as text and read back with toInt.
    for (int i : checked) {
        const ObjectName3D parsed = ParseObjectName3D(Lb_Ident->Items()[i]);
        ObjectSelectionKinds.append(parsed.Code);
        ObjectSelectionIndices.append(QString::number(parsed.Index));
    }
    // A single ticked object takes precedence over the current row. With row 0 current and just
    // row 3 ticked, the selected object becomes the one in row 3.
    if (ObjectSelectionKinds.size() == 1) {
        SelectedObjectKind = ObjectSelectionKinds.front();
        SelectedObjectIndex = ObjectSelectionIndices.front().toInt();
    }
    RunOperation(Sender);
    // The test reads the global and not a member, because this object may no longer exist at this
    // point.
    if (!gSpaceObjectOperationsWindow) return;   // the 3D window closed meanwhile
    // The ticks are set again from the saved row numbers, so a further operation can follow on the
    // same objects. The bound check covers a list that became shorter meanwhile.
    for (int i : checked)
        if (i < ChLb_Objekte->Items().Count()) ChLb_Objekte->SetChecked(i, true);
    ChLb_Objekte->viewport()->update();
}

}  // namespace kv
