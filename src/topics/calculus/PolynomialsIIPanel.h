// "Polynomials II": the side panel of the polynomial through dragged points.
// The function order n (1 to 5) fixes n + 1 points; the boxes switch the
// points and their coordinates. "&Points" opens the typed point coordinates.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/PolynomialsIIFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class PolynomialsIIPanel : public TopicSidePanel {
public:
    explicit PolynomialsIIPanel(QWidget* parent = nullptr);

    Label* Label1 = nullptr;            // "Function order:"
    SpinEdit* Spin_Grad = nullptr;      // the function order, read by the figure
    CheckBox* Chb_Punkte = nullptr;     // "Points", read by the figure
    CheckBox* Chb_Koord = nullptr;      // "Coordinates", read by the figure
    SpeedButton* Btn_Punkte = nullptr;  // "&Points"

    // The one handler of the spin edit and both boxes.
    void Spin_GradChange(QObject* Sender);
    void Btn_PunkteClick(QObject* Sender);

};

inline constinit PolynomialsIIPanel* gPolynomialsIIPanel = nullptr;

// The panel's boxes at this moment.
PolynomialsIIOptions CurrentPolynomialsIIOptions();

}  // namespace kv
