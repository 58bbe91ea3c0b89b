// Event signatures of the forms and controls, shift states, mouse buttons and
// the translation of Qt keys into the virtual key codes the programs use.
#pragma once
#include <QPoint>
#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>

class QObject;
class QKeyEvent;

namespace kv {

using ShiftState = std::uint8_t;
inline constexpr ShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                            ssMiddle = 32, ssDouble = 64;

enum class MouseButton : std::uint8_t { Left, Right, Middle };

using NotifyEvent = std::function<void(QObject* Sender)>;
using KeyEvent = std::function<void(QObject* Sender, std::uint16_t& Key, ShiftState Shift)>;
using KeyPressEvent = std::function<void(QObject* Sender, char16_t& Key)>;
using MouseEvent = std::function<void(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y)>;
using MouseMoveEvent = std::function<void(QObject* Sender, ShiftState Shift, int X, int Y)>;

// Virtual key codes used by the key handlers.
inline constexpr std::uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16,
    VK_CONTROL = 17, VK_MENU = 18, VK_PAUSE = 19, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33,
    VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39,
    VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_NUMPAD0 = 96, VK_MULTIPLY = 106,
    VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112;

// The virtual key code of a Qt key with its modifiers (keypad keys have codes
// of their own); 0 for keys without a code.
std::uint16_t VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
std::uint16_t VirtualKey(const QKeyEvent& event);

// Shift state of keyboard modifiers and pressed mouse buttons.
ShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

}  // namespace kv
