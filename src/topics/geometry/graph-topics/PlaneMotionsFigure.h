// The figure of the topic "Motions in the plane": the polygon, its image
// under the chosen motion, the motion's lines and auxiliary lines, the marks
// and labels of the points, and the list of all points and image points.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"
#include "topics/geometry/graph-topics/PlaneMotionsMath.h"

namespace kv {

class Canvas;

// What the figure reads of its panel.
struct PlaneMotionsSettings {
    PlaneMotion motion = PlaneMotion::Similarity;
    MotionPositions positions;
    bool points = true, coordinates = true, fill = true, auxiliary = true;
};

// The topic points 1 .. PointCount.
std::vector<MotionPoint> MotionTopicPoints();

// The images of the vertices (points s+1 .. PointCount), in their order.
std::vector<MotionPoint> MotionImages(PlaneMotion motion, const MotionParameters& p,
                                      const std::vector<MotionPoint>& points);

// The labels of the points and then of the image points, at (15, -5) from
// each: the names, with coordinates when asked.
std::vector<FigureLabel> MotionPointLabels(PlaneMotion motion, const std::vector<MotionPoint>& points,
                                           const std::vector<MotionPoint>& images, bool coordinates);

// The result texts: "Points:", the defining points, the vertices and the
// image points, each with its coordinates, at x = 20.
std::vector<FigureText> MotionResultTexts(PlaneMotion motion, const std::vector<MotionPoint>& points,
                                          const std::vector<MotionPoint>& images);

// Draws the figure and moves the pickers to the points. Returns false when
// a parallel stretching between (nearly) parallel lines ends the painting
// after its two lines.
bool PaintPlaneMotions(Canvas& layer, const PlaneMotionsSettings& settings);

}  // namespace kv
