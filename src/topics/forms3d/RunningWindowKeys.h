// The keys and the Close button of the 3D topic windows that run a long
// calculation (the value tables and the integrals).
#pragma once
#include <cstdint>
#include <functional>

namespace kv {

class Form;

// Any key asks a running calculation to stop (`abort` set) and puts the
// default cursor back; Esc then closes the window unless the calculation is
// still `busy`, and F1 calls `help`. Both are consumed (key 0).
void RunningWindowKeyDown(Form& window, std::uint16_t& key, std::uint8_t& abort, bool busy,
                          const std::function<void()>& help);

// Close: asks a running calculation to stop; while it is `busy` the window
// stays open and the run ends at its next step.
void RunningWindowClose(Form& window, std::uint8_t& abort, bool busy);

}  // namespace kv
