// "Differentiation": the graph of the function with its derivatives and
// points, the symbolic derivatives, and the examples.
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/CurveDiscussion.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"

namespace kv {

namespace {

constexpr char16_t kFunctionName[] = u"Function f(x)";

// Tests for an empty text first, so CheckFormula is not asked about one. The message is shown
// here, and callers simply return on false.
bool FormulaUsable(const QString& formula) {
    if (!formula.isEmpty() && CheckFormula({QStringLiteral("X")}, formula)) return true;
    ShowCatalogueMessage(74, {QString::fromUtf16(kFunctionName), QString()}, MsgDlgType::Error, 0);
    return false;
}

// Creates the window on first use and returns once it is closed, which is why callers may free the
// shared lists right after the call.
void ShowGraphWindow() {
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
}

}  // namespace

// Hands the graph window its input through shared state: markers, item list, and either a formula
// list with kinds or a single term. With a derivative ticked the list is used, otherwise the term.
// The lists live only while the window is open.
void DifferentiationWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // Cleared before the formula is checked, so marks of an earlier graph do not outlast a refused
    // one.
    MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
    const QString formula = Ed_Formel->Text().trimmed();
    if (!FormulaUsable(formula)) return;
    // Points of an earlier formula are not drawn for the new one.
    if (FormulaChanged) Chb_1->SetChecked(false);
    // A range end that cannot be read counts as 0.
    const double from = static_cast<double>(StrToFloatDef(StripBlanks(Ed_Von->Text()), 0));
    const double to = static_cast<double>(StrToFloatDef(StripBlanks(Ed_Bis->Text()), 0));
    if (Chb_0->Checked()) {
        MarkerRangeXOn = 1;
        MarkerRangeXFrom = from;
        MarkerRangeXTo = to;
    }
    if (Chb_Mark->Checked()) {
        MarkerX1On = MarkerX2On = 1;
        MarkerX1 = from;
        MarkerX2 = to;
    }
    // Item 0 is the function itself, which is drawn in either case and comes first.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    if (Chb_2->Checked() || Chb_3->Checked() || Chb_4->Checked()) {
        GraphItemKinds = std::make_unique<QStringList>();
        GraphFormulaList = std::make_unique<QStringList>();
        GraphFormulaList->append(formula);
        GraphItemKinds->append(QStringLiteral("0"));
        // The third derivative has kind 9.
        const struct {
            CheckBox* box;
            const char* kind;
            const char* item;
        } derivatives[] = {{Chb_2, "1", "1"}, {Chb_3, "2", "2"}, {Chb_4, "9", "3"}};
        // Each derivative repeats the function's formula, and the kind says what to draw from it.
        // With the first and third ticked, the kinds are 0, 1, 9 and the items 0, 1, 3.
        for (const auto& d : derivatives) {
            if (!d.box->Checked()) continue;
            GraphFormulaList->append(formula);
            GraphItemKinds->append(QString::fromLatin1(d.kind));
            GraphItemList->append(QString::fromLatin1(d.item));
        }
        // The poles have an item but no formula or kind. Appended last, they leave items and
        // formulas at matching indexes.
        if (Chb_Pole->Checked()) GraphItemList->append(QStringLiteral("4"));
        GraphFormulaListMode = 1;
        ResetLinearScalingAfterGraph();
        RadianMode = 1;
        ShowGraphWindow();
        // Formula list, mode and kinds belong together and are withdrawn together, so that a later
        // graph does not find a mode without its list.
        GraphFormulaList.reset();
        GraphFormulaListMode = 0;
        GraphItemKinds.reset();
    } else {
        GraphFormulaListMode = 0;
        ResetLinearScalingAfterGraph();
        // Without derivatives the poles' item is added only if the discussion has found some; list
        // 7 holds their x values.
        if (Chb_Pole->Checked() && DerivativeLists[7] && !DerivativeLists[7]->isEmpty()) {
            GraphItemList->append(QStringLiteral("4"));
        }
        RadianMode = 1;
        // The graph window empties the term when it is created: it is made
        // first, so that it draws the term handed to it.
        CreateFormIfNeeded(gGraphWindow);
        GraphFunctionTerm = formula;
        ShowGraphWindow();
    }
    GraphItemList.reset();
}

// Checks the formula as the graph does and puts it into the other window before showing it, since
// the call that shows it blocks.
void DifferentiationWindow::Btn_AbleitungClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    const QString formula = Ed_Formel->Text().trimmed();
    if (!FormulaUsable(formula)) return;
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    if (!gSymbolicDerivativeWindow) return;
    gSymbolicDerivativeWindow->Ed_Formel->SetText(formula);
    ShowFormModal(gSymbolicDerivativeWindow, 1);
}

// --- examples --------------------------------------------------------------------------

void DifferentiationWindow::SetExample(const char* formula, const char* from, const char* to) {
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#99999,999;1; "));
    // The examples are written with a decimal point and have to match the local separator. The
    // range ends are whole numbers and need no conversion.
    Ed_Formel->SetText(DecimalToLocale(QString::fromLatin1(formula)));
    Ed_Von->SetText(QString::fromLatin1(from));
    Ed_Bis->SetText(QString::fromLatin1(to));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
    Rb_Grob->SetChecked(true);
}

namespace {

struct Example {
    const char* formula;
    const char* from;
    const char* to;
};

// The numeric and the graphic examples share these entries, so a change shows in both.
constexpr Example kExamples[] = {
    {"COS(X+1)", "-4", "4"},
    {"X-0.2*X^2", "-1", "5"},
    {"SIN(X/2)*3+0.8", "-8", "8"},
};
constexpr Example kAnalyticExamples[] = {
    {"0.5*X^3-2*X", "-4", "4"},
    {"2*COS(X+1)-SIN(X)^2", "-4", "4"},
};

}  // namespace

void DifferentiationWindow::NumericExampleClick(QObject* Sender) {
    if (Busy) return;
    const int n = Sender == Beispiel1 ? 0 : Sender == Beispiel2 ? 1 : 2;
    SetExample(kExamples[n].formula, kExamples[n].from, kExamples[n].to);
    Btn_BerechnenClick(Sender);
    // The window may have been closed during the calculation. The global then no longer points
    // here, and no member may be touched.
    if (gDifferentiationWindow != this) return;
    // The second zero of example 1, the first extremum of the others.
    ListBox* box = n == 0 ? Lb_Nullstellen : Lb_Hochpunkte;
    const int line = n == 0 ? 1 : 0;
    if (box->Items().Count() > line && box->Items()[0] != QString::fromUtf16(kCalculationAbortedLine)) {
        box->SetItemIndex(line);
        box->setFocus(Qt::OtherFocusReason);
        AnalysePoint(box);
    }
    Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// Runs calculation and graph with preset boxes. The first example shades the range and draws the
// function alone; the other two add point labels and the first derivative, and the last one also
// marks both range ends.
void DifferentiationWindow::GraphicExampleClick(QObject* Sender) {
    if (Busy) return;
    const int n = Sender == Beispiel4 ? 0 : Sender == Beispiel5 ? 1 : 2;
    ApplyExampleColours(Sender);
    ExampleRunning = 1;
    SetExample(kExamples[n].formula, kExamples[n].from, kExamples[n].to);
    if (n == 0) {
        Chb_0->SetChecked(true);
        Chb_Pkt->SetChecked(false);
    } else {
        GraphShowText = 1;
        Chb_0->SetChecked(false);
        Chb_Pkt->SetChecked(true);
    }
    Btn_BerechnenClick(Sender);
    if (gDifferentiationWindow != this) return;
    // Ticked after the calculation; Btn_GraphClick would untick it again if FormulaChanged were
    // still set.
    Chb_1->SetChecked(true);
    Chb_2->SetChecked(n != 0);
    Chb_3->SetChecked(false);
    Chb_4->SetChecked(false);
    Chb_Pole->SetChecked(false);
    Chb_Mark->SetChecked(n == 2);
    Btn_GraphClick(Sender);
    // Reached when the graph window has been closed, so the example's colours last as long as its
    // graph is shown, and the topic's own style then returns.
    ExampleRunning = 0;
    RestoreTopicStyle();
    Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void DifferentiationWindow::AnalyticExampleClick(QObject* Sender) {
    if (Busy) return;
    const int n = Sender == Beispiel7 ? 0 : 1;
    SetExample(kAnalyticExamples[n].formula, kAnalyticExamples[n].from, kAnalyticExamples[n].to);
    // The flag is set around the call because the derivative window runs inside it.
    DifferentiationExampleRunning = 1;
    Btn_AbleitungClick(Sender);
    DifferentiationExampleRunning = 0;
    Pan_Oben->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
