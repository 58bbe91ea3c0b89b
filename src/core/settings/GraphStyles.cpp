#include "core/settings/GraphStyles.h"

namespace kv {

// GraphStyleIndex is a byte; indices past the table have no record to copy.
void SaveTopicStyle() {
    if (GraphStyleIndex < kGraphStyleCount) GraphStylesSaved[GraphStyleIndex] = GraphStyles[GraphStyleIndex];
    FillColoursSaved = FillColours;
}

void RestoreTopicStyle() {
    if (GraphStyleIndex < kGraphStyleCount) GraphStyles[GraphStyleIndex] = GraphStylesSaved[GraphStyleIndex];
    FillColours = FillColoursSaved;
}

}  // namespace kv
