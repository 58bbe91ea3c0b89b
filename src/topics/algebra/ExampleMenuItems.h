// The examples menu of the windows with two numeric and two graphic
// examples.
#pragma once
#include <array>

namespace kv {

class MenuItem;

// "Example &1 numerically", "Example &2 numerically", the separator "N1",
// "Example 1 &graphically" and "Example 2 g&raphically" in `examples`, in
// menu order; `names` are the object names of the four examples, numeric
// ones first.
std::array<MenuItem*, 5> AddNumericAndGraphicExamples(MenuItem* examples, const std::array<const char*, 4>& names);

// The same items with the names most of these windows give them:
// "Beispiel1", "Beispiel3" for the numeric examples, "Beispiel2",
// "Beispiel4" for the graphic ones; the separator is returned.
MenuItem* AddNumericAndGraphicExamples(MenuItem* examples, MenuItem*& numeric1, MenuItem*& numeric2,
                                       MenuItem*& graphic1, MenuItem*& graphic2);

}  // namespace kv
