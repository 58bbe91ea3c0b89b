// The parameter form of the graph topics whose figure hangs on dragged
// points: switches for the point labels and their coordinates, "&Point" (or
// "&Points") for typed coordinates and "&Hide", under the sliders a form may
// add at the top. A tool window that stays on top beside the graph; every
// change redraws the topic through the graph window.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

struct PointsFormDesign {
    const char* name;                // object name, "Form273"
    const char16_t* caption;
    const char16_t* coordinates;     // caption of Chb_Koord
    bool coordinatesChecked;         // Chb_Koord at the start
    const char16_t* pointButton;     // "&Point" or "&Points"
    int sliderHeight;                // room for the form's own sliders above the switches
    const char16_t* points = u"Mark points";   // caption of Chb_Punkte
    bool pointsChecked = true;       // Chb_Punkte at the start
};

class PointsParameterForm : public Form {
public:
    PointsParameterForm(QWidget* parent, const PointsFormDesign& design);

    Panel* Panel1 = nullptr;
    Bevel* Bevel1 = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;   // "Mark points", coordinates (or angles)
    SpeedButton* bsSkinSpeedButton1 = nullptr;   // "&Point" / "&Points"
    SpeedButton* bsSkinSpeedButton2 = nullptr;   // "&Hide"

    void SpeedButton1Click(QObject* Sender);   // "&Hide"
    void Button1Click(QObject* Sender);        // "&Point"

protected:
    // The one change handler of every control of the form: redraws the
    // topic, then writes the value labels.
    virtual void Changed(QObject* Sender);
    // Binds a slider to the change handler; the form calls it after the
    // slider's start position is set, so that building the form draws nothing.
    void BindSlider(ScrollBar* bar);
    // A horizontal slider of the form's own on the panel.
    ScrollBar* MakeSlider(const char* name, int top, int min, int max, int position);

    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

}  // namespace kv
