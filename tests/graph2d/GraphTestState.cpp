#include "GraphTestState.h"

#include <cstring>

#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/window/GraphTopics.h"

namespace kv::test {

namespace {

// The appearance the main window reads from Global.ini at start: a test that
// arranges a grid pen or font must not hand it on to the next one.
void ResetGraphAppearance() {
    GraphFontSize = 0;
    GraphFontName.clear();
    GraphFontColor = 0;
    GraphPenStyle = 0;
    GraphPenColor = 0;
    GraphTextBold = 0;
    GraphAxesInside = 0;
    GraphMarginLayout = 0;
}

}  // namespace

void ResetGraphState() {
    ResetGraphWindowState();
    ResetCalculusGraphState();
    ResetStochasticsGraphState();
    ResetGraphAppearance();
}

const GraphTopicRecord& TopicRecordNamed(const char* name) {
    for (const GraphTopicRecord* record : RegisteredGraphTopics())
        if (std::strcmp(record->Name, name) == 0) return *record;
    ADD_FAILURE() << "no graph topic record is named " << name;
    static const GraphTopicRecord none{.Name = ""};
    return none;
}

}  // namespace kv::test
