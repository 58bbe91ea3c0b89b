// "Circles - Tangents": the parameter form of the two circles with their
// common tangents. Two sliders set the radii, the boxes switch the touch
// points and their coordinates, the fill of the circles and the auxiliary
// construction; "&Points" types the centres, "&Hide" hands the form back to
// the graph window. Every change redraws the figure.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"
#include "topics/conics/TouchingCirclesFigure.h"

namespace kv {

class CircleTangentsPanel : public TopicSidePanel {
public:
    explicit CircleTangentsPanel(QWidget* parent = nullptr);

    Label *Label118 = nullptr, *Label2 = nullptr;   // "Radius 1:", "Radius 2:"
    Label *Label1 = nullptr, *Label3 = nullptr;     // r1 and r2, written by the figure
    ScrollBar *Scr_Radius_1 = nullptr, *Scr_Radius_2 = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Bez = nullptr, *Chb_Fuellen = nullptr, *Chb_Hilfstang = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Points"

    // The one handler of the sliders and boxes: the figure is redrawn.
    void Scr_Radius_1Change(QObject* Sender);
    void Btn_PunkteClick(QObject* Sender);
};

inline constinit CircleTangentsPanel* gCircleTangentsPanel = nullptr;

// The form's controls at this moment (the design state without it); writes
// both radii into the form's value labels.
TouchingCirclesOptions CurrentTouchingCirclesOptions();

}  // namespace kv
