// The figure the side panel of "Circle-Straight line-Point" chooses and what
// else it sets: shared by the panel, its figure and the point lists whose
// rows follow the chosen figure.
#pragma once
#include <cstdint>

namespace kv {

// The five figures of "Circle-Straight line-Point", in the order of its radio buttons.
enum class CircleFigure : std::uint8_t { CirclePoint, CircleCircle, CircleTwoPointLine, CircleInterceptLine, All };

// What the topic's side panel sets, read where the figure is drawn.
struct CircleLinePointOptions {
    double Radius1 = 4;   // r1 of C1
    double Second = 2;    // r2 of C2, or the slope of the line in intercept form
    CircleFigure Figure = CircleFigure::CirclePoint;
    bool Chordale = true;          // "Radical axis"
    bool Points = true;            // "Points": the topic points are labelled
    bool Coordinates = true;       // "Coordinates": those labels carry coordinates
    bool MarkCoordinates = true;   // "Point coordinates": so do the marks' names
    bool Fill = true;              // "Fill circle(s)"
};

}  // namespace kv
