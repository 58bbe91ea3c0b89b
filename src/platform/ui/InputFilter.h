// The application-wide input filter: gives key presses to the forms with key
// preview before their controls see them, and F1 in a dialog that is not a
// form to the help of the window that asked.
#pragma once
#include <cstdint>

class QKeyEvent;
class QWidget;

namespace kv {

// Installs the filter on the running application once.
void EnsureInputFilter();
// Delivers a key event to a widget without passing it to the form's preview again.
void SendKeyWithoutPreview(QWidget* receiver, QKeyEvent& event);
// HelpRequestCount() when the key press being delivered now arrived, before
// any handler saw it.
std::uint32_t HelpCountAtKeyPress();
// The window the user last pressed a mouse button or a key in (the one whose
// command runs now, while its activation may still be on its way), or null.
QWidget* WindowOfLastInput();
// Forgets the key press being delivered: its release was held back while a
// loop polled, and the next press must reach the preview as a new key.
void ForgetKeyPress();

}  // namespace kv
