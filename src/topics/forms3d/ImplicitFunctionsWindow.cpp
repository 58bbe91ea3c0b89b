// "3D - Implicit functions" topic window: controls, menus, keys and the
// stored formula list.
#include "topics/forms3d/ImplicitFunctionsWindow.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/FunctionTopicLegends.h"
#include "topics/forms3d/SurfaceTopicRules.h"

namespace kv {

namespace {

// "Print preview" lists the saved functions.
constexpr Topic3DWindowValues kValues{"Form112", u"3D - Implicit functions", 5210,
                                      {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportImplicitFunctions, 1}};
// In this mask format 9 is an optional digit, the 1 keeps the comma in the text, and the blank is
// the fill character. There is no sign position, so a range is a magnitude of up to four digits
// with three decimals.
constexpr char16_t kRangeMask[] = u"9999,999;1; ";
constexpr int kMsgSaveLibrary = 161;

// ProgramFolder is read at each call, so the path follows its current value and is not fixed at
// program start.
QString ListFilePath() { return ProgramFolder + QStringLiteral("/Files/forxy.fdd"); }
QString LibraryPath() { return ProgramFolder + QStringLiteral("/Examples/forxy.bsb"); }

}  // namespace

// The order matters: BindHandlers dereferences the menu items and controls that BuildMenus and
// BuildInputs create. Start values are not set here but in FormCreate.
ImplicitFunctionsWindow::ImplicitFunctionsWindow(QWidget* parent) : Topic3DForm(parent, kValues) {
    BuildMenus();
    SetClientSize(560, 384);
    BuildInputs();
    BindHandlers();
}

// Takes back the legend switch that FormCreate turned on, so the legend does not outlive the
// window.
ImplicitFunctionsWindow::~ImplicitFunctionsWindow() { SetImplicitFunctionLegend(false); }

void ImplicitFunctionsWindow::BuildMenus() {
    Topic3DMenuOptions menu;
    // The example items exist only once the menu builder has run this callback. BuildStandardMenu
    // must therefore be called before BindHandlers, which attaches a click to each of them except
    // the separator N3.
    menu.AddExamples = [this](MenuItem* examples) {
        BeispielGitter1 =
            Make<MenuItem>(examples, "BeispielGitter1", {}, QStringLiteral("Example &1 Lattice model"));
        BeispielGitter2 =
            Make<MenuItem>(examples, "BeispielGitter2", {}, QStringLiteral("Example &2 Lattice model"));
        BeispielGitter3 =
            Make<MenuItem>(examples, "BeispielGitter3", {}, QStringLiteral("Example &3 Lattice model"));
        N3 = Make<MenuItem>(examples, "N3", {}, QStringLiteral("-"));
        BeispielGefuellt1 = Make<MenuItem>(examples, "BeispielGefuellt1", {}, QStringLiteral("Example 1 &Filled"));
        BeispielGefuellt2 = Make<MenuItem>(examples, "BeispielGefuellt2", {}, QStringLiteral("Example 2 F&illed"));
        BeispielGefuellt3 = Make<MenuItem>(examples, "BeispielGefuellt3", {}, QStringLiteral("Example 3 Fi&lled"));
    };
    BuildStandardMenu(menu);
    BuildFormulaListPopup();
    // A second save item for the formula edit itself; it shares FormelSpeichern1Click with the
    // standard item. The edit gets this popup on a click, not here.
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    FormelSpeichern2 = Make<MenuItem>(PopupMenu1, "FormelSpeichern2", {}, QStringLiteral("Save formula"));
}

void ImplicitFunctionsWindow::BuildInputs() {
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 4, 544, 52}, QStringLiteral("Implicit function z = f(x,y)"));
    // The window shows the part of the plane where f(x,y) >= 0.
    Lbl_Oben = Make<Label>(GroupBox1, "Lbl_Oben", {10, 24, 120, 16}, QStringLiteral("0 <= f(x,y) ="));
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {132, 20, 402, 22});

    GroupBox5 = Make<GroupBox>(c, "GroupBox5", {8, 62, 150, 70}, QStringLiteral("Display type"));
    RadioButton1 = Make<RadioButton>(GroupBox5, "RadioButton1", {10, 20, 130, 20}, QStringLiteral("Filled"));
    RadioButton2 = Make<RadioButton>(GroupBox5, "RadioButton2", {10, 42, 130, 20}, QStringLiteral("Lattice model"));
    // No handler is attached yet, so checking the button does not choose the visible groups.
    // FormCreate does that by calling RadioButton1Click itself.
    RadioButton1->SetChecked(true);

    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {166, 62, 386, 110}, QStringLiteral("Representation"));
    Make<Label>(GroupBox2, "Label1", {10, 24, 110, 16}, QStringLiteral("Coordinate range:"));
    Ed_1 = Make<MaskEdit>(GroupBox2, "Ed_1", {124, 20, 70, 22});
    Make<Label>(GroupBox2, "Label2", {10, 54, 80, 16}, QStringLiteral("Resolution:"));
    Rb_1 = Make<RadioButton>(GroupBox2, "Rb_1", {94, 52, 70, 20}, QStringLiteral("Raw"));
    Rb_2 = Make<RadioButton>(GroupBox2, "Rb_2", {166, 52, 70, 20}, QStringLiteral("Middle"));
    Rb_3 = Make<RadioButton>(GroupBox2, "Rb_3", {238, 52, 60, 20}, QStringLiteral("Fine"));
    Rb_4 = Make<RadioButton>(GroupBox2, "Rb_4", {300, 52, 80, 20}, QStringLiteral("Very fine"));
    Rb_2->SetChecked(true);
    Chb_Einfach = Make<CheckBox>(GroupBox2, "Chb_Einfach", {10, 82, 160, 20}, QStringLiteral("Hatched one-sided"));

    // Has the same rectangle as GroupBox2, so one of the two must be hidden at any time. A change
    // to the position or size of one has to be made to the other as well.
    GroupBox4 = Make<GroupBox>(c, "GroupBox4", {166, 62, 386, 110}, QStringLiteral("Display"));
    Make<Label>(GroupBox4, "Label3", {10, 24, 130, 16}, QStringLiteral("Coordinate range X:"));
    // The X range is Edit3 and the Y range Edit2: the numbers in the names run against the order
    // on screen.
    Edit3 = Make<MaskEdit>(GroupBox4, "Edit3", {142, 20, 70, 22});
    Make<Label>(GroupBox4, "Label4", {10, 50, 130, 16}, QStringLiteral("Coordinate range Y:"));
    Edit2 = Make<MaskEdit>(GroupBox4, "Edit2", {142, 46, 70, 22});
    Make<Label>(GroupBox4, "Label5", {10, 82, 80, 16}, QStringLiteral("Resolution:"));
    RadioButton3 = Make<RadioButton>(GroupBox4, "RadioButton3", {94, 80, 70, 20}, QStringLiteral("Raw"));
    RadioButton4 = Make<RadioButton>(GroupBox4, "RadioButton4", {166, 80, 70, 20}, QStringLiteral("Middle"));
    RadioButton5 = Make<RadioButton>(GroupBox4, "RadioButton5", {238, 80, 60, 20}, QStringLiteral("Fine"));
    RadioButton6 = Make<RadioButton>(GroupBox4, "RadioButton6", {300, 80, 80, 20}, QStringLiteral("Very fine"));
    RadioButton4->SetChecked(true);

    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 138, 150, 82}, QStringLiteral("Coordinates"));
    const struct {
        const char* shape;
        const char* label;
        const char16_t* text;
        TColor colour;
    } keys[] = {{"Shape1", "Label6", u"X-coordinates", clYellow},
                {"Shape2", "Label7", u"Y-coordinates", clWhite},
                {"Shape3", "Label8", u"Z-coordinates", clFuchsia}};
    // Runs parallel to keys: entry k receives the shape built from row k. A further colour needs a
    // row in both arrays and a higher loop limit.
    Shape** shapes[] = {&Shape1, &Shape2, &Shape3};
    for (int k = 0; k < 3; ++k) {
        // Rows start at 20, 40 and 60. The last label ends at 60 + 16 = 76, inside the group's
        // height of 82.
        const int top = 20 + 20 * k;
        *shapes[k] = Make<Shape>(GroupBox3, keys[k].shape, {10, top + 2, 14, 12});
        (*shapes[k])->SetBrushColor(keys[k].colour);
        Make<Label>(GroupBox3, keys[k].label, {30, top, 110, 16}, QString::fromUtf16(keys[k].text));
    }

    BuildFormulaList({8, 226, 544, 104}, QStringLiteral("Available functions"), {8, 18, 528, 78});
    // Must be given the same size as SetClientSize in the constructor.
    BuildBottomPanel(560, 384);
}

void ImplicitFunctionsWindow::BindHandlers() {
    BindStandardHandlers();
    FormelSpeichern1->OnClick = [this](QObject* s) { FormelSpeichern1Click(s); };
    FormelSpeichern2->OnClick = [this](QObject* s) { FormelSpeichern1Click(s); };
    // One handler serves the three items of a kind, so it has to tell them apart by the sender.
    for (MenuItem* item : {BeispielGitter1, BeispielGitter2, BeispielGitter3})
        item->OnClick = [this](QObject* s) { LatticeExampleClick(s); };
    for (MenuItem* item : {BeispielGefuellt1, BeispielGefuellt2, BeispielGefuellt3})
        item->OnClick = [this](QObject* s) { FilledExampleClick(s); };
    RadioButton1->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](QObject* s) { RadioButton2Click(s); };

    Ed_Formel->OnKeyPress = [this](QObject* s, char16_t& k) { Ed_FormelKeyPress(s, k); };
    Ed_Formel->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
    // Chosen anew on each click because LibraryShown can change while the window is open. With the
    // library in the list the edit has no save popup.
    Ed_Formel->OnClick = [this](QObject*) { Ed_Formel->SetPopupMenu(LibraryShown == 0 ? PopupMenu1 : nullptr); };
    BindNumberEdits(RangeEdits());
    // Set after BindNumberEdits, so that this exit handler is the one in force whatever the shared
    // binding has put there.
    for (MaskEdit* e : RangeEdits()) e->OnExit = [this](QObject* s) { RangeEditExit(s); };
    AddEnterJump(Ed_1, Ed_Formel);
}

// The one list behind key binding, exit handling, mask and alignment: a range edit added here
// takes part in each of them. The pointers are null until BuildInputs has run.
std::vector<MaskEdit*> ImplicitFunctionsWindow::RangeEdits() const { return {Ed_1, Edit2, Edit3}; }

void ImplicitFunctionsWindow::FormCreate() {
    // The groups sit below the menu bar already; the layout gives the topic look.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Gb_AlleFormeln", "Lb_Formeln",
                     "Ed_Formel", "Ed_1"});
    LayoutVariant = ExampleScaling = LibraryShown = 0;
    ShowTopicStatus(QStringLiteral(" 3D - Implicit functions"));
    LoadFormulaList();
    // The mask comes before the texts, so that 5, 3 and 3 are entered under it, and the alignment
    // comes last because it works on the finished texts.
    SetEditMasks(RangeEdits(), QString::fromUtf16(kRangeMask));
    Ed_1->SetText(QStringLiteral("5"));
    Edit3->SetText(QStringLiteral("3"));
    Edit2->SetText(QStringLiteral("3"));
    AlignMaskEditNumbers(RangeEdits());
    // An empty list has no row 0 to select.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
    // "Filled" is the display at the start, with the groups of its inputs.
    RadioButton1Click(RadioButton1);
    // Paired with the call in the destructor.
    SetImplicitFunctionLegend(true);
}

void ImplicitFunctionsWindow::FormActivate() { SetListBoxScrollWidth(false, {Lb_Formeln}); }

void ImplicitFunctionsWindow::RadioButton1Click(QObject* Sender) {
    (void)Sender;
    // The call from FormCreate passes this test because BuildInputs has checked the button.
    if (!RadioButton1->Checked()) return;
    // The filled view's inputs take the place of the lattice's, which they cover.
    GroupBox2->Hide();
    GroupBox3->Show();
    GroupBox4->Show();
}

void ImplicitFunctionsWindow::RadioButton2Click(QObject* Sender) {
    (void)Sender;
    if (!RadioButton2->Checked()) return;
    // The colour key in GroupBox3 belongs to the filled view, so it goes together with that view's
    // inputs. Hiding comes first because GroupBox2 appears in the place of GroupBox4.
    GroupBox3->Hide();
    GroupBox4->Hide();
    GroupBox2->Show();
}

void ImplicitFunctionsWindow::Ed_FormelKeyPress(QObject* Sender, char16_t& Key) { FormulaKeyPress(Sender, Key); }

void ImplicitFunctionsWindow::RangeEditExit(QObject* Sender) {
    // Tested whichever range edit is left. A lattice range of 0 would span no part of the plane,
    // so it becomes 1.
    if (StrToFloatLenient(Ed_1->Text()) == 0) Ed_1->SetText(QStringLiteral("1"));
    // The cast gives null for a sender of another class, and then nothing is aligned.
    if (auto* e = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({e});
}

// --- the formula list ----------------------------------------------------------------

void ImplicitFunctionsWindow::LoadFormulaList() { AddListFileLines(ListFilePath(), ImplicitFormulaFilter); }

// Passes the lines through the same filter as LoadFormulaList but reads the supplied library in
// the Examples folder, not the list file in Files.
void ImplicitFunctionsWindow::LoadExampleLibraryList() { ShowLibraryLines(LibraryPath(), ImplicitFormulaFilter); }

void ImplicitFunctionsWindow::Lb_FormelnDblClick(QObject* Sender) {
    (void)Sender;
    // The index is negative when no row is selected, for example after a double click in an empty
    // list; the formula edit then keeps its text.
    const int index = Lb_Formeln->ItemIndex();
    if (index >= 0) Ed_Formel->SetText(Lb_Formeln->Items()[index]);
}

void ImplicitFunctionsWindow::FormelSpeichern1Click(QObject* Sender) {
    (void)Sender;
    // Blanks at both ends are cut off first, so that they do not become part of the stored
    // formula.
    SaveXYFormula(ListFilePath(), Ed_Formel->Text().trimmed(), QStringLiteral("Function z = f(x,y)"));
}

void ImplicitFunctionsWindow::FormelLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteSelectedFormula(ListFilePath());
}

void ImplicitFunctionsWindow::BibliothekSpeichern1Click(QObject* Sender) {
    (void)Sender;
    // An empty list has nothing that the library could overwrite, so no question is asked.
    if (Lb_Formeln->Items().Count() == 0) {
        // An empty list shows the library; the list file stays as it is.
        LoadExampleLibraryList();
        // With the value back at 0 the formula edit goes on offering its save popup, although the
        // lines came from the library.
        LibraryShown = 0;
        return;
    }
    // Any answer other than Yes, closing the dialog included, leaves both the list and its file as
    // they are.
    if (AskCatalogueMessage(kMsgSaveLibrary, {}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes) return;
    // The list changes only once the library is the list file.
    if (CopyListFileChecked(LibraryPath(), ListFilePath())) LoadExampleLibraryList();
}

}  // namespace kv
