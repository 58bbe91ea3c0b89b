/*
 * Answers the window's mouse questions from the topic records, so the callers need no knowledge of
 * single topics. Each function walks the records GraphTopicsAt yields for the mouse place and
 * considers only those whose rules hold. Flag questions and click handlers stop at the first yes,
 * while press, drag, release and drawing rules run for all holding records in turn.
 */
#include "graph2d/mouse/TopicMouseRules.h"

#include <algorithm>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {

namespace {

int MousePlaceOf(const GraphTopicRecord& record) {
    return record.Mouse.Place;
}

// Rules hold by a listed mode or by their own predicate; with neither, they never hold.
bool Holds(const GraphTopicMouse& rules, std::uint8_t mode) {
    const bool byMode = std::find(rules.Modes.begin(), rules.Modes.end(), mode) != rules.Modes.end();
    return byMode || (rules.Holds && rules.Holds());
}

// Whether a record that holds for the current mode sets the flag.
template <class Flag>
bool AnyHolding(Flag flag, std::uint8_t mode = GraphMode) {
    // The default mode is read from GraphMode anew at each call.
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.*flag && Holds(record->Mouse, mode)) return true;
    return false;
}

}  // namespace

bool TopicMouseBlocked() { return AnyHolding(&GraphTopicMouse::Blocked); }

bool TopicPointOnly() { return AnyHolding(&GraphTopicMouse::PointOnly); }

bool TopicPointFollowsPicker() { return AnyHolding(&GraphTopicMouse::FollowsPicker); }

// Asks about the mode passed in, which need not be the current GraphMode.
bool HandOverRefreshesPickers(std::uint8_t mode) { return AnyHolding(&GraphTopicMouse::RefreshesPickers, mode); }

bool TopicZoomKeepsViewReset() { return AnyHolding(&GraphTopicMouse::ZoomKeepsViewReset); }

void TakeFigureReferences() {
    // The defaults come first so that a topic's press rule can replace them.
    FigureRefX = -8;
    FigureRefY = 6;
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.Press && Holds(record->Mouse, GraphMode)) record->Mouse.Press();
}

void ApplyTopicPointRule(int k, int X, int Y, QPoint& picker) {
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.Drag && Holds(record->Mouse, GraphMode)) record->Mouse.Drag(k, X, Y, picker);
}

void ApplyTopicPointRelease(int k, int X, int Y, QPoint& picker) {
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.Release && Holds(record->Mouse, GraphMode)) record->Mouse.Release(k, X, Y, picker);
}

bool TopicPointStays(int k) {
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.PointStays && Holds(record->Mouse, GraphMode) && record->Mouse.PointStays(k)) return true;
    return false;
}

// The handler runs only after its rules were found to hold, and a true result keeps later topics
// from seeing the click.
bool TopicTakesRightClick(int X, int Y) {
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.TakesRightClick && Holds(record->Mouse, GraphMode) && record->Mouse.TakesRightClick(X, Y))
            return true;
    return false;
}

bool TopicClick(GraphWindow& form, MouseButton button, int X, int Y) {
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.Click && Holds(record->Mouse, GraphMode) && record->Mouse.Click(form, button, X, Y))
            return true;
    return false;
}

// The member is a drawing function; here it is only tested for being set, not called.
bool CuttingLineOnShow() { return AnyHolding(&GraphTopicMouse::DrawCuttingLine); }

void DrawTopicCuttingLine() {
    for (const GraphTopicRecord* record : GraphTopicsAt(&MousePlaceOf))
        if (record->Mouse.DrawCuttingLine && Holds(record->Mouse, GraphMode)) record->Mouse.DrawCuttingLine();
}

}  // namespace kv
