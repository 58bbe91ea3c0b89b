// "Circle-Straight line-Point": the side panel of the circle topic. Its
// radio buttons choose the figure (circle and point, two circles, a circle
// and a straight line through two points or in intercept form, or all) and
// put the figure's points back at their start; its sliders set the radius
// and the second radius or slope, its boxes switch points, coordinates,
// labels, fill and the chordal. "&Point" opens the typed point coordinates.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/CircleFigureChoice.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class CircleLinePointPanel : public TopicSidePanel {
public:
    explicit CircleLinePointPanel(QWidget* parent = nullptr);

    ScrollBar *Scr_Radius_1 = nullptr, *Scr_Radius_2 = nullptr;
    Label* Label118 = nullptr;   // caption of the first slider
    Label* Label2 = nullptr;     // caption of the second slider
    Label* Label1 = nullptr;     // value of the first slider
    Label* Label3 = nullptr;     // value of the second slider
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bez = nullptr, *Chb_Fuellen = nullptr,
             *Chb_Chord = nullptr;
    RadioButton *Rb_Kreis_Punkt = nullptr, *Rb_Kreis_Kreis = nullptr, *Rb_Kreis_Gerade = nullptr,
                *Rb_Kreis_Ger_Punkte = nullptr, *Rb_Alles = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Point"

    // The one handler of the sliders, boxes and radio buttons.
    void Scr_Radius_1Change(QObject* Sender);
    void Btn_PunkteClick(QObject* Sender);

    // The figure of the checked radio button.
    CircleFigure Figure() const;

private:
    void SetUpFigure(CircleFigure figure);
    // Set while a radio button sets up the sliders: their changes are part of
    // that set-up, not changes of their own.
    bool settingUp_ = false;
};

inline constinit CircleLinePointPanel* gCircleLinePointPanel = nullptr;

// The panel's controls at this moment (the panel's start state without it);
// writes the two slider values into the panel's value labels.
CircleLinePointOptions CurrentCircleLinePointOptions();

}  // namespace kv
