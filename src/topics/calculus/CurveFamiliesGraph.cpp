// "Curve families - Functions with parameters": the Graph command that hands
// the family to the 2D graph window.
#include <cmath>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/GraphAppearance.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Strings.h"
#include "topics/calculus/CurveFamilyRules.h"
#include "topics/calculus/CurveFamiliesWindow.h"

namespace kv {

// Turns the window's fields into a plan of formulas and opens the 2D graph window on it.
// GraphInput takes a snapshot of the controls, PlanFamilyGraph turns it into formula lists or an
// error, and Btn_GraphClick passes the result on through global variables. These have to be
// complete before ShowFormModal runs; once it returns, the lists are freed and the two list and
// curve modes go back to 0.
FamilyGraphInput CurveFamiliesWindow::GraphInput() const {
    FamilyGraphInput in;
    in.Form = Rb_Param->Checked() ? FamilyForm::Parametric : Rb_Polar->Checked() ? FamilyForm::Polar : FamilyForm::Explicit;
    in.WithParameters = RadioButton2->Checked();
    in.Formula = Ed_Formel->Text();
    in.X = Ed_X->Text();
    in.Y = Ed_Y->Text();
    in.Polar = Ed_Polar->Text();
    in.From = Ed_Von_Norm->Text();
    in.To = Ed_Bis_Norm->Text();
    in.Step = Ed_SW_Norm->Text();
    in.KFrom = Ed_K_Von->Text();
    in.KTo = Ed_K_Bis->Text();
    return in;
}

void CurveFamiliesWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    const FamilyGraphInput input = GraphInput();
    FamilyGraphPlan plan = PlanFamilyGraph(input);
    if (input.Form == FamilyForm::Parametric) {
        // An empty component is drawn as 0 and shown so.
        if (!plan.X.isEmpty() && Trim(Ed_X->Text()).isEmpty()) Ed_X->SetText(plan.X);
        if (!plan.Y.isEmpty() && Trim(Ed_Y->Text()).isEmpty()) Ed_Y->SetText(plan.Y);
    }
    // Both refusals return before the first global is written, so a rejected input leaves the
    // graph state as it was. An empty parametric component may already have been filled in by
    // then.
    if (!plan.Error.isEmpty()) {
        ShowErrorMessage(plan.Error);
        return;
    }
    if (plan.Message != 0) {
        ShowCatalogueMessage(plan.Message, plan.Args, MsgDlgType::Error);
        return;
    }
    const bool withParameters = input.WithParameters;
    TopicFormOpen = withParameters ? 1 : 0;
    GraphMode = withParameters ? kModeFunctionParameters : kModeNone;
    TopicRedrawByMausOperation = 0;
    // An example has switched the legend on for its picture; a curve family
    // of the user's starts with it off.
    if (withParameters) GraphShowText = 1;
    else if (!ExampleRunning) GraphShowText = 0;
    ReuseBracketCount = 0;
    DerivativeOrder = 0;
    const bool curves = input.Form != FamilyForm::Explicit;
    GraphMarginLayout = curves ? 0 : 1;
    ParametricCurveMode = curves ? 1 : 0;
    if (curves) {
        CurveParamFrom = plan.KFrom;
        CurveParamTo = plan.KTo;
        // The limits -3.14159 and 3.14159 give 6.28318 / pi, just under 2.
        ParameterRangeOverPi = (std::abs(CurveParamFrom) + std::abs(CurveParamTo)) / std::numbers::pi_v<double>;
    }
    GraphFormulaList = std::make_unique<QStringList>(plan.Formulas);
    // The parametric form alone has two formulas for each curve; for the other forms
    // GraphFormulaList is the only formula list filled here.
    if (input.Form == FamilyForm::Parametric) {
        CurveFamilyFormulas1 = std::make_unique<QStringList>(plan.XFormulas);
        CurveFamilyFormulas2 = std::make_unique<QStringList>(plan.YFormulas);
    }
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    // Mode 3 lets the form decide: linear scaling on for parametric and polar curves, off for
    // explicit ones. Mode 1 acts only on curves and mode 0 only on explicit functions; with any
    // other value LinearScaling stays as it is.
    if (curves) {
        if (AxisResolutionMode == 1 || AxisResolutionMode == 3) LinearScaling = 1;
    } else {
        if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
        GraphFormulaListMode = 1;
    }
    RadianMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    // From here on only globals are touched and no member of this window, which may have been
    // closed in the meantime; PlayExample tests for that after the call.
    GraphFormulaList.reset();
    CurveFamilyFormulas1.reset();
    CurveFamilyFormulas2.reset();
    GraphItemList.reset();
    GraphFormulaListMode = 0;
    ParametricCurveMode = 0;
}

}  // namespace kv
