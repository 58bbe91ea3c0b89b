/*
 * Sets the list mode only while the modal graph window runs, then releases GraphFormulaList and
 * GraphItemList; RadianMode is not put back.
 */
#include "topics/calculus/FormulaListGraph.h"

#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {

void ShowFormulaListGraph() {
    GraphFormulaListMode = 1;
    RadianMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    GraphFormulaList.reset();
    GraphFormulaListMode = 0;
    GraphItemList.reset();
}

}  // namespace kv
