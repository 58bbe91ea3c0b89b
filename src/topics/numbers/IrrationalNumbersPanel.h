// "Irrational numbers": the side panel of the square root spiral. Its scroll
// bar sets the number of triangles, the check box writes the coordinates of
// the last corner; every change redraws the topic. Esc closes the panel and
// ends the topic, the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/SquareRootSpiralFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class IrrationalNumbersPanel : public TopicSidePanel {
public:
    explicit IrrationalNumbersPanel(QWidget* parent = nullptr);

    ScrollBar* Scr_Basis = nullptr;
    CheckBox* Chb_Koord = nullptr;
    // The caption "Base:" and the base, position + 2 without decimals.
    Label *Label2 = nullptr, *Label1 = nullptr;

    // The one handler of the scroll bar and the check box.
    void Scr_BasisChange(QObject* Sender);

    SquareRootSpiralSettings Settings() const;
    // Writes the base label from the scroll bar.
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit IrrationalNumbersPanel* gIrrationalNumbersPanel = nullptr;

}  // namespace kv
