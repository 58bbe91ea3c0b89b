/*
 * Translates Qt's key codes, modifiers and mouse buttons into Windows virtual key codes and shift
 * state flags. A key is looked up in the keypad codes first if it came from there, then in the
 * ranges whose codes run in step, and last in a table of single keys.
 */
#include "platform/ui/Events.h"

#include <QKeyEvent>

namespace kv {

namespace {
// Several Qt keys may share one vk, since Qt names the character typed while vk stands for the
// key: ";" and ":" both give 186. The tables therefore cannot be read backwards to a single Qt
// key.
struct KeyCode { int qt; std::uint16_t vk; };

// Keys whose code does not follow from a range.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Print, 44},
    {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    // punctuation keys of the US layout, shifted or not
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // shifted digits of the US layout
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
    // letters of the German layout
    {Qt::Key_Udiaeresis, 186}, {Qt::Key_Odiaeresis, 192}, {Qt::Key_ssharp, 219},
    {Qt::Key_Adiaeresis, 222},
};

// Keys of the numeric keypad.
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD}, {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL}, {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
};
}  // namespace

// Gives 0 for a key found in none of the tables or ranges.
std::uint16_t VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    // This must come before the general lookups: Qt reports the same key for both places, and only
    // the modifier tells them apart. A keypad 5 gives VK_NUMPAD0 + 5 instead of '5', and a keypad
    // "*" gives VK_MULTIPLY instead of '8'. Keypad keys not matched here, such as Enter, fall
    // through to the general lookups.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return static_cast<std::uint16_t>(VK_NUMPAD0 + (qtKey - Qt::Key_0));
        for (const KeyCode& k : kKeypadCodes) {
            if (k.qt == qtKey) return k.vk;
        }
    }
    // Qt reports Key_A for "a" and "A" alike, so Shift makes no difference to letters. A shifted
    // digit arrives as its character and is found in the table below.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::uint16_t>(qtKey);   // Qt uses the ASCII codes of A-Z and 0-9
    // Both sets number the function keys consecutively, so F5 becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
    for (const KeyCode& k : kKeyCodes) {
        if (k.qt == qtKey) return k.vk;
    }
    return 0;
}

std::uint16_t VirtualKey(const QKeyEvent& event) { return VirtualKey(event.key(), event.modifiers()); }

// Flags add up: Shift with the left button gives ssShift | ssLeft. Other modifiers, such as Meta
// or the keypad flag, and further mouse buttons leave no trace in the result.
ShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    ShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

}  // namespace kv
