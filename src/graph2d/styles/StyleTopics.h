// What the graph styles and the scaling settings dialogs consult of the open
// topic windows: which are open and the few of their switches that choose a
// line caption, a swatch or a fill slot. The topics' records fill it
// (GraphTopicRecord::ReadStyleTopics), each under its own record, and only
// the record's own rules (StyleSection, Scaling) read that back; the store
// and the dialogs take the snapshot where they decide, so their rules never
// read another window's controls.
#pragma once
#include <span>

#include "graph2d/state/TopicSnapshot.h"

namespace kv {

struct StyleTopics {
    TopicSnapshot Topics;
};

// The snapshot of the open topic windows, read through the records.
StyleTopics CurrentStyleTopics();

// Repaints the pen and fill swatches the open topic windows show of their
// style records, through the records.
void RedrawTopicStyleSwatches();

// The records with a Col.ini section of their style, in the order the
// sections are written.
std::span<const GraphTopicRecord* const> StyleSectionTopics();

}  // namespace kv
