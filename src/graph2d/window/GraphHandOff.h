// How a topic window hands its items to the 2D graph window: the item list
// (and the formula list where the topic hands over texts) is created, the
// topic's graph flag set, the graph window shown modally; when it closes the
// lists are freed and the flag cleared.
#pragma once
#include <QStringList>
#include <cstdint>
#include <optional>

namespace kv {

struct GraphHandOff {
    // The topic's graph flag, 1 exactly while the graph window is open; null
    // for topics the graph window recognises by their form variable.
    std::uint8_t* Flag = nullptr;
    QStringList Items{QStringLiteral("0")};    // "0", "1", ... in colour-slot order
    std::optional<QStringList> Formulas;       // GraphFormulaList, when the topic hands texts over
    std::uint8_t FormulaListMode = 0;          // GraphFormulaListMode
    std::optional<std::uint8_t> Radian;        // RadianMode, when the topic sets it
};

// Runs the hand-off; returns when the user closes the graph window.
void ShowInGraphWindow(const GraphHandOff& handOff);

// The hand-off of a figure: its items, no formula list, formula list mode 0.
void ShowFigureInGraphWindow(std::uint8_t& graphFlag, const QStringList& items);

}  // namespace kv
