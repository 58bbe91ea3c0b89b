// "Interest - Compounded interest": the side panel of the interest figure. Its
// scroll bars set the interest rate and the capital; the range switch zooms
// the view in or out and springs back; the y axis follows the curves, with
// room above them for the panel at the top of the plot. Esc closes the panel
// and ends the topic, the graph window stays.
#pragma once
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/numbers/NumberFigures.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class CompoundInterestPanel : public TopicSidePanel {
public:
    explicit CompoundInterestPanel(QWidget* parent = nullptr);

    ScrollBar *Scr_Zinssatz = nullptr, *Scr_Guthaben = nullptr, *Scr_Skal = nullptr;
    Label *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;  // the captions
    Label *Label1 = nullptr, *Lbl_Betrag = nullptr;                 // rate and capital

    // The one handler of the three scroll bars.
    void Scr_ZinssatzChange(QObject* Sender);

    InterestSettings Settings() const;
    // Writes the rate (with " %") and the capital from the scroll bars.
    void ShowValues();

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    // How far below the top of the plot the panel ends.
    int BottomBelowPlotTop() const;
};

inline constinit CompoundInterestPanel* gCompoundInterestPanel = nullptr;

}  // namespace kv
