// The topic windows and graph topics that are built, as the menu commands
// find them. A command whose target is not listed here is shown disabled.
//
// To make a topic window reachable, add one line to kBuiltTopics in
// TopicRegistry.cpp, e.g. `{68, &OpenTopic<RightTriangleWindow, gRightTriangleWindow>},`; a graph topic
// command adds `{"M_Thales", &RunThales},` to kBuiltGraphCommands.
#pragma once
#include <functional>

#include "platform/ui/Form.h"

namespace kv {

class MainWindow;

// Creates the topic window when needed and shows it modally.
using TopicOpener = void (*)();
// Runs an interactive graph topic from the main window.
using GraphCommand = void (*)(MainWindow& mainWindow);

template <class F, F*& Variable>
void OpenTopic() {
    CreateFormIfNeeded(Variable);
    ShowFormModal(Variable, 1);
}

// The opener of topic window `form` (its number), or nullptr when not built.
TopicOpener FindTopicOpener(int form);
// The graph command of the named menu item, or nullptr when not built.
GraphCommand FindGraphCommand(const char* itemName);

// Replaces the lookup of topic windows (tests record what a command opens);
// an empty function restores the built table. Returns the previous one.
using TopicLookup = std::function<TopicOpener(int form)>;
TopicLookup SetTopicLookup(TopicLookup lookup);

}  // namespace kv
