// "Normal distribution": the panel of the interactive normal distribution.
// Its scroll bars set the mean and the variance (in hundredths), its box adds
// the distribution function to the density. Every change redraws the graph
// window.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class NormalDistributionPanel : public TopicSidePanel {
public:
    explicit NormalDistributionPanel(QWidget* parent = nullptr);

    Label *Label3 = nullptr, *Label1 = nullptr;   // "Mean value:" and the mean
    Label *Label4 = nullptr, *Label2 = nullptr;   // "Variance:" and the variance
    ScrollBar* Scr_My = nullptr;                  // 100 mu, -1000..1000
    ScrollBar* Scr_Sigma = nullptr;               // 100 v, 1..1000
    CheckBox* Chb_Verteilung = nullptr;           // "Distribution"

    void Scr_MyChange(QObject* Sender);
};

inline constinit NormalDistributionPanel* gNormalDistributionPanel = nullptr;

}  // namespace kv
