// The menu items of an open topic window, as the topics' records hand them to
// the layout and example tables: a function per record that reads the
// window's form variable.
#pragma once
#include <QObject>
#include <array>
#include <cstddef>

namespace kv {

template <std::size_t N>
using TopicItems = std::array<const QObject*, N>;

// Items... of the window in FormVar, padded with null; all null while the
// window is not open.
template <std::size_t N, auto& FormVar, auto... Items>
TopicItems<N> OpenTopicItems() {
    static_assert(sizeof...(Items) <= N);
    if (!FormVar) return {};
    return {FormVar->*Items...};
}

// The four layout items of an open window whose topic frame holds them in
// GraphLayouts; all null while it is not open.
template <auto& FormVar>
TopicItems<4> FrameLayoutItems() {
    if (!FormVar) return {};
    const auto& items = FormVar->GraphLayouts;
    return {items[0], items[1], items[2], items[3]};
}

// Whether item is one of Items... of the window in FormVar; never while the
// window is not open or for a null item.
template <auto& FormVar, auto... Items>
bool IsOpenTopicItem(const QObject* item) {
    if (!FormVar || !item) return false;
    return ((item == FormVar->*Items) || ...);
}

}  // namespace kv
