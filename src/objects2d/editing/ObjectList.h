// The objects of the plane construction as the 2D graph window sees them.
#pragma once
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kv {

inline constinit std::unique_ptr<QStringList> ObjectNames{};   // object names in creation order
inline constinit std::uint8_t ObjectsModified = 0;            // set by every change of an object

// Empties the object store. With Refresh false it touches no window, so any
// topic may call it while the graph window does not exist; with Refresh true
// it also commits the undo marks, puts the graph window into the no-object
// command state and repaints it.
void ClearAllObjects(bool Refresh);

}  // namespace kv
