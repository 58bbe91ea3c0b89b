// The topic windows with graph layouts: their layout items, example, style
// record and Col.ini section, and the values of their four layouts.
#pragma once
#include <QObject>
#include <array>
#include <cstdint>
#include <span>

#include "graph2d/styles/GraphLayoutValues.h"
#include "graph2d/styles/TopicMenuItems.h"

namespace kv {

struct GraphLayoutTopic {
    TopicItems<4> (*items)();                        // the layout items 1..4 of the open window
    void (*runExample)(int layout, QObject* Sender);  // shows the example for layout 1..4
    std::uint8_t record;                             // index into GraphStyles
    const char16_t* section;                         // its Col.ini section
    std::uint8_t slotCount;                          // colour slots reloaded from the section
    std::array<LayoutFillKey, 5> fills;              // fill keys reloaded, in this order
    std::array<LayoutValues, 4> layouts;
};

// The rows in their fixed order.
std::span<const GraphLayoutTopic> GraphLayoutTopics();
// Hands the rows over: GraphLayoutTopics.cpp names them (the records are
// defined with the topic windows) and does it when the library is loaded;
// until then there are none.
void SetGraphLayoutTopics(std::span<const GraphLayoutTopic> topics);

// ApplyGraphLayout over the given rows.
void ApplyGraphLayout(QObject* Sender, std::span<const GraphLayoutTopic> topics);

// Runs the window's example handler with the layout item as its Sender.
template <auto& FormVar, auto Handler>
void RunExampleWithSender(int, QObject* Sender) {
    if (FormVar) (FormVar->*Handler)(Sender);
}

// Runs the window's example handler with another of its menu items as Sender,
// for handlers that choose their example by the item.
template <auto& FormVar, auto Handler, auto Item>
void RunExampleWithItem(int, QObject*) {
    if (FormVar) (FormVar->*Handler)(FormVar->*Item);
}

}  // namespace kv
