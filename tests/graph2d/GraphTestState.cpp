#include "GraphTestState.h"

#include "graph2d/window/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/stochastics/StochasticsGraphState.h"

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

}  // namespace kv::test
