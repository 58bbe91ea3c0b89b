// The translation of the plane construction's objects by one vector: its
// refusal test and the geometry step that moves one record of any of the 29
// kinds, pickers included (world positions only; the graph window turns them
// into pixels when it repaints).
#pragma once
#include <cstdint>

namespace kv {

// The zero vector translates nothing (exact comparison).
bool TranslationRefused(double dx, double dy);

// Moves record index of the kind (block order index) by (dx, dy). A
// horizontal line or range moves only in y and a vertical one only in x;
// their pickers slide along them by the other component. Nothing happens
// for an index that names no record.
void TranslateObject(int kind, std::int32_t index, double dx, double dy);

}  // namespace kv
