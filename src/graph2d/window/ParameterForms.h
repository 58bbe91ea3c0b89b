// The parameter forms of the graph topics that the 2D graph window creates,
// places, shows and releases.
#pragma once
#include <QStringView>
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"

namespace kv {

// Creates the parameter forms of the current topic (without showing them).
void CreateTopicParameterForms();
// Releases every form the window can create and sets its variable to nil.
void ReleaseTopicParameterForms();
// The open parameter forms in the order the layout places them.
std::vector<Form*> ParameterFormsInLayoutOrder();
// The open parameter form that accompanies a GraphMode, or nullptr.
Form* ParameterFormOfMode(std::uint8_t mode);
// Hides every parameter form (Show false) and returns 1 when one of them was
// visible, else 0; or shows them all again (Show true) and returns 0. A modal
// dialog of the graph window is opened between the two calls, the second only
// when the first returned 1.
int ToggleTopicForm(bool Show);
// The open parameter form with this object name ("Form254"), or nullptr.
Form* ParameterFormNamed(QStringView name);

// Places a parameter form or side panel of the graph window: the form's frame
// goes to (left, top), counted from the top left corner of the graph window's
// frame, and then as far up and left as it takes to keep the whole frame,
// title bar and borders included, on the screen that shows the graph window.
// Every parameter form and side panel is placed through this routine.
void PlaceParameterForm(Form& form, const Form& graph, int left, int top);

}  // namespace kv
