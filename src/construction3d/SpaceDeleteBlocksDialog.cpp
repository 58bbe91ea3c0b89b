// "Delete blocks" window of the spatial construction.
#include "construction3d/SpaceDeleteBlocksDialog.h"

#include <QFont>
#include <QListWidgetItem>

#include "construction3d/BlockStore3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

constexpr int kMsgDeleteAll = 200, kMsgNoBlockTicked = 201;
constexpr int kHelpExtract = 11170, kHelpDelete = 11180;

// The mode is read from the shared variable at each call and not stored in the window, so every
// handler follows its current value.
bool ExtractMode() { return ObjectListChangeMode3D != 0; }

// The tools window may have been closed while this window stayed open: its
// buttons are then left alone.
void EnableTools(std::initializer_list<SpeedButton* SpaceToolsWindow::*> buttons, bool enabled) {
    if (!gSpaceToolsWindow) return;
    // The buttons arrive as member pointers, so callers can name them without having a tools
    // window at hand.
    for (SpeedButton* SpaceToolsWindow::*b : buttons) (gSpaceToolsWindow->*b)->SetEnabled(enabled);
}

void DisableBlockTools() {
    EnableTools({&SpaceToolsWindow::Btn_Blockloesen, &SpaceToolsWindow::Btn_BlockLoeschen, &SpaceToolsWindow::Btn_BlockOP}, false);
}

void Redraw3D() {
    // Redraws by running the click handler of the view window's own button; when that window is
    // not open, nothing is drawn.
    if (gView3DWindow) gView3DWindow->Button1Click(gView3DWindow->Button1);
}

}  // namespace

// Builds the window for deleting; FormCreate changes it over when blocks are to be extracted.
SpaceDeleteBlocksDialog::SpaceDeleteBlocksDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form217"));
    SetCaption(QStringLiteral("Delete blocks"));
    SetUpTopicWindow(*this, kHelpDelete);
    BuildDialogMenu3D(*this, *this);
    SetClientSize(517, 256);   // below the menu bar

    QWidget* c = Client();
    Panel1 = Make<Panel>(c, "Panel1", {0, 0, 517, 201});
    Panel1->SetBevelOuter(BevelCut::None);
    GroupBox1 = Make<GroupBox>(Panel1, "GroupBox1", {8, 8, 497, 177}, QStringLiteral("Delete blocks"));
    ChLb_ObjekteRaum = Make<CheckListBox>(GroupBox1, "ChLb_ObjekteRaum", {12, 24, 85, 129});
    ChLb_ObjekteRaum->hide();
    ChLb_Objekte = Make<CheckListBox>(Panel1, "ChLb_Objekte", {16, 28, 481, 141});
    Panel2 = Make<Panel>(c, "Panel2", {0, 201, 517, 55});
    Btn_AlleLoeschen = Make<BitBtn>(Panel2, "Btn_AlleLoeschen", {61, 15, 110, 25}, QStringLiteral("&Delete all"));
    // This position is provisional: the button stays hidden until FormCreate moves and shows it in
    // extract mode.
    Btn_AlleLoesen = Make<BitBtn>(Panel2, "Btn_AlleLoesen", {10, 23, 110, 25}, QStringLiteral("&Extract all"));
    Btn_AlleLoesen->hide();
    Btn_Loeschen = Make<BitBtn>(Panel2, "Btn_Loeschen", {202, 14, 110, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Panel2, "Btn_Abbruch", {344, 14, 110, 25}, QStringLiteral("C&ancel"));
    // The element type is spelled out because the controls have different classes and no common
    // type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, ChLb_Objekte, Btn_AlleLoeschen, Btn_AlleLoesen,
                                                      Btn_Loeschen, Btn_Abbruch}) {
        QFont b = w->font();
        b.setBold(true);
        w->setFont(b);
    }

    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_AlleLoeschen->OnClick = [this](QObject* s) { Btn_AlleLoeschenClick(s); };
    Btn_AlleLoesen->OnClick = [this](QObject* s) { Btn_AlleLoesenClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void SpaceDeleteBlocksDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("ChLb_Objekte"), QStringLiteral("ChLb_ObjekteRaum")});
    // Panel1 grows and Panel2 moves down by the same amount, so they still meet without
    // overlapping: 201 + 20 = 221 for both the lower edge and the new top.
    Panel1->SetHeight(Panel1->Height() + 20);
    Panel2->SetTop(Panel2->Top() + 20);
    for (const QString& block : ListedBlocks3D()) ChLb_Objekte->Items().Add(block);
    for (int i = 0; i < ChLb_Objekte->count(); ++i) ChLb_Objekte->item(i)->setSizeHint(QSize(0, 20));   // 20-pixel rows
    // The same window serves both tasks. Here the captions, the button for all blocks and the help
    // page change; Btn_LoeschenClick tests the mode again when it runs.
    if (ExtractMode()) {
        SetCaption(QStringLiteral("Extract blocks"));
        GroupBox1->SetCaption(QStringLiteral("Extract blocks"));
        Btn_AlleLoeschen->hide();
        Btn_AlleLoesen->SetLeft(82);
        Btn_AlleLoesen->SetTop(13);
        Btn_AlleLoesen->show();
        HelpContext = kHelpExtract;
    }
}

void SpaceDeleteBlocksDialog::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    QStringList ticked;
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i)
        if (ChLb_Objekte->Checked(i)) ticked.append(ChLb_Objekte->Items()[i]);
    // Also reached when the list holds no blocks at all. The window stays open, so the user can
    // tick a block and try again.
    if (ticked.isEmpty()) {
        ShowCatalogueMessage(kMsgNoBlockTicked,
                             {ExtractMode() ? QStringLiteral("to extract") : QStringLiteral("to delete")},
                             MsgDlgType::Information);
        return;
    }
    if (ExtractMode()) {
        ExtractBlocks3D(ticked);
        // The extracted members are now free objects, so the tools for single objects become
        // usable.
        EnableTools({&SpaceToolsWindow::Btn_Analyse, &SpaceToolsWindow::Btn_Aendern, &SpaceToolsWindow::Btn_Loeschen, &SpaceToolsWindow::Btn_Op},
                    true);
        // Blocks that were not ticked may remain, so the block tools go off only when no object
        // belongs to a block any more.
        if (NoObjectInBlock3D()) DisableBlockTools();
        EnableTools({&SpaceToolsWindow::SpeedButton2, &SpaceToolsWindow::SpeedButton4}, true);
    } else {
        ChLb_ObjekteRaum->Items().Clear();
        // The member names must be gathered before DeleteBlocks3D runs, because afterwards the
        // blocks no longer have members to ask for.
        for (const QString& block : ticked)
            for (const QString& name : BlockMemberNames3D(block)) ChLb_ObjekteRaum->Items().Add(name);
        for (int i = 0; i < ChLb_ObjekteRaum->Items().Count(); ++i) ChLb_ObjekteRaum->SetChecked(i, true);
        DeleteBlocks3D(ticked);
        // With the last object gone, the segment arrays are emptied as well before the redraw, and
        // the tools that need an object are switched off.
        if (ObjectNames3D.isEmpty()) {
            SolidsSceneSegments.clear();
            ObjectSegmentStyles3D.clear();
            EnableTools({&SpaceToolsWindow::Btn_Analyse, &SpaceToolsWindow::Btn_Aendern, &SpaceToolsWindow::Btn_Loeschen, &SpaceToolsWindow::Btn_Op},
                        false);
            DisableBlockTools();
        }
        if (NoObjectInBlock3D()) DisableBlockTools();
    }
    Redraw3D();
    // Reached after deleting and after extracting alike, so callers that come through
    // TickAllAndRun find the window already closing.
    CloseOnce();
}

bool SpaceDeleteBlocksDialog::TickAllAndRun() {
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i) ChLb_Objekte->SetChecked(i, true);
    const bool any = ChLb_Objekte->Items().Count() > 0;
    // Runs the ordinary OK handler, so the mode decides between deleting and extracting. With an
    // empty list that handler shows its message and changes nothing.
    Btn_LoeschenClick(this);
    return any;
}

void SpaceDeleteBlocksDialog::Btn_AlleLoeschenClick(QObject* Sender) {
    (void)Sender;
    // The question comes before the ticking, so any answer but yes leaves the user's own ticks as
    // they were.
    if (AskCatalogueMessage(kMsgDeleteAll, {QStringLiteral("blocks")}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    TickAllAndRun();
    DisableBlockTools();
    EnableTools({&SpaceToolsWindow::SpeedButton1, &SpaceToolsWindow::SpeedButton2}, true);
    Redraw3D();
    // If blocks were deleted, the OK handler has already closed the window and this call does
    // nothing; with an empty list it is the call that closes it.
    CloseOnce();
}

void SpaceDeleteBlocksDialog::Btn_AlleLoesenClick(QObject* Sender) {
    (void)Sender;
    // The mode is tested because TickAllAndRun ends in the shared OK handler, which outside
    // extract mode would delete the blocks.
    if (ExtractMode()) TickAllAndRun();
    EnableTools({&SpaceToolsWindow::SpeedButton2, &SpaceToolsWindow::SpeedButton4}, true);
}

void SpaceDeleteBlocksDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    CloseOnce();
}

void SpaceDeleteBlocksDialog::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(ExtractMode() ? kHelpExtract : kHelpDelete);
}

void SpaceDeleteBlocksDialog::CloseOnce() {
    if (closing_) return;
    // Set before Close, so that a further call arriving while the window is closing returns at
    // once. It is not reset, since the window is released after closing and not shown again.
    closing_ = true;
    Close();
}

void SpaceDeleteBlocksDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    // Clearing the key through the reference marks Escape as used, so it is not processed further.
    key = 0;
    CloseOnce();
}

void SpaceDeleteBlocksDialog::FormClose(CloseAction& action) {
    // Done here and not in the button handlers, so the shared mode is reset whether the window is
    // closed by OK, cancel or Escape.
    ObjectAnalysisMode3D = 0;
    action = CloseAction::Free;
}

}  // namespace kv
