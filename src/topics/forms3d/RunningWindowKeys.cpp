/*
 * Turns key presses and the Close button into a stop request through the caller's abort flag,
 * closing the window only when no calculation is busy.
 */
#include "topics/forms3d/RunningWindowKeys.h"

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Form.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEscape = 27, kKeyF1 = 112;

}  // namespace

void RunningWindowKeyDown(Form& window, std::uint16_t& key, std::uint8_t& abort, bool busy,
                          const std::function<void()>& help) {
    abort = 1;
    SetScreenCursor(CursorShape::Default);
    // While busy, Esc stays unconsumed and does no more than request the stop.
    if (key == kKeyEscape && !busy) {
        key = 0;
        window.Close();
    } else if (key == kKeyF1) {
        key = 0;
        help();
    }
}

void RunningWindowClose(Form& window, std::uint8_t& abort, bool busy) {
    abort = 1;
    SetScreenCursor(CursorShape::Default);
    if (!busy) window.Close();
}

}  // namespace kv
