// What the ellipse / regular polygon window tells the graph styles and the
// scaling settings dialogs besides being open (StyleTopics, under the
// window's record).
#pragma once

namespace kv {

struct EllipsePolygonStyleSwitches {
    bool EllipseChosen = false, PolygonChosen = false;   // the figure chosen
    bool EllipseFilled = false, PolygonFilled = false;   // the fill switch of each
    bool EllipseShown = false, PolygonShown = false;     // what its graph shows
    friend bool operator==(const EllipsePolygonStyleSwitches&, const EllipsePolygonStyleSwitches&) = default;
};

}  // namespace kv
