// The parameter form of the topic "Lune of Hippocrates". Its figure is drawn
// with the other theorems on the triangle in a semicircle
// (TheoremsGraphTopic.cpp), whose section it shares.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/HippocratesLunePanel.h"

namespace kv {

namespace {

constexpr GraphTopicParameterForm kLuneForms[] = {
    WithTopicSlider(OwnParameterForm<HippocratesLunePanel, gHippocratesLunePanel>(160, "Form260", kModeLuneOfHippocrates)),
};

}  // namespace

extern const GraphTopicRecord kLuneTopic{
    .Name = "Lune of Hippocrates (Form260)",
    .ParameterForms = kLuneForms,
};
const GraphTopicRegistration kLuneTopicRegistration{kLuneTopic};

}  // namespace kv
