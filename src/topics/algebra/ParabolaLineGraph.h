// What the 2D graph window reads of the "Parabola - Straight line" window
// besides its curves: the caption, the legend's texts, the marked points and
// the pen previews it repaints.
#pragma once
#include <QString>
#include <vector>

namespace kv {

struct CurveTopics;
struct LegendItem;
struct LegendTopics;

// "Representation of the functions  f1(x) = ..  and  f2(x) = .." by the
// equations the window shows; the caption stays when neither has a term.
void ParabolaLineCaption(QString& caption);
// The zeros and intersection points and the window's mark boxes.
void ReadParabolaLineMarks(CurveTopics& topics);
void ReadParabolaLineLegend(LegendTopics& topics);
// The legend block from what ReadParabolaLineLegend took.
void AddParabolaLineLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics);
void RedrawParabolaLineSwatches();

}  // namespace kv
