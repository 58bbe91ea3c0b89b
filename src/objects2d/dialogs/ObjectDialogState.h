// Flags the object dialogs read besides the object store's.
#pragma once
#include <cstdint>

namespace kv {

// 1 while an edit opener (a property command or the object listing) has a
// dialog edit an object: the display group then counts the kind's real
// objects, and in the construction with auxiliary lines the defining values
// of derived objects stay locked.
inline constinit std::uint8_t ChooseForProperties = 0;

}  // namespace kv
