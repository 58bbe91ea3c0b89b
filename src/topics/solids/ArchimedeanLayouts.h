// The examples and layout items of the two polyhedra windows.
#pragma once
#include "topics/solids/ArchimedeanFormFrame.h"

namespace kv {

// The six examples with the solids of the window's first list.
std::array<PolyhedronExample, 6> PolyhedronExamples(const std::array<int, 6>& solids);

extern const std::array<PolyhedronLayout, 8> kArchimedeanLayouts;
extern const std::array<PolyhedronLayout, 8> kSpecialPolyhedronLayouts;

}  // namespace kv
