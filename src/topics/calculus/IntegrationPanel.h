// "Integration": the parameter form of the interactive integration. The two
// range bounds are topic points the user drags (or types with "&Points");
// the form switches the range lines, the drawing of the function inside the
// range only and the point labels, and sets the column step of the drawing.
// Every change redraws the topic.
#pragma once
#include "platform/ui/RangeControls.h"
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class IntegrationPanel : public PointsParameterForm {
public:
    explicit IntegrationPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Bereich = nullptr;        // "Mark range"
    CheckBox* Chb_NurIntBereich = nullptr;  // "Only integration section"
    Label* Label1 = nullptr;                // "Scaling:"
    SpinEdit* Spin_Aufloes = nullptr;       // the column step, 1..3

    void Chb_PunkteClick(QObject* Sender);

protected:
    void Changed(QObject* Sender) override { Chb_PunkteClick(Sender); }
};

inline constinit IntegrationPanel* gIntegrationPanel = nullptr;

}  // namespace kv
