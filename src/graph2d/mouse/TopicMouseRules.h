// What the graph window's mouse asks of the topic on show, through the mouse
// members of the topics' records (GraphTopicMouse): whether it is blocked or
// drags points only, how a dragged point is held, and the cutting line of
// the section topics. The window names no topic mode itself.
#pragma once
#include <QPoint>
#include <cstdint>

namespace kv {

class GraphWindow;
enum class MouseButton : std::uint8_t;

// The mouse does nothing over the graph while the topic on show says so.
bool TopicMouseBlocked();

// The mouse only drags the points of the topic on show.
bool TopicPointOnly();

// A dragged point of the topic on show takes its world position from its
// picker after the rules.
bool TopicPointFollowsPicker();

// The painter's hand-over recomputes the pickers of the topic points in
// GraphMode `mode`.
bool HandOverRefreshesPickers(std::uint8_t mode);

// A zoom by the mouse leaves the view-reset command of the window as it was.
bool TopicZoomKeepsViewReset();

// At a press while the pickers are on: FigureRefX, FigureRefY from the topic
// on show (-8 and 6 unless its rule sets them).
void TakeFigureReferences();

// The picker of a dragged topic point k after the rules of the topic on show,
// for the mouse at paint-box pixel (X, Y); `picker` comes in at the mouse
// position, already clamped to the paint box.
void ApplyTopicPointRule(int k, int X, int Y, QPoint& picker);

// The rules of the topic on show at the left release of point k.
void ApplyTopicPointRelease(int k, int X, int Y, QPoint& picker);

// The topic on show keeps its grabbed point k where it stands.
bool TopicPointStays(int k);

// The topic on show takes a right release at paint-box pixel (X, Y) as its
// own click, before the window zooms out.
bool TopicTakesRightClick(int X, int Y);

// The click of the topic on show at the end of a release at (X, Y): true
// when the topic took the release.
bool TopicClick(GraphWindow& form, MouseButton button, int X, int Y);

// The topic on show has a cutting line whose ends the mouse drags; drawing
// it (not-xor) shows or takes it away.
bool CuttingLineOnShow();
void DrawTopicCuttingLine();

}  // namespace kv
