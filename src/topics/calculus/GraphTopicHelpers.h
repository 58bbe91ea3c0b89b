// The helpers the graph topic records of this folder share.
#pragma once

#include "core/formula/FormulaEvaluator.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/TopicPresets.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/IntegrationMethodsGraph.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/IntegrationMethodsWindow.h"
#include "topics/calculus/RootFindingWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {

// A number edit as the legends show it: trimmed, without trailing zeros.
inline QString NumberText(const Edit* edit) {
    // The work is done on text: nothing is converted to a number here, so an entry that is not a
    // number raises no conversion error in this function. The legends get the digits the user
    // typed, less the zeros at the end, and the edit itself is not changed. Being inline, the
    // definition may stand in a header that several source files include.
    return TrimTrailingZeros(captions::T(edit));
}

}  // namespace kv
