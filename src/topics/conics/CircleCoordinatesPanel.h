// "Circle coordinates": the parameter form of the circle whose point P is
// given by its radius and angle. The sliders set the radius and the angle,
// the boxes switch the texts and the coordinates in the point labels;
// "&Points" types the centre, "&Hide" hands the form back to the graph
// window. Every change redraws the figure, then writes radius and angle.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class CircleCoordinatesPanel : public TopicSidePanel {
public:
    explicit CircleCoordinatesPanel(QWidget* parent = nullptr);

    Label *Label114 = nullptr, *Label115 = nullptr;   // "Radius:", "Position:"
    Label *Label1 = nullptr, *Label2 = nullptr;       // "r = ..." and the angle
    ScrollBar *Scr_Rad_Vekt = nullptr, *Scr_Pos = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Points"

    // The one handler of the sliders and boxes.
    void Scr_Rad_VektChange(QObject* Sender);
    void Btn_PunkteClick(QObject* Sender);
    // Label1 and Label2 from the sliders.
    void WriteLabels();
};

inline constinit CircleCoordinatesPanel* gCircleCoordinatesPanel = nullptr;

}  // namespace kv
