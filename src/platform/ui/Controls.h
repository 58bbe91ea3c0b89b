// Everything a window needs to build its controls.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TextControls.h"
#include "platform/ui/Timer.h"
