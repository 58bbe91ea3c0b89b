// "Angles and parallels": the parameter form of the triangle whose angles
// are carried along the parallels to its base. Its radio buttons choose at
// which side the angles are shown, its boxes the point labels; "&Point"
// types the apex, "&Hide" hands the form back to the graph window. A tool
// window that stays on top beside the graph; every change redraws the topic
// through the graph window.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "topics/geometry/graph-topics/AnglesParallelsMath.h"

namespace kv {

class AnglesParallelsPanel : public Form {
public:
    explicit AnglesParallelsPanel(QWidget* parent = nullptr);

    Panel* Panel1 = nullptr;
    Bevel* Bevel1 = nullptr;
    RadioButton* RadioButton1 = nullptr;   // "Angle at AC"
    RadioButton* RadioButton2 = nullptr;   // "Angle at BC"
    RadioButton* RadioButton3 = nullptr;   // "Angle at AC and BC"
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
    SpeedButton* bsSkinSpeedButton1 = nullptr;   // "&Point"
    SpeedButton* bsSkinSpeedButton2 = nullptr;   // "&Hide"

    // The angles the checked radio button shows.
    ParallelAngles ShownAngles() const;

    // The one handler of the radio buttons and the boxes.
    void RadioButton1Click(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);   // "&Hide"
    void Button1Click(QObject* Sender);        // "&Point"

protected:
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

inline constinit AnglesParallelsPanel* gAnglesParallelsPanel = nullptr;

}  // namespace kv
