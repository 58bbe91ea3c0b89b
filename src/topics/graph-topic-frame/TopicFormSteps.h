// What the parameter forms and side panels of every interactive graph topic
// do with the topic they belong to: the start formula the menu command hands
// over, hiding the form, the typed points, and the end of the topic when the
// form closes.
#pragma once
#include <QString>

#include "platform/ui/Form.h"

namespace kv {

// The formula "(X)" an interactive topic is started with.
const QString& TopicStartFormula();

// Takes back the formula "(X)" an interactive topic was started with, when
// the topic ends while the graph window stays open: the graph then draws no
// curve nobody asked for.
void TakeBackTopicFormula();

// What the parameter forms of the interactive topics share: "&Hide" hides the
// form, and the graph window's "Show operation form" button brings it back;
// "&Point" opens the point coordinates form modally; a form that closes ends
// its topic (no topic form open, no graph mode, the start formula taken back).
void HideTopicForm(Form& form);
void ShowTypedPointsForm();
void EndTopicWithItsForm(CloseAction& action);

}  // namespace kv
