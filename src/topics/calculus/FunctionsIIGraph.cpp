// "Mathematical functions II": the Graph command that hands the curves to the
// graph window, the "Display" range and the examples.
#include <QStringList>
#include <memory>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/FormulaListGraph.h"
#include "topics/calculus/MarkerLineFields.h"

namespace kv {

namespace {

// Turns the ticked curves, the two formulas and the marker lines of the window into the global
// lists that the graph window draws, and drives this same path for the examples. A click on Graph
// checks the formulas, reads the markers, builds the lists and opens the graph, and stops at the
// first step that fails. The examples fill the controls and then call the same handler, so they
// pass the same checks. Flags such as ShowAllFunctionsII and ExampleRunning are global, and the
// order in which they are set steers the later steps.
constexpr int kFormWidth = 790;
constexpr int kTallHeight = 547 - 31;   // the window with the "Display" range; the frame above the menu excluded
constexpr int kShortHeight = 454 - 31;
constexpr int kDisplayTopShown = 366;
constexpr int kDisplayTopHidden = 414;

// A decimal number of an example formula in the program's separator.
QString InSeparator(const char16_t* formula) {
    // With DecimalComma set, "0.5*(COS(X+1)+1)^2" becomes "0,5*(COS(X+1)+1)^2". Every point is
    // replaced, so an example formula may use the point only as its decimal sign.
    QString text = QString::fromUtf16(formula);
    return DecimalComma ? text.replace(u'.', u',') : text;
}

}  // namespace

void FunctionsIIWindow::ReadMarkers() {
    // Boxes 1 to 3 belong to the x edits and 4 to 6 to the y edits. The x edits come first here,
    // whereas MarkerEdits() lists the y edits first.
    ReadMarkerLines({{Chb_Ger1, Chb_Ger2, Chb_Ger3, Chb_Ger4, Chb_Ger5, Chb_Ger6},
                     {Ed_Vert1, Ed_Vert2, Ed_Vert3, Ed_Vert4},
                     {Ed_Hor1, Ed_Hor2, Ed_Hor3, Ed_Hor4}});
}

void FunctionsIIWindow::Btn_DarstellenClick(QObject* Sender) {
    (void)Sender;
    FunctionsIIBoxes ticked{};
    // The array index is the row of CurveBox(), so both must keep the same row order.
    for (int row = 0; row < kFunctionsIICurveCount; ++row) ticked[static_cast<std::size_t>(row)] = CurveBox(row)->Checked();
    ReuseBracketCount = 0;
    ShowInverseG = 0;
    // Set before the checks, so it follows the ticks even when the formulas are refused below.
    // ReadFunctionsIIWindow reads it later.
    OnlyFunctionF = OnlyFunctionFOf(ticked);

    const QString f = Trim(Ed_1->Text()), g = Trim(Ed_2->Text());
    const FunctionsIIRefusal refusal = CheckFunctionsIIFormulas(f, g);
    // This message also needs the name of the refused function; the other refusals are shown
    // without arguments, and 0 means that the formulas passed.
    if (refusal.Message == kMessageFormulaIncorrect) {
        ShowCatalogueMessage(refusal.Message, {refusal.Name, QString()}, MsgDlgType::Error);
        return;
    }
    if (refusal.Message != 0) {
        ShowCatalogueMessage(refusal.Message, {}, MsgDlgType::Error);
        return;
    }
    try {
        // ConvertError comes from a marker value that is no number. It is caught here, before the
        // global lists are replaced, so the lists of the previous graph stay as they were.
        ReadMarkers();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    const FunctionsIILists lists = BuildFunctionsIILists(f, g, ticked);
    // Without a formula there is nothing to draw, so the graph is not opened.
    if (lists.Formulas.isEmpty()) {
        ShowCatalogueMessage(76, {}, MsgDlgType::Error);
        return;
    }
    // Stays 0 from the reset above if one of the checks returned early.
    ShowInverseG = lists.InverseG;
    GraphFormulaList = std::make_unique<QStringList>(lists.Formulas);
    GraphItemKinds = std::make_unique<QStringList>(lists.Kinds);
    GraphItemList = std::make_unique<QStringList>(lists.Items);
    ResetLinearScalingAfterGraph();
    ShowFormulaListGraph();
    // The kinds are needed only while the graph call runs; the formula and item lists stay in
    // place after it.
    GraphItemKinds.reset();
}

// --- the "Display" range ------------------------------------------------------------------

void FunctionsIIWindow::ShowDisplayRange(bool shown, const QString& caption) {
    // The caption names what the next click will do, so callers pass the "Hide" text together with
    // shown = true.
    M_Darst->SetCaption(caption);
    // The single border keeps the user from resizing the window; its height
    // changes only here.
    setFixedSize(kFormWidth, shown ? kTallHeight : kShortHeight);
    // The group is moved, not made invisible: shown, it covers 366 to 486 in a height of 516;
    // hidden, it starts at 414 while the height shrinks to 423.
    GroupBox3->SetTop(shown ? kDisplayTopShown : kDisplayTopHidden);
}

void FunctionsIIWindow::M_DarstClick(QObject* Sender) {
    (void)Sender;
    if (ShowAllFunctionsII == 0) {
        ShowDisplayRange(true, QStringLiteral("Hide form range \"Display\""));
        SetTop(20);
        ShowAllFunctionsII = 1;
    } else {
        ShowDisplayRange(false, QStringLiteral("Show range \"Display\""));
        ShowAllFunctionsII = 0;
        // Markers that are out of sight must not reach the next graph, so hiding the range also
        // unticks their boxes.
        for (CheckBox* box : {Chb_Ger1, Chb_Ger2, Chb_Ger3, Chb_Ger4, Chb_Ger5, Chb_Ger6}) box->SetChecked(false);
    }
    // An example forces the range on or off for its own purpose; skipping the write then keeps the
    // user's stored choice.
    if (!ExampleRunning) IniWriteBool(GlobalIni, QStringLiteral("MFII"), QStringLiteral("All"), ShowAllFunctionsII != 0);
}

// --- examples -----------------------------------------------------------------------------

void FunctionsIIWindow::Beispiel51Click(QObject* Sender) {
    // A handler of its own gives the graph layouts a method to call. Their Sender need not be
    // Beispiel51, which BeispielClick covers with its fallback.
    BeispielClick(Sender);
}

void FunctionsIIWindow::BeispielClick(QObject* Sender) {
    // One box and one edit to fill. A range takes two entries with the same box: example 6 lists
    // Chb_Ger3 with Ed_Vert3 = -6 and again with Ed_Vert4 = 6.
    struct Marker {
        CheckBox* box;
        MaskEdit* edit;
        const char16_t* text;
    };
    // The lists only refer to arrays that live as long as the table in this method, so an Example
    // must not be copied out of it.
    struct Example {
        const MenuItem* item;
        const char16_t* f;
        std::initializer_list<CheckBox*> fBoxes;
        const char16_t* g;
        std::initializer_list<CheckBox*> gBoxes;
        std::initializer_list<Marker> markers;
    };
    const Example examples[] = {
        {Beispiell11, u"2*SIN(X-1)", {Chb_1}, u"", {}, {}},
        {Beispiel21, u"3*COS(X/3-1)^3", {Chb_1, Chb_6, Chb_8, Chb_9}, u"", {}, {}},
        {Beispiel31, u"COS(X)-SIN(X+2)^2", {Chb_1, Chb_2, Chb_3}, u"", {}, {}},
        {Beispiel41, u"3*COS(X)^2-0.5", {Chb_1}, u"X^2-2", {Chb_1_2},
         {{Chb_Ger1, Ed_Vert1, u"-8"}, {Chb_Ger2, Ed_Vert2, u"12"}}},
        {Beispiel51, u"SIN(X)^2+1", {Chb_1, Chb_7, Chb_9}, u"COS(X)-SIN(X+2)^2", {Chb_1_2, Chb_2_2},
         {{Chb_Ger1, Ed_Vert1, u"-10"}, {Chb_Ger2, Ed_Vert2, u"16"}, {Chb_Ger4, Ed_Hor1, u"-1"},
          {Chb_Ger5, Ed_Hor2, u"-2"}}},
        {Beispiel61, u"0.5*(COS(X+1)+1)^2", {Chb_1, Chb_6}, u"X+SIN(X)", {Chb_1_2, Chb_7_2},
         {{Chb_Ger3, Ed_Vert3, u"-6"}, {Chb_Ger3, Ed_Vert4, u"6"}}},
    };
    // Pointers into the table serve as identity below, so the comparisons with examples[2] to
    // examples[5] depend on the order of its rows.
    const Example* chosen = nullptr;
    for (const Example& example : examples) {
        if (example.item == Sender) chosen = &example;
    }
    // The layouts run example 5 with their own item.
    if (!chosen) chosen = &examples[4];
    const bool rangeShownAfter = chosen == &examples[3] || chosen == &examples[4] || chosen == &examples[5];

    // Has to be set before M_DarstClick runs further down, which otherwise would store the
    // example's range setting.
    ExampleRunning = 1;
    if (chosen != &examples[2]) GraphShowText = 1;
    for (CheckBox* box : {Chb_Ger1, Chb_Ger2, Chb_Ger3, Chb_Ger4, Chb_Ger5, Chb_Ger6}) box->SetChecked(false);
    for (const Marker& marker : chosen->markers) marker.box->SetChecked(true);
    ApplyExampleColours(Sender);
    SetEditMasks(MarkerEdits(), QStringLiteral("#99999,999;1; "));
    // Edits without a marker in this example get 0, so no value of an earlier example stays
    // behind. The example's own values overwrite it next, and the alignment comes last because it
    // works on the final texts.
    for (MaskEdit* edit : MarkerEdits()) edit->SetText(QStringLiteral("0"));
    for (const Marker& marker : chosen->markers) marker.edit->SetText(QString::fromUtf16(marker.text));
    AlignMaskEditNumbers(MarkerEdits());
    Rg_Auswahl->SetItemIndex(0);
    // Clears the rows of f and g before the example's own ticks; the combined rows are not touched
    // here.
    for (int row = 0; row < kFirstCombinedCurve; ++row) CurveBox(row)->SetChecked(false);
    for (CheckBox* box : chosen->fBoxes) box->SetChecked(true);
    for (CheckBox* box : chosen->gBoxes) box->SetChecked(true);
    ClearFields(this, {Ed_1, Ed_2});
    Ed_1->SetText(InSeparator(chosen->f));
    Ed_2->SetText(InSeparator(chosen->g));
    Btn_DarstellenClick(Sender);
    // The window can be closed while the graph is up, and FormClose then clears this pointer. No
    // member may be used after that.
    if (!gFunctionsIIWindow) return;
    // The toggle turns the range of examples 1 to 3 off and that of 4 to 6 on.
    ShowAllFunctionsII = rangeShownAfter ? 0 : 1;
    // Example 4 sets the flag to 0, so this call shows the range and leaves 1. Example 2 sets it
    // to 1, so the call hides the range, unticks the six marker boxes and leaves 0.
    M_DarstClick(Sender);
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    ExampleRunning = 0;
    RestoreTopicStyle();
}

// Prepares f, then opens the derivative window through the same handler as the menu item.
void FunctionsIIWindow::DerivativeExampleClick(QObject* Sender) {
    DerivativeExampleRunning = 1;
    for (CheckBox* box : {Chb_Ger1, Chb_Ger2, Chb_Ger3}) box->SetChecked(false);
    const std::vector<MaskEdit*> xEdits{Ed_Vert1, Ed_Vert2, Ed_Vert3, Ed_Vert4};
    SetEditMasks(xEdits, QStringLiteral("#99999,999;1; "));
    for (MaskEdit* edit : xEdits) edit->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers(xEdits);
    // Ableitungalgebraisch1Click takes the formula of the selected function, so f must be selected
    // before Ed_1 is used.
    Rg_Auswahl->SetItemIndex(0);
    for (int row = 0; row < kFirstCombinedCurve; ++row) {
        // Leaves just row 0, f(x) itself, ticked among the rows of f and g; Chb_15 and Chb_15_2
        // keep their state.
        if (CurveBox(row) != Chb_15 && CurveBox(row) != Chb_15_2) CurveBox(row)->SetChecked(row == 0);
    }
    ClearFields(this, {Ed_1, Ed_2});
    Ed_1->SetText(Sender == Ableitung2Beispiel ? QStringLiteral("(COS(X)-SIN(X-1)/10)^3/X") : QStringLiteral("SIN(X-1)"));
    Ableitungalgebraisch1Click(Sender);
    // The derivative window is modal, so this window may be gone when the call returns.
    if (!gFunctionsIIWindow) return;
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    DerivativeExampleRunning = 0;
}

}  // namespace kv
