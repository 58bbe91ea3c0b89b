// "Mathematical functions I": the Graph routine that hands the formulas to
// the graph window, the six examples and the "Display" range.
#include <QStringList>
#include <memory>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "topics/calculus/FormulaListGraph.h"
#include "topics/calculus/MarkerLineFields.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// A number in the program's separator for the example values.
QString ExampleNumber(const QString& withPoint) {
    // "2.5" becomes "2,5" when DecimalComma is set. The copy is needed because replace() changes
    // the string in place.
    return DecimalComma ? QString(withPoint).replace(u'.', u',') : withPoint;
}

}  // namespace

// Copies the fields into shared graph state and has no handler of its own: Btn_DarstellenClick
// catches the ConvertError. Values read before a failing field have then already been replaced.
void FunctionsIWindow::ReadMarkersAndPoints() {
    PointP1X = MarkerFieldValue(Ed_P1X);
    PointP1Y = MarkerFieldValue(Ed_P1Y);
    PointP2X = MarkerFieldValue(Ed_P2X);
    PointP2Y = MarkerFieldValue(Ed_P2Y);
    ReadMarkerLines({{Chb_Ger1, Chb_Ger2, Chb_Ger3, Chb_Ger4, Chb_Ger5, Chb_Ger6},
                     {Ed_Vert1, Ed_Vert2, Ed_Vert3, Ed_Vert4},
                     {Ed_Hor1, Ed_Hor2, Ed_Hor3, Ed_Hor4}});
}

// Checks the formulas before it touches the graph mode, then sets the shared mode values, builds
// the two lists and shows the graph. The Sender is ignored, which lets BeispielClick call it
// directly.
void FunctionsIWindow::Btn_DarstellenClick(QObject* Sender) {
    (void)Sender;
    // Objects that Beispiel61 left behind belong to that example only, so the next Graph command
    // removes them, even if its formulas are then refused.
    if (ExampleObjectsLeft) GraphObjects().ClearAll(false);
    ReuseBracketCount = 0;
    ExampleObjectsLeft = 0;

    const FunctionTexts texts = FormulaTexts();
    if (AllFunctionsEmpty(texts)) {
        ShowCatalogueMessage(kMessageNoFunction, {}, MsgDlgType::Error);
        return;
    }
    const int invalid = FirstInvalidFunction(texts);
    // The index of the first faulty function is 0 or more; a negative result means that none is
    // faulty.
    if (invalid >= 0) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {FunctionOrdinal(invalid), QString()}, MsgDlgType::Error);
        return;
    }

    // These shared values describe the coming graph only and are put back once
    // ShowFormulaListGraph has returned.
    GraphMode = 0;
    GraphMarginLayout = 1;
    TopicRedrawByMausOperation = 0;
    GraphShowText = 0;
    if (Chb_Werte->Checked()) {
        // FunctionValuesStartingPoints tests for this mode, so it must be set before the graph is
        // shown.
        GraphMode = kModeFunctionValues;
        TopicRedrawByMausOperation = 1;
        GraphShowText = 1;
    }
    try {
        ReadMarkersAndPoints();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }

    // Fresh lists replace those of the previous graph, so no earlier curve is carried over. They
    // must be filled before ShowFormulaListGraph runs.
    GraphItemList = std::make_unique<QStringList>();
    GraphFormulaList = std::make_unique<QStringList>();
    BuildFunctionLists(texts, *GraphFormulaList, *GraphItemList);
    ResetLinearScalingAfterGraph();
    ShowFormulaListGraph();
    GraphMode = 0;
    GraphMarginLayout = 0;
    TopicRedrawByMausOperation = 0;
    GraphShowText = 0;
}

// Works as a toggle on ShowAllFunctionsI: 0 opens the range and stores 1, anything else closes it
// and stores 0. BeispielClick uses this by setting the flag before the call.
void FunctionsIWindow::M_DarstClick(QObject* Sender) {
    (void)Sender;
    if (ShowAllFunctionsI == 0) {
        UpdateDisplayRange(true);
        SetTop(20);
        ShowAllFunctionsI = 1;
        // An example opens or closes the range for its own needs, so the user's stored choice is
        // written only outside an example.
        if (!ExampleRunning) IniWriteBool(GlobalIni.get(), QStringLiteral("MFI"), QStringLiteral("All"), true);
    } else {
        UpdateDisplayRange(false);
        ShowAllFunctionsI = 0;
        if (!ExampleRunning) IniWriteBool(GlobalIni.get(), QStringLiteral("MFI"), QStringLiteral("All"), false);
        // Closing the range also drops its marker lines and points; Chb_Werte is not among these
        // boxes and keeps its state.
        for (CheckBox* box : {Chb_Ger1, Chb_Ger2, Chb_Ger3, Chb_Ger4, Chb_Ger5, Chb_Ger6, Chb_P1, Chb_P2})
            box->SetChecked(false);
    }
}

void FunctionsIWindow::Beispiel51Click(QObject* Sender) {
    BeispielClick(Sender);
}

// Resets the window's inputs, enters one example's formulas and extras, and draws them through
// Btn_DarstellenClick as if they had been typed. ExampleRunning brackets the whole run.
void FunctionsIWindow::BeispielClick(QObject* Sender) {
    struct Example {
        const MenuItem* item;
        std::initializer_list<const char16_t*> formulas;
        // The state of ShowAllFunctionsI before the toggle, so 1 ends with the range closed and 0
        // with it open.
        std::uint8_t showAll;
    };
    const Example examples[] = {
        {Beispiell11, {u"2*SIN(X-1)"}, 1},
        {Beispiel21, {u"2*X^2/10-COS(X-1)^2", u"2*COS(-5*SIN(X/7+PI))", u"TANH(X)+2*SIN(X/2)"}, 1},
        {Beispiel31, {u"(X-3)^2/10", u"X/5+1", u"-X^2/10"}, 1},
        {Beispiel41, {u"SINH(X^2)", u"2+X^3", u"-2*X", u"2", u"2*COS(X)+SIN(X)^2"}, 0},
        {Beispiel61, {u"2*SIN(X+2)", u"2*SIN(X)"}, 0},
    };
    static constexpr std::initializer_list<const char16_t*> kExample5 = {
        u"2*COS(2+COS(X)*SIN(X))-3", u"3*ARSINH(COS(X)^3)", u"2*COS(-5*SIN(X/7+PI))"};
    // Stays null for Beispiel51, which is not in the table; kExample5 then supplies the formulas.
    const Example* chosen = nullptr;
    for (const Example& example : examples) {
        if (example.item == Sender) chosen = &example;
    }
    const bool withObjects = Sender == Beispiel61;

    GraphObjects().ClearAll(false);
    ExampleLoadsObjects = withObjects ? 1 : 0;
    if (withObjects) ExampleWithObjectFile = 1;
    ApplyExampleColours(Sender);
    // Must be set before the drawing and the toggle: it selects the starting point 6.37 and keeps
    // M_DarstClick from writing the setting.
    ExampleRunning = 1;
    for (CheckBox* box : {Chb_Werte, Chb_P1, Chb_P2, Chb_Ger1, Chb_Ger2, Chb_Ger3, Chb_Ger4, Chb_Ger5, Chb_Ger6})
        box->SetChecked(false);
    Rg_Auswahl->SetItemIndex(0);
    // An example fills at most five of the eight edits, so all are emptied first; otherwise old
    // formulas would be drawn along with it.
    ClearFields(this, {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8});
    SetEditMasks(NumberEdits(), QStringLiteral("#99999,999;1; "));
    for (MaskEdit* edit : NumberEdits()) edit->SetText(QStringLiteral("0"));

    const std::initializer_list<const char16_t*>& formulas = chosen ? chosen->formulas : kExample5;
    int n = 0;
    // Formulas go into the edits in order from index 0; the three of Beispiel21 land in edits 0, 1
    // and 2.
    for (const char16_t* formula : formulas) FormulaEdit(n++)->SetText(QString::fromUtf16(formula));
    // Marks the point (2, 2.5) and the vertical lines at -6 and 6. This must follow the reset
    // above, which unticks the boxes and sets the fields to 0.
    if (Sender == Beispiel41) {
        Chb_P1->SetChecked(true);
        Ed_P1X->SetText(QStringLiteral("2"));
        Ed_P1Y->SetText(ExampleNumber(QStringLiteral("2.5")));
        PointLabel1 = QStringLiteral("Analysis point");
        Chb_Ger1->SetChecked(true);
        Ed_Vert1->SetText(QStringLiteral("-6"));
        Chb_Ger2->SetChecked(true);
        Ed_Vert2->SetText(QStringLiteral("6"));
    }
    // Beispiel51 alone shows function values; for the table's examples the box stays unticked from
    // the reset.
    if (!chosen) Chb_Werte->SetChecked(Sender == Beispiel51);
    AlignMaskEditNumbers(NumberEdits());

    Btn_DarstellenClick(const_cast<QObject*>(Sender));
    if (withObjects) {
        // Set only after the drawing, because Btn_DarstellenClick clears this flag at its start.
        // The next Graph command then finds it and removes the objects.
        ExampleObjectsLeft = 1;
        ExampleLoadsObjects = 0;
        ExampleWithObjectFile = 0;
    }
    // Beispiel41 presets 0, so the toggle opens the range and its marker boxes stay ticked; a 1
    // would close the range and untick them.
    ShowAllFunctionsI = chosen ? chosen->showAll : 0;
    M_DarstClick(Sender);
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->SetFocus();
    // Cleared only after M_DarstClick, which would otherwise save the example's range state as the
    // user's setting.
    ExampleRunning = 0;
    RestoreTopicStyle();
}

}  // namespace kv
