// "3D - Surfaces in explicit form" topic window: controls, menus, the rules
// of its modes and the stored formula list.
#include "topics/forms3d/ExplicitSurfacesWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/SurfaceLegend.h"
#include "topics/forms3d/SurfaceValuesWindow.h"
#include "view3d/builders/ExplicitSurfaceState.h"

namespace kv {

namespace {

// "Print preview" lists the saved surfaces.
constexpr Topic3DWindowValues kValues{"Form110", u"3D - Surfaces in explicit form", 5100,
                                      {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportExplicitSurfaces, 1}};
// Builds the topic window, keeps its modes from contradicting each other and manages the stored
// formula list. The constructor makes menus and controls and binds the handlers; FormCreate later
// loads the list and sets masks and start values. The click handlers enforce the rules: two
// surfaces and the parameter exclude each other, the fine grid allows neither a second surface nor
// a segment, and marking and showing a segment are alternatives. Several handlers change other
// check boxes whose handlers may answer, so the order of their statements matters.
constexpr char16_t kSignedMask[] = u"#9999,999;1; ";
// Has no leading # as the signed mask does, so the coordinate range takes no minus sign.
constexpr char16_t kRangeMask[] = u"9999,999;1; ";
constexpr int kMsgIncorrect = 74;

// A function and not a constant, so that ProgramFolder is read at the time of use. This is the
// user's own list; the path below is the example library.
QString ListFilePath() { return ProgramFolder + QStringLiteral("/Files/forxy.fdd"); }
QString LibraryPath() { return ProgramFolder + QStringLiteral("/Examples/forxy.bsb"); }

// The result is kept only for Lbl_Oben and Lbl_Unten, which change with the mode; the other
// captions stay as created.
Label* CaptionLabel(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

}  // namespace

// BindHandlers comes last because it dereferences the menu items and controls the two builders
// create.
ExplicitSurfacesWindow::ExplicitSurfacesWindow(QWidget* parent) : Topic3DForm(parent, kValues) {
    BuildMenus();
    SetClientSize(600, 410);
    BuildInputs();
    BindHandlers();
}

// Takes back the legend that FormCreate switches on.
ExplicitSurfacesWindow::~ExplicitSurfacesWindow() { SetSurfaceLegend(false); }

// The three callbacks put this topic's own items into the standard menu. They store the items in
// members that BindHandlers uses, so BuildStandardMenu has to run before it.
void ExplicitSurfacesWindow::BuildMenus() {
    Topic3DMenuOptions menu;
    menu.AddFormulaItems = [this](MenuItem* formulae) {
        AlleFormelnLoeschen1 =
            Make<MenuItem>(formulae, "AlleFormelnLoeschen1", {}, QStringLiteral("Delete all formulae"));
    };
    menu.AddMenus = [this](MainMenu* bar) {
        M_Werte = Make<MenuItem>(bar, "M_Werte", {}, QStringLiteral("F&unction values"));
    };
    menu.AddExamples = [this](MenuItem* examples) {
        // The object names from here to BeispielParameter2 are the keys into kExamples; renaming
        // one here alone would leave its menu item without effect.
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 One surface"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example &2 One surface"));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &3 One surface"));
        BeispielZwei1 = Make<MenuItem>(examples, "BeispielZwei1", {}, QStringLiteral("Example 1 &Two surfaces"));
        BeispielZwei2 = Make<MenuItem>(examples, "BeispielZwei2", {}, QStringLiteral("Example 2 T&wo surfaces"));
        BeispielSegment1 = Make<MenuItem>(examples, "BeispielSegment1", {}, QStringLiteral("Example 1 &Segment"));
        BeispielSegment2 = Make<MenuItem>(examples, "BeispielSegment2", {}, QStringLiteral("Example 2 Seg&ment"));
        BeispielParameter1 =
            Make<MenuItem>(examples, "BeispielParameter1", {}, QStringLiteral("Example 1 Function parameters"));
        BeispielParameter2 =
            Make<MenuItem>(examples, "BeispielParameter2", {}, QStringLiteral("Example2 Function parameters"));
        // Has no row in kExamples: it opens the value table and is bound to its own handler.
        BeispielWerte = Make<MenuItem>(examples, "BeispielWerte", {}, QStringLiteral("Example &Function values"));
    };
    menu.AddExamplesII = [this](MenuItem* examplesII) {
        RelRotation1 = Make<MenuItem>(examplesII, "RelRotation1", {}, QStringLiteral("Graph - &Rel. Rotation"));
    };
    BuildStandardMenu(menu);
    BuildFormulaListPopup();
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // A second save item for the popup of the formula edits, bound to the same handler as
    // FormelSpeichern1.
    FormelSpeichern2 = Make<MenuItem>(PopupMenu1, "FormelSpeichern2", {}, QStringLiteral("Save formula"));
}

void ExplicitSurfacesWindow::BuildInputs() {
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 4, 584, 78}, QStringLiteral("Function z = f(x,y)"));
    Lbl_Oben = CaptionLabel(GroupBox1, "Lbl_Oben", {10, 24, 100, 16}, QStringLiteral("z = f(x,y) ="));
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {112, 20, 462, 22});
    Lbl_Unten = CaptionLabel(GroupBox1, "Lbl_Unten", {10, 52, 100, 16}, QStringLiteral("z2 = f(x,y) ="));
    Ed_Formel2 = Make<Edit>(GroupBox1, "Ed_Formel2", {112, 48, 462, 22});
    // Rb_1 and Rb_2 are never shown. They remember which formula edit was entered last, and the
    // list and the save command read that from them.
    Rb_1 = Make<RadioButton>(GroupBox1, "Rb_1", {0, 0, 10, 10});
    Rb_2 = Make<RadioButton>(GroupBox1, "Rb_2", {0, 0, 10, 10});
    Rb_1->SetChecked(true);
    // The second formula row appears through ShowTwoSurfaces.
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Unten, Ed_Formel2, Rb_1, Rb_2}) w->hide();

    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 88, 170, 160}, QStringLiteral("Display"));
    CaptionLabel(GroupBox2, "Label1", {8, 24, 104, 16}, QStringLiteral("Coordinate range:"));
    Ed_1 = Make<MaskEdit>(GroupBox2, "Ed_1", {114, 20, 50, 22});
    Rb_Grob = Make<RadioButton>(GroupBox2, "Rb_Grob", {10, 50, 150, 20}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(GroupBox2, "Rb_Mittel", {10, 72, 150, 20}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(GroupBox2, "Rb_Fein", {10, 94, 150, 20}, QStringLiteral("Fine"));
    Rb_Mittel->SetChecked(true);
    Chb_ZweiEb = Make<CheckBox>(GroupBox2, "Chb_ZweiEb", {10, 126, 150, 20}, QStringLiteral("Show 2 surfaces"));

    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {186, 88, 254, 160}, QStringLiteral("Segment"));
    static constexpr const char* kFromNames[] = {"Label2", "Label3", "Label4"};
    static constexpr const char* kToNames[] = {"Label5", "Label6", "Label7"};
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    // Addresses of the members, so the loop can store each new edit in its own field. These arrays
    // and the name arrays must keep the order x, y, z.
    MaskEdit** from[] = {&Ed_X_Von, &Ed_Y_Von, &Ed_Z_Von};
    MaskEdit** to[] = {&Ed_X_Bis, &Ed_Y_Bis, &Ed_Z_Bis};
    static constexpr const char* kFromEdits[] = {"Ed_X_Von", "Ed_Y_Von", "Ed_Z_Von"};
    static constexpr const char* kToEdits[] = {"Ed_X_Bis", "Ed_Y_Bis", "Ed_Z_Bis"};
    for (int k = 0; k < 3; ++k) {
        // Gives the rows 20, 46 and 72; the labels sit 4 lower, at 24, 50 and 76, to line up with
        // the text in the edits.
        const int top = 20 + 26 * k;
        const QString axis = QString::fromLatin1(kAxes[k]);
        CaptionLabel(GroupBox3, kFromNames[k], {8, top + 4, 56, 16}, QStringLiteral("from ") + axis + QStringLiteral(" ="));
        *from[k] = Make<MaskEdit>(GroupBox3, kFromEdits[k], {64, top, 54, 22});
        CaptionLabel(GroupBox3, kToNames[k], {126, top + 4, 42, 16}, QStringLiteral("to ") + axis + QStringLiteral(" ="));
        *to[k] = Make<MaskEdit>(GroupBox3, kToEdits[k], {170, top, 54, 22});
    }
    Chb_1 = Make<CheckBox>(GroupBox3, "Chb_1", {8, 102, 106, 20}, QStringLiteral("Mark segment"));
    Chb_2 = Make<CheckBox>(GroupBox3, "Chb_2", {8, 128, 110, 20}, QStringLiteral("Show segment"));
    Chb_Seg = Make<CheckBox>(GroupBox3, "Chb_Seg", {114, 102, 138, 20}, QStringLiteral("Segment with frame"));
    // Starts ticked but locked, as no segment is chosen yet; Chb_1Click and Chb_2Click release it.
    Chb_Seg->SetChecked(true);
    Chb_Seg->SetEnabled(false);

    GroupBox5 = Make<GroupBox>(c, "GroupBox5", {444, 88, 148, 62}, QStringLiteral("Options"));
    RadioButton1 = Make<RadioButton>(GroupBox5, "RadioButton1", {8, 18, 136, 20}, QStringLiteral("Without parameter"));
    RadioButton2 = Make<RadioButton>(GroupBox5, "RadioButton2", {8, 38, 136, 20}, QStringLiteral("With parameter"));
    RadioButton1->SetChecked(true);

    GroupBox4 = Make<GroupBox>(c, "GroupBox4", {444, 154, 148, 94}, QStringLiteral("Function parameter p"));
    CaptionLabel(GroupBox4, "Label8", {8, 22, 66, 16}, QStringLiteral("from p ="));
    Ed_Von_Par = Make<MaskEdit>(GroupBox4, "Ed_Von_Par", {76, 18, 56, 22});
    CaptionLabel(GroupBox4, "Label9", {8, 46, 66, 16}, QStringLiteral("to p ="));
    Ed_Bis_Par = Make<MaskEdit>(GroupBox4, "Ed_Bis_Par", {76, 42, 56, 22});
    CaptionLabel(GroupBox4, "Label10", {8, 70, 66, 16}, QStringLiteral("Step width:"));
    Ed_Sw = Make<MaskEdit>(GroupBox4, "Ed_Sw", {76, 66, 56, 22});

    // The list ends at 254 + 100 = 354, which leaves 56 of the client height of 410 for the bottom
    // panel.
    BuildFormulaList({8, 254, 584, 100}, QStringLiteral("Available functions"), {8, 18, 568, 74});
    BuildBottomPanel(600, 410);
}

void ExplicitSurfacesWindow::BindHandlers() {
    BindStandardHandlers();
    FormelSpeichern1->OnClick = [this](QObject* s) { FormelSpeichern1Click(s); };
    FormelSpeichern2->OnClick = [this](QObject* s) { FormelSpeichern1Click(s); };
    AlleFormelnLoeschen1->OnClick = [this](QObject* s) { AlleFormelnLoeschen1Click(s); };
    for (MenuItem* item : {Beispiel1, Beispiel2, Beispiel3, BeispielZwei1, BeispielZwei2, BeispielSegment1,
                           BeispielSegment2, BeispielParameter1, BeispielParameter2})
        item->OnClick = [this](QObject* s) { ExampleClick(s); };
    RelRotation1->OnClick = [this](QObject* s) { RelRotation1Click(s); };

    RadioButton1->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](QObject* s) { RadioButton2Click(s); };
    Chb_ZweiEb->OnClick = [this](QObject* s) { Chb_ZweiEbClick(s); };
    M_Werte->OnClick = [this](QObject* s) { M_WerteClick(s); };
    BeispielWerte->OnClick = [this](QObject* s) { BeispielWerteClick(s); };
    Rb_Grob->OnClick = [this](QObject* s) { Rb_GrobClick(s); };
    // Medium shares the coarse handler, because both grids allow a second surface and a segment.
    Rb_Mittel->OnClick = [this](QObject* s) { Rb_GrobClick(s); };
    Rb_Fein->OnClick = [this](QObject* s) { Rb_FeinClick(s); };
    Chb_1->OnClick = [this](QObject* s) { Chb_1Click(s); };
    Chb_2->OnClick = [this](QObject* s) { Chb_2Click(s); };
    Ed_Formel->OnEnter = [this](QObject*) { Rb_1->SetChecked(true); };
    Ed_Formel2->OnEnter = [this](QObject*) { Rb_2->SetChecked(true); };
    for (Edit* e : {Ed_Formel, Ed_Formel2}) {
        e->OnKeyPress = [this](QObject* s, char16_t& k) { FormulaKeyPress(s, k); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
        // Captures e by value, since the loop variable is gone when the click comes. While the
        // library is shown, no save popup is attached.
        e->OnClick = [this, e](QObject*) {
            if (LibraryShown == 0) e->SetPopupMenu(PopupMenu1);
        };
    }
    BindNumberEdits(NumberEdits());
    AddEnterJump(Ed_Z_Bis, Ed_Formel);
    AddEnterJump(Ed_Sw, Ed_Von_Par);
    // Assigned after BindNumberEdits so that this handler is the one that stays; it calls
    // NumberEditExit itself.
    Ed_1->OnExit = [this](QObject* s) { Ed_1Exit(s); };
}

// The one list of masked number fields, used for binding and for alignment. A new number field
// belongs here as well as in the SetEditMasks calls.
std::vector<MaskEdit*> ExplicitSurfacesWindow::NumberEdits() const {
    return {Ed_1, Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis, Ed_Von_Par, Ed_Bis_Par, Ed_Sw};
}

void ExplicitSurfacesWindow::FormCreate() {
    // The edits sit inside their groups here and the menu bar lies above the
    // client area, so the groups keep their places: the layout only gives the
    // controls the topic look.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln", "Groupbox5", "Groupbox4",
                     "Ed_Formel", "Ed_1", "Ed_X_Von", "Ed_Y_Von", "Ed_Z_Von", "Ed_X_Bis", "Ed_Y_Bis", "Ed_Z_Bis",
                     "Chb_1", "Chb_2", "Chb_seg"});
    // Clears state shared with the Graph command, which might still hold values from an earlier
    // window.
    LayoutVariant = ExampleScaling = LibraryShown = 0;
    SurfaceValueExample = 0;
    SurfaceTwoSurfaces = 0;
    LoadFormulaList();
    // The masks are set before the texts, so the start values are entered into masked fields.
    SetEditMasks({Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis, Ed_Von_Par, Ed_Bis_Par, Ed_Sw},
                 QString::fromUtf16(kSignedMask));
    SetEditMasks({Ed_1}, QString::fromUtf16(kRangeMask));
    Ed_1->SetText(QStringLiteral("5"));
    Ed_X_Von->SetText(QStringLiteral("-2"));
    Ed_X_Bis->SetText(QStringLiteral("2"));
    Ed_Y_Von->SetText(QStringLiteral("-2"));
    Ed_Y_Bis->SetText(QStringLiteral("2"));
    Ed_Z_Von->SetText(QStringLiteral("-1"));
    Ed_Z_Bis->SetText(QStringLiteral("1"));
    Ed_Von_Par->SetText(QStringLiteral("-5"));
    Ed_Bis_Par->SetText(QStringLiteral("5"));
    // The only start value with decimals, hence the only one that depends on the separator.
    Ed_Sw->SetText(DecimalComma ? QStringLiteral("0,5") : QStringLiteral("0.5"));
    AlignMaskEditNumbers(NumberEdits());
    // An empty list has no first entry to select.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
    SetSurfaceLegend(true);
}

void ExplicitSurfacesWindow::FormActivate() {
    ShowTopicStatus(QStringLiteral(" 3D - Surfaces in explicit form (lattice model)"));
}

void ExplicitSurfacesWindow::Ed_1Exit(QObject* Sender) {
    // A range that reads as 0 becomes 1, since a coordinate range without extent cannot hold a
    // surface.
    if (StrToFloatLenient(Ed_1->Text()) == 0) Ed_1->SetText(QStringLiteral("1"));
    NumberEditExit(Sender);
}

// Changes the display only. The check box and the text of Ed_Formel2 stay untouched, so a hidden
// second formula is still collected by Input().
void ExplicitSurfacesWindow::ShowTwoSurfaces(bool two) {
    Ed_Formel2->SetVisible(two);
    Lbl_Unten->SetVisible(two);
    Lbl_Oben->SetCaption(two ? QStringLiteral("z1 = f(x,y) =") : QStringLiteral("z = f(x,y) ="));
    GroupBox1->SetCaption(two ? QStringLiteral("Functions z1,z2 = f(x,y)") : QStringLiteral("Function z = f(x,y)"));
}

void ExplicitSurfacesWindow::RadioButton2Click(QObject* Sender) {
    (void)Sender;
    // Acts only when the button is switched on; the way back is handled by RadioButton1Click.
    if (!RadioButton2->Checked()) return;
    // Unticked before the next two lines, because Chb_ZweiEbClick enables M_Werte and writes the
    // caption without p.
    Chb_ZweiEb->SetChecked(false);
    M_Werte->SetEnabled(false);
    Lbl_Oben->SetCaption(QStringLiteral("z = f(p,x,y) ="));
}

void ExplicitSurfacesWindow::RadioButton1Click(QObject* Sender) {
    (void)Sender;
    if (!RadioButton1->Checked()) return;
    Lbl_Oben->SetCaption(Chb_ZweiEb->Checked() ? QStringLiteral("z1 = f(x,y) =") : QStringLiteral("z = f(x,y) ="));
    // The value table knows a single function of x and y, so it stays closed to two surfaces.
    M_Werte->SetEnabled(!Chb_ZweiEb->Checked());
}

void ExplicitSurfacesWindow::M_WerteClick(QObject* Sender) {
    (void)Sender;
    const QString formula = StripBlanks(Ed_Formel->Text());
    // The formula may use only X and Y; a P from the parameter mode is not among the names passed.
    // The test for empty text comes first, so CheckFormula is not asked about it.
    if (formula.isEmpty() || !CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
        ShowCatalogueMessage(kMsgIncorrect, {QStringLiteral("Function z = f(x,y)"), QString()}, MsgDlgType::Error);
        return;
    }
    CreateFormIfNeeded(gSurfaceValuesWindow);
    // Modal, so the call returns after the table is closed; BeispielWerteClick relies on this to
    // clear its flag.
    ShowFormModal(gSurfaceValuesWindow, 1);
}

// Prepares the controls much as RunExample does, then opens the value table in place of the graph.
void ExplicitSurfacesWindow::BeispielWerteClick(QObject* Sender) {
    (void)Sender;
    RadioButton1->SetChecked(true);
    Rb_Mittel->SetChecked(true);
    Rb_GrobClick(Rb_Mittel);
    Chb_ZweiEb->SetChecked(false);
    ShowTwoSurfaces(false);
    Chb_1->SetChecked(false);
    Chb_2->SetChecked(false);
    // After Chb_1, whose handler would tick it again.
    Chb_Seg->SetChecked(false);
    SetEditMasks({Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}, QStringLiteral("#9999,999;1; "));
    SetEditMasks({Ed_1}, QStringLiteral("9999,999;1; "));
    Ed_Formel->SetText(QStringLiteral("X^2+Y^2-1"));
    Ed_Formel2->SetText(QString());
    Ed_1->SetText(QStringLiteral("3"));
    // Whole numbers only, so unlike RunExample no conversion of the decimal separator is needed.
    const char* box[] = {"-2", "2", "-2", "2", "-1", "1"};
    MaskEdit* edits[] = {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis};
    for (int k = 0; k < 6; ++k) edits[k]->SetText(QString::fromLatin1(box[k]));
    AlignMaskEditNumbers(NumberEdits());
    // The table opens filled instead of the graph.
    SurfaceValueExample = 1;
    M_WerteClick(M_Werte);
    // Cleared even when M_WerteClick refuses the formula, so a table opened from the menu later
    // does not start as the example.
    SurfaceValueExample = 0;
}

void ExplicitSurfacesWindow::Chb_ZweiEbClick(QObject* Sender) {
    (void)Sender;
    const bool two = Chb_ZweiEb->Checked();
    ShowTwoSurfaces(two);
    M_Werte->SetEnabled(!two);
    if (two) {
        // Two surfaces exclude the parameter, the counterpart of the unticking in
        // RadioButton2Click.
        RadioButton1->SetChecked(true);
    } else {
        // Unticking makes the segment controls available again. Rb_FeinClick must therefore untick
        // first and disable afterwards.
        Chb_1->SetEnabled(true);
        Chb_2->SetEnabled(true);
        for (MaskEdit* e : {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}) e->SetEnabled(true);
    }
}

// Undoes what Rb_FeinClick hides and disables, except Chb_Seg, whose state depends on the segment
// boxes. It does not test which button is on, so RunExample and BeispielWerteClick can call it
// directly.
void ExplicitSurfacesWindow::Rb_GrobClick(QObject* Sender) {
    (void)Sender;
    ShowTwoSurfaces(Chb_ZweiEb->Checked());
    Chb_ZweiEb->Show();
    Chb_1->SetEnabled(true);
    Chb_2->SetEnabled(true);
    for (MaskEdit* e : {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}) e->SetEnabled(true);
}

void ExplicitSurfacesWindow::Rb_FeinClick(QObject* Sender) {
    (void)Sender;
    if (!Rb_Fein->Checked()) return;
    // Has to precede the disabling below: the handler of this box enables the same controls when
    // it is unticked.
    Chb_ZweiEb->SetChecked(false);
    Chb_ZweiEb->Hide();
    ShowTwoSurfaces(false);
    Chb_1->SetEnabled(false);
    Chb_2->SetEnabled(false);
    Chb_Seg->SetEnabled(false);
    // Chb_2Click returns at once for an unticked box, so Chb_Seg stays disabled.
    Chb_2->SetChecked(false);
    for (MaskEdit* e : {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}) e->SetEnabled(false);
}

void ExplicitSurfacesWindow::Chb_1Click(QObject* Sender) {
    (void)Sender;
    // Ticking Chb_1 ends with the frame ticked and locked, unticking it with the frame ticked and
    // free. The lock is needed because the scene shows a marked segment by its frame alone;
    // without it the mark would be invisible.
    Chb_Seg->SetChecked(true);
    Chb_Seg->SetEnabled(true);
    if (Chb_1->Checked()) {
        // Causes no loop, since Chb_2Click ignores an unticked box.
        Chb_2->SetChecked(false);
        Chb_Seg->SetEnabled(false);
    }
}

void ExplicitSurfacesWindow::Chb_2Click(QObject* Sender) {
    (void)Sender;
    if (!Chb_2->Checked()) return;
    // If this runs Chb_1Click, the frame is ticked and released there. The next line releases it
    // also when Chb_1 was already clear. With a shown segment the frame is a free choice.
    Chb_1->SetChecked(false);
    Chb_Seg->SetEnabled(true);
}

// --- the formula list ----------------------------------------------------------------

void ExplicitSurfacesWindow::LoadFormulaList() {
    AddListFileLines(ListFilePath(), ExplicitSurfaceListLine);
    // After the lines are in, as the width depends on the entries.
    SetListScrollWidth();
}

// Uses the same line converter as the user's list, so entries of both kinds can be taken over by a
// double click.
void ExplicitSurfacesWindow::LoadExampleLibraryList() { ShowLibraryLines(LibraryPath(), ExplicitSurfaceListLine); }

void ExplicitSurfacesWindow::Lb_FormelnDblClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // A double click without a selected entry changes nothing.
    if (index < 0) return;
    const QString line = Lb_Formeln->Items()[index];
    // Rb_2 alone is not enough: it can stay ticked after the second surface is switched off, and
    // the line would then go into a hidden edit.
    if (Chb_ZweiEb->Checked() && Rb_2->Checked()) Ed_Formel2->SetText(line);
    else Ed_Formel->SetText(line);
}

void ExplicitSurfacesWindow::FormelSpeichern1Click(QObject* Sender) {
    (void)Sender;
    // Follows the same rule as the double click, so the formula saved is the one in the edit
    // entered last.
    const QString formula = (Chb_ZweiEb->Checked() && Rb_2->Checked() ? Ed_Formel2 : Ed_Formel)->Text().trimmed();
    SaveXYFormula(ListFilePath(), formula, QStringLiteral("Function z = f(x,y)"));
}

void ExplicitSurfacesWindow::FormelLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteSelectedFormula(ListFilePath());
}

void ExplicitSurfacesWindow::AlleFormelnLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteAllFormulas(ListFilePath());
}

// Brings the display back to range 5 without a segment before library work. Chb_Seg comes last
// because Chb_1Click ticks it.
void ExplicitSurfacesWindow::ResetForLibrary() {
    Ed_1->SetText(QStringLiteral("5"));
    AlignMaskEditNumbers({Ed_1});
    Chb_1->SetChecked(false);
    Chb_2->SetChecked(false);
    Chb_Seg->SetChecked(false);
}

void ExplicitSurfacesWindow::BibliothekLaden1Click(QObject* Sender) {
    ResetForLibrary();
    // The reset is this topic's addition; the loading itself is left to the base class.
    Topic3DForm::BibliothekLaden1Click(Sender);
}

void ExplicitSurfacesWindow::BibliothekSpeichern1Click(QObject* Sender) {
    (void)Sender;
    ResetForLibrary();
    // Both paths are needed, since the user's list file and the library file take part; unlike
    // loading, this does not go through the base handler.
    SaveLibraryAsFormulaList(ListFilePath(), LibraryPath());
}

}  // namespace kv
