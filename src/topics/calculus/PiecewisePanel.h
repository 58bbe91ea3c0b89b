// "Piecewise defined functions": the side panel of the piecewise topic. Its
// slider runs the parameter from the initial value to the maximum value in
// steps of the step width; the boxes mark the points, the coordinates and the
// ranges of the pieces. "&Points" opens the ranges as typed coordinates.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "topics/calculus/ParameterRangePanel.h"
#include "topics/calculus/PiecewiseFigure.h"

namespace kv {

// Label2 is "Parameter:", Label1 shows the parameter's value.
class PiecewisePanel : public ParameterRangePanel {
public:
    explicit PiecewisePanel(QWidget* parent = nullptr);

    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bereich = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Points"

    // True when the range edits may have changed since the slider was last set up.
    bool RangeEdited = true;

    // The slider's range from the three edits; run when the panel is made
    // and when the mouse enters the slider.
    void UpdateParameterRange();
    // The one handler of the slider and the three boxes.
    void ScrollBar1Change(QObject* Sender) override;
    void Btn_PunkteClick(QObject* Sender);

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RangeEditLeft() override { RangeEdited = true; }
};

inline constinit PiecewisePanel* gPiecewisePanel = nullptr;

// The panel's controls and the paint box at this moment; without the panel,
// the panel's start values.
PiecewiseFigureOptions CurrentPiecewiseFigureOptions();

}  // namespace kv
