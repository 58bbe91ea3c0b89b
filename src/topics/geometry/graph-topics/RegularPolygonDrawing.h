// The regular polygon of the topic "Polygon": inscribed in or circumscribed
// about a circle around a world point, optionally filled, with its
// circumcircle or incircle and the lines from the centre to the corners.
#pragma once

namespace kv {

class Canvas;

// Draws the polygon of EdgeCount corners (rounded; 3 to 200) around the world
// point (X, -NegY) on Canvas with the caller's pen. Radius is the
// circumradius when RadiusIsCircumradius is set, else the inradius. A filled
// polygon is blue inside. The circles go to the object layer.
void DrawRegularPolygon(Canvas& Canvas, bool Fill, bool ShowCircumcircle, double X, double NegY, bool ShowIncircle,
                        bool RadiusIsCircumradius, double EdgeCount, double Radius);

// Canvas.Ellipse with each coordinate held within -32767 .. 32767 and rounded.
void DrawClampedEllipse(Canvas& Canvas, long double X1, long double Y1, long double X2, long double Y2);

}  // namespace kv
