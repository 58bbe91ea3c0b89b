// "Curve families - Functions with parameters" topic window: controls, menus,
// set-up, the focus and selection handlers, "Save formula" and the examples.
#include "topics/calculus/CurveFamiliesWindow.h"

#include <QApplication>
#include <algorithm>
#include <QButtonGroup>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "topics/calculus/CurveFamilyRules.h"
#include "topics/calculus/BevelledTopicPanels.h"
#include "topics/calculus/TabChain.h"

namespace kv {

namespace {

// Builds the input window for curve families in explicit, parametric or polar form and reacts to
// its controls. The constructor creates menus and controls and then binds the handlers; FormCreate
// runs the layout and fills in the starting values. Three radio buttons hold the chosen form, and
// entering a formula edit checks the button that belongs to it, so graphing and saving can read
// the form from the buttons. PlayExample fills the same fields and calls Btn_GraphClick, so an
// example takes the same path as the user's own input.
constexpr EditMaskRow kMasks25[] = {
    {u"Ed_Von_Norm Ed_Bis_Norm", u"#99999,999;1; "},
    {u"Ed_K_Von Ed_K_Bis", u"#99999,99999;1; "},
    {u"Ed_SW_Norm", u"#9999,99;1; "},
};
constexpr EnterJump kJumps25[] = {{"Ed_SW_Norm", "Ed_Formel"}};
// LayoutShift and LayoutExtra are read in two places: here for the layout pass, and in the
// constructor, which takes them off the starting height. The control names in the mask and jump
// tables are the object names given in BuildControls, so a rename has to be made in both.
constexpr CalculusWindowValues kValues25{
    {.Unit = 25, .Caption = u"Curve families - Functions with parameters",
     .StatusText = u" Curve families - Functions with parameters", .StatusWritten = StatusMoment::FormPaint,
     .HelpContext = 2320, .StyleIndex = 4, .LayoutMode = 1, .LayoutShift = 17, .LayoutExtra = 10,
     .LayoutNames =
       u"bsSkinMainMenuBar1 Label11 Label13 Label10 Label14 Label12 StaticText1 Image1 RadioButton1 RadioButton2 "
       u"Chb_Farbig Btn_Graph Btn_Fertig Label3 Label5 Label6 Label4", .Masks = kMasks25, .EnterJumps = kJumps25},
    u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, u"Ed_K_Von Ed_K_Bis"};
// Registers the window's values during static initialisation. kValues25 is constexpr and therefore
// ready by then, whatever the order of the other static objects.
const CalculusWindowRegistration kValues25Registration{kValues25};

constexpr int kClientWidth = 640;
// The lowest group, GroupBox6, ends at 284 + 80 = 364, which leaves 8 free below it. A control
// placed lower needs a larger value here.
constexpr int kTopHeight = 372;
constexpr int kBottomHeight = 48;
const QString kParameterFrom = QStringLiteral("Parameter k from");

// A row of a form group: the caption and the formula edit.
struct FormulaRow {
    const char* Label;
    const char* Caption;
    const char* Name;
    // Address of the window's member pointer; FormGroup stores the new edit there, so the row must
    // name a member that outlives the call.
    Edit** Target;
};
// The radio button that chooses a form.
struct FormButton {
    const char* Name;
    const char* Caption;
    // Filled by FormGroup in the same way as Target of a formula row.
    RadioButton** Button;
};

// The group of one form of the curve families, 624 wide at `top`: its formula
// rows one below the other, then its radio button, which sits on the group's
// frame in the face colour.
GroupBox* FormGroup(QWidget* parent, const char* name, int top, std::initializer_list<FormulaRow> rows,
                    const FormButton& button) {
    // One row gives a height of 50, two rows give 78. The radio button is made a child of parent
    // and not of this group, because it starts 8 above the group's top and Qt clips a child widget
    // to its parent. Being created after the group, it also lies above the frame.
    auto* group = Make<GroupBox>(parent, name, {8, top, 624, 22 + 28 * static_cast<int>(rows.size())});
    int row = 0;
    for (const FormulaRow& r : rows) {
        Make<Label>(group, r.Label, {12, 22 + 28 * row, 100, 16}, QString::fromLatin1(r.Caption));
        *r.Target = Make<Edit>(group, r.Name, {112, 18 + 28 * row, 500, 23});
        ++row;
    }
    *button.Button =
        Make<RadioButton>(parent, button.Name, {16, top - 8, 320, 18}, QString::fromLatin1(button.Caption));
    (*button.Button)->SetColor(kTopicFaceColor);
    return group;
}

}  // namespace

// The order matters: BindHandlers dereferences the menu items and controls, so BuildMenus and
// BuildControls have to come first, and BuildControls needs the two panels. The starting height is
// 372 + 48 - 17 - 10 = 393, which the layout pass brings back to the 420 of both panels.
CurveFamiliesWindow::CurveFamiliesWindow(QWidget* parent) : CalculusTopicForm(parent, kValues25) {
    setObjectName(QStringLiteral("Form25"));
    BuildMenus();
    // The layout pass grows the window by its shift and extra height.
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight - Values().LayoutShift - Values().LayoutExtra);
    BuildBevelledTopicPanels(Client(), kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildControls();
    BindHandlers();
}

void CurveFamiliesWindow::BuildMenus() {
    StandardMenuOptions options;
    // The callback has to run before BuildStandardMenu returns, since BindHandlers uses the items
    // stored here without testing them for null.
    options.AddExamples = [this](MenuItem* examples, MenuItem* examplesII) {
        auto item = [](MenuItem* menu, const char* name, const char16_t* caption) {
            return Make<MenuItem>(menu, name, {}, QString::fromUtf16(caption));
        };
        Beispiell11 = item(examples, "Beispiell11", u"Example &1 Curve family in explicit form");
        Beispiel21 = item(examples, "Beispiel21", u"Example &2 Curve family in explicit form");
        Beispiel31 = item(examples, "Beispiel31", u"Example 1 Curve family in parametric form");
        Beispiel2Parameterform1 =
            item(examples, "Beispiel2Parameterform1", u"Example 2 Curve family in parametric form");
        // The member names don't tell the form: this one holds a polar example, and Beispiel31 a
        // parametric one. What an item plays is decided by the table in PlayExample, so a new item
        // needs a row there and a place in the list in BindHandlers.
        Beispiel1Parameterform2 = item(examples, "Beispiel1Parameterform2", u"Example 1 Curve family in polar form");
        Beispiel2Polarform1 = item(examples, "Beispiel2Polarform1", u"Example 2 Curve family in polar form");
        item(examplesII, "N2", u"-");
        Beispiel7 = item(examplesII, "Beispiel7", u"Example 1 Function in explicit form with parameters ");
        Beispiel8 = item(examplesII, "Beispiel8", u"Example 2 Function in explicit form with parameters ");
        Beispiel9 = item(examplesII, "Beispiel9", u"Example 1 Function in parametric form with parameters ");
        Beispiel10 = item(examplesII, "Beispiel10", u"Example 2 Function in parametric form with parameters ");
        Beispiel11 = item(examplesII, "Beispiel11", u"Example 1 Function in polar form with parameters ");
        Beispiel12 = item(examplesII, "Beispiel12", u"Example 2 Function in polar form with parameters ");
    };
    BuildStandardMenu(options);
}

void CurveFamiliesWindow::BuildControls() {
    // The three form buttons sit on the frames of their groups and choose among themselves.
    GroupBox1 = FormGroup(Pan_Oben, "GroupBox1", 12, {{"Label1", "y = f(p,x) =", "Ed_Formel", &Ed_Formel}},
                          {"Rb_Normal", "Curve family of functions of the form f(p,x)", &Rb_Normal});
    // Two rows make this group reach from 76 to 154. A third would take it to 182, over the top of
    // GroupBox3 at 168, so the groups below would have to move down.
    GroupBox2 = FormGroup(Pan_Oben, "GroupBox2", 76,
                          {{"Label2", "x = f(p,k) =", "Ed_X", &Ed_X}, {"Label7", "y = f(p,k) =", "Ed_Y", &Ed_Y}},
                          {"Rb_Param", "Curve family of parametric functions f(p,k)", &Rb_Param});
    GroupBox3 = FormGroup(Pan_Oben, "GroupBox3", 168, {{"Label8", "r= f(p,w) =", "Ed_Polar", &Ed_Polar}},
                          {"Rb_Polar", "Curve family of polar functions f(p,w)", &Rb_Polar});
    // A QButtonGroup is exclusive by default, so checking one form in code unchecks the other two.
    // The focus handlers and PlayExample rely on this: they only ever check the form they want.
    auto* forms = new QButtonGroup(this);
    for (RadioButton* button : {Rb_Normal, Rb_Param, Rb_Polar}) forms->addButton(button);
    Rb_Normal->SetChecked(true);

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 226, 624, 50}, QStringLiteral("Global options "));
    Make<Label>(GroupBox4, "Label3", {12, 22, 110, 16}, QStringLiteral("Parameter p from"));
    Ed_Von_Norm = Make<MaskEdit>(GroupBox4, "Ed_Von_Norm", {124, 18, 92, 22});
    Make<Label>(GroupBox4, "Label4", {226, 22, 24, 16}, QStringLiteral("to"));
    Ed_Bis_Norm = Make<MaskEdit>(GroupBox4, "Ed_Bis_Norm", {252, 18, 92, 22});
    Make<Label>(GroupBox4, "Label5", {356, 22, 110, 16}, QStringLiteral("with step width"));
    Ed_SW_Norm = Make<MaskEdit>(GroupBox4, "Ed_SW_Norm", {468, 18, 92, 22});

    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, 284, 400, 50},
                               QStringLiteral("Options of curve families of parametric and polar form"));
    // Kept as a member because SetKLabel rewords it: the same two edits hold the range of k for
    // the parametric form and of the angle w for the polar form.
    Label11 = Make<Label>(GroupBox5, "Label11", {12, 22, 110, 16}, kParameterFrom);
    Ed_K_Von = Make<MaskEdit>(GroupBox5, "Ed_K_Von", {124, 18, 104, 22});
    Make<Label>(GroupBox5, "Label6", {238, 22, 24, 16}, QStringLiteral("to"));
    Ed_K_Bis = Make<MaskEdit>(GroupBox5, "Ed_K_Bis", {264, 18, 104, 22});

    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {416, 284, 216, 80}, QStringLiteral("Selection"));
    RadioButton1 = Make<RadioButton>(GroupBox6, "RadioButton1", {12, 22, 196, 20}, QStringLiteral("Curve families"));
    RadioButton2 =
        Make<RadioButton>(GroupBox6, "RadioButton2", {12, 48, 196, 20}, QStringLiteral("Functions with parameters"));
    // GraphInput reads only RadioButton2, so this pair amounts to a single yes or no, and the
    // window starts with curve families.
    RadioButton1->SetChecked(true);

    Chb_Farbig = Make<CheckBox>(Pan_Oben, "Chb_Farbig", {16, 342, 120, 20}, QStringLiteral("Multi-coloured"));
    Chb_Farbig->SetChecked(true);
    Image1 = Make<Image>(Pan_Oben, "Image1", {150, 346, 42, 12});
    StaticText1 = Make<Label>(Pan_Oben, "StaticText1", {200, 344, 210, 16},
                              QStringLiteral("Colour at uni-coloured presentation"));

    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {8, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {490, 10, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {608, 13, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    // The chain runs through the formulas of all three forms before the number fields. Tabbing
    // through it changes the chosen form on the way, because each formula edit checks its own
    // radio button when entered.
    SetTabChain({Ed_Formel, Ed_X, Ed_Y, Ed_Polar, Ed_Von_Norm, Ed_Bis_Norm, Ed_SW_Norm, Ed_K_Von, Ed_K_Bis});
}

void CurveFamiliesWindow::BindHandlers() {
    BindFormulaEdits({Ed_Formel, Ed_X, Ed_Y, Ed_Polar});
    BindNumberEdits({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW_Norm, Ed_K_Von, Ed_K_Bis});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    // Leaves the caption of the k range alone, since Btn_GraphClick passes that range on only for
    // the parametric and polar forms.
    const auto explicitEntered = [this](QObject*) { Rb_Normal->SetChecked(true); };
    const auto parametricEntered = [this](QObject*) {
        Rb_Param->SetChecked(true);
        SetKLabel(kParameterFrom);
    };
    const auto polarEntered = [this](QObject*) {
        Rb_Polar->SetChecked(true);
        SetKLabel(QStringLiteral("  Angle w from"));
    };
    // OnEnter reacts when the focus arrives; OnClick covers a click into an edit that already has
    // it, where no enter event follows. Without the second, such a click would not bring back a
    // form that had been changed in between.
    Ed_Formel->OnEnter = Ed_Formel->OnClick = explicitEntered;
    for (Edit* edit : {Ed_X, Ed_Y}) edit->OnEnter = edit->OnClick = parametricEntered;
    Ed_Polar->OnEnter = Ed_Polar->OnClick = polarEntered;
    Rb_Param->OnClick = [this](QObject* Sender) { Rb_ParamClick(Sender); };
    Rb_Polar->OnClick = [this](QObject* Sender) { Rb_PolarClick(Sender); };
    RadioButton1->OnClick = [this](QObject* Sender) { RadioButton1Click(Sender); };
    RadioButton2->OnClick = [this](QObject* Sender) { RadioButton2Click(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    // These two items are tested because they may be absent, unlike the example items, which
    // BuildMenus sets itself. Their click refreshes the captions of the save items to suit the
    // focused edit.
    if (Formelspeichern1) Formelspeichern1->OnClick = [this](QObject* Sender) { PopupMenu1Popup(Sender); };
    if (Formelspeichern2) Formelspeichern2->OnClick = [this](QObject* Sender) { PopupMenu1Popup(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    for (MenuItem* item : {Beispiel21, Beispiel31, Beispiel2Parameterform1, Beispiel1Parameterform2,
                           Beispiel2Polarform1, Beispiel7, Beispiel8, Beispiel9, Beispiel10, Beispiel11, Beispiel12})
        item->OnClick = [this](QObject* Sender) { ExampleClick(Sender); };
}

void CurveFamiliesWindow::FormCreate() {
    // Has to precede the base FormCreate, because that call already runs the layout pass.
    RaiseNestedControlsBeforeLayout();
    CalculusTopicForm::FormCreate();   // layout, style record 4, masks
    DrawPenPreview(*Image1, 1);
    // The texts follow the base call, which puts the masks on these edits, and the alignment comes
    // last, when all five hold their values. Only the k limits have decimals and so go through
    // FloatToStr; the whole numbers need no decimal separator.
    Ed_Von_Norm->SetText(QStringLiteral("-3"));
    Ed_Bis_Norm->SetText(QStringLiteral("3"));
    Ed_SW_Norm->SetText(QStringLiteral("1"));
    Ed_K_Von->SetText(FloatToStr(-3.14159L));
    Ed_K_Bis->SetText(FloatToStr(3.14159L));
    AlignMaskEditNumbers({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW_Norm, Ed_K_Von, Ed_K_Bis});
}

void CurveFamiliesWindow::FormClose(CloseAction& action) {
    ParametricCurveMode = 0;
    CalculusTopicForm::FormClose(action);
    // Cleared only if it points to this window, so that closing one instance does not drop the
    // pointer to another. PlayExample uses the pointer to learn whether the window is still there
    // after the graph was shown.
    if (gCurveFamiliesWindow == this) gCurveFamiliesWindow = nullptr;
}

// --- focus and selection --------------------------------------------------------------------

void CurveFamiliesWindow::SetKLabel(const QString& caption) { Label11->SetCaption(caption); }

void CurveFamiliesWindow::Rb_ParamClick(QObject* Sender) {
    (void)Sender;
    SetKLabel(kParameterFrom);
}

void CurveFamiliesWindow::Rb_PolarClick(QObject* Sender) {
    (void)Sender;
    SetKLabel(QStringLiteral("Angle w from"));
}

// Checks the box anew on each click, so a box the user had unchecked earlier does not stay
// unchecked.
void CurveFamiliesWindow::RadioButton1Click(QObject* Sender) {
    (void)Sender;
    Chb_Farbig->SetChecked(true);
    Chb_Farbig->SetVisible(true);
}

// Unchecks the box as well as hiding it; otherwise a setting the user can no longer see would stay
// in force.
void CurveFamiliesWindow::RadioButton2Click(QObject* Sender) {
    (void)Sender;
    Chb_Farbig->SetChecked(false);
    Chb_Farbig->SetVisible(false);
}

// The graph layouts play the first explicit example, which is a curve family, so the selection is
// set to match.
void CurveFamiliesWindow::BeforeGraphLayout() {
    RadioButton1->SetChecked(true);
}

// --- "Save formula" ----------------------------------------------------------------------------

void CurveFamiliesWindow::PopupMenu1Popup(QObject* Sender) {
    (void)Sender;
    // The first item names the form of the focused edit, the other two the remaining forms in the
    // order explicit, parametric, polar. With the focus in Ed_Polar the items read polar,
    // explicit, parametric. SaveFormula picks its target letters in this same order, so the two
    // have to be changed together.
    const QWidget* focus = QApplication::focusWidget();
    QString normal, parametric, polar;
    if (focus == Ed_Formel) {
        normal = QStringLiteral("in explicit form");
        parametric = QStringLiteral("in parametric form");
        polar = QStringLiteral("in polar form");
    } else if (focus == Ed_X || focus == Ed_Y) {
        normal = QStringLiteral("in parametric form");
        parametric = QStringLiteral("in explicit form");
        polar = QStringLiteral("in polar form");
    } else if (focus == Ed_Polar) {
        normal = QStringLiteral("in polar form");
        parametric = QStringLiteral("in explicit form");
        polar = QStringLiteral("in parametric form");
    } else {
        // With the focus outside the four formula edits the captions keep their last wording.
        return;
    }
    // The save items exist in two sets, and either may be missing, hence the test for each
    // pointer.
    for (MenuItem* item : {M_normal1, M_normal2}) if (item) item->SetCaption(normal);
    for (MenuItem* item : {M_Param1, M_Param2}) if (item) item->SetCaption(parametric);
    for (MenuItem* item : {M_Polar1, M_Polar2}) if (item) item->SetCaption(polar);
}

void CurveFamiliesWindow::SaveFormula(SaveItem item) {
    // The kind is the chosen form; the item "in current form" keeps the
    // kind's letter, the other two items give the letters of the other forms.
    QChar kind = u'X';
    // The explicit form is the default and holds unless one of the other two buttons is checked.
    QString text = Ed_Formel->Text();
    if (Rb_Param->Checked()) {
        kind = u'K';
        const QWidget* focus = QApplication::focusWidget();
        // The parametric form has two edits, so the focus alone tells which component is meant. If
        // neither has it, an empty text goes to PlanSaveFamily.
        text = focus == Ed_X ? Ed_X->Text() : focus == Ed_Y ? Ed_Y->Text() : QString();
    } else if (Rb_Polar->Checked()) {
        kind = u'W';
        text = Ed_Polar->Text();
    }
    QChar target = kind;
    // For a polar formula (W) the parametric item gives X and the polar item gives K; for a
    // parametric one (K) they give X and W. Neither item therefore ever yields the letter of the
    // current form.
    if (item == SaveItem::Parametric) target = kind == u'X' ? u'K' : u'X';
    if (item == SaveItem::Polar) target = kind == u'W' ? u'K' : u'W';
    RunSavePlan(PlanSaveFamily(text, kind, target, ReadFormulaStore));
}

// --- examples ---------------------------------------------------------------------------------

void CurveFamiliesWindow::Beispiell11Click(QObject* Sender) { PlayExample(Sender); }

void CurveFamiliesWindow::ExampleClick(QObject* Sender) { PlayExample(Sender); }

// Sets the form, the formulas and the ranges as a user would, then draws through Btn_GraphClick.
// The steps before that call prepare its input; those after it run only when the graph window has
// been closed and this window still exists.
void CurveFamiliesWindow::PlayExample(QObject* Sender) {
    struct Example {
        const MenuItem* item;
        bool withParameters;
        FamilyForm form;
        const char16_t* first;
        // Set only in the parametric rows, as the formula for y; it is null in the others and must
        // not be read for them.
        const char16_t* second;
        // Written with a decimal point; DecimalToLocale converts them before they go into the
        // edits, so a new row should use the point too.
        const char16_t *from, *to, *step;
    };
    // Must not be made static: the rows hold the menu item pointers of this window instance, which
    // would be stale for a window opened later.
    const Example examples[] = {
        {Beispiell11, false, FamilyForm::Explicit, u"SIN(X/2)+SIN(COS(P+X))", nullptr, u"1", u"4", u"1"},
        {Beispiel7, true, FamilyForm::Explicit, u"SIN(X/2)+SIN(COS(P+X))", nullptr, u"1", u"4", u"1"},
        {Beispiel21, false, FamilyForm::Explicit, u"P+(P*X^2/10)", nullptr, u"-2", u"2", u"0.5"},
        {Beispiel8, true, FamilyForm::Explicit, u"2*COS(-P+SIN(P/3*X-P))", nullptr, u"-2", u"2", u"0.5"},
        {Beispiel31, false, FamilyForm::Parametric, u"3*(2*SIN(K)-SIN(P*K))", u"3*(2*COS(K)+COS(P*K))", u"-3",
         u"3", u"1"},
        {Beispiel9, true, FamilyForm::Parametric, u"2*P-3*(2*SIN(K)-SIN(P*K))", u"3*(2*COS(K)+COS(P*K))", u"-3",
         u"3", u"1"},
        {Beispiel2Parameterform1, false, FamilyForm::Parametric, u"6*SIN(K)-SIN(3*K)", u"4*K*SIN(K+P)", u"-3", u"3",
         u"1"},
        {Beispiel10, true, FamilyForm::Parametric, u"2*P-5*SIN(K)-COS(K*2*P)", u"5*COS(K+P*SIN(K))", u"-3", u"3",
         u"1"},
        {Beispiel1Parameterform2, false, FamilyForm::Polar, u"3*P*SIN(W+P*COS(W))", nullptr, u"-2", u"2", u"1"},
        {Beispiel11, true, FamilyForm::Polar, u"2*P*SIN(W+P*COS(W))", nullptr, u"-2", u"2", u"1"},
        {Beispiel2Polarform1, false, FamilyForm::Polar, u"P/2*W^2-COS(W^2)", nullptr, u"-3", u"3", u"1"},
        {Beispiel12, true, FamilyForm::Polar, u"P*W", nullptr, u"-3", u"3", u"1"},
    };
    // The graph layouts run the first explicit example with their own item:
    // the first layout sets its formula, the others plot the one that stands.
    const Example* chosen = &examples[0];
    for (const Example& example : examples) {
        if (example.item == Sender) chosen = &example;
    }
    const bool layout = std::find(GraphLayouts.begin(), GraphLayouts.end(), Sender) != GraphLayouts.end();
    // GraphLayouts[0] is evaluated only when Sender was found in the list, so an empty list is
    // never indexed.
    const bool setsFormula = !layout || Sender == GraphLayouts[0];
    // Raised before Btn_GraphClick, which would otherwise switch the legend off again for a curve
    // family.
    ExampleRunning = 1;
    GraphShowText = 1;
    Chb_Farbig->SetChecked(true);
    RadioButton* form = chosen->form == FamilyForm::Explicit   ? Rb_Normal
                        : chosen->form == FamilyForm::Parametric ? Rb_Param
                                                                 : Rb_Polar;
    form->SetChecked(true);
    // The formulas of the forms not chosen are emptied. Ed_Formel is left alone for an explicit
    // example, because a later graph layout plots the formula that already stands there.
    if (chosen->form != FamilyForm::Explicit) Ed_Formel->SetText(QString());
    if (chosen->form != FamilyForm::Parametric) {
        Ed_X->SetText(QString());
        Ed_Y->SetText(QString());
    }
    if (chosen->form != FamilyForm::Polar) Ed_Polar->SetText(QString());
    ApplyExampleColours(Sender);
    SetKLabel(chosen->form == FamilyForm::Polar ? QStringLiteral("  Angle w from") : kParameterFrom);
    // The masks are set before the texts they apply to. The step edit gets the mask of the limits
    // here, with three places after the comma where kMasks25 gives it two.
    SetEditMasks({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW_Norm}, QStringLiteral("#99999,999;1; "));
    SetEditMasks({Ed_K_Von, Ed_K_Bis}, QStringLiteral("#99999,99999;1; "));
    // Set for every example, though an explicit one does not pass these limits to the graph.
    Ed_K_Von->SetText(DecimalToLocale(QStringLiteral("-3.14159")));
    Ed_K_Bis->SetText(DecimalToLocale(QStringLiteral("3.14159")));
    if (chosen->form == FamilyForm::Explicit) {
        if (setsFormula) Ed_Formel->SetText(QString::fromUtf16(chosen->first));
    } else if (chosen->form == FamilyForm::Parametric) {
        Ed_X->SetText(QString::fromUtf16(chosen->first));
        Ed_Y->SetText(QString::fromUtf16(chosen->second));
    } else {
        Ed_Polar->SetText(QString::fromUtf16(chosen->first));
    }
    (chosen->withParameters ? RadioButton2 : RadioButton1)->SetChecked(true);
    // Takes back the check set above for all examples, matching what RadioButton2Click does for
    // this selection.
    if (chosen->withParameters) Chb_Farbig->SetChecked(false);
    Ed_Von_Norm->SetText(DecimalToLocale(QString::fromUtf16(chosen->from)));
    Ed_Bis_Norm->SetText(DecimalToLocale(QString::fromUtf16(chosen->to)));
    Ed_SW_Norm->SetText(DecimalToLocale(QString::fromUtf16(chosen->step)));
    AlignMaskEditNumbers({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW_Norm, Ed_K_Von, Ed_K_Bis});
    Btn_GraphClick(Sender);
    // The window may have been closed while the graph was showing. Without this return the calls
    // below would work on members of a window that is gone.
    if (!gCurveFamiliesWindow) return;
    FocusTopPanel();
    RestoreTopicStyle();
    // Lowered only after the graph window has closed, so the flag covers the whole time the
    // example is shown. The next curve family the user draws then starts with the legend off.
    ExampleRunning = 0;
    (chosen->withParameters ? RadioButton2 : RadioButton1)->SetChecked(true);
}

}  // namespace kv
