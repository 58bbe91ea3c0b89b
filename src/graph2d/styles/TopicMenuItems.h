// The menu items of an open topic window, as the layout and example tables
// name them: a function per table row that reads the window's form variable.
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

}  // namespace kv
