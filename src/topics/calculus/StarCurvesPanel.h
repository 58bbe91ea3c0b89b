// "Star curves": the side panel of the star curves about topic point 1. Its
// three scroll bars set the count of blades, the deformation and the circle
// radius; every change redraws the topic and then writes the value labels.
// Esc closes the panel and ends the topic, the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/StarCurve.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class StarCurvesPanel : public TopicSidePanel {
public:
    explicit StarCurvesPanel(QWidget* parent = nullptr);

    ScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    // The captions "Count of blades:", "Deformation:", "Circle radius:".
    Label *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr;
    // The values: the blades, the deformation and the radius / 100.
    Label *Label1 = nullptr, *Label3 = nullptr, *Label5 = nullptr;
    CheckBox* Chb_Punkte = nullptr;   // "Mark point"

    // The one handler of the controls.
    void ScrollBar1Change(QObject* Sender);

    // What the curve reads of the panel now.
    StarCurveSettings Settings() const;
    // Writes the three value labels from the scroll bars.
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit StarCurvesPanel* gStarCurvesPanel = nullptr;

}  // namespace kv
