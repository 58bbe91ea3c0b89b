// "Functions in parametric and polar form": the Graph command that hands the
// curve to the graph window, the stored formulas of the chosen form, "Save
// formula", "Delete formula", the example formula library and the examples.
#include <QStringList>
#include <memory>
#include <numbers>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/ParametricCurveRules.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Whether a stored line belongs to the chosen form of the window.
FormulaLineClass ListedClass(bool polar) {
    return polar ? FormulaLineClass::Polar : FormulaLineClass::Parametric;
}

}  // namespace

// Refills the list from the file that exampleLibraryShown_ selects, keeping only lines of the
// checked form. Callers must therefore set the flag and the form button before they call it. The
// first entry is selected here only for the library.
void ParametricFunctionsWindow::FillList() {
    Lb_Formeln->Clear();
    const QString path = exampleLibraryShown_ ? ExampleLibraryPath() : FormulaStorePath();
    Lb_Formeln->Items().AddStrings(LinesOfClass(ReadFormulaFileOrCreate(path), ListedClass(Rb_Polar->Checked())));
    if (exampleLibraryShown_) SelectFirstEntry();
}

// --- Graph ------------------------------------------------------------------------------------

void ParametricFunctionsWindow::Btn_DarstellenClick(QObject* Sender) {
    (void)Sender;
    // An example decides about the running point through RunningPointExample and writes its choice
    // into the check box; otherwise the check box decides. ExampleClick must therefore set both
    // example flags before it comes here.
    if (!ExampleRunning) {
        RunningPointMode = Chb_PunktLauf->Checked() ? 1 : 0;
    } else {
        RunningPointMode = RunningPointExample ? 1 : 0;
        Chb_PunktLauf->SetChecked(RunningPointExample != 0);
    }
    if (RunningPointMode) {
        TopicFormOpen = 1;
        ClearAllObjects(false);
    }
    ReuseBracketCount = 0;
    // At least one curve has to be ticked, or CurveItems would hand the graph window an empty item
    // list.
    if (!Chb_Funktion->Checked() && !Chb_Ableit->Checked()) Chb_Funktion->SetChecked(true);

    const bool polar = Rb_Polar->Checked();
    const CurveGraphPlan plan = polar ? PlanPolarGraph(Ed_Polar->Text()) : PlanParametricGraph(Ed_X->Text(), Ed_Y->Text());
    // The message for a faulty formula takes the formula's name as its argument, so it is shown
    // apart from the others. Both branches return before any curve state is set.
    if (plan.Message == kMessageFormulaIncorrect) {
        ShowCatalogueMessage(plan.Message, {plan.Name, QString()}, MsgDlgType::Error);
        return;
    }
    if (plan.Message != 0) {
        ShowCatalogueMessage(plan.Message, {}, MsgDlgType::Error);
        return;
    }
    // Only the parametric plan fills X and Y, so the polar form must not copy them into edits.
    if (!polar) {
        // An empty component is drawn as 0 and shown so.
        if (Trim(Ed_X->Text()).isEmpty()) Ed_X->SetText(plan.X);
        if (Trim(Ed_Y->Text()).isEmpty()) Ed_Y->SetText(plan.Y);
    }
    // The range is read before the curve painter is chosen, so that a range
    // that is no number leaves no painter flag behind.
    long double from = 0, to = 0;
    try {
        from = StrToFloat(Trim(Ed_Von->Text()));
        to = StrToFloat(Trim(Ed_Bis->Text()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    ParametricCurveMode = 1;
    CurveParamFrom = static_cast<double>(from);
    CurveParamTo = static_cast<double>(to);
    // The magnitudes of both ends are added and expressed in units of pi: -3.14159 to 3.14159
    // gives 6.28318 / 3.14159..., just under 2.
    ParameterRangeOverPi = static_cast<double>((std::abs(CurveParamFrom) + std::abs(CurveParamTo)) /
                                               std::numbers::pi_v<double>);
    // The two lists are shared with the graph window and must live until it is closed; they are
    // released after the modal call returns.
    GraphFormulaList = std::make_unique<QStringList>(plan.Formulas);
    GraphItemList = std::make_unique<QStringList>(CurveItems(Chb_Funktion->Checked(), Chb_Ableit->Checked()));
    RadianMode = 1;
    if (AxisResolutionMode == 1 || AxisResolutionMode == 3) LinearScaling = 1;
    // Opening the graph window deactivates this one, and FormDeactivate would then clear
    // ParametricCurveMode while the curve is still to be drawn. The flag holds it back for the
    // length of the modal call.
    graphShown_ = true;
    CreateFormIfNeeded(gGraphWindow);
    // The call returns only when the graph window has closed, which is why the curve state can be
    // taken down directly after it.
    ShowFormModal(gGraphWindow, 1);
    graphShown_ = false;
    GraphFormulaList.reset();
    GraphItemList.reset();
    ParametricCurveMode = 0;
}

// --- the formula store ----------------------------------------------------------------------

void ParametricFunctionsWindow::Btn_Form_SpeichernClick(QObject* Sender) {
    // The form button decides which edits are read and what the menu items mean. A sender that is
    // none of the four items tested below saves in the current form.
    const bool polar = Rb_Polar->Checked();
    // The main menu's items are named by the form they store; the context
    // menu's "in polar form" stores W and "in parametric form" K from either edit.
    SaveItem item = SaveItem::Current;
    if (Sender == M_Param1) item = SaveItem::Parametric;
    if (Sender == M_Polar1) item = SaveItem::Polar;
    // SaveItem::Polar stands for the other curve form when the polar formula is saved:
    // Formel1Click captions M_Polar1 "in parametric form" in that case. So with the polar form
    // chosen, M_Param2 maps to Polar and M_Polar2 to Current; with the parametric form it is the
    // other way round.
    if (Sender == M_Polar2) item = polar ? SaveItem::Current : SaveItem::Polar;
    if (Sender == M_Param2) item = polar ? SaveItem::Polar : SaveItem::Current;
    const StoreReader store = ReadFormulaStore;
    // The plan is worked out before anything is written, with the store's reader passed in. Item
    // index 1 of Rg_Param is the y component and is passed as 2; any other index is passed as 1,
    // the x component.
    const SavePlan plan = polar ? PlanSavePolar(Ed_Polar->Text(), PolarTarget(item), store)
                                : PlanSaveParametric(Ed_X->Text(), Ed_Y->Text(), Rg_Param->ItemIndex() == 1 ? 2 : 1,
                                                     ParametricTarget(item), store);
    // When the plan is not carried out the list stays as it was.
    if (!RunSavePlan(plan)) return;
    for (const SaveStep& step : plan) {
        // The list shows one form only, so a stored line is added just when it fits that form. X
        // rules it out in both; K rules it out in the polar list and W in the parametric one.
        // "2*SIN(W)" thus appears only under the polar form, while a constant such as "5" appears
        // under either.
        if (step.What == SaveStep::Kind::Append && !step.Line.contains(u'X') &&
            !step.Line.contains(polar ? u'K' : u'W'))
            Lb_Formeln->Items().Add(step.Line);
    }
    SelectFirstEntry();
}

void ParametricFunctionsWindow::Btn_Form_LoeschenClick(QObject* Sender) {
    (void)Sender;
    DeleteStoredFormula(*Lb_Formeln);
}

void ParametricFunctionsWindow::BspBib_LadenClick(QObject* Sender) {
    (void)Sender;
    // An empty list has nothing to be replaced, so the library is then loaded without a question.
    const bool asked = Lb_Formeln->Items().Count() > 0;
    if (asked && AskCatalogueMessage(kMessageLoadLibrary, {}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    // FillList picks its file by this flag, so it has to be set first.
    exampleLibraryShown_ = 1;
    FillList();
    // The formula menu works on the user's own store and is closed while the list shows the
    // library.
    Formel1->SetEnabled(false);
    if (asked) BspBib_Laden->SetEnabled(false);
    // The formula edits offer no "Save formula" while the library is shown.
    for (Edit* edit : {Ed_X, Ed_Y, Ed_Polar}) edit->SetPopupMenu(nullptr);
}

void ParametricFunctionsWindow::BspBib_SpeichernClick(QObject* Sender) {
    (void)Sender;
    if (Lb_Formeln->Items().Count() > 0 &&
        AskCatalogueMessage(kMessageOverwriteStore, {}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    // The list shows the library only once it is the store.
    if (!CopyExampleLibraryToStore()) return;
    exampleLibraryShown_ = 1;   // the list is filled from the library
    FillList();
    // Later refills, for instance on a change of form, must read the store again, which now holds
    // the library's formulas and takes further saved ones.
    exampleLibraryShown_ = 0;
    // The menu and the edits' context menus come back, as BspBib_LadenClick may have taken them
    // away.
    Formel1->SetEnabled(true);
    for (Edit* edit : {Ed_X, Ed_Y, Ed_Polar}) edit->SetPopupMenu(Pop_Speichern);
}

// --- examples ---------------------------------------------------------------------------------

void ParametricFunctionsWindow::Beispiel2Polarform1Click(QObject* Sender) {
    ExampleClick(Sender);
}

// An example fills the controls as a user would and then runs the Graph command. That command
// returns only after the graph window is closed, so the flags set before it cover the whole
// display and are taken back after it.
void ParametricFunctionsWindow::ExampleClick(QObject* Sender) {
    // One row for each example: its menu item, the form, the formula texts (second is null for a
    // polar curve), whether labels at multiples of pi are ticked, and whether GraphShowText is
    // set.
    struct Example {
        const MenuItem* item;
        bool polar;
        const char16_t* first;
        const char16_t* second;
        bool labels;
        bool showText;
    };
    // The order of the rows counts: rows 0, 4 and 6 are picked out by index below, so a new row
    // belongs at the end or those indexes must move with it.
    const Example examples[] = {
        {Beispiell11, false, u"6*SIN(K)-SIN(3*K)", u"6*COS(-7*K)", false, true},
        {Beispiel21, false, u"6*SIN(K)-SIN(3*K)", u"6*K*SIN(K)", false, true},
        {Beispiel3Parameterform1, false, u"5*COS(K)-COS(7*K)", u"12*SIN(K+1)^2-2", true, true},
        {Beispiel31, true, u"6*COS(W*SIN(W))", nullptr, false, false},
        {Beispiel2Polarform1, true, u"20*COS(W)*SIN(W+PI)", nullptr, false, true},
        {Beispiel2Polarform2, true, u"W^2-COS(W^2)*2", nullptr, true, true},
        {BeispielFunktionsverlauf1, true, u"10*SIN(W+1)^2", nullptr, false, true},
    };
    // The layouts run the second polar example with their own item.
    const Example* chosen = &examples[4];
    // A sender that matches no row leaves row 4 chosen.
    for (const Example& example : examples) {
        if (example.item == Sender) chosen = &example;
    }
    const bool runningPoint = chosen == &examples[6];
    if (runningPoint) {
        RunningPointExample = 1;
        ClearAllObjects(false);
    }
    // This has to be set before Btn_DarstellenClick, which otherwise takes the running point from
    // the check box instead of from the example.
    ExampleRunning = 1;
    Chb_Funktion->SetChecked(true);
    Chb_Ableit->SetChecked(false);
    Chb_Einzel->SetChecked(false);
    (chosen->polar ? Rb_Polar : Rb_Param)->SetChecked(true);
    Chb_Beschrift->SetChecked(chosen->labels);
    if (chosen->labels || runningPoint) Rb_2->SetChecked(true);
    if (chosen->showText) GraphShowText = 1;
    ApplyExampleColours(Sender);
    // The masks must admit five decimals before the range texts are set. The range is written to
    // exactly the digits that PiLabelsAllowed asks for, so an example with labels meets its
    // condition.
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#99999,99999;1; "));
    Ed_Von->SetText(DecimalToLocale(QStringLiteral("-3.14159")));
    Ed_Bis->SetText(DecimalToLocale(QStringLiteral("3.14159")));
    if (chosen->polar) {
        Ed_Polar->SetText(QString::fromUtf16(chosen->first));
    } else {
        Ed_X->SetText(QString::fromUtf16(chosen->first));
        Ed_Y->SetText(QString::fromUtf16(chosen->second));
    }
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
    // Only the first example is shown with ExampleGraphView set; the flag is raised just around
    // the Graph command so that later graphs are not affected.
    const bool fixedView = chosen == &examples[0];
    if (fixedView) ExampleGraphView = 1;
    Btn_DarstellenClick(Sender);
    if (fixedView) ExampleGraphView = 0;
    if (runningPoint) RunningPointExample = 0;
    // FormClose clears this pointer, so null means the window was closed while the graph was open.
    // Its controls must not be touched then.
    if (!gParametricFunctionsWindow) return;
    // A hidden or disabled panel cannot take the focus, hence the two tests.
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    ExampleRunning = 0;
    RestoreTopicStyle();
}

}  // namespace kv
