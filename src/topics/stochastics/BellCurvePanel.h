// "Bell-shaped curve ": the side panel of the curve f(x) = b*e^(-(a*x)^2).
// Its two scroll bars set a and b, its box marks the maximum or minimum and
// the inflection points; every change redraws the topic. Esc closes the
// panel and ends the topic, the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/BellCurveFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class BellCurvePanel : public TopicSidePanel {
public:
    explicit BellCurvePanel(QWidget* parent = nullptr);

    ScrollBar *Scr_A = nullptr, *Scr_B = nullptr;
    // The captions "Parameter a:" and "Parameter b:" of the scroll bars.
    Label *Label3 = nullptr, *Label4 = nullptr;
    // The values a and b, position / 10 with one decimal.
    Label *Label1 = nullptr, *Label2 = nullptr;
    CheckBox* Chb_Punkte = nullptr;   // "Points"

    // The one handler of the scroll bars and the box.
    void Scr_AChange(QObject* Sender);

    // What the figure reads of the panel now.
    BellCurveSettings Settings() const;
    // Writes the two value labels from the scroll bars.
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit BellCurvePanel* gBellCurvePanel = nullptr;

}  // namespace kv
