// The objects of the plane construction as the 2D graph window sees them.
#pragma once
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kv {

inline constinit std::unique_ptr<QStringList> ObjectNames{};   // object names in drawing order
inline constinit std::uint8_t ObjectsModified = 0;            // set by every change of an object

// Empties the construction. With Refresh false the object commands are not touched.
inline void ClearAllObjects(bool Refresh) {
    (void)Refresh;
    if (ObjectNames) ObjectNames->clear();
}

}  // namespace kv
