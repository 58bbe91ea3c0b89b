// What the topics' view presets read of their windows, taken where the graph
// window applies them (CurrentViewPresetForms, GraphTopics.h): which topic
// windows are open and each topic's own values, which only that topic's
// view preset reads back (Topics), and the x interval an open window shows
// its graph over, which the window's layout applies too.
#pragma once
#include <QString>
#include <optional>

#include "graph2d/state/TopicSnapshot.h"

namespace kv {

// An x interval typed into two edits of a topic window: their numbers (0 for
// an edit that holds none) and why an edit holds no number (empty when it
// holds one).
struct ViewInterval {
    double From = 0, To = 0;
    QString FromError, ToError;
    bool Valid() const { return FromError.isEmpty() && ToError.isEmpty(); }
};

struct ViewPresetForms {
    // The x interval an open window shows its graph over; empty while no
    // window gives one.
    std::optional<ViewInterval> XInterval;
    TopicSnapshot Topics;
};

}  // namespace kv
