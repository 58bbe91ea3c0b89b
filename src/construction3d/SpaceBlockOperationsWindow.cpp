// "Operations with blocks" window of the spatial construction.
#include "construction3d/SpaceBlockOperationsWindow.h"

#include <QFont>
#include <QListWidgetItem>

#include "construction3d/BlockStore3D.h"
#include "construction3d/ObjectTransforms.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/TransformDialogs3D.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

constexpr int kHelpContext = 11160;

}  // namespace

SpaceBlockOperationsWindow::SpaceBlockOperationsWindow(QWidget* parent) : TOperationWindow3D(parent) {
    setObjectName(QStringLiteral("Form218"));
    SetCaption(QStringLiteral("Operations with blocks"));
    SetUpTopicWindow(*this, kHelpContext);
    SetBorderIcons(false, false, false);
    BuildDialogMenu3D(*this, *this);
    SetClientSize(598, 347);   // below the menu bar

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 582, 200}, QStringLiteral("Block"));
    ChLb_Objekte = Make<ListBox>(GroupBox1, "ChLb_Objekte", {8, 22, 566, 170});
    QFont bold = ChLb_Objekte->font();
    bold.setFamily(QStringLiteral("MS Sans Serif"));
    bold.setBold(true);
    ChLb_Objekte->setFont(bold);
    // The hidden lists serve as storage. Row n of Lb_Ident belongs to row n of ChLb_Objekte, while
    // Lb_Pruef is refilled whenever a block is chosen.
    Lb_Ident = Make<ListBox>(GroupBox1, "Lb_Ident", {0, 0, 10, 10});
    Lb_Ident->hide();
    Lb_Pruef = Make<ListBox>(GroupBox1, "Lb_Pruef", {0, 0, 10, 10});
    Lb_Pruef->hide();
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 214, 582, 84}, QStringLiteral("Operation"));
    MakeOperationButtons(GroupBox2, 190, QStringLiteral("&Similarity transform."), QStringLiteral("Stretc&hing"));
    Panel1 = Make<Panel>(c, "Panel1", {0, 303, 598, 44});
    Btn_Ok = Make<BitBtn>(Panel1, "Btn_Ok", {170, 10, 120, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Panel1, "Btn_Abbruch", {310, 10, 120, 25}, QStringLiteral("C&ancel"));

    // One handler serves all three lists and takes the row from whichever list was clicked.
    for (ListBox* list : {ChLb_Objekte, Lb_Ident, Lb_Pruef})
        list->OnClick = [this](QObject* s) { ChLb_ObjekteClick(s); };
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [](QObject*) { HelpSystem::ShowContext(kHelpContext); };
}

void SpaceBlockOperationsWindow::FormCreate() {
    // The window grows by the menu bar's height and its boxes move below it.
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")});
    // Panel1 is not among the boxes named to LayoutTopicForm, so it is moved down by the same 20
    // pixels here.
    Panel1->SetTop(Panel1->Top() + 20);
    // Taken before any operation can run, so that cancelling returns to the state at opening.
    TakeCopy();
    for (const QString& block : ListedBlocks3D()) {
        ChLb_Objekte->Items().Add(block);
        const QStringList members = BlockMemberNames3D(block);
        // A block without members still gets an empty row; without it every later row would be
        // paired with the wrong block.
        Lb_Ident->Items().Add(members.isEmpty() ? QString() : members.front());
    }
    for (int i = 0; i < ChLb_Objekte->count(); ++i) ChLb_Objekte->item(i)->setSizeHint(QSize(0, 20));   // 20-pixel rows
    if (ChLb_Objekte->Items().Count() > 0) {
        ChLb_Objekte->SetItemIndex(0);
        Lb_Ident->SetItemIndex(0);
    }
    // The window itself is not a ListBox, so the handler falls back to the row of ChLb_Objekte.
    // The call fills Lb_Pruef for the first block, or disables the operations when there is none.
    ChLb_ObjekteClick(this);
}

void SpaceBlockOperationsWindow::ChLb_ObjekteClick(QObject* Sender) {
    ListBox* source = qobject_cast<ListBox*>(Sender);
    const int row = source ? source->ItemIndex() : ChLb_Objekte->ItemIndex();
    if (row >= 0 && row < Lb_Ident->Items().Count()) Lb_Ident->SetItemIndex(row);
    if (row < 0 || row >= ChLb_Objekte->Items().Count()) {
        // No block to operate on (the construction holds none): the
        // operations are disabled rather than doing nothing.
        if (ChLb_Objekte->Items().Count() == 0)
            for (SpeedButton* b : {Btn_Verschieb, Btn_PunktSpiegel, Btn_DrehStreck, Btn_Drehung, Btn_Streck})
                b->SetEnabled(false);
        return;
    }
    // Btn_VerschiebClick takes its members from this list, so those of the previously chosen block
    // must go first.
    Lb_Pruef->Items().Clear();
    QStringList codes;
    for (const QString& name : BlockMemberNames3D(ChLb_Objekte->Items()[row])) {
        Lb_Pruef->Items().Add(name);
        // The first three characters are the kind of object, "ELL" for "ELL-4". OfferOperations
        // receives one code per member, so a kind can occur several times.
        codes.append(name.left(3));
    }
    OfferOperations(codes);
}

void SpaceBlockOperationsWindow::Btn_VerschiebClick(QObject* Sender) {
    const int row = Lb_Ident->ItemIndex();
    // Without a chosen block or without members the shared selection below stays as it was.
    if (row < 0 || Lb_Pruef->Items().Count() == 0) return;
    // The selection is shared with code outside this window, so entries from an earlier operation
    // are removed first. The two lists run in parallel: members ELL-0 and STR-2 give the kinds
    // ELL, STR and the indices "0", "2".
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    const ObjectName3D current = ParseObjectName3D(Lb_Ident->Items()[row]);
    // The block's first member becomes the current object, in addition to appearing in the lists.
    SelectedObjectKind = current.Code;
    SelectedObjectIndex = current.Index;
    for (int i = 0; i < Lb_Pruef->Items().Count(); ++i) {
        const ObjectName3D member = ParseObjectName3D(Lb_Pruef->Items()[i]);
        ObjectSelectionKinds.append(member.Code);
        ObjectSelectionIndices.append(QString::number(member.Index));
    }
    // Every operation button arrives at this handler, so Sender is passed on to tell them apart.
    RunOperation(Sender);
}

}  // namespace kv
