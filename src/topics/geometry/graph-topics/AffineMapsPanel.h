// "Affine maps" (interactive): the side panel of the polygon and its image
// under the affine map its six sliders set; the spin edit gives the number of
// corners, the boxes what the figure shows. Every change redraws the topic.
#pragma once
#include <array>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/geometry/graph-topics/AffineDemoFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class AffineMapsPanel : public TopicSidePanel {
public:
    explicit AffineMapsPanel(QWidget* parent = nullptr);

    // a11, a21, a12, a22, b1, b2 and their value labels.
    ScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
              *ScrollBar5 = nullptr, *ScrollBar6 = nullptr;
    Label *Label1 = nullptr, *Label4 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label9 = nullptr,
          *Label10 = nullptr;
    SpinEdit* Spin_Anzahl = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Fuellen = nullptr, *Chb_Hilfslinien = nullptr;
    SpeedButton* Button1 = nullptr;   // "&Points"

    std::array<ScrollBar*, 6> Bars() const { return {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6}; }
    AffineDemoSettings Settings() const;
    // The six value labels from their sliders.
    void ShowValues();
    void ScrollBar1Change(QObject* Sender);
    // "&Points": the typed coordinates of the corners.
    void Button1Click(QObject* Sender);
};

inline constinit AffineMapsPanel* gAffineMapsPanel = nullptr;

// The corners the spin edit's count n starts from (P1..Pn).
void SetAffineDemoPolygon(int n);

}  // namespace kv
