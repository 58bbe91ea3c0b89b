// Graph window: loading and saving object files, the construction examples
// loaded at creation, and the command update after every change of the
// object set.
#include <QFileInfo>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/window/GraphGlyphs.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectCommandState.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/base/Paths.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {

// Hides the topic parameter forms for the life of the object and shows them
// again when it found one visible.
class TopicFormsHidden {
public:
    // A result of 1 from ToggleTopicForm(false) is taken as a form having been hidden by this
    // call. If there was none to hide, hidden_ is false and the destructor shows nothing.
    TopicFormsHidden() : hidden_(ToggleTopicForm(false) == 1) {}
    // Restoring in the destructor covers the early returns of the load command, which would
    // otherwise each need their own call.
    ~TopicFormsHidden() {
        if (hidden_) ToggleTopicForm(true);
    }
    // A copy would show the forms a second time, and possibly while the first object is still
    // meant to keep them hidden.
    TopicFormsHidden(const TopicFormsHidden&) = delete;
    TopicFormsHidden& operator=(const TopicFormsHidden&) = delete;

private:
    bool hidden_;
};

}  // namespace

// Filters and file names are not set here: they depend on AuxObjectsMode, so the load and save
// commands set them before each Execute.
void GraphWindow::BuildObjectFileDialogs() {
    OpenDialog2 = new OpenDialog(this);
    OpenDialog2->setObjectName(QStringLiteral("OpenDialog2"));
    OpenDialog2->Title = QStringLiteral("Open object file");
    SaveDialog2 = new SaveDialog(this);
    SaveDialog2->setObjectName(QStringLiteral("SaveDialog2"));
    SaveDialog2->Title = QStringLiteral("Save object file");
    M_Objekteladen->OnClick = [this](QObject* s) { M_ObjekteladenClick(s); };
    M_Objektdateispeichernunter->OnClick = [this](QObject* s) { M_ObjektdateispeichernunterClick(s); };
}

// LastListIndex is the index of the last entry in ObjectNames, which callers pass as size - 1:
// three objects give 2, an empty list gives -1.
void GraphWindow::UpdateObjectCommands(int LastListIndex) {
    // Each change of the object set ends measuring with the mouse. The caption is changed with the
    // flag so that the menu offers to activate it again.
    MeasureWithMouse = 0;
    if (auto* measure = findChild<MenuItem*>(QStringLiteral("M_MessenmitMaus")))
        measure->SetCaption(QStringLiteral("Activate measuring with mouse"));
    ObjectCommandInputs in = GatherObjectCommandInputs(LastListIndex);
    // These two inputs come from the window's state and are filled in after the gathering; they
    // must be set before the switches are worked out from them.
    in.ConstructionStyle = IsConstructionStyle(GraphStyleIndex);
    in.ObjectsAtOpen = ObjectsAtOpen != 0;
    // Controls are found by object name, first among the menu items and then among the buttons. A
    // name that fits neither is passed over silently, so renaming a control here means renaming it
    // in the switch table too.
    for (const CommandSwitch& s : ObjectCommandSwitches(in)) {
        const QString name = QString::fromLatin1(s.Control);
        if (auto* item = findChild<MenuItem*>(name)) {
            // Visibility chooses which property On applies to. With On false, an item is hidden if
            // Visibility is set and merely greyed if it is not. Buttons ignore Visibility and are
            // enabled or disabled in either case.
            if (s.Visibility) item->SetVisible(s.On);
            else item->SetEnabled(s.On);
        } else if (auto* button = findChild<SpeedButton*>(name)) {
            button->SetEnabled(s.On);
        }
    }
    M_Objektdateispeichernunter->SetImage(2, GraphGlyphIcon(GraphGlyph::SaveObjectsEnabled));
    M_Blockspeichern->SetImage(4, GraphGlyphIcon(GraphGlyph::SaveBlockEnabled));
    // Runs after the loop, so that a switch from the table cannot turn on again what is disabled
    // here.
    DisableObjectCommandsNotBuilt();
    M_Menue->update();
    // File loading sets the flag and leaves the refresh to the code that started it. Otherwise the
    // pickers are placed before MausOperation uses them.
    if (!ObjectFileLoading) {
        UpdatePickerPositions();
        MausOperation(Pb_PaintBox1);
    }
}

bool GraphWindow::LoadObjectFile(const QString& FileName) {
    ObjectFileSwitches switches;
    // On failure the method returns before the modified mark, the display flags or the buttons are
    // touched.
    if (!ReadObjectFile(FileName, switches)) return false;
    // The file replaces the construction: nothing of it is changed yet, so
    // that closing right after asks no question about an earlier one.
    ObjectsModified = 0;
    // Just the value 1 counts as set; any other number in the file gives 0. The button follows the
    // same test as the flag, so the two agree after loading.
    ReferencePointsHidden = switches.ReferencePoints == 1 ? 1 : 0;
    Btn_Referenz->SetEnabled(switches.ReferencePoints == 1);
    ShowObjectLabels = switches.ObjectLabels == 1 ? 1 : 0;
    Btn_Beschrift->SetEnabled(switches.ObjectLabels == 1);
    // The auxiliary lines switch is read the other way round.
    AuxLinesHidden = switches.AuxLines == 0 ? 1 : 0;
    Btn_Hilfslinien->SetEnabled(switches.AuxLines == 0);
    // Called once the three flags have their new values, since the actions are to show the state
    // just loaded.
    ShowDisplaySwitchActions();
    return true;
}

bool GraphWindow::SaveObjectFile(const QString& FileName, QString* Reason) {
    ObjectFileSwitches switches;
    // The button's enabled state is what goes into the file. A button enabled here writes 1, and
    // LoadObjectFile enables it again from that 1.
    switches.ReferencePoints = Btn_Referenz->Enabled() ? 1 : 0;
    // The && binds before the ?:, so 1 is written only when AuxObjectsMode is on and the button is
    // enabled; outside that mode the file gets 0.
    switches.ObjectLabels = AuxObjectsMode && Btn_Beschrift->Enabled() ? 1 : 0;
    switches.AuxLines = Btn_Hilfslinien->Enabled() ? 1 : 0;
    return WriteObjectFile(FileName, switches, Reason);
}

// Turns the options menu into the block menu by renaming it and swapping its visible items. It
// changes visibility, not the enabled state, which callers handle themselves where needed.
void GraphWindow::ShowBlockMenu() {
    M_Optionen->SetVisible(true);
    M_Optionen->SetCaption(QStringLiteral("&Block"));
    M_Hilfslinien_Option->SetVisible(false);
    for (MenuItem* m : {M_Blockloesen, M_BlockOperation, M_Blockloeschen, N_Block}) m->SetVisible(true);
}

bool GraphWindow::OpenObjectFile() {
    const QString fileName = OpenDialog2->FileName;
    // A failed load is reported here and leaves ObjectFileName and the caption at the previous
    // file. Callers need the false result to skip their zoom and mouse operation.
    if (!LoadObjectFile(fileName)) {
        ShowFileCommandError(true, fileName);
        return false;
    }
    // Holds back the refresh in UpdateObjectCommands; M_ObjekteladenClick calls MausOperation
    // itself after a true result. The flag must be cleared again before returning.
    ObjectFileLoading = 1;
    UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    ObjektHolenDeaktivieren();
    ObjectFileLoading = 0;
    // Comes after the update, so that saving is available whatever the switches there decided.
    for (MenuItem* m : {M_Objektdateispeichernunter, M_Blockspeichern, M_Zeichnungspeichern}) m->SetEnabled(true);
    ObjectFileName = fileName;
    M_Objektdateispeichernunter->SetImage(2, GraphGlyphIcon(GraphGlyph::SaveObjectsEnabled));
    M_Blockspeichern->SetImage(4, GraphGlyphIcon(GraphGlyph::SaveBlockEnabled));
    const QString shortName = QFileInfo(fileName).fileName();
    // The two modes are tested independently: with neither set the caption stays as it was, and
    // with both the second assignment wins.
    if (AuxConstructionMode)
        SetCaption(QStringLiteral("Construction with objects and auxiliary lines [") + shortName + QStringLiteral("]"));
    if (ObjectConstructionMode) SetCaption(QStringLiteral("Construction with objects [") + shortName + QStringLiteral("]"));
    return true;
}

void GraphWindow::LoadConstructionExample() {
    if (ConstructionExample == 0) return;
    // Indexed directly by ConstructionExample. The empty entry fills place 0, which the return
    // above keeps from being used, so that example 1 is found at index 1.
    static constexpr const char16_t* kFiles[] = {u"", u"/Graphics/Example1.obo", u"/Graphics/Example2.obo",
                                                 u"/Graphics/Example3.obo", u"/Graphics/Example1.obm",
                                                 u"/Graphics/Example2.obm", u"/Graphics/Example3.obm",
                                                 u"/Graphics/Example4.obo"};
    // The table has eight entries, so 7 is the last valid index. A new example needs a new entry
    // and a higher limit here.
    if (ConstructionExample > 7) return;
    QString prefix = QStringLiteral("Construction with objects [");
    // Entries 4 to 6 are the .obm files and get the caption with auxiliary lines; example 5, for
    // instance, loads Example2.obm.
    if (ConstructionExample >= 4 && ConstructionExample <= 6)
        prefix = QStringLiteral("Construction with objects and auxiliary lines [");
    if (ConstructionExample == 7) prefix = QStringLiteral("Construction with objects[");
    // Set before loading so that it already holds while the file is read; the else branch takes it
    // back if the load fails.
    ExampleFileLoaded = 1;
    const QString path = ExistingPath(ProgramFolder + QString::fromUtf16(kFiles[ConstructionExample]));
    // A missing file and one that cannot be read both end in the else branch, because && skips the
    // load when the path does not exist.
    if (QFileInfo::exists(path) && LoadObjectFile(path)) {
        ObjectFileLoading = 1;
        UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ObjectFileLoading = 0;
        ObjectFileName = path;
        SetCaption(prefix + QFileInfo(path).fileName() + QStringLiteral("]"));
        // Comes after LoadObjectFile, which sets ShowObjectLabels from the file; placed earlier,
        // the value would be overwritten.
        if (ConstructionExample == 1) {
            ShowObjectLabels = 1;
            Btn_Beschrift->SetHint(QStringLiteral("Hide object label"));
            M_Beschrift->SetCaption(QStringLiteral("Hide object label"));
        }
        if (ConstructionExample == 3) {
            PickersVisible = 0;
            M_Anfasser->SetCaption(QStringLiteral("Show mouse pickers"));
            PopMenu27->SetCaption(QStringLiteral("Show mouse pickers"));
            Btn_Anfasser->SetHint(QStringLiteral("Show mouse pickers"));
        }
    } else {
        ExampleFileLoaded = 0;
        ShowMissingExampleFile(path);
    }
    // Depends on the example number alone, so the block menu appears even when the file could not
    // be loaded. The steps match ShowBlockMenu, with M_Operationen enabled in addition.
    if (ConstructionExample == 7) {
        M_Optionen->SetVisible(true);
        M_Optionen->SetCaption(QStringLiteral("&Block"));
        M_Hilfslinien_Option->SetVisible(false);
        for (MenuItem* m : {M_Blockloesen, M_BlockOperation, M_Blockloeschen, N_Block}) m->SetVisible(true);
        M_Operationen->SetEnabled(true);
    }
    // Example 2 fills the pickers and disables the items that would change them; the other
    // examples reset PickersFilled to 0 and leave those items alone.
    if (ConstructionExample == 2) {
        PickersFilled = 1;
        M_Anfasser->SetCaption(QStringLiteral("Hide mouse pickers"));
        M_Anfass_Fuell->SetCaption(QStringLiteral("Mouse pickers blank"));
        for (MenuItem* m : {M_Anfasser, N_Anfasser, M_Anfass_Fuell, M_AnfasserRechteck, M_AnfasserKreis})
            m->SetEnabled(false);
    } else {
        PickersFilled = 0;
    }
}

void GraphWindow::M_ObjekteladenClick(QObject* Sender) {
    {
        // The inner block sets the lifetime: on the normal way the forms are shown again before
        // the last menu update. On an early return the menu is updated first and the forms follow.
        TopicFormsHidden hidden;
        if (AuxObjectsMode) {
            OpenDialog2->Filter = QStringLiteral("Object file *.obm|*.obm");
            OpenDialog2->FileName = QStringLiteral("*.obm");
        } else {
            OpenDialog2->Filter = QStringLiteral("Object file *.obo|*.obo|Object file *.obm|*.obm");
            OpenDialog2->FileName = QStringLiteral("*.obo");
        }
        OpenDialog2->InitialDir = ProgramFolder + QStringLiteral("/Graphics");
        if (!OpenDialog2->Execute()) {
            M_Menue->update();
            return;
        }
        // Determined once, but reported separately in the two branches: with objects present, the
        // question about them comes before the message about a missing file.
        const bool exists = QFileInfo::exists(OpenDialog2->FileName);
        if (ObjectNames->isEmpty()) {
            if (!exists) {
                ShowCatalogueMessage(156, {}, MsgDlgType::Error);
                M_Menue->update();
                return;
            }
            // The zoom, the picker settings and the mouse operation follow a successful load only;
            // after a failure the view stays as it was.
            if (OpenObjectFile()) {
                Sp_Btn_Zoom_UrsprungClick(Sender);
                PickersVisible = 0;
                M_Anfasser->SetCaption(QStringLiteral("Show all mouse pickers"));
                Btn_Anfasser->SetHint(QStringLiteral("Show all mouse pickers"));
                PopMenu27->SetCaption(QStringLiteral("Show all mouse pickers"));
                MausOperation(Sender);
            }
        } else {
            // Loading replaces the construction, so it needs a clear mrYes; any other answer
            // leaves the present objects alone.
            if (AskCatalogueMessage(188, {}, MsgDlgType::Warning, mbYes | mbNo) != mrYes) {
                M_Menue->update();
                return;
            }
            if (!exists) {
                ShowCatalogueMessage(156, {}, MsgDlgType::Error);
                M_Menue->update();
                return;
            }
            if (OpenObjectFile()) {
                MausOperation(Sender);
                Sp_Btn_Zoom_UrsprungClick(Sender);
            }
        }
        if (!AuxObjectsMode) {
            const std::uint8_t membership = GetBlockMembershipState();
            if (membership == 2 || membership == 3) ShowBlockMenu();
        }
    }
    M_Menue->update();
}

void GraphWindow::M_ObjektdateispeichernunterClick(QObject* Sender) {
    (void)Sender;
    {
        TopicFormsHidden hidden;
        // Saving offers the reverse of loading: with auxiliary objects both file types can be
        // chosen, without them just .obo.
        if (AuxObjectsMode) {
            SaveDialog2->Filter = QStringLiteral("Object file *.obm|*.obm|Object file *.obo|*.obo");
            SaveDialog2->FileName = QStringLiteral("*.obm");
        } else {
            SaveDialog2->Filter = QStringLiteral("Object file *.obo|*.obo");
            SaveDialog2->FileName = QStringLiteral("*.obo");
        }
        SaveDialog2->Title = QStringLiteral("Save object file");
        SaveDialog2->InitialDir = ProgramFolder + QStringLiteral("/Graphics");
        if (SaveDialog2->Execute()) {
            const QString fileName = SaveDialog2->FileName;
            // A new name needs no question. For an existing file, anything but mrYes makes go
            // false and the file is not written.
            const bool go = !QFileInfo::exists(fileName) ||
                            AskCatalogueMessage(26, {fileName}, MsgDlgType::Warning, mbYes | mbNo) == mrYes;
            if (go) {
                QString reason;
                // The remembered name and the caption change only after a successful write; on
                // failure both keep the previous file, and the reason filled in by SaveObjectFile
                // is shown.
                if (SaveObjectFile(fileName, &reason)) {
                    ObjectFileName = fileName;
                    SetCaption(QStringLiteral("Objects with auxiliary lines [") + QFileInfo(fileName).fileName() +
                               QStringLiteral("]"));
                } else {
                    ShowFileCommandError(false, fileName, reason);
                }
            }
        }
    }
    M_Menue->update();
}

}  // namespace kv
