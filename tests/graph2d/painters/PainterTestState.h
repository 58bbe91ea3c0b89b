// The graph state, the painter's own switches and the Esc key back at their
// start values, so that painter tests pass alone and in one process.
#pragma once
#include <gtest/gtest.h>

#include "../GraphTestState.h"
#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/ui/EscapeKey.h"

namespace kv::test {

inline void ResetPainterState() {
    ResetGraphState();
    // An Esc pressed in an earlier test (closing its window) stays recorded
    // until a loop asks for it, and would end the next painter's loop at once.
    ClearEscapeKeyState();
    GraphShowGrid = GraphShowScale = 0;
    GraphStyleAxisColor = 0;
    PlotStep = 1;
    CurveGapPending = 0;
    GraphAxesInside = 0;
    GraphPenColor = clSilver;
    GraphPenStyle = 0;
    GraphAxisColor = clRed;
    GraphMainColor = clWhite;
    EvaluationError = 0;
    ReuseBracketCount = 0;
    RadianMode = 0;
}

class PainterStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPainterState(); }
    void TearDown() override { ResetGraphState(); }   // the start values, not this suite's pens
};

}  // namespace kv::test
