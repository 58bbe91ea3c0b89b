// "Delete blocks" / "Extract blocks".
#include "objects2d/management/DeleteBlocksDialog.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "objects2d/management/BlockRules.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

// Builds the window and carries the user's choice through to the block rules. FormCreate fills the
// visible list with the block names and leaves one of the two "all" buttons showing. The button
// handlers lead to ActOnCheckedBlocks, which gathers the checked names and hands them to
// ExtractBlocks or DeleteBlocks, and Finish then closes the form. BlockExtractMode is read afresh
// at several of these steps, so it has to keep its value as long as the form is open.
DeleteBlocksDialog::DeleteBlocksDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form54"));
    SetCaption(QStringLiteral("Delete blocks"));
    SetUpTopicWindow(*this, kDeleteBlocksHelpContext);
    // The form gets the keys before the focused control, so FormKeyDown sees Esc even while a list
    // or button has the focus.
    KeyPreview = true;

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Abbrechen1 = Make<MenuItem>(MainMenu1, "Abbrechen1", {}, QStringLiteral("&Cancel"));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 384, 236}, QStringLiteral("Delete blocks"));
    // The lists lie on the window over the group's inside; the working list stays hidden.
    ChLb_ObjekteBlock = Make<CheckListBox>(c, "ChLb_ObjekteBlock", {18, 28, 364, 206});
    ChLb_ObjekteBlock->SetVisible(false);
    ChLb_Objekte = Make<CheckListBox>(c, "ChLb_Objekte", {18, 28, 364, 206});
    // The buttons sit below the group once the window's layout has moved it 20 pixels down.
    Btn_Loeschen = Make<BitBtn>(c, "Btn_Loeschen", {16, 276, 116, 25}, QStringLiteral("&OK"));
    Btn_AlleLoeschen = Make<BitBtn>(c, "Btn_AlleLoeschen", {142, 276, 116, 25}, QStringLiteral("&Delete all"));
    // Lies exactly over Btn_AlleLoeschen. FormCreate hides one of the two, so they never show
    // together.
    Btn_AlleLoesen = Make<BitBtn>(c, "Btn_AlleLoesen", {142, 276, 116, 25}, QStringLiteral("&Extract all"));
    Btn_Abbruch = Make<BitBtn>(c, "Btn_Abbruch", {268, 276, 116, 25}, QStringLiteral("C&ancel"));
    SetClientSize(400, 292);

    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_AlleLoeschen->OnClick = [this](QObject* s) { Btn_AlleLoeschenClick(s); };
    Btn_AlleLoesen->OnClick = [this](QObject* s) { Btn_AlleLoesenClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
}

void DeleteBlocksDialog::FormCreate() {
    // The group ends at 8 + 236 = 244, after the shift by 20 at 264, which leaves 12 pixels above
    // the buttons at 276.
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("GroupBox1"), QStringLiteral("ChLb_Objekte"), QStringLiteral("ChLb_ObjekteBlock")});
    for (const QString& name : BlockListNames()) ChLb_Objekte->Items().Add(name);
    // The constructor has set the texts for deleting, so only mode 1 changes them. Any other value
    // counts as deleting.
    if (BlockExtractMode == 1) {
        SetCaption(QStringLiteral("Extract blocks"));
        GroupBox1->SetCaption(QStringLiteral("Extract blocks"));
        Btn_AlleLoeschen->SetVisible(false);
    } else {
        Btn_AlleLoesen->SetVisible(false);
    }
}

bool DeleteBlocksDialog::ActOnCheckedBlocks() {
    QStringList checked;
    // Only names are gathered here, so an empty choice ends with message 201 before a block is
    // touched.
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i)
        if (ChLb_Objekte->Checked(i)) checked.append(ChLb_Objekte->Items()[i]);
    const bool extract = BlockExtractMode == 1;
    if (checked.isEmpty()) {
        ShowCatalogueMessage(201, {extract ? QStringLiteral("to extract") : QStringLiteral("to delete")},
                             MsgDlgType::Information);
        return false;
    }
    if (extract) {
        ExtractBlocks(checked);
    } else {
        // The working list holds the members that go, every one of them checked.
        ChLb_ObjekteBlock->Clear();
        // The member entries are fetched before DeleteBlocks runs, while the blocks still exist to
        // be asked for them.
        for (const QString& entry : BlockMemberEntries(checked)) ChLb_ObjekteBlock->Items().Add(entry);
        for (int i = 0; i < ChLb_ObjekteBlock->Items().Count(); ++i) ChLb_ObjekteBlock->SetChecked(i, true);
        DeleteBlocks(checked);
    }
    return true;
}

void DeleteBlocksDialog::CheckAllBlocks() {
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i) ChLb_Objekte->SetChecked(i, true);
}

void DeleteBlocksDialog::Finish(int result) {
    // A modal form ends through its result. A non-modal one has nobody waiting for it, so the
    // result is dropped.
    if (Modal()) SetModalResult(result);
    else Close();
}

void DeleteBlocksDialog::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    if (!ActOnCheckedBlocks()) {
        // mrNone means no result, so the modal form stays open for another choice.
        if (Modal()) SetModalResult(mrNone);
        return;
    }
    Finish(mrOk);
}

void DeleteBlocksDialog::Btn_AlleLoeschenClick(QObject* Sender) {
    (void)Sender;
    // Any answer but Yes counts as No, and the list keeps its checks as they were.
    if (AskCatalogueMessage(200, {QStringLiteral("blocks")}, MsgDlgType::Warning, mbYes | mbNo) != mrYes) {
        if (Modal()) SetModalResult(mrNone);
        return;
    }
    CheckAllBlocks();
    ActOnCheckedBlocks();
    Finish(mrOk);
}

void DeleteBlocksDialog::Btn_AlleLoesenClick(QObject* Sender) {
    (void)Sender;
    // ActOnCheckedBlocks chooses by the mode, not by the button, so without this test a call in
    // the other mode would delete every block without the question that Btn_AlleLoeschenClick
    // asks.
    if (BlockExtractMode != 1) return;
    CheckAllBlocks();
    // Going through the OK handler keeps the form open when the list is empty.
    Btn_LoeschenClick(Sender);
}

void DeleteBlocksDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    Finish(mrCancel);
}

void DeleteBlocksDialog::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    ShowHelp();
}

void DeleteBlocksDialog::ShowHelp() {
    HelpSystem::ShowContext(BlockExtractMode == 1 ? kExtractBlocksHelpContext : kDeleteBlocksHelpContext);
}

void DeleteBlocksDialog::FormClose(CloseAction& action) { action = CloseAction::Free; }

void DeleteBlocksDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    // A zeroed key counts as used up, so the focused control does not act on Esc as well.
    key = 0;
    Close();
}

}  // namespace kv
