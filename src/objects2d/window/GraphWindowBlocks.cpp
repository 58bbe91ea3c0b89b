// Graph window: block files ("Load block", "Save block"), drawing files, and
// the block forms ("Extract block", "Delete block", "Blo&ck operation").
#include <QFileInfo>

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/BlockFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/BlockRules.h"
#include "objects2d/management/BlockOperationsWindow.h"
#include "objects2d/management/DeleteBlocksDialog.h"
#include "objects2d/mouse/BlockExtraction.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/base/FileSave.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace kv {

namespace {

QString GraphicsFolder() { return ProgramFolder + QStringLiteral("/Graphics"); }

// True when any record of any kind carries exactly this block name.
bool BlockInConstruction(const QString& name) {
    bool found = false;
    // The lambda is generic because the store's type may differ from kind to kind. The flag found
    // is shared by all the calls: once it is set, the loops of the remaining kinds end at their
    // first test.
    ForEachObjectKind([&](auto store) {
        // Records count up to LastIndex, whatever the length of Live. A LastIndex of 4 with ten
        // records gives n = 5; an empty kind with -1 gives 0. The clamp to 0 comes before the
        // cast, since a negative number would turn into a huge unsigned one, and the minimum keeps
        // i inside Live.
        const auto n = std::min<std::size_t>(store.Live.size(),
                                             static_cast<std::size_t>(std::max<std::int32_t>(store.LastIndex + 1, 0)));
        for (std::size_t i = 0; i < n && !found; ++i) found = store.Live[i].BlockName.Value() == name;
    });
    return found;
}

// The block files shipped as examples, which "Save block" does not overwrite.
bool IsExampleBlockFile(const QString& fileName) {
    // Both sides are trimmed and put in upper case, so a different spelling of the case does not
    // get past the test. The whole path is compared: a Beispiel1.blk in another folder does not
    // count as an example.
    const QString chosen = fileName.trimmed().toUpper();
    for (const char* example : {"/Graphics/Beispiel1.blk", "/Graphics/Beispiel2.blk", "/Graphics/Beispiel3.blk"})
        if (chosen == (ProgramFolder + QString::fromLatin1(example)).trimmed().toUpper()) return true;
    return false;
}

// A save that failed names the file and the reason, as every writer does.
void TellSaveFailure(const QString& fileName, const QString& reason) {
    ShowErrorMessage(SaveFailureText(fileName, reason));
}

// After a block or drawing file was appended: the object commands for the
// grown construction; a file that could not be read is reported.
void AfterAppendingFile(GraphWindow& form, bool loaded, const QString& fileName) {
    // A failed load leaves here before any command or flag is touched, so the commands still fit
    // the construction as it was.
    if (!loaded) {
        ShowFileCommandError(true, fileName);
        return;
    }
    // While this flag is set, UpdateObjectCommands leaves out its picker update and its
    // MausOperation call; the callers do their own redraw afterwards. It must go back to 0, or
    // later updates would no longer refresh the drawing.
    ObjectFileLoading = 1;
    form.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    form.ObjektHolenDeaktivieren();
    ObjectFileLoading = 0;
    // Set after UpdateObjectCommands, so that the switches applied there cannot turn the item off
    // again.
    form.M_Blockspeichern->SetEnabled(true);
}

}  // namespace

// The menu items must exist before this runs, since their pointers are used here without a test.
// The click handlers in turn rely on the four dialogs made here.
void GraphWindow::BuildBlockCommands() {
    OpenDialog3 = new OpenDialog(this);
    OpenDialog3->setObjectName(QStringLiteral("OpenDialog3"));
    OpenDialog3->Title = QStringLiteral("Open file");
    OpenDialog3->Filter = QStringLiteral("Object block *.blk|*.blk");
    SaveDialog3 = new SaveDialog(this);
    SaveDialog3->setObjectName(QStringLiteral("SaveDialog3"));
    SaveDialog3->Title = QStringLiteral("Save block");
    SaveDialog3->Filter = QStringLiteral("Object block *.blk|*.blk");
    SaveDialog3->FileName = QStringLiteral("*.blk");
    OpenDialog4 = new OpenDialog(this);
    OpenDialog4->setObjectName(QStringLiteral("OpenDialog4"));
    OpenDialog4->Title = QStringLiteral("Load drawing");
    OpenDialog4->Filter = QStringLiteral("Drawing *.zch|*.zch");
    OpenDialog4->DefaultExt = QStringLiteral("zch");
    SaveDialog4 = new SaveDialog(this);
    SaveDialog4->setObjectName(QStringLiteral("SaveDialog4"));
    SaveDialog4->Title = QStringLiteral("Save drawing");
    SaveDialog4->Filter = QStringLiteral("Object drawing *.zch|*.zch");
    SaveDialog4->DefaultExt = QStringLiteral("zch");
    M_Blockladen->OnClick = [this](QObject* s) { M_BlockladenClick(s); };
    M_Blockspeichern->OnClick = [this](QObject* s) { M_BlockspeichernClick(s); };
    M_Blockloesen->OnClick = [this](QObject* s) { M_BlockloesenClick(s); };
    M_Blockloeschen->OnClick = [this](QObject* s) { M_BlockloeschenClick(s); };
    M_BlockOperation->OnClick = [this](QObject* s) { M_BlockOperationClick(s); };
    M_Zeichnungladen->OnClick = [this](QObject* s) { M_ZeichnungladenClick(s); };
    M_Zeichnungspeichern->OnClick = [this](QObject* s) { M_ZeichnungspeichernClick(s); };
    // Saving waits for objects.
    M_Blockspeichern->SetEnabled(false);
    M_Zeichnungspeichern->SetEnabled(false);
}

// The kv:: prefix is needed: inside the class the bare name finds this member first, and the call
// would go back into itself without end. The same holds for LoadBlockFile below.
bool GraphWindow::SaveBlockFile(const QString& FileName, QString* Reason) { return kv::SaveBlockFile(FileName, Reason); }

bool GraphWindow::LoadBlockFile(const QString& FileName) { return kv::LoadBlockFile(FileName); }

bool GraphWindow::ZeichnungSpeichern(const QString& FileName, QString* Reason) { return SaveDrawingFile(FileName, Reason); }

// Drawings go through the same reader as block files, so a change to kv::LoadBlockFile affects
// both commands.
bool GraphWindow::ZeichnungLaden(const QString& FileName) { return kv::LoadBlockFile(FileName); }

void GraphWindow::OpenBlockFile() {
    AfterAppendingFile(*this, LoadBlockFile(OpenDialog3->FileName), OpenDialog3->FileName);
    // Reached after a failed load too; the test of ObjectNames then goes by the objects that were
    // there before.
    if (!ObjectNames->isEmpty()) SetControlsEnabled({Btn_Analyse}, {M_Analyse}, true);
    // Makes up for the picker update and mouse operation that ObjectFileLoading held back in
    // AfterAppendingFile. The positions come first, so that MausOperation works with the pickers
    // of the grown construction.
    UpdatePickerPositions();
    MausOperation(M_Blockladen);
}

void GraphWindow::M_BlockladenClick(QObject* Sender) {
    (void)Sender;
    // Remembers whether this call hid a topic form. Each way out of the method below has to show
    // it again, the two early returns included; a form that was already hidden stays hidden.
    const bool hidden = ToggleTopicForm(false) == 1;
    OpenDialog3->InitialDir = GraphicsFolder();
    if (OpenDialog3->Execute()) {
        const QString stem = BlockNameOfPath(OpenDialog3->FileName);
        // A block name already carried by a record is refused before anything is read. This test
        // precedes the one for the file itself, so a missing file whose name is in use gives
        // message 202 and not 156.
        if (BlockInConstruction(stem)) {
            ShowCatalogueMessage(202, {QStringLiteral("[") + stem + QStringLiteral("]")}, MsgDlgType::Information);
            if (hidden) ToggleTopicForm(true);
            return;
        }
        if (!QFileInfo::exists(OpenDialog3->FileName)) {
            ShowCatalogueMessage(156, {}, MsgDlgType::Error);
            if (hidden) ToggleTopicForm(true);
            return;
        }
        OpenBlockFile();
        if (!AuxObjectsMode) ShowBlockMenu();
    }
    M_Menue->update();
    if (hidden) ToggleTopicForm(true);
}

void GraphWindow::M_BlockspeichernClick(QObject* Sender) {
    (void)Sender;
    SaveDialog3->InitialDir = GraphicsFolder();
    bool confirmed = SaveDialog3->Execute();
    // The example files stay as they were shipped: the dialog asks again.
    while (confirmed && IsExampleBlockFile(SaveDialog3->FileName)) {
        ShowCatalogueMessage(203, {}, MsgDlgType::Information);
        confirmed = SaveDialog3->Execute();
    }
    // Becomes true just when a write was tried and did not succeed. Cancelling the dialog or
    // declining to overwrite leaves it false.
    bool failed = false;
    if (confirmed) {
        const QString fileName = SaveDialog3->FileName;
        // The question is put only for a file that exists, as || stops at a new name. Any answer
        // but mrYes makes go false, and the && below then skips the write.
        const bool go = !QFileInfo::exists(fileName) ||
                        AskCatalogueMessage(26, {fileName}, MsgDlgType::Warning, mbYes | mbNo) == mrYes;
        QString reason;
        failed = go && !SaveBlockFile(fileName, &reason);
        if (failed) TellSaveFailure(fileName, reason);
    }
    if (!AuxObjectsMode) {
        ShowBlockMenu();
        M_Operationen->SetEnabled(true);
    }
    // The caption names the file chosen, unless it could not be written.
    if (!failed)
        SetCaption(QStringLiteral("Construction with objects [") + QFileInfo(SaveDialog3->FileName).fileName() +
                   QStringLiteral("]"));
    M_Menue->update();
}

// Common end of the extract and delete commands. With ObjectFileLoading at 0, UpdateObjectCommands
// also refreshes the pickers and the drawing, so neither caller needs a repaint of its own.
void GraphWindow::AfterBlockForm() {
    UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ObjektHolenDeaktivieren();
    // Tested after the form has closed, because the last block may have just gone; outside
    // AuxObjectsMode the menu then has no block left to work on.
    if (!AuxObjectsMode && !AnyObjectInBlock()) M_Optionen->SetEnabled(false);
}

void GraphWindow::M_BlockloesenClick(QObject* Sender) {
    (void)Sender;
    // Extracting and deleting share gDeleteBlocksDialog, and this flag tells them apart. It has to
    // be set before the form is created and shown.
    BlockExtractMode = 1;
    CreateFormIfNeeded(gDeleteBlocksDialog);
    ShowFormModal(gDeleteBlocksDialog, 1);
    AfterBlockForm();
    BlockExtractMode = 0;
}

void GraphWindow::M_BlockloeschenClick(QObject* Sender) {
    (void)Sender;
    // Set explicitly to 0 before the shared dialog opens, so that it does not run in extract mode.
    BlockExtractMode = 0;
    CreateFormIfNeeded(gDeleteBlocksDialog);
    ShowFormModal(gDeleteBlocksDialog, 1);
    AfterBlockForm();
    // With objects left, the states set by UpdateObjectCommands in AfterBlockForm stand. What
    // follows is for a construction that has become empty.
    if (!ObjectNames->isEmpty()) return;
    SetControlsEnabled({Btn_Loesch_Best, Btn_Loesch_Zuletzt, Btn_Loesch_Alle_Art, Btn_Loesch_Alle, Btn_Holen_Best,
                        Btn_Holen_Zuletzt, Btn_Holen_Alle_Art, Btn_Holen_Alle, Btn_Eigenschaft_Best,
                        Btn_Eigenschaft_Zuletzt, Btn_Grupp_Eigen, Btn_Gruppe_Loeschen, Btn_Nr_Loeschen,
                        Btn_Loesch_Endguelt, Btn_Operationen, Btn_letzte_OP, Btn_Beschrift},
                       {M_Zeichnungspeichern, M_Objektdateispeichernunter, M_Blockspeichern, M_Eigenschaft,
                        M_Loeschen_Holen, M_Hilfslinienzeigen, M_Operationen},
                       false);
    // UpdateObjectCommands has just put in the two glyphs for enabled saving without looking at
    // the object count. These images must therefore be set after AfterBlockForm, or they would be
    // replaced.
    M_Objektdateispeichernunter->SetImage(3, GraphGlyphIcon(GraphGlyph::SaveObjects));
    M_Blockspeichern->SetImage(5, GraphGlyphIcon(GraphGlyph::SaveBlock));
    M_Menue->update();
}

void GraphWindow::M_BlockOperationClick(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gBlockOperationsWindow);
    ShowFormModal(gBlockOperationsWindow, 1);
    // This command just redraws; unlike the extract and delete commands it does not call
    // AfterBlockForm.
    RepaintGraph();
}

void GraphWindow::OpenDrawingFile() {
    AfterAppendingFile(*this, ZeichnungLaden(OpenDialog4->FileName), OpenDialog4->FileName);
    // Needed because ObjectFileLoading kept UpdateObjectCommands from refreshing the graph. It
    // also runs after a failed load, where it draws the unchanged construction.
    RepaintGraph();
}

void GraphWindow::M_ZeichnungladenClick(QObject* Sender) {
    (void)Sender;
    OpenDialog4->InitialDir = GraphicsFolder();
    if (!OpenDialog4->Execute()) return;
    // Unlike M_BlockladenClick, this command does not compare the file's name with the block names
    // present.
    if (QFileInfo::exists(OpenDialog4->FileName)) OpenDrawingFile();
    else ShowCatalogueMessage(156, {}, MsgDlgType::Error);
}

void GraphWindow::M_ZeichnungspeichernClick(QObject* Sender) {
    (void)Sender;
    SaveDialog4->InitialDir = GraphicsFolder();
    if (!SaveDialog4->Execute()) return;
    const QString fileName = SaveDialog4->FileName;
    // Any answer other than mrYes returns before the file is opened for writing, so an existing
    // drawing stays as it is.
    if (QFileInfo::exists(fileName) && AskCatalogueMessage(26, {fileName}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    QString reason;
    if (!ZeichnungSpeichern(fileName, &reason)) TellSaveFailure(fileName, reason);
}

}  // namespace kv
