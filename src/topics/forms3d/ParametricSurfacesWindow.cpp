// "3D - Surfaces in parametric form" topic window: controls, menus, keys and
// the stored formula list.
#include "topics/forms3d/ParametricSurfacesWindow.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/FunctionTopicLegends.h"
#include "view3d/builders/ParametricSurface.h"

namespace kv {

namespace {

// "Print preview" lists the saved formula components.
constexpr Topic3DWindowValues kValues{"Form201", u"3D - Surfaces in parametric form", 5110,
                                      {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportParametricSurfaces, 1}};
// RunExample and BeispielWerteClick set the same mask as a literal of their own, so a change here
// has to be made there too.
constexpr char16_t kParameterMask[] = u"#9999,999;1; ";
// The first message takes two inserts, the component's name and a closing text. Saving passes a
// sentence as the second, the function values command an empty string.
constexpr int kMsgIncorrect = 74, kMsgAlreadySaved = 75;

// The window's own list in u and v, which is loaded, extended and deleted from here. The three
// paths are functions so that ProgramFolder is read at the time of use and not during static
// initialisation. Each adds its own leading slash.
QString ListFilePath() { return ProgramFolder + QStringLiteral("/Formulas/forpar.fpd"); }
QString LibraryPath() { return ProgramFolder + QStringLiteral("/Examples/forparam.bsb"); }
// A different list, of formulas in X and Y. M_Param1Click checks it and appends to it, but it is
// not shown in this window.
QString ExplicitListPath() { return ProgramFolder + QStringLiteral("/Files/forxy.fdd"); }

}  // namespace

// Menus and inputs come before BindHandlers, which dereferences both. Masks, start values and the
// list follow in FormCreate.
ParametricSurfacesWindow::ParametricSurfacesWindow(QWidget* parent) : Topic3DForm(parent, kValues) {
    BuildMenus();
    SetClientSize(600, 404);
    BuildInputs();
    BindHandlers();
}

// Counterpart of the call at the end of FormCreate.
ParametricSurfacesWindow::~ParametricSurfacesWindow() { SetParametricSurfaceLegend(false); }

// The callbacks create the topic's items while BuildStandardMenu builds the bar, so the members
// are usable only after that call. The popup for the formula edits is built last and repeats the
// two save commands.
void ParametricSurfacesWindow::BuildMenus() {
    Topic3DMenuOptions menu;
    menu.AddSaveItems = [this](MenuItem* save) {
        M_normal1 = Make<MenuItem>(save, "M_normal1", {}, QStringLiteral("in parametric form"));
        N3 = Make<MenuItem>(save, "N3", {}, QStringLiteral("-"));
        M_Param1 = Make<MenuItem>(save, "M_Param1", {}, QStringLiteral("in explicit form"));
    };
    menu.AddFormulaItems = [this](MenuItem* formulae) {
        AlleFormelnLoeschen1 =
            Make<MenuItem>(formulae, "AlleFormelnLoeschen1", {}, QStringLiteral("Delete all formulae"));
    };
    menu.AddMenus = [this](MainMenu* bar) {
        M_Werte = Make<MenuItem>(bar, "M_Werte", {}, QStringLiteral("F&unction values"));
        M_WerteX = Make<MenuItem>(M_Werte, "M_WerteX", {}, QStringLiteral("Function values x(u,v)"));
        M_WerteY = Make<MenuItem>(M_Werte, "M_WerteY", {}, QStringLiteral("Function values y(u,v)"));
        M_WerteZ = Make<MenuItem>(M_Werte, "M_WerteZ", {}, QStringLiteral("Function values z(u,v)"));
    };
    menu.AddExamples = [this](MenuItem* examples) {
        static constexpr const char16_t* kExampleCaptions[6] = {u"Example &1 ", u"Example &2 ", u"Example &3",
                                                                u"Example &4", u"Example &5", u"Example &6"};
        // The push order matters: ExampleClick turns the position in Examples into the index of
        // the example to run, so k = 0 creates Beispiel1 and later runs row 0.
        for (int k = 0; k < 6; ++k) {
            const QByteArray name = "Beispiel" + QByteArray::number(k + 1);
            Examples.push_back(
                Make<MenuItem>(examples, name.constData(), {}, QString::fromUtf16(kExampleCaptions[k])));
        }
        BeispielWerte = Make<MenuItem>(examples, "BeispielWerte", {}, QStringLiteral("Example &Function values"));
    };
    BuildStandardMenu(menu);
    BuildFormulaListPopup();
    // A menu item has one place only, so the popup gets items of its own. BindHandlers ties each
    // to the same handler as its twin in the menu bar.
    Pop_Speichern = new PopupMenu(this);
    Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
    FormelSpeichern2 = Make<MenuItem>(Pop_Speichern, "FormelSpeichern2", {}, QStringLiteral("Save formula"));
    M_normal2 = Make<MenuItem>(FormelSpeichern2, "M_normal2", {}, QStringLiteral("in parametric form"));
    M_Param2 = Make<MenuItem>(FormelSpeichern2, "M_Param2", {}, QStringLiteral("in explicit form"));
}

// Places the controls in fixed rectangles, with children counted from their group's corner. The
// order of creation is not arbitrary, see the bounds below.
void ParametricSurfacesWindow::BuildInputs() {
    QWidget* c = Client();
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 4, 584, 104}, QStringLiteral("Surface in parametric form"));
    // Items 0, 1 and 2 stand for x, y and z and must keep the order of FormulaEdits, since the
    // selected item is used directly as an index into it.
    Rg_Param = Make<RadioGroup>(GroupBox3, "Rg_Param", {8, 16, 140, 82}, QStringLiteral("---"));
    Rg_Param->Items().Add(QStringLiteral("x = x(u,v) ="));
    Rg_Param->Items().Add(QStringLiteral("y = y(u,v) ="));
    Rg_Param->Items().Add(QStringLiteral("z = z(u,v) ="));
    Rg_Param->SetItemIndex(0);
    Ed_X = Make<Edit>(GroupBox3, "Ed_X", {156, 22, 418, 22});
    Ed_Y = Make<Edit>(GroupBox3, "Ed_Y", {156, 48, 418, 22});
    Ed_z = Make<Edit>(GroupBox3, "Ed_z", {156, 74, 418, 22});

    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 114, 170, 104}, QStringLiteral("Display"));
    Make<Label>(GroupBox2, "Label1", {10, 20, 100, 16}, QStringLiteral("Resolution:"));
    Rb_1 = Make<RadioButton>(GroupBox2, "Rb_1", {10, 38, 150, 20}, QStringLiteral("Coarse"));
    Rb_2 = Make<RadioButton>(GroupBox2, "Rb_2", {10, 58, 150, 20}, QStringLiteral("Medium"));
    Rb_3 = Make<RadioButton>(GroupBox2, "Rb_3", {10, 78, 150, 20}, QStringLiteral("Fine"));
    // Coarse is preset, in line with LatticeLines, which also falls back to it.
    Rb_1->SetChecked(true);

    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {186, 114, 406, 104}, QStringLiteral("Function parameter u,v"));
    Make<Label>(GroupBox1, "Label2", {10, 30, 120, 16}, QStringLiteral("Parameter from u ="));
    Make<Label>(GroupBox1, "Label3", {222, 30, 50, 16}, QStringLiteral("to u ="));
    Make<Label>(GroupBox1, "Label4", {10, 66, 120, 16}, QStringLiteral("Parameter from v ="));
    Make<Label>(GroupBox1, "Label5", {222, 66, 50, 16}, QStringLiteral("to v ="));
    // Enter runs from the formulas through the v bounds to the u bounds and back.
    Ed_VonB = Make<MaskEdit>(GroupBox1, "Ed_VonB", {132, 62, 76, 22});
    Ed_BisB = Make<MaskEdit>(GroupBox1, "Ed_BisB", {274, 62, 76, 22});
    Ed_VonA = Make<MaskEdit>(GroupBox1, "Ed_VonA", {132, 26, 76, 22});
    Ed_BisA = Make<MaskEdit>(GroupBox1, "Ed_BisA", {274, 26, 76, 22});

    BuildFormulaList({8, 224, 584, 124}, QStringLiteral("Displayable functions"), {8, 36, 568, 80});
    StaticText1 = Make<Label>(Gb_AlleFormeln, "StaticText1", {10, 18, 200, 16}, QStringLiteral("Functions"));
    BuildBottomPanel(600, 404);
}

// Standard handlers first, then those of this topic. Edits and menu items must exist by now,
// because each one is dereferenced.
void ParametricSurfacesWindow::BindHandlers() {
    BindStandardHandlers();
    for (MenuItem* item : {M_normal1, M_normal2}) item->OnClick = [this](QObject* s) { M_normal1Click(s); };
    for (MenuItem* item : {M_Param1, M_Param2}) item->OnClick = [this](QObject* s) { M_Param1Click(s); };
    AlleFormelnLoeschen1->OnClick = [this](QObject* s) { AlleFormelnLoeschen1Click(s); };
    for (MenuItem* item : Examples) item->OnClick = [this](QObject* s) { ExampleClick(s); };
    for (MenuItem* item : {M_WerteX, M_WerteY, M_WerteZ}) item->OnClick = [this](QObject* s) { M_WerteClick(s); };
    BeispielWerte->OnClick = [this](QObject* s) { BeispielWerteClick(s); };

    for (Edit* e : FormulaEdits()) {
        // Entering and clicking are both bound: a click into an edit that already has the focus
        // brings no enter event, yet the popup may need changing because LibraryShown has changed
        // since.
        e->OnEnter = [this](QObject* s) { FormulaEditEnter(s); };
        e->OnClick = [this](QObject* s) { FormulaEditEnter(s); };
        e->OnKeyPress = [this](QObject* s, char16_t& k) { FormulaKeyPress(s, k); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
    }
    BindNumberEdits(NumberEdits());
    // The upper u bound is the last field of the Enter order, so Enter there leads back to the
    // first formula.
    AddEnterJump(Ed_BisA, Ed_X);
}

// Position 0 is x, 1 is y and 2 is z. The radio group, the function values command and
// FormulaToSave all index by this order.
std::vector<Edit*> ParametricSurfacesWindow::FormulaEdits() const { return {Ed_X, Ed_Y, Ed_z}; }

// Sorted by meaning, u before v, and thus different from the order in which BuildInputs creates
// the fields.
std::vector<MaskEdit*> ParametricSurfacesWindow::NumberEdits() const { return {Ed_VonA, Ed_BisA, Ed_VonB, Ed_BisB}; }

// Tests the finer settings first and takes coarse for the rest, so a count comes back even if no
// button is checked.
int ParametricSurfacesWindow::LatticeLines() const {
    if (Rb_3->Checked()) return kParamSurfaceLinesFine;
    if (Rb_2->Checked()) return kParamSurfaceLinesMedium;
    return kParamSurfaceLinesCoarse;
}

// Sets masks, then texts, then the alignment, which works on the finished texts. The legend is
// switched on last and stays until the destructor runs.
void ParametricSurfacesWindow::FormCreate() {
    // The groups sit below the menu bar already; the layout gives the topic look.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln", "Rg_Param", "Ed_VonB",
                     "Ed_BisB", "Ed_VonA", "Ed_BisA", "Ed_X", "Ed_Y", "Ed_Z", "StaticText1"});
    LayoutVariant = ExampleScaling = LibraryShown = 0;
    // 0 means that no component has been chosen for the value table and no example is opening it.
    ParamSurfaceValueFunction = ParamSurfaceValueExample = 0;
    SetEditMasks(NumberEdits(), QString::fromUtf16(kParameterMask));
    Ed_VonA->SetText(QStringLiteral("0"));
    Ed_BisA->SetText(QStringLiteral("4"));
    Ed_VonB->SetText(QStringLiteral("0"));
    Ed_BisB->SetText(QStringLiteral("4"));
    AlignMaskEditNumbers(NumberEdits());
    LoadFormulaList();
    SetParametricSurfaceLegend(true);
}

// Each activation puts the selection back on the first line. An empty list is left without one.
void ParametricSurfacesWindow::FormActivate() {
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

// Tied to painting and not to activation, so the status text is renewed with each paint of the
// window.
void ParametricSurfacesWindow::FormPaint() { ShowTopicStatus(QStringLiteral(" 3D - Surfaces in parametric form")); }

// Makes the radio group follow the edit in use, so that saving and a double click in the list act
// on the formula the user is working on.
void ParametricSurfacesWindow::FormulaEditEnter(QObject* Sender) {
    const std::vector<Edit*> edits = FormulaEdits();
    for (std::size_t k = 0; k < edits.size(); ++k) {
        if (Sender != edits[k]) continue;
        Rg_Param->SetItemIndex(static_cast<int>(k));
        // While the example library is shown, the edit gets no save popup. The choice is made anew
        // at each enter or click.
        edits[k]->SetPopupMenu(LibraryShown == 0 ? Pop_Speichern : nullptr);
    }
}

// --- the formula list ----------------------------------------------------------------

void ParametricSurfacesWindow::LoadFormulaList() {
    // Only lines accepted by ParametricSurfaceListLine are taken from the file. The scroll width
    // is set afterwards, when the lines it depends on are in the list.
    AddListFileLines(ListFilePath(), ParametricSurfaceListLine);
    SetListScrollWidth();
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

// Uses a filter of its own, separate from the one for the stored list.
void ParametricSurfacesWindow::LoadExampleLibraryList() { ShowLibraryLines(LibraryPath(), ParametricSurfaceLibraryLine); }

// Copies the selected line over the whole text of the edit chosen in the radio group. Without a
// selected line or a valid component it does nothing.
void ParametricSurfacesWindow::Lb_FormelnDblClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    if (index < 0) return;
    const int item = Rg_Param->ItemIndex();
    if (item < 0 || item > 2) return;
    FormulaEdits()[static_cast<std::size_t>(item)]->SetText(Lb_Formeln->Items()[index]);
}

// Returns the formula of the selected component in u and v, or an empty string if it was refused.
// It works by way of X and Y, the variables CheckFormula is given: "2*SIN(U)" is checked as
// "2*SIN(X)" and returned as "2*SIN(U)".
QString ParametricSurfacesWindow::FormulaToSave() {
    // With nothing selected the index is -1, which the clamp turns into 0, the x component.
    const int item = std::clamp(Rg_Param->ItemIndex(), 0, 2);
    const QString typed = FormulaEdits()[static_cast<std::size_t>(item)]->Text();
    const QString formula = ParametersAsXY(typed.trimmed());
    // X and Y are looked for in the typed text, because the converted one contains them by design.
    // After conversion a typed X could no longer be told from a U: "X+U" would read "X+X" and
    // pass.
    const bool refused = formula.isEmpty() || !CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula) ||
                         typed.contains(u'X') || typed.contains(u'Y');
    if (refused) {
        ShowCatalogueMessage(kMsgIncorrect,
                             {ParametricFunctionName(item), QStringLiteral(". This formula cannot be saved")},
                             MsgDlgType::Error);
        // The message has been shown already, so callers just return when they get an empty
        // string.
        return {};
    }
    return XYAsParameters(formula);
}

// Stores the formula in u and v in the window's own list.
void ParametricSurfacesWindow::M_normal1Click(QObject* Sender) {
    (void)Sender;
    const QString formula = FormulaToSave();
    if (formula.isEmpty()) return;
    AddFormulaToList(ListFilePath(), formula);
}

// Stores the formula in X and Y in the list for explicit functions. The list shown in this window
// does not change.
void ParametricSurfacesWindow::M_Param1Click(QObject* Sender) {
    (void)Sender;
    const QString formula = FormulaToSave();
    if (formula.isEmpty()) return;
    // FormulaToSave returns u and v, so the text is converted once more: "2*SIN(U)" is written as
    // "2*SIN(X)".
    const QString explicitFormula = ParametersAsXY(formula);
    QStringList lines;
    // A list file that cannot be read, or holds a line no window writes (its
    // message is shown), is not written.
    if (!LoadCheckedListFile(ExplicitListPath(), lines)) return;
    // Compares whole lines character by character, so "2*X" and "X*2" count as two different
    // formulas.
    if (lines.contains(explicitFormula)) {
        ShowCatalogueMessage(kMsgAlreadySaved, {}, MsgDlgType::Information);
        return;
    }
    try {
        // Appends a single line and leaves the existing ones untouched. An Error from writing is
        // shown as a message and does not leave the click handler.
        AppendLinesToFile(ExplicitListPath(), {explicitFormula});
    } catch (const Error& error) {
        ShowErrorMessage(error.Message());
    }
}

// Passes the path of the window's own list, so the explicit list keeps a formula that was saved
// there as well.
void ParametricSurfacesWindow::FormelLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteSelectedFormula(ListFilePath());
}

// Affects the window's own list file only. The path of the library is not passed.
void ParametricSurfacesWindow::AlleFormelnLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteAllFormulas(ListFilePath());
}

// The list file comes first and the library second. Both are plain strings, so exchanging them
// would compile without complaint.
void ParametricSurfacesWindow::BibliothekSpeichern1Click(QObject* Sender) {
    (void)Sender;
    SaveLibraryAsFormulaList(ListFilePath(), LibraryPath());
}

}  // namespace kv
