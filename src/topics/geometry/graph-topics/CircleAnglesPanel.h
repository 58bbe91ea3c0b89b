// "Angles in a circle": the side panel with the angular positions of the
// four points A, B, C, D on the circle and its radius. Its value labels are
// written by the figure, which also narrows the ranges of the position bars
// on every redraw so that B < A < C < D.
#pragma once

#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/geometry/graph-topics/AnglesInCircleMath.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class CircleAnglesPanel : public TopicSidePanel {
public:
    explicit CircleAnglesPanel(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label9 = nullptr, *Label10 = nullptr;   // captions
    Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;   // positions of A, B, C, D
    Label* Label8 = nullptr;                    // the radius
    ScrollBar* Scr_A = nullptr;                 // position of A in degrees
    ScrollBar* Scr_B = nullptr;                 // position of B in degrees
    ScrollBar* Scr_C = nullptr;                 // position of C in degrees
    ScrollBar* Scr_d = nullptr;                 // position of D in degrees
    ScrollBar* Scr_Rad_Winkelkreis = nullptr;   // ten times the radius, 50 to 200

    CircleAngleSettings Settings() const;
    // Writes the five value labels.
    void ShowValues();
    // Sets the limits that keep B < A < C < D. The bars' positions already
    // lie within them, so no bar moves and nothing is redrawn.
    void NarrowRanges();

    // The one handler of the five scroll bars.
    void Scr_Rad_WinkelkreisChange(QObject* Sender);

private:
    bool narrowing_ = false;
};

inline constinit CircleAnglesPanel* gCircleAnglesPanel = nullptr;

// The form's settings at this moment; without the form, its design positions.
CircleAngleSettings CurrentCircleAngleSettings();

}  // namespace kv
