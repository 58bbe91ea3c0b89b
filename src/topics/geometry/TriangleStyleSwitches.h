// What a triangle window (right-angled or general) tells the graph styles and
// the scaling settings dialogs besides being open (StyleTopics, under the
// window's record).
#pragma once

namespace kv {

struct TriangleStyleSwitches {
    bool Filled = false;   // its fill switch
    friend bool operator==(const TriangleStyleSwitches&, const TriangleStyleSwitches&) = default;
};

}  // namespace kv
