// A number that the program computed and that its number field cannot hold
// is never shown cut: the field is left empty and the user is told. The
// fields tell it here; the program decides how the user hears of it.
#pragma once
#include <functional>

namespace kv {

// Called by a number field that was given a number too big for its places.
void TellNumberTooBigForField();

using NumberTooBigHandler = std::function<void()>;
// Installs the handler and returns the previous one. Without a handler the
// field stays empty and nothing is shown.
NumberTooBigHandler SetNumberTooBigHandler(NumberTooBigHandler handler);

}  // namespace kv
