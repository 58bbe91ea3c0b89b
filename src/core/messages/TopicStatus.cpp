/*
 * Keeps one topic-text handler for the whole program: installing moves a new one in and hands the
 * old one back, and writing calls whichever is current.
 */
#include "core/messages/TopicStatus.h"

#include <utility>

namespace kv {

namespace {

// Built at the first call, so it is ready however early a handler is installed.
TopicStatusHandler& CurrentHandler() {
    static TopicStatusHandler handler;
    return handler;
}

}  // namespace

TopicStatusHandler SetTopicStatusHandler(TopicStatusHandler handler) {
    TopicStatusHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void ShowTopicStatus(const QString& text) {
    if (const TopicStatusHandler& handler = CurrentHandler()) handler(text);
}

}  // namespace kv
