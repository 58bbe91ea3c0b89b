// Widget-free rules of the side panels of the circle, polynomial and
// piecewise topics and of their point coordinate list: the picker positions
// of the topic points, the piecewise parameter's step count, what each choice
// of the circle panel sets up, and how tall the point list is for its rows.
#pragma once
#include <QPoint>
#include <QStringList>
#include <cstdint>

#include "topics/graph-topic-frame/CircleFigureChoice.h"

namespace kv {

// The grab position of a topic point on the paint box:
// (round(x / ViewScaleX + ViewOriginX), round(ViewOriginY - y / ViewScaleY + 5)),
// halves to even.
QPoint TopicPickerPosition(double x, double y);
// PointPickers[k] of the topic points P1 .. P<PointCount>.
void RecomputePointPickers();

// The number of steps of the given width from `from` until the running value
// is at least `to`, adding the width as floating point does (so 0.1 from -5
// to 5 takes 101 steps); 0 when `from` is at least `to` or the width is not
// positive.
std::int32_t PiecewiseStepCount(double step, double from, double to);

struct CircleFigureSetup {
    int secondMin, secondMax, secondPosition;   // range and position of the second slider
    const char16_t* firstCaption;               // caption of the first slider
    const char16_t* secondCaption;              // caption of the second slider
    bool secondShown;                           // second slider, its caption and its value label
    bool chordShown;                            // the chordal box
    const char* items;                          // the keyed items, one digit each
};
const CircleFigureSetup& SetupOf(CircleFigure figure);
QStringList ItemsOf(CircleFigure figure);
// P1 .. P5 back at their start; P2 lies at (4, 6) for the straight line in
// intercept form.
void ResetCircleFigurePoints(CircleFigure figure);

// Window and bevel heights of the point list for 1 .. 5 rows; 6 rows keep
// the designed sizes (given here).
struct PointListFrame {
    int windowHeight;
    int bevelHeight;
};
inline constexpr PointListFrame kPointListDesigned{329, 209};
PointListFrame PointListFrameFor(int rows);

}  // namespace kv
