// What the integrals window tells the graph styles and the scaling settings
// dialogs besides being open (StyleTopics, under the window's record).
#pragma once

namespace kv {

struct IntegralStyleSwitches {
    bool ExplicitPage = false;   // it shows its first page, "Functions in explicit form"
    friend bool operator==(const IntegralStyleSwitches&, const IntegralStyleSwitches&) = default;
};

}  // namespace kv
