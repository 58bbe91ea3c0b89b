// The topic text in the main window's status line. Topic windows and menu
// commands write it through a handler the main window installs at start-up,
// so they need not know the main window; tests install their own.
#pragma once
#include <QString>
#include <functional>

namespace kv {

using TopicStatusHandler = std::function<void(const QString&)>;

// Installs a handler and returns the previous one. Without a handler the
// text goes nowhere.
TopicStatusHandler SetTopicStatusHandler(TopicStatusHandler handler);

// Writes the text through the current handler.
void ShowTopicStatus(const QString& text);

}  // namespace kv
