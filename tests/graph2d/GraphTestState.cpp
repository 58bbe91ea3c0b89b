#include "GraphTestState.h"

#include "graph2d/window/GraphState.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/stochastics/StochasticsGraphState.h"

namespace kv::test {

void ResetGraphState() {
    ResetGraphWindowState();
    ResetCalculusGraphState();
    ResetStochasticsGraphState();
}

}  // namespace kv::test
