/*
 * Publishes a topic's data in the global graph state, waits in the modal window, then clears the
 * flag and releases the lists it created. The figure variant fills a GraphHandOff and takes the
 * same path. The formula list mode and RadianMode are not restored afterwards.
 */
#include "graph2d/window/GraphHandOff.h"

#include <memory>

#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {

void ShowInGraphWindow(const GraphHandOff& handOff) {
    GraphFormulaListMode = handOff.FormulaListMode;
    if (handOff.Radian) RadianMode = *handOff.Radian;
    GraphItemList = std::make_unique<QStringList>(handOff.Items);
    if (handOff.Formulas) GraphFormulaList = std::make_unique<QStringList>(*handOff.Formulas);
    if (handOff.Flag) *handOff.Flag = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    if (handOff.Flag) *handOff.Flag = 0;
    GraphItemList.reset();
    if (handOff.Formulas) GraphFormulaList.reset();
}

void ShowFigureInGraphWindow(std::uint8_t& graphFlag, const QStringList& items) {
    GraphHandOff handOff;
    handOff.Flag = &graphFlag;
    handOff.Items = items;
    ShowInGraphWindow(handOff);
}

}  // namespace kv
