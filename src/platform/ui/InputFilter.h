// The application-wide input filter: gives key presses to the forms with key
// preview before their controls see them.
#pragma once

class QKeyEvent;
class QWidget;

namespace kv {

// Installs the filter on the running application once.
void EnsureInputFilter();
// Delivers a key event to a widget without passing it to the form's preview again.
void SendKeyWithoutPreview(QWidget* receiver, QKeyEvent& event);

}  // namespace kv
