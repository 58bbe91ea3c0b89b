// "3D - Parametric curves" topic window: controls, menus, its two modes and
// the stored formula list.
#include "topics/forms3d/ParametricCurvesWindow.h"

#include <algorithm>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/FormulaStore.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/forms3d/CurveLegend.h"
#include "topics/forms3d/CurveValuesWindow.h"

namespace kv {

namespace {

// "Print preview" lists the saved curves.
constexpr Topic3DWindowValues kValues{"Form118", u"3D - Parametric curves", 5120,
                                      {"Druckvorschau1", u"Print preview",
                                       ReportForm::Results, kReportParametricCurves, 1}};
// Three digits follow the separator here, enough for the coordinate range, the p bounds and the
// step width.
constexpr char16_t kRangeMask[] = u"#9999,999;1; ";
// The k bounds need five digits after the separator: their defaults are -3.14159 and 3.14159,
// which kRangeMask has no room for.
constexpr char16_t kBoundMask[] = u"#9999,99999;1; ";

// Rows stand in the order x, y, z. Both tables must keep the same length, because
// RadioButton1Click picks one of them in a conditional expression and loops over the result. That
// compiles only while the two array types match.
const char16_t* const kPlainRows[3] = {u"x = f(k) =", u"y = f(k) =", u"z = f(k) ="};
const char16_t* const kParameterRows[3] = {u"x = f(p,k) =", u"y = f(p,k) =", u"z = f(p,k) ="};

// The store lines of the plain mode: no W, X, Y and no P but that of PI.
bool PlainCurveLine(const QString& line) { return CurveListLine(line, false); }

// Returns the label so that a caller can keep it, as BuildInputs does for StaticText1. The other
// captions are never changed later, so their results are dropped.
Label* CaptionLabel(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

// The window lists the stored formulas in parametric form.
const StoreListWindowRegistration kStoreList{{[] { return gParametricCurvesWindow ? gParametricCurvesWindow->Lb_Formeln : nullptr; },
                                              [](FormulaLineClass& lines) {
                                                  // The class does not depend on the mode: plain and
                                                  // parameter formulas both count as parametric lines.
                                                  lines = FormulaLineClass::Parametric;
                                                  return true;
                                              }}};

}  // namespace

// The order is fixed: BindHandlers dereferences the menu items and edits, so BuildMenus and
// BuildInputs must have filled the members before. Start texts, masks and the formula list are not
// set here but in FormCreate.
ParametricCurvesWindow::ParametricCurvesWindow(QWidget* parent) : SpaceCurveWindow(parent, kValues) {
    BuildMenus();
    SetClientSize(600, 418);
    BuildInputs();
    BindHandlers();
}

// Takes back the legend that FormCreate switched on as its last step.
ParametricCurvesWindow::~ParametricCurvesWindow() { SetCurveLegend(false); }

// Collects callbacks that add this topic's own items and then lets BuildCurveMenus build the bar.
// The item members stay null until those callbacks have run, so nothing may use them before the
// last line of this method.
void ParametricCurvesWindow::BuildMenus() {
    Topic3DMenuOptions menu;
    menu.AddMenus = [this](MainMenu* bar) {
        M_Werte = Make<MenuItem>(bar, "M_Werte", {}, QStringLiteral("F&unction values"));
    };
    menu.AddExamples = [this](MenuItem* examples) {
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 "));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example &2 "));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &3"));
        Beispiel4 = Make<MenuItem>(examples, "Beispiel4", {}, QStringLiteral("Example &4"));
        Beispiel_Par1 =
            Make<MenuItem>(examples, "Beispiel_Par1", {}, QStringLiteral("Example 1 F&unction parameter"));
        Beispiel_Par2 =
            Make<MenuItem>(examples, "Beispiel_Par2", {}, QStringLiteral("Example 2 Fu&nction parameter"));
        Beispiel_Par3 =
            Make<MenuItem>(examples, "Beispiel_Par3", {}, QStringLiteral("Example 3 Fun&ction parameter"));
        BeispielFunktionswerte1 =
            Make<MenuItem>(examples, "BeispielFunktionswerte1", {}, QStringLiteral("Example &Function values"));
    };
    menu.AddExamplesII = [this](MenuItem* examplesII) {
        RelRotation1 = Make<MenuItem>(examplesII, "RelRotation1", {}, QStringLiteral("Graph - &Rel. Rotation"));
    };
    BuildCurveMenus(menu);
}

// Child rectangles count from the corner of their group, not of the window. The middle row of
// groups ends at one height: 110 + 150 = 260 for the outer groups and 194 + 66 = 260 for
// Groupbox5, which leaves 6 pixels before the list at 266. Moving one group means adjusting the
// others.
void ParametricCurvesWindow::BuildInputs() {
    QWidget* c = Client();
    BuildFunctionsGroup();

    Groupbox2 = Make<GroupBox>(c, "Groupbox2", {8, 110, 176, 150}, QStringLiteral("Display"));
    StaticText1 = CaptionLabel(Groupbox2, "StaticText1", {8, 24, 104, 16}, QStringLiteral("Coordinate range:"));
    Ed_Faktor = Make<MaskEdit>(Groupbox2, "Ed_Faktor", {110, 20, 58, 22});
    Rb_1 = Make<RadioButton>(Groupbox2, "Rb_1", {10, 50, 150, 20}, QStringLiteral("Coarse"));
    Rb_2 = Make<RadioButton>(Groupbox2, "Rb_2", {10, 72, 150, 20}, QStringLiteral("Medium"));
    Rb_3 = Make<RadioButton>(Groupbox2, "Rb_3", {10, 94, 150, 20}, QStringLiteral("Fine"));
    Rb_4 = Make<RadioButton>(Groupbox2, "Rb_4", {10, 116, 150, 20}, QStringLiteral("Very fine"));
    Rb_2->SetChecked(true);

    Groupbox3 = Make<GroupBox>(c, "Groupbox3", {190, 110, 196, 80}, QStringLiteral("Parameter k"));
    CaptionLabel(Groupbox3, "Label1", {8, 24, 104, 16}, QStringLiteral("Parameter from k ="));
    Ed_Von = Make<MaskEdit>(Groupbox3, "Ed_Von", {114, 20, 74, 22});
    CaptionLabel(Groupbox3, "Label2", {8, 50, 104, 16}, QStringLiteral("to k ="));
    Ed_Bis = Make<MaskEdit>(Groupbox3, "Ed_Bis", {114, 46, 74, 22});
    AttachPiPopup();

    Groupbox5 = Make<GroupBox>(c, "Groupbox5", {190, 194, 196, 66}, QStringLiteral("Options"));
    RadioButton1 = Make<RadioButton>(Groupbox5, "RadioButton1", {8, 18, 184, 20},
                                     QStringLiteral("Without function parameter"));
    RadioButton2 = Make<RadioButton>(Groupbox5, "RadioButton2", {8, 40, 184, 20},
                                     QStringLiteral("With function parameter"));
    // The window starts in plain mode, matching the rows FormCreate adds. No click handler is
    // bound yet at this point, so RadioButton1Click does not run from here.
    RadioButton1->SetChecked(true);

    Groupbox4 = Make<GroupBox>(c, "Groupbox4", {392, 110, 200, 150}, QStringLiteral("Function parameter p"));
    CaptionLabel(Groupbox4, "Label3", {8, 24, 110, 16}, QStringLiteral("Parameter from p ="));
    Ed_Von_Par = Make<MaskEdit>(Groupbox4, "Ed_Von_Par", {120, 20, 70, 22});
    CaptionLabel(Groupbox4, "Label4", {8, 50, 110, 16}, QStringLiteral("to p ="));
    Ed_Bis_Par = Make<MaskEdit>(Groupbox4, "Ed_Bis_Par", {120, 46, 70, 22});
    CaptionLabel(Groupbox4, "Label5", {8, 76, 110, 16}, QStringLiteral("Step width:"));
    Ed_Sw = Make<MaskEdit>(Groupbox4, "Ed_Sw", {120, 72, 70, 22});

    BuildFormulaList({8, 266, 584, 100}, QStringLiteral("Displayable functions"), {8, 18, 568, 74});
    BuildBottomPanel(600, 418);
    DrawTopicHelpGlyph(*Image3);
}

// Runs once, after all controls exist. The lambdas keep a plain pointer to the window and are held
// by its own controls.
void ParametricCurvesWindow::BindHandlers() {
    BindCurveHandlers();
    M_Werte->OnClick = [this](QObject* s) { M_WerteClick(s); };
    for (MenuItem* item : {Beispiel1, Beispiel2, Beispiel3, Beispiel4, Beispiel_Par1, Beispiel_Par2, Beispiel_Par3,
                           BeispielFunktionswerte1})
        item->OnClick = [this](QObject* s) { ExampleClick(s); };
    RelRotation1->OnClick = [this](QObject* s) { RelRotation1Click(s); };

    RadioButton1->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    // Both buttons share one handler, which asks ParameterMode for the new state and ignores the
    // sender.
    RadioButton2->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    BindNumberEdits(NumberEdits());
    // Closes the Enter chain: from the step width, the last number field, back to the first
    // formula.
    AddEnterJump(Ed_Sw, Ed_X);
}

// Holds the fields of both masks, so it serves for binding and aligning, while FormCreate sets the
// masks in two separate groups. Before BuildInputs the entries would be null.
std::vector<MaskEdit*> ParametricCurvesWindow::NumberEdits() const { return {Ed_Faktor, Ed_Von, Ed_Bis, Ed_Von_Par, Ed_Bis_Par, Ed_Sw}; }

// The radio button is the only record of the mode. The input snapshot, the list filter, the save
// check and the menu state all ask here, so they cannot disagree.
bool ParametricCurvesWindow::ParameterMode() const { return RadioButton2->Checked(); }

// Copies the raw texts without parsing or checking them. The p fields are filled in plain mode
// too, and ParameterMode tells the receiver whether they count. The coordinate range of Ed_Faktor
// is not part of the snapshot.
CurveFormInput ParametricCurvesWindow::Input() const {
    CurveFormInput in;
    in.ParameterMode = ParameterMode();
    in.X = Ed_X->Text();
    in.Y = Ed_Y->Text();
    in.Z = Ed_z->Text();
    in.KFrom = Ed_Von->Text();
    in.KTo = Ed_Bis->Text();
    in.PStep = Ed_Sw->Text();
    in.PFrom = Ed_Von_Par->Text();
    in.PTo = Ed_Bis_Par->Text();
    return in;
}

// Brings the controls to their start state in a set order: masks before texts, texts before
// alignment, list lines before the selection.
void ParametricCurvesWindow::FormCreate() {
    // The menu bar lies above the client area, so the groups keep their
    // places: the layout only gives the controls the topic look.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Gb_AlleFormeln", "Lb_Formeln", "Rg_Param",
                     "Ed_X", "Ed_Y", "Ed_z", "Ed_Faktor", "Ed_Von", "Ed_Bis", "StaticText1"});
    LayoutVariant = ExampleScaling = LibraryShown = 0;
    ParamCurveValueExample = 0;
    // Rows are only appended here, without a Clear as in RadioButton1Click, because the group is
    // still empty.
    for (const char16_t* row : kPlainRows) Rg_Param->Items().Add(QString::fromUtf16(row));
    Rg_Param->SetItemIndex(0);
    // The masks go in before the first text, so that each default is entered under the mask it has
    // to fit.
    SetEditMasks({Ed_Faktor, Ed_Von_Par, Ed_Bis_Par, Ed_Sw}, QString::fromUtf16(kRangeMask));
    SetEditMasks({Ed_Von, Ed_Bis}, QString::fromUtf16(kBoundMask));
    Ed_Faktor->SetText(QStringLiteral("3"));
    // Defaults with a fraction pass through DecimalToLocale to get the user's decimal separator.
    // Whole numbers such as 3 or -5 have none and are set directly.
    Ed_Von->SetText(DecimalToLocale(QStringLiteral("-3.14159")));
    Ed_Bis->SetText(DecimalToLocale(QStringLiteral("3.14159")));
    Ed_Sw->SetText(DecimalToLocale(QStringLiteral("0.5")));
    Ed_Von_Par->SetText(QStringLiteral("-5"));
    Ed_Bis_Par->SetText(QStringLiteral("5"));
    AlignMaskEditNumbers(NumberEdits());
    FillFormulaList();
    // Without stored formulas there is no row 0 to select, hence the test.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
    SetCurveLegend(true);
}

void ParametricCurvesWindow::FormActivate() { ShowTopicStatus(QStringLiteral(" 3D - Parametric curves")); }

// Rebuilds all that depends on the mode: the list, the row captions and the value table command.
// Going to plain mode empties the three formulas, while going to parameter mode keeps them.
void ParametricCurvesWindow::RadioButton1Click(QObject* Sender) {
    (void)Sender;
    const bool parameter = ParameterMode();
    // Drops the lines of the former mode. The refill comes last, when the edits and rows already
    // match the new one.
    Lb_Formeln->Clear();
    if (!parameter) {
        // a family formula may hold p
        Ed_X->SetText(QString());
        Ed_Y->SetText(QString());
        Ed_z->SetText(QString());
    }
    // Clearing the rows also loses the selection, so it is set again below. A user who had chosen
    // y or z is back on x after a change of mode.
    Rg_Param->Items().Clear();
    for (const char16_t* row : parameter ? kParameterRows : kPlainRows) Rg_Param->Items().Add(QString::fromUtf16(row));
    Rg_Param->SetItemIndex(0);
    // The value table exists for plain curves only, since it has no value for p.
    M_Werte->SetEnabled(!parameter);
    FillFormulaList();
}

// Opens the value table, but only for input that has passed its check, so the table window is not
// even created for a refused formula or bound.
void ParametricCurvesWindow::M_WerteClick(QObject* Sender) {
    (void)Sender;
    // Repeats the condition of the disabled menu item, so that a call by another route stops as
    // well.
    if (ParameterMode()) return;
    // The check is handed over as a function and reads the edits when it runs. A false result ends
    // the command.
    if (!InputPasses([this] { return CheckCurveValuesInput(Input()); })) return;
    CreateFormIfNeeded(gCurveValuesWindow);
    ShowFormModal(gCurveValuesWindow, 1);
}

// --- the formula list ----------------------------------------------------------------

bool ParametricCurvesWindow::ListsFormulaLine(const QString& line) const { return CurveListLine(line, ParameterMode()); }

// The one difference to the curve families: the check follows the mode.
CurveRefusal ParametricCurvesWindow::CheckFormulaToSave(const QString& formula, int row) const {
    // The mode is read at the moment of saving, so the rule applied is that of the radio button
    // checked then.
    return CheckCurveFormulaToSave(formula, row, ParameterMode());
}

// The library is always listed with the plain filter, in either mode.
void ParametricCurvesWindow::LoadExampleLibraryList() { ShowLibraryLines(ExampleLibraryPath(), &PlainCurveLine); }

}  // namespace kv
