// The object names after an object has left its kind's array.
#pragma once
#include <cstdint>

namespace kv {

// Drops the entry of object `index` of `kind` from ObjectNames and numbers
// the later objects of the kind one lower, as their records have moved up.
void DropObjectName(int kind, std::int32_t index);

}  // namespace kv
