// The helpers the graph topic records of this folder share.
#pragma once
#include "core/forms/StylePreviews.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {


// What the legends take from the windows.
inline QString TextOf(const Edit* edit) {
    return edit ? edit->Text() : QString();
}

}  // namespace kv
