/*
 * Provides the start formula of an interactive topic and undoes it at the end, together with the
 * shared form mark and graph mode.
 */
#include "topics/graph-topic-frame/TopicFormSteps.h"

#include <QStringList>

#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {

const QString& TopicStartFormula() {
    static const QString formula = QStringLiteral("(X)");
    return formula;
}

void TakeBackTopicFormula() {
    // Clears only a list whose single entry is the start formula; a list with further formulas is
    // left alone.
    if (GraphFormulaList && *GraphFormulaList == QStringList{TopicStartFormula()}) GraphFormulaList->clear();
}

void HideTopicForm(Form& form) {
    if (gGraphWindow) gGraphWindow->Btn_Operationsformular->SetEnabled(true);
    form.Hide();
}

void ShowTypedPointsForm() {
    CreateFormIfNeeded(gTopicPointsDialog);
    ShowFormModal(gTopicPointsDialog, 1);
}

void EndTopicWithItsForm(CloseAction& action) {
    TopicFormOpen = 0;
    GraphMode = 0;
    TakeBackTopicFormula();
    action = CloseAction::Free;
}

}  // namespace kv
