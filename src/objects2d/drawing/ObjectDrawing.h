// Drawing of the plane construction: every object onto the object layer of
// the 2D graph window, then the operation-point marks and all point labels.
// The caller (the construction pass of the illustration painter) creates the
// six label lists empty, calls DrawObjects and DrawPointLabels with the canvas
// of GraphObjectLayer, and frees the lists again.
#pragma once
#include <QStringList>
#include <memory>

namespace kv {

class Canvas;
struct ObjectPaintBoxes;

// Labels queued during one drawing: pixel x, pixel y (decimal integer texts)
// and text of each labelled point, appended in parallel by the painters.
inline constinit std::unique_ptr<QStringList> LabelListX{};
inline constinit std::unique_ptr<QStringList> LabelListY{};
inline constinit std::unique_ptr<QStringList> LabelListText{};
// The same entries with the labels at one pixel joined by "/"; filled and
// read by DrawPointLabels only.
inline constinit std::unique_ptr<QStringList> MergedLabelX{};
inline constinit std::unique_ptr<QStringList> MergedLabelY{};
inline constinit std::unique_ptr<QStringList> MergedLabelText{};

// Draws every object kind once, in the draw order chosen by FrontObjectKind
// and BackObjectKind, with bold added to the canvas font for the time of the
// call. While ParametricCurveMode is set GraphTopOffset becomes 0 for good.
// The painters get the layout of the graph window from the reader handed
// over below.
void DrawObjects(Canvas& canvas);

// Hands over the reader of the graph window's layout that DrawObjects gives
// the painters: ObjectDrawing.cpp, which reads the window, does it when the
// library is loaded. Without a reader the layout is all 0.
void SetObjectPaintBoxesReader(ObjectPaintBoxes (*reader)());

// Marks the operation points of transformed objects, merges the queued labels
// by pixel and writes them.
void DrawPointLabels(Canvas& canvas);

}  // namespace kv
