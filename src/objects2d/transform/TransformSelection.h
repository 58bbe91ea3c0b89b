// The selection that the operation windows of the plane and the spatial
// construction hand to a transformation dialog, and the flag the dialogs
// leave for the graph window.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

inline constinit QStringList ObjectSelectionKinds{};     // kind code of each object to transform
inline constinit QStringList ObjectSelectionIndices{};   // its array index as decimal text
inline constinit QString SelectedObjectKind{};           // current object (during the loop: the entry)
inline constinit std::int32_t SelectedObjectIndex = 0;
inline constinit std::int32_t NewObjectIndex = 0;        // the record the transformation changes
inline constinit std::uint8_t TransformDone = 0;         // 1 once a transformation's OK has run

}  // namespace kv
