// The rows under the bars of the side panels that map a polygon ("Affine
// maps", "Motions in the plane"): the count of its points, the four boxes of
// what the figure shows, and the "&Points" button that opens the point list.
#pragma once
#include <QRect>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

struct PolygonSwitchDesign {
    QRect countLabel;                 // "Label2"
    const char16_t* countCaption;
    int countLeft;                    // of "Spin_Anzahl"
    int startCount;
    const char* auxiliaryCaption;     // of "Chb_Hilfslinien"
    const char* buttonName;           // of the "&Points" button
};

// Where the panel keeps the controls made; countLabel may be null.
struct PolygonSwitches {
    Label** countLabel;
    SpinEdit** count;
    CheckBox **points, **coordinates, **fill, **auxiliary;
    SpeedButton** pointsButton;
};

// Makes the rows on `panel` from the pixel row `top` down, all boxes checked;
// the count changes by its arrows only. Binds no handler. Returns the row of
// the button, where "&Hide" goes beside it.
int MakePolygonSwitches(Panel* panel, int top, const PolygonSwitchDesign& design, const PolygonSwitches& made);

}  // namespace kv
