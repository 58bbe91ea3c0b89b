#include "topics/calculus/FormulaListGraph.h"

#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"

namespace kv {

void ShowFormulaListGraph() {
    GraphFormulaListMode = 1;
    RadianMode = 1;
    CreateFormIfNeeded(Form2);
    ShowFormModal(Form2, 1);
    GraphFormulaList.reset();
    GraphFormulaListMode = 0;
    GraphItemList.reset();
}

}  // namespace kv
