// The last step of drawing the construction: the marks and labels of the
// operation points, and the output of every queued label.
#pragma once

namespace kv {

// Joins the entries of LabelListX/Y/Text that share one pixel into the
// merged lists, "/" between the texts, in the order of their first entry.
void MergeQueuedLabels();

}  // namespace kv
