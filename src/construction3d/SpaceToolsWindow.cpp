// "Tools" window of the spatial construction.
#include "construction3d/SpaceToolsWindow.h"

#include <QFileInfo>
#include <QTimer>

#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/ObjectsScene.h"
#include "construction3d/SceneFiles.h"
#include "construction3d/SpaceDeleteObjectsDialog.h"
#include "construction3d/SpaceObjectOperationsWindow.h"
#include "construction3d/SpaceDeleteBlocksDialog.h"
#include "construction3d/SpaceBlockOperationsWindow.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FramePlacement.h"
#include "platform/ui/HelpSystem.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Shows two rows of buttons across the top of the 3D picture, from which objects are made,
// changed, analysed, deleted, transformed, grouped in blocks, and loaded or saved. Most handlers
// first ask DialogOffen and then open a form; those that share a form set the mode globals
// beforehand, since the form reads them while it is created. Aktivieren matches the object and
// block commands to what the construction holds and runs after loads and block saves. FormCreate
// and FormClose are a pair: one hides the 3D window's tool button and shortens that window, the
// other undoes both.
constexpr int kHelpContext = 11000;
constexpr int kMsgOverwrite = 26, kMsgNoFile = 156, kMsgLoadReplaces = 188,
              kMsgBlockPresent = 202;
constexpr int kClientWidth = 787;
// FormCreate sets the 3D window to the smaller height and FormClose goes back to the larger one,
// so both values describe the same window.
constexpr int kPanel3DHeightWithTools = 285, kPanel3DHeight = 338;

// With y = 3 and a height of 25 the button ends at 28, which centres it in a panel 31 high.
SpeedButton* ToolButton(QWidget* parent, const char* name, int x, int width, const QString& caption,
                        const QString& hint) {
    auto* b = Make<SpeedButton>(parent, name, {x, 3, width, 25}, caption);
    b->SetHint(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Built anew at each call, so it follows the current ProgramFolder.
QString Graph3DFolder() { return ProgramFolder + QStringLiteral("/Graph3D"); }

// Opens an object dialog modeless (the cylinder dialog after EditMode3D := 0).
template <class F>
void OpenDialog3D(F*& form) {
    // The form pointer comes in by reference, so the creation can store the new form in the
    // caller's global.
    CreateFormIfNeeded(form);
    ShowFormModal(form, 0);
}

}  // namespace

SpaceToolsWindow::SpaceToolsWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form186"));
    SetCaption(QStringLiteral("Tools"));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    // Lets the form see keys before the focused button does, which FormKeyDown needs for Escape.
    KeyPreview = true;
    SetClientSize(kClientWidth, 62);
    QWidget* c = Client();
    Panel1 = Make<Panel>(c, "Panel1", {0, 0, kClientWidth, 31});
    Panel2 = Make<Panel>(c, "Panel2", {0, 31, kClientWidth, 31});
    // The first field points at the member that holds the button, so one loop can both create the
    // button and store it in the window.
    struct Row {
        SpeedButton** button;
        const char* name;
        int width;
        const char16_t* caption;
        const char16_t* hint;
    };
    // The widths have to fit kClientWidth: the twelve widths add up to 738, and with the left
    // margin of 4 and eleven gaps of 4 the last button ends at 786 of 787. A wider or an
    // additional button needs a larger client width.
    const Row upper[] = {
        {&BitBtn5, "BitBtn5", 60, u"&Point", u"Point"},
        {&BitBtn1, "BitBtn1", 60, u"Li&ne", u"Line"},
        {&BitBtn7, "BitBtn7", 66, u"Cyl&inder", u"Cylinder"},
        {&BitBtn6, "BitBtn6", 60, u"Circl&e", u"Circle"},
        {&BitBtn2, "BitBtn2", 60, u"Ellip&se", u"Ellipse"},
        {&BitBtn4, "BitBtn4", 60, u"Sp&here", u"Sphere"},
        {&BitBtn9, "BitBtn9", 56, u"C&one", u"Cone"},
        {&BitBtn12, "BitBtn12", 66, u"Par&allel.", u"Parallelepiped"},
        {&BitBtn11, "BitBtn11", 66, u"Pyrami&d", u"Pyramid"},
        {&bsSkinSpeedButton1, "bsSkinSpeedButton1", 62, u"Cu&boid", u"Cuboid"},
        {&BitBtn10, "BitBtn10", 66, u"&Triangle", u"Triangle"},
        {&BitBtn3, "BitBtn3", 56, u"Te&xt", u"Text"},
    };
    int x = 4;
    for (const Row& r : upper) {
        *r.button = ToolButton(Panel1, r.name, x, r.width, QString::fromUtf16(r.caption), QString::fromUtf16(r.hint));
        (*r.button)->OnClick = [this](QObject* s) { ObjectButtonClick(s); };
        // The next button starts 4 pixels after this one: the first is at 4 with a width of 60, so
        // the second is at 68.
        x += r.width + 4;
    }
    // Thirteen widths add up to 730, so this row ends at 4 + 730 + 48 = 782 and also fits. The
    // handlers are assigned one by one further down, because these buttons do not share one as the
    // upper row does.
    const Row lower[] = {
        {&SpeedButton1, "SpeedButton1", 36, u"Open", u"Load object file"},
        {&SpeedButton2, "SpeedButton2", 36, u"Save", u"Save object file"},
        {&Btn_Analyse, "Btn_Analyse", 62, u"A&nalysis", u"Object analysis"},
        {&Btn_Loeschen, "Btn_Loeschen", 56, u"Dele&te", u"Delete object"},
        {&Btn_Aendern, "Btn_Aendern", 66, u"&Character", u"Character of objects"},
        {&Btn_Op, "Btn_Op", 66, u"&Operation", u"Operations"},
        {&SpeedButton3, "SpeedButton3", 40, u"Block", u"Load block"},
        {&SpeedButton4, "SpeedButton4", 52, u"To block", u"Save objects as block"},
        {&Btn_Blockloesen, "Btn_Blockloesen", 76, u"Extrac&t block", u"Extract block"},
        {&Btn_BlockLoeschen, "Btn_BlockLoeschen", 72, u"Delete bloc&k", u"Delete block"},
        {&Btn_BlockOP, "Btn_BlockOP", 88, u"&Block operation", u"Operations with blocks"},
        {&BitBtn13, "BitBtn13", 50, u"&Tools", u"Hide tools"},
        {&Sp_Btn_Hilfe, "Sp_Btn_Hilfe", 30, u"?", u"Help"},
    };
    x = 4;
    for (const Row& r : lower) {
        *r.button = ToolButton(Panel2, r.name, x, r.width, QString::fromUtf16(r.caption), QString::fromUtf16(r.hint));
        x += r.width + 4;
    }
    // These commands start disabled. Aktivieren later decides on seven of them; SpeedButton2 and
    // SpeedButton4 are not in its lists and have to be enabled elsewhere.
    for (SpeedButton* b : {SpeedButton2, Btn_Analyse, Btn_Loeschen, Btn_Aendern, Btn_Op, SpeedButton4,
                           Btn_Blockloesen, Btn_BlockLoeschen, Btn_BlockOP})
        b->SetEnabled(false);

    // Constructions use the first pair of file dialogs with *.ddo, blocks the second pair with
    // *.blo. The start folder is set just before a dialog is run, not here.
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open 3D selfbuild file");
    OpenDialog1->Filter = QStringLiteral("3D selfbuild file *.ddo|*.ddo");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save 3D selfbuild file");
    SaveDialog1->Filter = QStringLiteral("3D selfbuild file *.ddo|*.ddo");
    SaveDialog1->FileName = QStringLiteral("*.ddo");
    OpenDialog2 = new OpenDialog(this);
    OpenDialog2->setObjectName(QStringLiteral("OpenDialog2"));
    OpenDialog2->Title = QStringLiteral("Open block file");
    OpenDialog2->Filter = QStringLiteral("3D block files *.blo|*.blo");
    SaveDialog2 = new SaveDialog(this);
    SaveDialog2->setObjectName(QStringLiteral("SaveDialog2"));
    SaveDialog2->Title = QStringLiteral("Save block file");
    SaveDialog2->Filter = QStringLiteral("3D block files *.blo|*.blo");
    SaveDialog2->FileName = QStringLiteral("*.blo");

    Btn_Analyse->OnClick = [this](QObject* s) { Btn_AnalyseClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Aendern->OnClick = [this](QObject* s) { Btn_AendernClick(s); };
    Btn_Op->OnClick = [this](QObject* s) { Btn_OpClick(s); };
    Btn_Blockloesen->OnClick = [this](QObject* s) { Btn_BlockloesenClick(s); };
    Btn_BlockLoeschen->OnClick = [this](QObject* s) { Btn_BlockLoeschenClick(s); };
    Btn_BlockOP->OnClick = [this](QObject* s) { Btn_BlockOPClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    BitBtn13->OnClick = [this](QObject* s) { BitBtn13Click(s); };
    Sp_Btn_Hilfe->OnClick = [](QObject*) { HelpSystem::ShowContext(kHelpContext); };
}

void SpaceToolsWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {});
    // When the flag is set, the window opens on a construction that may already hold objects, so
    // the buttons are matched to it. The flag has to be read before it is cleared at the end of
    // this method.
    if (ToolsFromGraph3D) Aktivieren();
    HelpContext = kHelpContext;
    ObjectFileName3D.clear();
    ObjectListChangeMode3D = 0;
    // The tool button is hidden while this window is open; FormClose shows it again and restores
    // the height.
    if (gView3DWindow) {
        gView3DWindow->Btn_Tool->hide();
        gView3DWindow->SetHeight(kPanel3DHeightWithTools);
    }
    // It belongs to the picture, as the 3D window does: the window manager
    // keeps it, and the windows it opens, above the picture.
    if (gView3DPictureWindow) SetOwnerWindow(gView3DPictureWindow);
    // Across the top of the 3D picture window, as wide as its frame, below
    // its title, which names the scene's range.
    if (gView3DPictureWindow) PlaceFrameAcrossTopOf(*this, *gView3DPictureWindow);
    // The flag is valid for one opening; left set, it would affect the next one too.
    ToolsFromGraph3D = 0;
}

// Free objects and block members are counted separately, and each group of buttons follows its own
// count. With no free object and 3 block members just the three block commands are on; with 2 free
// objects and no block member just the other four are.
void SpaceToolsWindow::Aktivieren() {
    const ObjectCounts3D counts = CountObjects3D();
    // Everything is turned off first, so the two tests below need no branch for a count of zero.
    for (SpeedButton* b : {Btn_Aendern, Btn_Loeschen, Btn_Analyse, Btn_Op, Btn_Blockloesen, Btn_BlockLoeschen,
                           Btn_BlockOP})
        b->SetEnabled(false);
    if (counts.Free > 0)
        for (SpeedButton* b : {Btn_Aendern, Btn_Loeschen, Btn_Analyse, Btn_Op}) b->SetEnabled(true);
    if (counts.BlockMembers > 0)
        for (SpeedButton* b : {Btn_Blockloesen, Btn_BlockLoeschen, Btn_BlockOP}) b->SetEnabled(true);
}

// Serves the twelve buttons of the upper row and finds the dialog by comparing Sender with the
// members. A click is ignored while DialogOffen reports an open dialog.
void SpaceToolsWindow::ObjectButtonClick(QObject* Sender) {
    if (DialogOffen()) return;
    if (Sender == BitBtn5) OpenDialog3D(gPoint3DDialog);
    else if (Sender == BitBtn1) OpenDialog3D(gLineSegment3DDialog);
    else if (Sender == BitBtn7) {
        // The cylinder dialog is also used for editing, so the mode is cleared here before it
        // opens to make a new object.
        EditMode3D = 0;
        OpenDialog3D(gCylinder3DDialog);
    } else if (Sender == BitBtn6) OpenDialog3D(gCircle3DDialog);
    else if (Sender == BitBtn2) OpenDialog3D(gEllipse3DDialog);
    else if (Sender == BitBtn4) OpenDialog3D(gSphere3DDialog);
    else if (Sender == BitBtn9) OpenDialog3D(gCone3DDialog);
    else if (Sender == BitBtn12) OpenDialog3D(gRectangle3DDialog);
    else if (Sender == BitBtn11) OpenDialog3D(gPyramid3DDialog);
    else if (Sender == bsSkinSpeedButton1) OpenDialog3D(gParallelepiped3DDialog);
    else if (Sender == BitBtn10) OpenDialog3D(gTriangle3DDialog);
    else if (Sender == BitBtn3) OpenDialog3D(gText3DDialog);
}

void SpaceToolsWindow::Btn_AnalyseClick(QObject* Sender) {
    (void)Sender;
    if (DialogOffen()) return;
    // Both flags are set before the form is created, because its FormCreate chooses the list, the
    // buttons and the captions from them. ObjectAnalysisMode3D is cleared again when that dialog
    // closes.
    ObjectListChangeMode3D = 1;
    ObjectAnalysisMode3D = 1;
    CreateFormIfNeeded(gSpaceDeleteObjectsDialog);
    ShowFormModal(gSpaceDeleteObjectsDialog, 0);
}

void SpaceToolsWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    if (DialogOffen()) return;
    // ObjectAnalysisMode3D is not touched here: the dialog shows its delete form because closing
    // it after an analysis has reset that flag.
    ObjectListChangeMode3D = 0;
    CreateFormIfNeeded(gSpaceDeleteObjectsDialog);
    ShowFormModal(gSpaceDeleteObjectsDialog, 0);
}

void SpaceToolsWindow::Btn_AendernClick(QObject* Sender) {
    (void)Sender;
    if (DialogOffen()) return;
    // The same form as for deleting, but with this flag it offers a plain list and the
    // Characteristics button instead of the check list.
    ObjectListChangeMode3D = 1;
    CreateFormIfNeeded(gSpaceDeleteObjectsDialog);
    ShowFormModal(gSpaceDeleteObjectsDialog, 0);
}

void SpaceToolsWindow::Btn_OpClick(QObject* Sender) {
    (void)Sender;
    if (DialogOffen()) return;
    // No mode flag is needed here, as the operations window has one form; it takes its copy of the
    // construction when it is created.
    CreateFormIfNeeded(gSpaceObjectOperationsWindow);
    ShowFormModal(gSpaceObjectOperationsWindow, 0);
}

void SpaceToolsWindow::Btn_BlockloesenClick(QObject* Sender) {
    (void)Sender;
    if (DialogOffen()) return;
    // The two block commands share one dialog: the flag is 1 for extracting a block and 0 for
    // deleting one, and is set before the dialog is created.
    ObjectListChangeMode3D = 1;
    CreateFormIfNeeded(gSpaceDeleteBlocksDialog);
    ShowFormModal(gSpaceDeleteBlocksDialog, 0);
}

void SpaceToolsWindow::Btn_BlockLoeschenClick(QObject* Sender) {
    (void)Sender;
    if (DialogOffen()) return;
    ObjectListChangeMode3D = 0;
    CreateFormIfNeeded(gSpaceDeleteBlocksDialog);
    ShowFormModal(gSpaceDeleteBlocksDialog, 0);
}

void SpaceToolsWindow::Btn_BlockOPClick(QObject* Sender) {
    (void)Sender;
    if (DialogOffen()) return;
    CreateFormIfNeeded(gSpaceBlockOperationsWindow);
    ShowFormModal(gSpaceBlockOperationsWindow, 0);
}

void SpaceToolsWindow::SpeedButton1Click(QObject* Sender) {
    (void)Sender;
    OpenDialog1->InitialDir = Graph3DFolder();
    if (!OpenDialog1->Execute()) return;
    // The question comes up just when there are objects to lose, and after the file has been
    // chosen, so cancelling the file dialog asks nothing.
    if (!ObjectNames3D.isEmpty() &&
        AskCatalogueMessage(kMsgLoadReplaces, {}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    const QString path = OpenDialog1->FileName;
    if (!QFileInfo::exists(path)) {
        ShowCatalogueMessage(kMsgNoFile, {}, MsgDlgType::Error);
        return;
    }
    // The file name, the buttons and the picture change only after a successful load. The name is
    // kept without its folder and in brackets, so .../Graph3D/house.ddo becomes [house.ddo].
    if (ObjekteLaden(path)) {
        ObjectFileName3D = QLatin1Char('[') + QFileInfo(path).fileName() + QLatin1Char(']');
        Aktivieren();
        RebuildAndRedrawObjects3D();
    } else {
        // A damaged file is refused; the construction stays as it was.
        ShowFileCommandError(true, path);
    }
}

void SpaceToolsWindow::SpeedButton2Click(QObject* Sender) {
    (void)Sender;
    SaveDialog1->Title = QStringLiteral("Save 3D-Object file");
    SaveDialog1->InitialDir = Graph3DFolder();
    if (!SaveDialog1->Execute()) return;
    const QString path = SaveDialog1->FileName;
    // A new file is written without a question; for an existing one any answer but Yes gives up
    // before the file is touched.
    if (QFileInfo::exists(path) &&
        AskCatalogueMessage(kMsgOverwrite, {path}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    // Passed to the save call by address, so that the error message can include what it reports.
    QString reason;
    if (ObjekteSpeichern(path, &reason)) {
        ObjectFileName3D = QLatin1Char('[') + QFileInfo(path).fileName() + QLatin1Char(']');
        // Saving changes no object, so the caption is set anew and the scene is not rebuilt.
        SetObjectsSceneCaption();
    } else {
        ShowFileCommandError(false, path, reason);
    }
}

void SpaceToolsWindow::SpeedButton4Click(QObject* Sender) {
    (void)Sender;
    SaveDialog2->Title = QStringLiteral("Save 3D-Object block file");
    SaveDialog2->InitialDir = Graph3DFolder();
    if (SaveDialog2->Execute()) {
        const QString path = SaveDialog2->FileName;
        // For a new file the left side is already true, so the overwrite question is skipped.
        if (!QFileInfo::exists(path) ||
            AskCatalogueMessage(kMsgOverwrite, {path}, MsgDlgType::Warning, mbYes | mbNo) == mrYes) {
            QString reason;
            const bool saved = BlockSpeichern(path, &reason);
            SpeedButton2->SetEnabled(false);
            if (!saved)
                ShowFileCommandError(false, path, reason);
        }
    }
    // Runs on every path, also after a cancelled file dialog or a refused overwrite, so the
    // buttons match the construction in any case.
    Aktivieren();
}

void SpaceToolsWindow::SpeedButton3Click(QObject* Sender) {
    (void)Sender;
    OpenDialog2->InitialDir = Graph3DFolder();
    if (OpenDialog2->Execute()) {
        const QString path = OpenDialog2->FileName;
        const QString blockName = BlockNameOfFile(path);
        // A block whose name is already present is refused before the file is looked at, so one
        // construction does not take in the same block name twice through this command.
        if (BlockPresent3D(blockName)) {
            ShowCatalogueMessage(kMsgBlockPresent, {QLatin1Char('[') + blockName + QLatin1Char(']')},
                                 MsgDlgType::Information);
            return;
        }
        if (!QFileInfo::exists(path)) {
            ShowCatalogueMessage(kMsgNoFile, {}, MsgDlgType::Error);
            return;
        }
        if (!BlockLaden(path)) {
            // The file is refused and the construction stays as it was, with
            // its commands.
            ShowFileCommandError(true, path);
            return;
        }
        RebuildAndRedrawObjects3D();
        // After a successful load there is a block to work on, so its three commands are turned on
        // directly; the commands for free objects keep their state.
        for (SpeedButton* b : {Btn_Blockloesen, Btn_BlockLoeschen, Btn_BlockOP}) b->SetEnabled(true);
    }
    SpeedButton4->SetEnabled(true);
}

// Loads a numbered example from the Graph3D folder: n = 3 gives Beispiel3.ddo. Unlike the Open
// command it asks no question about objects already present.
void SpaceToolsWindow::LoadConstructionExample(int n) {
    const QString name = QStringLiteral("Beispiel%1.ddo").arg(n);
    const QString path = ExistingPath(Graph3DFolder() + QLatin1Char('/') + name);
    const bool missing = !QFileInfo::exists(path);
    // The test for a missing file comes first, so the load is not tried without a file, and the
    // flag later picks the matching message.
    if (missing || !ObjekteLaden(path)) {
        // The picture names the construction's scene before the message
        // about its file shows over it, once the paint of the picture that
        // loads the example is over: a message's own loop must not run
        // inside a paint of the window it covers.
        SetObjectsSceneCaption();
        // The values are captured by copy, because this method has returned by the time the timer
        // fires. With this window as the context object, Qt drops the call if the window is
        // destroyed first.
        QTimer::singleShot(0, this, [missing, path] {
            if (missing) ShowMissingExampleFile(path);
            else ShowFileCommandError(true, path);
        });
        return;
    }
    // No rebuild is requested here, in contrast to SpeedButton1Click: the example is loaded from
    // within a paint of the picture.
    ObjectFileName3D = QLatin1Char('[') + name + QLatin1Char(']');
    Aktivieren();
}

void SpaceToolsWindow::BitBtn13Click(QObject* Sender) {
    (void)Sender;
    // The button does nothing while a dialog is open, so the tools window does not go away beneath
    // it.
    if (DialogOffen()) return;
    Close();
}

void SpaceToolsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Other keys leave with their value unchanged; Escape is set to 0 so that it counts as
    // handled.
    if (key != VK_ESCAPE) return;
    key = 0;
    Close();
}

void SpaceToolsWindow::FormClose(CloseAction& action) {
    // When the 3D window itself releases this one, its button and height are left alone. In the
    // other case the example state is cleared and the changes made in FormCreate are undone.
    if (!ReleasedBy3DWindow) {
        SelfbuildExample3D = 0;
        if (gView3DWindow) {
            gView3DWindow->Btn_Tool->show();
            gView3DWindow->SetHeight(kPanel3DHeight);
        }
    }
    action = CloseAction::Free;
}

// Reads the caption afresh from ObjectsSceneCaption, so callers set ObjectFileName3D first, as the
// save command does. Without a picture window it does nothing.
void SetObjectsSceneCaption() {
    if (gView3DPictureWindow) gView3DPictureWindow->SetCaption(ObjectsSceneCaption());
}

}  // namespace kv
