// What the defined pairs window tells the graph styles and the scaling
// settings dialogs besides being open (StyleTopics, under the window's
// record).
#pragma once
#include <array>

namespace kv {

struct DefinedPairsStyleSwitches {
    // The ten representation buttons, checked or not (button 1 at index 0).
    std::array<bool, 10> Representation{};
    friend bool operator==(const DefinedPairsStyleSwitches&, const DefinedPairsStyleSwitches&) = default;
};

}  // namespace kv
