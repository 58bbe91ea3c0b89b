// The Esc key as long loops poll it, and the event pumping, cursor and beep
// helpers of the programs.
#pragma once
#include <cstdint>
#include <functional>

namespace kv {

// True when Esc is down or was pressed since the last query. Pumps pending
// events at most every 50 ms, dropping all other user input meanwhile, so a
// polled loop never runs click handlers half-way.
bool EscapeKeyDown();
// Forgets an earlier press of Esc.
void ClearEscapeKeyState();
// Replaces the key state in tests; returns the previous hook.
using EscapeKeyHook = std::function<bool()>;
EscapeKeyHook SetEscapeKeyHook(EscapeKeyHook hook);

// Runs the pending events: other windows' handlers may run inside.
void ProcessMessages();

enum class CursorShape : std::uint8_t { Default, HourGlass, Cross, HandPoint, SizeAll, Arrow };
// The cursor of the whole program; Default removes any set before.
void SetScreenCursor(CursorShape shape);
CursorShape ScreenCursor();
void Beep();

namespace detail {
// Called by the input filter for every key press and release of Esc.
void RecordEscape(bool down);
}  // namespace detail

}  // namespace kv
