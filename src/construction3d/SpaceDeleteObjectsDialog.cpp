// "Delete objects" window of the spatial construction.
#include "construction3d/SpaceDeleteObjectsDialog.h"

#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "construction3d/SpaceObjectAnalysisWindow.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Lists the free objects of the construction and, depending on the mode, deletes the ticked ones,
// opens the selected one in its edit dialog, or opens the analysis window on it. The mode comes
// from two globals that have to be set before the form is created, because FormCreate picks the
// list, the buttons and the titles from them and the click handlers read them again. Deleting goes
// through the object store, clears the scene arrays if no object is left, and ends with a redraw
// and Close. Editing lends the object's number to the counter of its kind while the dialog is
// open.
constexpr std::uint16_t kKeyEscape = 27, kKeyF1 = 112;
constexpr int kMsgNotSelected = 180, kMsgDeleteAll = 200;

// Analysis counts as a change mode too, so code that has to tell the two apart must test
// ObjectAnalysisMode3D as well.
bool ChangeMode() { return ObjectListChangeMode3D != 0 || ObjectAnalysisMode3D != 0; }

// Opens a dialog modally on the object at n of its kind, as the edit protocol
// asks: the kind's counter points at the object while the dialog is open.
template <class F>
void EditInDialog(F*& form, const QString& code, std::int32_t n) {
    // The reference changes the counter in place. With a counter of 5 and n = 2, EditSavedIndex3D
    // takes 5, the counter reads 2 while the dialog is open, and it is 5 again afterwards. Saving
    // has to come before the assignment of n, or the old count would be lost.
    std::int32_t& counter = LastIndexOf3D(code);
    EditSavedIndex3D = counter;
    counter = n;
    CreateFormIfNeeded(form);
    ShowFormModal(form, 1);
    // The restore relies on ShowFormModal(form, 1) returning after the dialog has ended. The
    // counter is looked up again by its code instead of through the reference taken before the
    // dialog ran.
    LastIndexOf3D(code) = EditSavedIndex3D;
    EditMode3D = 0;
}

// Turns off the commands that need an existing object or block. Loading and the buttons that make
// new objects are left alone, so an empty construction can be filled again.
void DisableToolCommands() {
    if (!gSpaceToolsWindow) return;
    for (QWidget* b : std::initializer_list<QWidget*>{gSpaceToolsWindow->Btn_Analyse, gSpaceToolsWindow->Btn_Aendern,
                                                      gSpaceToolsWindow->Btn_Loeschen, gSpaceToolsWindow->Btn_Op,
                                                      gSpaceToolsWindow->Btn_Blockloesen, gSpaceToolsWindow->Btn_BlockLoeschen,
                                                      gSpaceToolsWindow->Btn_BlockOP})
        b->setEnabled(false);
}

// Redraws by running the 3D window's own button handler with that button as the sender; without a
// 3D window nothing happens.
void RedrawAfterDelete() {
    if (gView3DWindow) gView3DWindow->Button1Click(gView3DWindow->Button1);
}

}  // namespace

SpaceDeleteObjectsDialog::SpaceDeleteObjectsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form191"));
    SetCaption(QStringLiteral("Delete objects"));
    SetUpTopicWindow(*this, 11110);
    SetClientSize(564, 305);
    // The menu is built first because Abbrechen1 and Hilfe1 get their handlers further down.
    BuildDialogMenu3D(*this, *this);

    QWidget* c = Client();
    Panel1 = Make<Panel>(c, "Panel1", {0, 0, 564, 250});
    Panel1->SetBevelOuter(BevelCut::None);
    GroupBox1 = Make<GroupBox>(Panel1, "GroupBox1", {8, 8, 537, 209}, QStringLiteral("Delete objects"));
    ChLb_Objekte = Make<CheckListBox>(GroupBox1, "ChLb_Objekte", {8, 24, 521, 177});
    // Both lists get the same rectangle, since FormCreate hides one of them; a new size or place
    // has to be given to both.
    Lb_Objekte = Make<ListBox>(GroupBox1, "Lb_Objekte", {8, 24, 521, 177});
    Panel2 = Make<Panel>(c, "Panel2", {0, 250, 564, 55});
    // The four buttons are 110 wide and start 135 apart (23, 158, 293, 428), which leaves gaps of
    // 25. FormCreate spreads out the three that remain visible in either mode.
    Btn_AlleLoeschen = Make<BitBtn>(Panel2, "Btn_AlleLoeschen", {23, 14, 110, 25}, QStringLiteral("&Delete all"));
    Btn_Loeschen = Make<BitBtn>(Panel2, "Btn_Loeschen", {158, 14, 110, 25}, QStringLiteral("&OK"));
    Btn_Eigenschaft =
        Make<BitBtn>(Panel2, "Btn_Eigenschaft", {293, 14, 110, 25}, QStringLiteral("&Characteristics"));
    Btn_Abbruch = Make<BitBtn>(Panel2, "Btn_Abbruch", {428, 14, 110, 25}, QStringLiteral("C&ancel"));
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, Btn_AlleLoeschen, Btn_Loeschen, Btn_Eigenschaft,
                                                      Btn_Abbruch}) {
        QFont b = w->font();
        b.setBold(true);
        w->setFont(b);
    }
    MakeObjectList(ChLb_Objekte, ObjectListKind::DeleteWindow, FreeObjectNames3D);
    MakeObjectList(Lb_Objekte, ObjectListKind::DeleteWindow, FreeObjectNames3D);

    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_AlleLoeschen->OnClick = [this](QObject* s) { Btn_AlleLoeschenClick(s); };
    Btn_Eigenschaft->OnClick = [this](QObject* s) { Btn_EigenschaftClick(s); };
    Lb_Objekte->OnDblClick = [this](QObject* s) { Btn_EigenschaftClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void SpaceDeleteObjectsDialog::FormCreate() {
    // The lists lie inside the group box and move with it.
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1")});
    // Panel1 grows by the same 20 that the layout call gets, and Panel2 goes down as far, so the
    // two still meet without overlapping.
    Panel1->SetHeight(Panel1->Height() + 20);
    Panel2->SetTop(Panel2->Top() + 20);
    // Just the list that stays visible is filled. The cast gives both branches of the conditional
    // the type ListBox*.
    ListBox* list = ChangeMode() ? Lb_Objekte : static_cast<ListBox*>(ChLb_Objekte);
    for (const QString& name : FreeObjectNames3D()) list->Items().Add(name);
    // With the first row selected, Characteristics works without a click in the list.
    if (list->Items().Count() > 0) list->SetItemIndex(0);
    if (!ChangeMode()) {
        Lb_Objekte->hide();
        Btn_Eigenschaft->hide();
        Btn_AlleLoeschen->SetLeft(99);
        Btn_Loeschen->SetLeft(237);
        Btn_Abbruch->SetLeft(366);
    } else {
        ChLb_Objekte->hide();
        Btn_AlleLoeschen->hide();
        Btn_Loeschen->SetLeft(99);
        Btn_Eigenschaft->SetLeft(223);
        Btn_Abbruch->SetLeft(367);
        const QString caption = ObjectAnalysisMode3D ? QStringLiteral("Property analysis")
                                                     : QStringLiteral("Changing properties of objects");
        SetCaption(caption);
        GroupBox1->SetCaption(caption);
        // These numbers have to agree with the ones in Hilfe1Click, which picks its topic by the
        // same tests.
        HelpContext = ObjectAnalysisMode3D ? 11130 : 11120;
    }
}

void SpaceDeleteObjectsDialog::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    // In the change modes OK deletes nothing: edits were already made in the objects' own dialogs,
    // so it just turns two tool commands on and closes.
    if (ChangeMode()) {
        if (gSpaceToolsWindow) {
            gSpaceToolsWindow->Btn_Aendern->SetEnabled(true);
            gSpaceToolsWindow->Btn_Loeschen->SetEnabled(true);
        }
        Close();
        return;
    }
    // The ticked names are gathered before anything is deleted, so the store gets them in one call
    // and the row numbers stay valid during the loop.
    QStringList ticked;
    for (int i = 0; i < ChLb_Objekte->Items().Count(); ++i)
        if (ChLb_Objekte->Checked(i)) ticked.append(ChLb_Objekte->Items()[i]);
    // With nothing ticked the dialog stays open after the message, so the user can tick something
    // and press OK again.
    if (ticked.isEmpty()) {
        ShowCatalogueMessage(kMsgNotSelected, {QStringLiteral("delete")}, MsgDlgType::Information);
        return;
    }
    DeleteObjects3D(ticked);
    // The segment and style arrays are emptied by hand when the last object has gone, and this has
    // to happen before the redraw below.
    if (ObjectNames3D.isEmpty()) {
        SolidsSceneSegments.clear();
        ObjectSegmentStyles3D.clear();
        DisableToolCommands();
    }
    RedrawAfterDelete();
    Close();
}

void SpaceDeleteObjectsDialog::Btn_AlleLoeschenClick(QObject* Sender) {
    (void)Sender;
    // Any answer but Yes leaves the construction and the dialog as they are.
    if (AskCatalogueMessage(kMsgDeleteAll, {QStringLiteral("objects")}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    DeleteAllObjects3D();
    SolidsSceneSegments.clear();
    ObjectSegmentStyles3D.clear();
    DisableToolCommands();
    RedrawAfterDelete();
    Close();
}

void SpaceDeleteObjectsDialog::Btn_EigenschaftClick(QObject* Sender) {
    (void)Sender;
    if (!ChangeMode()) return;
    const int row = Lb_Objekte->ItemIndex();
    // A negative row means that no line is selected.
    if (row < 0) return;
    const ObjectName3D parsed = ParseObjectName3D(Lb_Objekte->Items()[row]);
    if (ObjectAnalysisMode3D) {
        // The object has to be stored before the window is created, because the analysis window
        // reads these two globals once, in its FormCreate.
        AnalysisObjectIndex3D = parsed.Index;
        AnalysisObjectKind3D = parsed.Code;
        // A text has no characters to analyse. An open analysis window keeps
        // the object it was made for and only comes to the front.
        if (parsed.Code == QLatin1String("TXT")) return;
        CreateFormIfNeeded(gSpaceObjectAnalysisWindow);
        ShowFormModal(gSpaceObjectAnalysisWindow, 0);
        return;
    }
    // The names were listed when the dialog opened, so the object is checked against the store
    // again before its number is lent to a counter.
    if (!parsed.Valid || !ObjectExists3D(parsed.Code, parsed.Index)) return;
    const QString& code = parsed.Code;
    const std::int32_t n = parsed.Index;
    EditMode3D = 1;
    // ZYL and HOH share the cylinder dialog; this flag tells it which of the two it is editing and
    // has to be set before it opens.
    CylinderDialogHollow3D = code == QLatin1String("HOH") ? 1 : 0;
    if (code == QLatin1String("ELL")) EditInDialog(gEllipse3DDialog, code, n);
    else if (code == QLatin1String("STR")) EditInDialog(gLineSegment3DDialog, code, n);
    else if (code == QLatin1String("KUG")) EditInDialog(gSphere3DDialog, code, n);
    else if (code == QLatin1String("PKT")) EditInDialog(gPoint3DDialog, code, n);
    else if (code == QLatin1String("TXT")) EditInDialog(gText3DDialog, code, n);
    else if (code == QLatin1String("ZYL") || code == QLatin1String("HOH")) EditInDialog(gCylinder3DDialog, code, n);
    else if (code == QLatin1String("KRE")) EditInDialog(gCircle3DDialog, code, n);
    else if (code == QLatin1String("KEG")) EditInDialog(gCone3DDialog, code, n);
    else if (code == QLatin1String("QUA")) EditInDialog(gParallelepiped3DDialog, code, n);
    else if (code == QLatin1String("DRE")) EditInDialog(gTriangle3DDialog, code, n);
    else if (code == QLatin1String("PYR")) EditInDialog(gPyramid3DDialog, code, n);
    else if (code == QLatin1String("VIE")) EditInDialog(gRectangle3DDialog, code, n);
    // EditInDialog has already reset the mode after a dialog ran; this line covers a code that
    // matches none of the branches.
    EditMode3D = 0;
    Lb_Objekte->viewport()->update();
}

void SpaceDeleteObjectsDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    Close();
}

void SpaceDeleteObjectsDialog::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(!ChangeMode() ? 11110 : ObjectAnalysisMode3D ? 11130 : 11120);
}

void SpaceDeleteObjectsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Setting key to 0 marks the key as used, so it is not handled a second time.
    if (key == kKeyEscape) {
        key = 0;
        Close();
    } else if (key == kKeyF1) {
        key = 0;
        Hilfe1Click(this);
    }
}

void SpaceDeleteObjectsDialog::FormClose(CloseAction& action) {
    // Without this reset ChangeMode would stay true after an analysis, and the next opening for
    // deletion would show the wrong list: the delete command of the tools window clears
    // ObjectListChangeMode3D but not this flag.
    ObjectAnalysisMode3D = 0;
    action = CloseAction::Free;
}

}  // namespace kv
