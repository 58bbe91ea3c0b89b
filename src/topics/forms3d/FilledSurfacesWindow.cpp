// "3D- Surfaces in explicit form" (filled): controls, menus, the Graph
// command and the stored formula list.
#include "topics/forms3d/FilledSurfacesWindow.h"

#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/SurfaceFormChecks.h"
#include "topics/forms3d/FilledSurfaceView.h"
#include "view3d/state/Window3DState.h"

namespace kv {

namespace {

// The form prints no listing of its own: "&Print" holds only the window commands.
constexpr Topic3DWindowValues kValues{"Form348", u"3D- Surfaces in explicit form", 27300,
                                      {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportExplicitSurfaces, 1}};
// The last field of the mask is a blank, so unused places read back as blanks; Btn_GraphClick and
// the view strip them before converting.
constexpr char16_t kRangeMask[] = u"9999,999;1; ";
constexpr int kMsgIncorrect = 74;

// The list file holds the user's own formulae and is the one that saving and deleting work on. The
// library is a separate file, handed over when it is shown or saved as the formula list.
QString ListFilePath() { return ProgramFolder + QStringLiteral("/Files/forxy.fdd"); }
QString LibraryPath() { return ProgramFolder + QStringLiteral("/Examples/forxy.bsb"); }

// RunExample picks from these by index, so their order is that of the menu items. With both ranges
// at 3 the first reaches 4.5 + 4.5 - 1 = 8 at X = Y = 3.
constexpr const char16_t* kExamples[] = {u"X^2/2+Y^2/2-1", u"COS(X-SIN(Y)+SIN(X)^2)",
                                         u"2*SIN(5*TANH(X^2/10+Y^2/10))+X/2+Y/2"};
// "Graph - Layout &1" .. "&4", then "Graph - &Simulation": the formula each
// shows; the control panel sets the look by the item's number.
constexpr const char16_t* kLayoutFormulas[] = {
    u"COSH(SIN(X)+COS(2-Y))+Y/2+X/2-2", u"COSH(SIN(X)+COS(2-Y))+Y/2+X/2-2", u"COSH(SIN(X)+COS(2-Y))+Y/2+X/2-2",
    u"(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))", u"COS((X^2-Y^2)/5)+(X*Y/5)"};

}  // namespace

// The order matters: BindHandlers dereferences menu items and fields that BuildMenus and
// BuildInputs create.
FilledSurfacesWindow::FilledSurfacesWindow(QWidget* parent) : Topic3DForm(parent, kValues) {
    BuildMenus();
    SetClientSize(560, 330);
    BuildInputs();
    BindHandlers();
}

void FilledSurfacesWindow::BuildMenus() {
    Topic3DMenuOptions menu;
    // The callbacks keep the items they create in members, since BindHandlers needs them later.
    // They have to be in place before BuildStandardMenu receives the options.
    menu.AddFormulaItems = [this](MenuItem* formulae) {
        N3 = Make<MenuItem>(formulae, "N3", {}, QStringLiteral("-"));
        AlleFormelnLoeschen1 =
            Make<MenuItem>(formulae, "AlleFormelnLoeschen1", {}, QStringLiteral("Delete all formulae"));
    };
    menu.AddExamples = [this](MenuItem* examples) {
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example &2"));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &3"));
    };
    menu.LibrarySaveCaption = QStringLiteral("Load and save formula library");
    BuildStandardMenu(menu);
    BibliothekLaden1->SetCaption(QStringLiteral("Load formula library"));
    // "Graph - Layout &1" .. "&4" only.
    for (std::size_t k = 4; k < GraphLayouts.size(); ++k) GraphLayouts[k]->SetVisible(false);
    // "&Print" holds "Copy to clipboard" and "Print window" only.
    Druckvorschau1->SetVisible(false);
    if (TopicFrame::N2) TopicFrame::N2->SetVisible(false);
    BuildFormulaListPopup();
    // A popup for the formula field alone; BindHandlers attaches it and gives its item the same
    // handler as the main menu's save item.
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    FormelSpeichern2 = Make<MenuItem>(PopupMenu1, "FormelSpeichern2", {}, QStringLiteral("Save formula"));
}

void FilledSurfacesWindow::BuildInputs() {
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 4, 544, 52}, QStringLiteral("Function z = f(x,y)"));
    Make<Label>(GroupBox1, "Label1", {10, 24, 100, 16}, QStringLiteral("z = f(x,y) ="));
    Ed_Formel = Make<Edit>(GroupBox1, "Ed_Formel", {112, 20, 422, 22});

    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 62, 250, 82}, QStringLiteral("Display"));
    Make<Label>(GroupBox2, "Label2", {10, 24, 130, 16}, QStringLiteral("Coordinate range X:"));
    Edit3 = Make<MaskEdit>(GroupBox2, "Edit3", {142, 20, 70, 22});
    Make<Label>(GroupBox2, "Label6", {10, 52, 130, 16}, QStringLiteral("Coordinate range Y:"));
    Edit2 = Make<MaskEdit>(GroupBox2, "Edit2", {142, 48, 70, 22});

    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {266, 62, 286, 82}, QStringLiteral("Coordinates"));
    const struct {
        const char* shape;
        const char* label;
        const char16_t* text;
        TColor colour;
    } keys[] = {{"Shape1", "Label3", u"X-coordinates", clYellow},
                {"Shape2", "Label4", u"Y-coordinates", clWhite},
                {"Shape3", "Label5", u"Z-coordinates", clFuchsia}};
    // Runs parallel to the table above: entry k of both belongs to the same coordinate, so a new
    // row needs a line in each.
    Shape** shapes[] = {&Shape1, &Shape2, &Shape3};
    for (int k = 0; k < 3; ++k) {
        // Rows lie 20 pixels apart, at 18, 38 and 58; the colour key sits 2 pixels lower than its
        // label.
        const int top = 18 + 20 * k;
        *shapes[k] = Make<Shape>(GroupBox3, keys[k].shape, {10, top + 2, 14, 12});
        (*shapes[k])->SetBrushColor(keys[k].colour);
        Make<Label>(GroupBox3, keys[k].label, {30, top, 200, 16}, QString::fromUtf16(keys[k].text));
    }

    BuildFormulaList({8, 150, 544, 126}, QStringLiteral("Displayable functions"), {8, 18, 528, 100});
    // Takes the same width and height as SetClientSize in the constructor; the two calls have to
    // change together.
    BuildBottomPanel(560, 330);
}

void FilledSurfacesWindow::BindHandlers() {
    BindStandardHandlers();
    FormelSpeichern1->OnClick = [this](QObject* s) { FormelSpeichern1Click(s); };
    FormelSpeichern2->OnClick = [this](QObject* s) { FormelSpeichern1Click(s); };
    AlleFormelnLoeschen1->OnClick = [this](QObject* s) { AlleFormelnLoeschen1Click(s); };
    for (MenuItem* item : {Beispiel1, Beispiel2, Beispiel3}) item->OnClick = [this](QObject* s) { ExampleClick(s); };
    Ed_Formel->OnKeyPress = [this](QObject* s, char16_t& k) { FormulaKeyPress(s, k); };
    Ed_Formel->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
    Ed_Formel->SetPopupMenu(PopupMenu1);
    BindNumberEdits(RangeEdits());
    // Assigned after BindNumberEdits, so RangeEditExit is the exit handler that stands, whatever
    // that call has bound.
    for (MaskEdit* e : RangeEdits()) e->OnExit = [this](QObject* s) { RangeEditExit(s); };
    AddEnterJump(Edit2, Ed_Formel);
}

void FilledSurfacesWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln"});
    // These switches are shared beyond this window, so values left by an earlier topic are cleared
    // before the form is used.
    FilledSurfaceLayout = 0;
    LayoutVariant = ExampleScaling = LibraryShown = 0;
    AddListFileLines(ListFilePath(), ExplicitSurfaceListLine);
    // The mask is set first, then the text, then the alignment, which works on the text already in
    // the fields. ShowPreset keeps the same order.
    SetEditMasks(RangeEdits(), QString::fromUtf16(kRangeMask));
    Edit3->SetText(QStringLiteral("3"));
    Edit2->SetText(QStringLiteral("3"));
    AlignMaskEditNumbers(RangeEdits());
    // An empty list file leaves nothing to select, so the first line is chosen only when there is
    // one.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

void FilledSurfacesWindow::FormActivate() {
    ShowTopicStatus(QStringLiteral(" 3D- Surfaces in explicit form (filled)"));
    SetListScrollWidth();
}

void FilledSurfacesWindow::RangeEditExit(QObject* Sender) {
    auto* e = qobject_cast<MaskEdit*>(Sender);
    if (!e) return;
    // A range of 0 would leave the surface no width, so it becomes 1 when the field is left. The
    // lenient conversion is used because a half-typed entry must not throw on leaving.
    if (StrToFloatLenient(e->Text()) == 0) e->SetText(QStringLiteral("1"));
    AlignMaskEditNumbers({e});
}

void FilledSurfacesWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    const QString formula = Ed_Formel->Text().trimmed();
    // The blank test comes first, so CheckFormula never sees an empty formula. X and Y are the
    // only variables it is given.
    if (StripBlanks(Ed_Formel->Text()).isEmpty() ||
        !CheckFormula({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
        ShowCatalogueMessage(kMsgIncorrect, {QStringLiteral("Function z = f(x,y)"), QString()}, MsgDlgType::Error);
        return;
    }
    // The view reads the ranges as it opens: a range that is no number
    // stops the command here with the conversion error.
    try {
        // The values are thrown away; only the conversion error matters. Without this trial the
        // same error would arise in the view's FormShow, after the view has been created.
        for (MaskEdit* e : RangeEdits()) (void)StrToFloat(StripBlanks(e->Text()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // No formula or range is passed on: the view reads them back from this window's fields through
    // gFilledSurfacesWindow, so they must hold the wanted values by now.
    CreateFormIfNeeded(gFilledSurfaceView);
    ShowFormModal(gFilledSurfaceView, 1);
}

// The index is not checked here, so callers keep it within 0 to 2. FilledSurfaceLayout stays 0,
// which tells an example from a layout.
void FilledSurfacesWindow::RunExample(int index) { ShowPreset(kExamples[index]); }

// Overwrites the user's formula and ranges and then takes the same way as the Graph button, checks
// included. The colour switch has to be set before that call, because the view opens inside it;
// the view's FormClose sets it back to 0.
void FilledSurfacesWindow::ShowPreset(const char16_t* formula) {
    Graph3DFixedColors = 1;
    SetEditMasks(RangeEdits(), QString::fromUtf16(kRangeMask));
    Ed_Formel->SetText(QString::fromUtf16(formula));
    Edit3->SetText(QStringLiteral("3"));
    Edit2->SetText(QStringLiteral("3"));
    AlignMaskEditNumbers(RangeEdits());
    Btn_GraphClick(Btn_Graph);
}

// Numbers start at 1 and the table at 0, so layout 4 takes entry 3. Layouts 1 to 3 share one
// formula and differ only by the number set here, which holds just while ShowPreset runs; a later
// plain Graph command finds 0 again.
void FilledSurfacesWindow::RunLayout(int number) {
    FilledSurfaceLayout = static_cast<std::uint8_t>(number);
    ShowPreset(kLayoutFormulas[number - 1]);
    FilledSurfaceLayout = 0;
}

void FilledSurfacesWindow::ExampleClick(QObject* Sender) {
    if (Sender == Beispiel1) RunExample(0);
    else if (Sender == Beispiel2) RunExample(1);
    else if (Sender == Beispiel3) RunExample(2);
}

// Position k in the menu is layout k + 1. Only the first four entries are compared, as BuildMenus
// hides those after them.
void FilledSurfacesWindow::LayoutClick(QObject* Sender) {
    for (int k = 0; k < 4; ++k)
        if (Sender == GraphLayouts[static_cast<std::size_t>(k)]) RunLayout(k + 1);
}

void FilledSurfacesWindow::Simulation1Click(QObject* Sender) {
    (void)Sender;
    // The simulation is the fifth entry of the layout table, so it follows the layouts' path with
    // its own formula.
    RunLayout(5);
}

// --- the formula list ----------------------------------------------------------------

void FilledSurfacesWindow::LoadExampleLibraryList() { ShowLibraryLines(LibraryPath(), ExplicitSurfaceListLine); }

void FilledSurfacesWindow::Lb_FormelnDblClick(QObject* Sender) {
    (void)Sender;
    // The index is negative while nothing is selected, and the field then keeps its text. The
    // formula is only copied; drawing waits for the Graph command.
    const int index = Lb_Formeln->ItemIndex();
    if (index >= 0) Ed_Formel->SetText(Lb_Formeln->Items()[index]);
}

void FilledSurfacesWindow::FormelSpeichern1Click(QObject* Sender) {
    (void)Sender;
    // Serves both the menu item and the field's popup. The formula is trimmed as in
    // Btn_GraphClick, so the stored text is the one that would be drawn.
    SaveXYFormula(ListFilePath(), Ed_Formel->Text().trimmed(), QStringLiteral("Function z = f(x,y)"));
}

void FilledSurfacesWindow::FormelLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteSelectedFormula(ListFilePath());
}

void FilledSurfacesWindow::AlleFormelnLoeschen1Click(QObject* Sender) {
    (void)Sender;
    DeleteAllFormulas(ListFilePath());
}

// The library is shown with "&Formulae" and this item disabled; the list's
// popup and the formula's "Save formula" stay as they are.
void FilledSurfacesWindow::BibliothekLaden1Click(QObject* Sender) {
    // The base handler runs first, so the 0 set afterwards is the value that remains.
    Topic3DForm::BibliothekLaden1Click(Sender);
    LibraryShown = 0;
}

void FilledSurfacesWindow::BibliothekSpeichern1Click(QObject* Sender) {
    (void)Sender;
    SaveLibraryAsFormulaList(ListFilePath(), LibraryPath());
}

}  // namespace kv
