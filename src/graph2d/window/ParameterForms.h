// The parameter forms of the graph topics that the 2D graph window creates,
// places, shows and releases.
#pragma once
#include <vector>

#include "platform/ui/Form.h"

namespace kv {

// Creates the parameter forms of the current topic (without showing them).
void CreateTopicParameterForms();
// Releases every form the window can create and sets its variable to nil.
void ReleaseTopicParameterForms();
// The open parameter forms in the order the layout places them.
std::vector<Form*> ParameterFormsInLayoutOrder();

}  // namespace kv
