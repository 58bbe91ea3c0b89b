// "Motions in the plane": the side panel of the polygon and its image under
// one of eight motions. The radio buttons choose the motion and preset its
// points, up to three scroll bars set its parameters, the spin edit the
// number of vertices and the boxes what the figure shows; every change
// redraws the topic. Esc closes the panel and ends the topic, the graph
// window stays.
#pragma once
#include <array>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/geometry/graph-topics/PlaneMotionsFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class PlaneMotionsPanel : public TopicSidePanel {
public:
    explicit PlaneMotionsPanel(QWidget* parent = nullptr);

    RadioButton *Rb_Drehstreckung = nullptr, *Rb_Drehung = nullptr, *Rb_Verschiebung = nullptr,
                *Rb_VerschiebStreck = nullptr, *Rb_ZentrStreckung = nullptr, *Rb_Punktspiegelung = nullptr,
                *Rb_Geradenspiegelung = nullptr, *Rb_Parallelstreckung = nullptr;
    // The parameter rows: name, scroll bar, value.
    Label *Label5 = nullptr, *Label1 = nullptr, *Label6 = nullptr, *Label4 = nullptr, *Label3 = nullptr,
          *Label7 = nullptr;
    ScrollBar *Scr_Winkel = nullptr, *Scr_Verschieb = nullptr, *Scr_Streck = nullptr;
    Label* Label2 = nullptr;   // "Count of points:"
    SpinEdit* Spin_Anzahl = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Fuellen = nullptr, *Chb_Hilfslinien = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Points"

    // The motion of the checked radio button.
    PlaneMotion Motion() const;
    // What the figure reads of the panel now.
    PlaneMotionsSettings Settings() const;
    // The parameter rows the checked motion shows, with their names and values.
    void ShowValues();
    // Captions, point count, presets where the sender asks for them, pickers
    // and the redraw.
    void UpdateMotionPanel(QObject* Sender);

    void MotionClick(QObject* Sender);
    void ScrollBarChange(QObject* Sender);
    // "&Points": the typed coordinates of the centre, the line and the vertices.
    void Button1Click(QObject* Sender);

private:
    void PresetPoints();
    bool sliderRedrawEnabled_ = true;
};

inline constinit PlaneMotionsPanel* gPlaneMotionsPanel = nullptr;

}  // namespace kv
