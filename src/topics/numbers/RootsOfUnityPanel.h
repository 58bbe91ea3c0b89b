// "Complex primitive root": the side panel of the roots of unity. Its scroll
// bar sets the root exponent, its check boxes the labels and the polygon;
// every change redraws the topic. Esc closes the panel and ends the topic,
// the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/RootsOfUnityFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class RootsOfUnityPanel : public TopicSidePanel {
public:
    explicit RootsOfUnityPanel(QWidget* parent = nullptr);

    ScrollBar* Scr_Zahl = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Neck = nullptr;
    // The caption "Root exponent:" and the exponent.
    Label *Label2 = nullptr, *Label1 = nullptr;

    // The one handler of the scroll bar and the check boxes.
    void Scr_ZahlChange(QObject* Sender);

    RootsOfUnitySettings Settings() const;
    // Writes the exponent label from the scroll bar.
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit RootsOfUnityPanel* gRootsOfUnityPanel = nullptr;

}  // namespace kv
