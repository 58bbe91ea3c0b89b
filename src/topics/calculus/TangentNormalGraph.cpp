// "Tangent - Normal - Secant": the graph of the function with its tangent,
// normal and derivative, the hand-over to the interactive tangent and secant
// of the graph window, the symbolic derivative and the examples.
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "graph2d/state/CalculusGraphState.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {

void TangentNormalWindow::Btn_GraphClick(QObject* Sender) {
    TopicFormOpen = 0;
    GraphMode = kModeNone;
    const bool secant = Rb_Analyse->Checked();
    if (secant) {
        GraphMode = kModeTangentSecant;
        TangentNormalGraph = 1;
        for (CheckBox* box : {Cb_Tangente, Cb_Normale, Chb_Werte, Chb_Ableit, Chb_PunktLauf, Chb_Pkt, Chb_Stelle_X})
            box->SetChecked(false);
    } else {
        TangentNormalGraph = 0;
    }
    if (!ExampleRunning) {
        RunningPointMode = Chb_PunktLauf->Checked() ? 1 : 0;
    } else {
        RunningPointMode = RunningPointExample ? 1 : 0;
        Chb_PunktLauf->SetChecked(RunningPointExample != 0);
    }
    const QString formula = Trim(Ed_Formel->Text());
    const bool empty = formula.isEmpty();
    if (empty || !CheckFormula({QStringLiteral("X")}, formula)) {
        // Without a graph the topic flags must not outlive the refusal: the
        // graph window of another topic would read them.
        GraphMode = kModeNone;
        TangentNormalGraph = 0;
        RunningPointMode = 0;
        if (empty)
            ShowCatalogueMessage(76, {}, MsgDlgType::Error, 0);
        else
            ShowCatalogueMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgDlgType::Error, 0);
        return;
    }
    Btn_OkClick(Sender);
    if (gTangentNormalWindow != this) return;
    if (RunningPointMode) {
        TopicFormOpen = 1;
        for (CheckBox* box : {Cb_Tangente, Cb_Normale, Chb_Ableit}) box->SetChecked(false);
        ClearAllObjects(false);
    }
    if (secant) TopicFormOpen = 1;
    TangentValues[1] = Position();
    TangentFormula = formula;
    SetLinearScalingForGraph();

    GraphFormulaList = std::make_unique<QStringList>();
    GraphItemList = std::make_unique<QStringList>();
    GraphItemKinds = std::make_unique<QStringList>();
    auto add = [](const QString& term, const char* item) {
        GraphFormulaList->append(term);
        GraphItemList->append(QString::fromLatin1(item));
        GraphItemKinds->append(QString::fromLatin1(item));
    };
    add(formula, "0");
    if (TangentValid && Cb_Tangente->Checked()) add(TangentTerm, "1");
    if (NormalValid && Cb_Normale->Checked()) add(NormalTerm, "2");
    if (Chb_Ableit->Checked()) add(formula, "3");
    if (!TangentValid) Cb_Tangente->SetChecked(false);
    if (!NormalValid) Cb_Normale->SetChecked(false);

    GraphFormulaListMode = 1;
    RadianMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    // The graph window empties the term when it is made; its caption shows it.
    GraphFunctionTerm = formula;
    ShowFormModal(gGraphWindow, 1);
    GraphFormulaList.reset();
    GraphItemList.reset();
    GraphItemKinds.reset();
    ResetLinearScalingAfterGraph();
    NormalValid = 0;
    GraphFormulaListMode = 0;
}

void TangentNormalWindow::Ableitunganalytisch1Click(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    if (!gSymbolicDerivativeWindow) return;
    gSymbolicDerivativeWindow->Ed_Formel->SetText(Trim(Ed_Formel->Text()));
    ShowFormModal(gSymbolicDerivativeWindow, 1);
}

// --- examples --------------------------------------------------------------------------

void TangentNormalWindow::SetExample(const QString& formula, const QString& position) {
    Ed_Formel->SetText(formula);
    SetEditMasks({Ed_X}, QStringLiteral("#99999,999;1; "));
    Ed_X->SetText(position);
    AlignMaskEditNumbers({Ed_X});
}

void TangentNormalWindow::NumericExampleClick(QObject* Sender) {
    Rb_Tangente->SetChecked(true);
    if (Sender == Beispiel1)
        SetExample(QStringLiteral("SIN(X)"), QStringLiteral("1"));
    else
        SetExample(QStringLiteral("-X^2+1"), DecimalToLocale(QStringLiteral("-0.1")));
    Cb_Tangente->SetChecked(true);
    Cb_Normale->SetChecked(true);
    Btn_OkClick(Sender);
    if (gTangentNormalWindow == this) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TangentNormalWindow::GraphicExampleClick(QObject* Sender) {
    // The graph layouts run the second example with their own item as Sender.
    const bool second = Sender != Beispiel2;
    Rb_Tangente->SetChecked(true);
    ExampleRunning = 1;
    GraphShowText = second ? 1 : 0;
    ApplyExampleColours(Sender);
    SetExample(second ? QStringLiteral("X^3/2") : QStringLiteral("SIN(X)"), QStringLiteral("1"));
    Cb_Tangente->SetChecked(true);
    Cb_Normale->SetChecked(true);
    Chb_Ableit->SetChecked(second);
    Chb_Stelle_X->SetChecked(second);
    Btn_GraphClick(Sender);
    ExampleRunning = 0;
    RestoreTopicStyle();
    if (gTangentNormalWindow == this) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TangentNormalWindow::RunningPointExampleClick(QObject* Sender) {
    Rb_Tangente->SetChecked(true);
    RunningPointExample = 1;
    GraphShowText = 1;
    ApplyExampleColours(Sender);
    ClearAllObjects(false);
    ExampleRunning = 1;
    SetExample(QStringLiteral("SIN(X)^2+COS(X)"), QStringLiteral("1"));
    Chb_Pkt->SetChecked(false);
    Cb_Tangente->SetChecked(true);
    Cb_Normale->SetChecked(true);
    Chb_Ableit->SetChecked(false);
    Chb_Stelle_X->SetChecked(false);
    Btn_GraphClick(Sender);
    ExampleRunning = 0;
    RunningPointExample = 0;
    RestoreTopicStyle();
    if (gTangentNormalWindow == this) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TangentNormalWindow::AnalyticExampleClick(QObject* Sender) {
    Rb_Tangente->SetChecked(true);
    TangentExampleRunning = 1;
    SetExample(DecimalToLocale(QStringLiteral("0.5*X^3-2*X")), QStringLiteral("2"));
    Ableitunganalytisch1Click(Sender);
    TangentExampleRunning = 0;
    if (gTangentNormalWindow == this) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void TangentNormalWindow::SecantExampleClick(QObject* Sender) {
    const bool first = Sender == Beispiel6;
    Rb_Analyse->SetChecked(true);
    if (first) TangentExampleRunning = 1;
    ExampleRunning = 1;
    GraphShowText = 1;
    SetExample(first ? QStringLiteral("SIN(X)") : QStringLiteral("TAN(SIN(X-COS(X)))"), QStringLiteral("1"));
    Btn_GraphClick(Sender);
    ExampleRunning = 0;
    TangentExampleRunning = 0;
    RestoreTopicStyle();
    if (gTangentNormalWindow == this) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
