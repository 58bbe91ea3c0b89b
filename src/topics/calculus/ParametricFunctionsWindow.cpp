// "Functions in parametric and polar form" topic window: controls, menus,
// set-up, and the focus and option handlers.
#include "topics/calculus/ParametricFunctionsWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>

#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/CalculusGraphState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "topics/calculus/ParametricCurveRules.h"
#include "topics/calculus/TabChain.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint20[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportParametricFormulas, 1}};
constexpr EditMaskRow kMasks20[] = {{u"Ed_Von Ed_Bis Ed_Einzel", u"#99999,99999;1; "}};
// Return in the last number edit leads back to the first formula edit.
constexpr EnterJump kJumps20[] = {{"Ed_Einzel", "Ed_X"}};
// The inner braces fill the base record by name; the values after them go by position and must
// keep the order in which CalculusWindowValues declares its members.
constexpr CalculusWindowValues kValues20{
    {.Unit = 20, .Caption = u"Functions in parametric and polar form",
     .StatusText = u" Functions in parametric and polar form", .StatusWritten = StatusMoment::FormPaint,
     .HelpContext = 2300, .StyleIndex = 2, .LayoutShift = 0, .Print = kPrint20, .Masks = kMasks20,
     .EnterJumps = kJumps20},
    u"&Formula", false, true, SaveRule::None, nullptr, nullptr, nullptr, nullptr, nullptr, u"Ed_Von Ed_Bis"};
// Being an object at namespace scope, it registers the window's values during program start,
// before any such window is built.
const CalculusWindowRegistration kValues20Registration{kValues20};

constexpr int kClientWidth = 700;
constexpr int kClientHeight = 346;
// The range captions for the two forms. They differ in length, so the code that sets one also
// moves the label.
const QString kParameterFrom = QStringLiteral("Parameter value of function from k =");
const QString kAngleFrom = QStringLiteral("                Angle from w =");

}  // namespace

// The order matters. The menus come first because the list and the formula edits are given popups
// built there. The handlers come last, so that setting start states cannot run a handler that
// reaches for controls not yet made.
ParametricFunctionsWindow::ParametricFunctionsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues20) {
    setObjectName(QStringLiteral("Form20"));
    BuildMenus();
    SetClientSize(kClientWidth, kClientHeight);
    Pan_Oben = MakeTopicPanel(this, "Pan_Oben", {0, 0, kClientWidth, kClientHeight});
    BuildCurveControls();
    BuildOptionControls();
    BindHandlers();
}

void ParametricFunctionsWindow::BuildMenus() {
    StandardMenuOptions options;
    // BuildStandardMenu calls this back with the formula menu. The tied members are filled by
    // position, so their order must match what AddStoredFormulaItems returns.
    options.AddFormulaItems = [this](MenuItem* formula) {
        std::tie(Formelspeichern1, M_Normal1, M_Param1, M_Polar1, Formelloeschen1) =
            AddStoredFormulaItems(formula, QStringLiteral("in explicit form"));
    };
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        // All example items share the parent and need only a name and a caption. The letter after
        // & is the access key.
        auto item = [examples](const char* name, const char16_t* caption) {
            return Make<MenuItem>(examples, name, {}, QString::fromUtf16(caption));
        };
        Beispiell11 = item("Beispiell11", u"Example &1 parametric form");
        Beispiel21 = item("Beispiel21", u"Example &2 parametric form");
        Beispiel3Parameterform1 = item("Beispiel3Parameterform1", u"Example &3 parametric form");
        N3 = item("N3", u"-");
        Beispiel31 = item("Beispiel31", u"Example 1 &polar form");
        Beispiel2Polarform1 = item("Beispiel2Polarform1", u"Example 2 p&olar form");
        Beispiel2Polarform2 = item("Beispiel2Polarform2", u"Example 3 pol&ar form");
        BeispielFunktionsverlauf1 = item("BeispielFunktionsverlauf1", u"Example f&unctional process");
        // The item starts hidden, but BindHandlers still attaches its handler.
        BeispielFunktionsverlauf1->SetVisible(false);
        N4 = item("N4", u"-");
        BspBib_Laden = item("BspBib_Laden", u"Example - &Load formula library");
        BspBib_Speichern = item("BspBib_Speichern", u"Example - Loa&d and save formula library");
    };
    BuildStandardMenu(options);

    // Again filled by position. Pop_Loeschen is needed by BuildCurveControls and Pop_Speichern by
    // BindHandlers, so both must exist before those run.
    std::tie(Pop_Speichern, M_Normal2, M_Polar2, M_Param2, Pop_Loeschen, M_Verwenden, N5, M_Loeschen) =
        BuildStoredFormulaPopups();
}

void ParametricFunctionsWindow::BuildCurveControls() {
    // The two form buttons sit on the frames of their groups; they belong to
    // the panel, so that one of them is always checked.
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 12, 460, 86});
    // The index tells which component is meant, 0 for x and 1 for y. Saving and the double click
    // on a stored formula both read it.
    Rg_Param = Make<RadioGroup>(GroupBox1, "Rg_Param", {8, 14, 96, 64}, QString());
    Rg_Param->Items().Add(QStringLiteral("f(k) = x ="));
    Rg_Param->Items().Add(QStringLiteral("f(k) = y ="));
    Rg_Param->SetItemIndex(0);
    Ed_X = Make<Edit>(GroupBox1, "Ed_X", {108, 22, 342, 23});
    Ed_Y = Make<Edit>(GroupBox1, "Ed_Y", {108, 52, 342, 23});
    Rb_Param = Make<RadioButton>(Pan_Oben, "Rb_Param", {16, 4, 200, 18}, QStringLiteral("Functions in parametric form"));
    Rb_Param->SetColor(kTopicFaceColor);

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 112, 460, 54});
    Make<Label>(GroupBox2, "Label1", {28, 26, 76, 16}, QStringLiteral("f(w) = r ="));
    Ed_Polar = Make<Edit>(GroupBox2, "Ed_Polar", {108, 22, 342, 23});
    Rb_Polar = Make<RadioButton>(Pan_Oben, "Rb_Polar", {16, 104, 200, 18}, QStringLiteral("Functions in polar form"));
    Rb_Polar->SetColor(kTopicFaceColor);
    // The panel holds other radio buttons in its groups: the two form buttons
    // make a group of their own.
    auto* forms = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default: checking one form unchecks the other, so testing
    // Rb_Polar alone is enough to know the form.
    forms->addButton(Rb_Param);
    forms->addButton(Rb_Polar);
    Rb_Param->SetChecked(true);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 174, 460, 54}, QStringLiteral("Range"));
    Label3 = Make<Label>(GroupBox3, "Label3", {18, 26, 200, 16}, kParameterFrom);
    Ed_Von = Make<MaskEdit>(GroupBox3, "Ed_Von", {224, 22, 92, 22});
    Label5 = Make<Label>(GroupBox3, "Label5", {324, 26, 40, 16}, QStringLiteral("to k ="));
    Ed_Bis = Make<MaskEdit>(GroupBox3, "Ed_Bis", {362, 22, 92, 22});

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {476, 4, 216, 156}, QStringLiteral("Available functions"));
    Lb_Formeln = Make<ListBox>(GroupBox4, "Lb_Formeln", {8, 18, 200, 130});
    Lb_Formeln->SetHint(QStringLiteral("Doubleclick to use formula"));
    Lb_Formeln->SetPopupMenu(Pop_Loeschen);
    // The tab order follows the way a curve is entered: formulas first, then the range.
    SetTabChain({Ed_X, Ed_Y, Ed_Polar, Ed_Von, Ed_Bis});
}

void ParametricFunctionsWindow::BuildOptionControls() {
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {8, 236, 460, 66}, QStringLiteral("Options"));
    Chb_Beschrift = Make<CheckBox>(GroupBox6, "Chb_Beschrift", {10, 18, 108, 20}, QStringLiteral("Labeling with"));
    // The only radio buttons of the group: they choose among themselves.
    Rb_1 = Make<RadioButton>(GroupBox6, "Rb_1", {120, 18, 50, 20}, QStringLiteral("12"));
    Rb_2 = Make<RadioButton>(GroupBox6, "Rb_2", {174, 18, 50, 20}, QStringLiteral("6"));
    Rb_3 = Make<RadioButton>(GroupBox6, "Rb_3", {228, 18, 50, 20}, QStringLiteral("4"));
    // One spacing is checked from the start, so ticking the labels is enough to have a valid
    // choice.
    Rb_2->SetChecked(true);
    Chb_Einzel = Make<CheckBox>(GroupBox6, "Chb_Einzel", {10, 42, 160, 20}, QStringLiteral("Mark at position k ="));
    Ed_Einzel = Make<MaskEdit>(GroupBox6, "Ed_Einzel", {176, 40, 92, 22});

    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {476, 168, 216, 92}, QStringLiteral("Display"));
    Chb_Funktion = Make<CheckBox>(GroupBox5, "Chb_Funktion", {10, 18, 150, 20}, QStringLiteral("Plot function"));
    Image1 = Make<Image>(GroupBox5, "Image1", {164, 22, 42, 12});
    Chb_Ableit = Make<CheckBox>(GroupBox5, "Chb_Ableit", {10, 42, 150, 20}, QStringLiteral("Plot 1st derivative"));
    Image2 = Make<Image>(GroupBox5, "Image2", {164, 46, 42, 12});
    Chb_PunktLauf = Make<CheckBox>(GroupBox5, "Chb_PunktLauf", {10, 66, 150, 20}, QStringLiteral("Functional process"));
    Chb_Funktion->SetChecked(true);

    // The group itself is not needed later and is kept in no member; its buttons are. They share
    // this parent, which sets them apart from the form and label buttons.
    auto* resolution = Make<GroupBox>(Pan_Oben, "GroupBox7", {476, 264, 216, 70}, QStringLiteral("Resolution:"));
    Rb_Grob = Make<RadioButton>(resolution, "Rb_Grob", {10, 20, 96, 20}, QStringLiteral("Coarse"));
    Rb_Mittel = Make<RadioButton>(resolution, "Rb_Mittel", {110, 20, 96, 20}, QStringLiteral("Medium"));
    Rb_Fein = Make<RadioButton>(resolution, "Rb_Fein", {10, 44, 96, 20}, QStringLiteral("Fine"));
    Rb_Sehrfein = Make<RadioButton>(resolution, "Rb_Sehrfein", {110, 44, 96, 20}, QStringLiteral("Very fine"));
    Rb_Mittel->SetChecked(true);

    Btn_Darstellen = Make<BitBtn>(Pan_Oben, "Btn_Darstellen", {8, 308, 120, 30}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Oben, "Btn_Fertig", {136, 308, 120, 30}, QStringLiteral("Cl&ose"));
    Image3 = Make<Image>(Pan_Oben, "Image3", {446, 312, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
}

void ParametricFunctionsWindow::BindHandlers() {
    // The shared bindings come first; an event assigned again further down takes the window's own
    // handler instead.
    BindFormulaEdits({Ed_X, Ed_Y, Ed_Polar});
    BindNumberEdits({Ed_Von, Ed_Bis, Ed_Einzel});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    // Both events are needed: a click into an edit that already has the focus raises no enter
    // event, yet it must still switch back to that edit's form and component.
    for (Edit* edit : {Ed_X, Ed_Y}) {
        edit->OnEnter = [this](QObject* Sender) { ParametricEditEntered(Sender); };
        edit->OnClick = [this](QObject* Sender) { ParametricEditEntered(Sender); };
    }
    Ed_Polar->OnEnter = [this](QObject* Sender) { PolarEditEntered(Sender); };
    Ed_Polar->OnClick = [this](QObject* Sender) { PolarEditEntered(Sender); };
    for (Edit* edit : {Ed_X, Ed_Y, Ed_Polar}) {
        edit->SetPopupMenu(Pop_Speichern);
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
            NumberEditKeyDown(Sender, key, shift);
        };
    }
    // The edit for the single mark is left out, because Ed_VonExit checks the range and the mark
    // is no end of it.
    for (MaskEdit* edit : {Ed_Von, Ed_Bis}) edit->OnExit = [this](QObject* Sender) { Ed_VonExit(Sender); };
    Rg_Param->OnClick = [this](QObject* Sender) { Rg_ParamClick(Sender); };
    Rb_Param->OnClick = [this](QObject* Sender) { Rb_ParamClick(Sender); };
    Rb_Polar->OnClick = [this](QObject* Sender) { Rb_PolarClick(Sender); };
    Chb_PunktLauf->OnClick = [this](QObject* Sender) { Chb_PunktLaufClick(Sender); };
    Btn_Darstellen->OnClick = [this](QObject* Sender) { Btn_DarstellenClick(Sender); };
    // The list's handlers are attached by the helper, which is given the window itself.
    BindStoredFormulaList(*this);
    Formel1->OnClick = [this](QObject* Sender) { Formel1Click(Sender); };
    // Beispiel2Polarform1 is missing here because it has a handler of its own, bound below, that
    // forwards to ExampleClick.
    for (MenuItem* item :
         {Beispiell11, Beispiel21, Beispiel3Parameterform1, Beispiel31, Beispiel2Polarform2, BeispielFunktionsverlauf1})
        item->OnClick = [this](QObject* Sender) { ExampleClick(Sender); };
    Beispiel2Polarform1->OnClick = [this](QObject* Sender) { Beispiel2Polarform1Click(Sender); };
}

void ParametricFunctionsWindow::FormCreate() {
    // Cleared before the base set-up so that no running-point example is carried over into a new
    // window.
    RunningPointExample = 0;
    CalculusTopicForm::FormCreate();   // masks, style record 2
    // The previews show pens 1 and 2, for the function and its derivative, and must follow the
    // base call that loads the style record.
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    // This has to precede FillList so that the window opens with the user's stored formulas rather
    // than the library.
    exampleLibraryShown_ = 0;
    // Pi is cut to five decimals on purpose of the label rule: PiLabelsAllowed compares the edits'
    // text with these very digits.
    Ed_Von->SetText(FloatToStr(-3.14159L));
    Ed_Bis->SetText(FloatToStr(3.14159L));
    Ed_Einzel->SetText(QStringLiteral("1"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_Einzel});
    FillList();
}

// Every run puts the range back to -3.14159 .. 3.14159, replacing whatever the two edits held. The
// single mark keeps its number and is only aligned.
void ParametricFunctionsWindow::FormActivate() {
    CalculusTopicForm::FormActivate();
    Ed_Von->SetText(FloatToStr(-3.14159L));
    Ed_Bis->SetText(FloatToStr(3.14159L));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis, Ed_Einzel});
    SelectFirstEntry();
}

void ParametricFunctionsWindow::changeEvent(QEvent* event) {
    CalculusTopicForm::changeEvent(event);
    // Qt sends ActivationChange both when a window gains and when it loses activation;
    // isActiveWindow tells the two apart, so only the loss counts as a deactivation.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
}

void ParametricFunctionsWindow::FormDeactivate() {
    // Leaving for another window drops the curve mode so that other graphs are not drawn as
    // parameter curves. While the own graph window is open the mode must stay; Btn_DarstellenClick
    // clears it afterwards.
    if (!graphShown_) ParametricCurveMode = 0;
}

void ParametricFunctionsWindow::FormClose(CloseAction& action) {
    // Both modes are global and would outlive the window, so they are reset before it closes.
    RunningPointMode = 0;
    ParametricCurveMode = 0;
    CalculusTopicForm::FormClose(action);
    // Only the window the pointer refers to may clear it. ExampleClick tests this pointer after a
    // graph to learn whether its window is still there.
    if (gParametricFunctionsWindow == this) gParametricFunctionsWindow = nullptr;
}

// --- focus and options -----------------------------------------------------------------------

void ParametricFunctionsWindow::ParametricLabels() {
    Label3->SetCaption(kParameterFrom);
    // Takes back the shift to 73 that the shorter angle caption uses.
    Label3->SetLeft(18);
    Label5->SetCaption(QStringLiteral("to k ="));
}

void ParametricFunctionsWindow::ParametricEditEntered(QObject* Sender) {
    // Entering an edit also chooses its component, so that a later save or double click in the
    // list works on the edit last used.
    Rg_Param->SetItemIndex(Sender == Ed_Y ? 1 : 0);
    Rb_Param->SetChecked(true);
    Chb_Ableit->SetEnabled(true);
    ParametricLabels();
    // Entering an edit must not bring back "Save formula" while the library is shown, so the popup
    // is decided anew by the flag each time.
    if (auto* edit = qobject_cast<Edit*>(Sender)) edit->SetPopupMenu(exampleLibraryShown_ ? nullptr : Pop_Speichern);
}

void ParametricFunctionsWindow::PolarEditEntered(QObject* Sender) {
    // The counterpart of ParametricLabels: the range edits stay the same, only their captions now
    // speak of the angle w.
    Label3->SetCaption(kAngleFrom);
    Label3->SetLeft(73);
    Label5->SetCaption(QStringLiteral("to w ="));
    Rb_Polar->SetChecked(true);
    if (auto* edit = qobject_cast<Edit*>(Sender)) edit->SetPopupMenu(exampleLibraryShown_ ? nullptr : Pop_Speichern);
}

void ParametricFunctionsWindow::Rg_ParamClick(QObject* Sender) {
    (void)Sender;
    Chb_Einzel->SetCaption(QStringLiteral("Text at position k ="));
    ParametricLabels();
    // Choosing a component implies the parametric form, even if the polar one was checked before.
    Rb_Param->SetChecked(true);
    Chb_Ableit->SetEnabled(true);
}

void ParametricFunctionsWindow::Rb_ParamClick(QObject* Sender) {
    (void)Sender;
    ParametricLabels();
    Chb_Ableit->SetEnabled(true);
    // FillList filters by the checked form, so a change of form needs a refill; the entries of the
    // other form disappear.
    FillList();
}

void ParametricFunctionsWindow::Rb_PolarClick(QObject* Sender) {
    (void)Sender;
    Chb_Einzel->SetCaption(QStringLiteral("Text at position w ="));
    Label3->SetCaption(kAngleFrom);
    Label3->SetLeft(73);
    Label5->SetCaption(QStringLiteral("to w ="));
    // As in Rb_ParamClick, the list now has to show polar formulas.
    FillList();
}

void ParametricFunctionsWindow::Chb_PunktLaufClick(QObject* Sender) {
    (void)Sender;
    // The running point goes with the function alone, so the derivative is unticked and locked.
    // Switching it off only unlocks the derivative; its tick does not come back.
    if (Chb_PunktLauf->Checked()) {
        Chb_Funktion->SetChecked(true);
        Chb_Ableit->SetChecked(false);
        Chb_Ableit->SetEnabled(false);
    } else {
        Chb_Ableit->SetEnabled(true);
    }
}

void ParametricFunctionsWindow::Ed_VonExit(QObject* Sender) {
    // The number is aligned before the texts are compared; PiLabelsAllowed ignores the blanks this
    // may put at the ends.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
    const bool pi = PiLabelsAllowed(Ed_Von->Text(), Ed_Bis->Text(), DecimalComma != 0);
    // The tick is removed before the box is disabled, as the user could no longer remove it. A
    // range of 0 to 3.14159, for example, loses the labels.
    if (!pi) Chb_Beschrift->SetChecked(false);
    Chb_Beschrift->SetEnabled(pi);
    long double from = 0, to = 0;
    // When both ends are numbers but the range is empty or reversed, such as 2 to 2 or 5 to 1, the
    // focus goes to the start value, whichever edit was left. Text that is no number is passed
    // over here and reported by the Graph command. A hidden edit is not given the focus.
    if (TryStrToFloat(StripBlanks(Ed_Von->Text()), from) && TryStrToFloat(StripBlanks(Ed_Bis->Text()), to) &&
        to <= from && Ed_Von->isVisible())
        Ed_Von->SetFocus();
}

void ParametricFunctionsWindow::Formel1Click(QObject* Sender) {
    (void)Sender;
    // Opening the menu sets the captions by the edit that has the focus. M_Polar1 names the other
    // curve form: polar from the x and y edits, parametric from the polar edit. With the focus
    // elsewhere the captions stay as they were last set.
    const QWidget* focus = QApplication::focusWidget();
    if (focus == Ed_X || focus == Ed_Y) {
        M_Normal1->SetCaption(QStringLiteral("in current form"));
        M_Param1->SetCaption(QStringLiteral("in explicit form"));
        M_Polar1->SetCaption(QStringLiteral("in polar form"));
    } else if (focus == Ed_Polar) {
        M_Normal1->SetCaption(QStringLiteral("in current form"));
        M_Param1->SetCaption(QStringLiteral("in explicit form"));
        M_Polar1->SetCaption(QStringLiteral("in parametric form"));
    }
    // Deleting needs at least one entry in the list.
    Formelloeschen1->SetEnabled(Lb_Formeln->Items().Count() > 0);
}

void ParametricFunctionsWindow::Pop_LoeschenPopup(QObject* Sender) {
    (void)Sender;
    // What the popup offers depends on whether the list shows the library or the user's store, so
    // it is settled each time it opens.
    ShowStoredFormulaPopup(exampleLibraryShown_ != 0, *Lb_Formeln, M_Verwenden, N5, M_Loeschen);
}

void ParametricFunctionsWindow::Lb_Formeln_oldDblClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // With no entry selected the index is negative, and there is nothing to copy.
    if (index < 0 || index >= Lb_Formeln->Items().Count()) return;
    // The polar form has a single edit; in the parametric form the chosen component decides
    // between y and x. The formula replaces the whole text of that edit.
    Edit* target = Rb_Polar->Checked() ? Ed_Polar : Rg_Param->ItemIndex() == 1 ? Ed_Y : Ed_X;
    target->SetText(Lb_Formeln->Items()[index]);
}

void ParametricFunctionsWindow::SelectFirstEntry() { SelectFirstFormula(*Lb_Formeln); }

}  // namespace kv
