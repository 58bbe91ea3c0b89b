// The last step of drawing the construction: the marks and labels of the
// operation points, and the output of every queued label.
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

namespace kv {

// Joins the entries of LabelListX/Y/Text that share one pixel into the
// merged lists, "/" between the texts, in the order of their first entry.
void MergeQueuedLabels();

// Where the label of the point goes, as the top left corner of its text of
// the size given: beside the point, above or below its row so that a line
// through the point (a segment, an axis) does not run through the text, at
// the upper right, lower right, upper left or lower left, or across the
// row at its right. The first place that overlaps no label placed before
// and covers the fewest drawn pixels (`ink` counts them in a rectangle)
// wins.
QPoint ChooseLabelPlace(QPoint point, QSize size, const std::vector<QRect>& placed,
                        const std::function<int(const QRect&)>& ink);

}  // namespace kv
