// "Piecewise defined functions": the side panel of the piecewise topic. Its
// slider runs the parameter from the initial value to the maximum value in
// steps of the step width; the boxes mark the points, the coordinates and the
// ranges of the pieces. "&Points" opens the ranges as typed coordinates.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/PiecewiseFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class TForm322 : public TopicSidePanel {
public:
    explicit TForm322(QWidget* parent = nullptr);

    Label* Label2 = nullptr;        // "Parameter:"
    Label* Label1 = nullptr;        // the parameter's value
    ScrollBar* ScrollBar1 = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;   // captions of the three edits
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr, *Ed_SW = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bereich = nullptr;
    SpeedButton* Btn_Punkte = nullptr;   // "&Points"

    // True when the range edits may have changed since the slider was last set up.
    bool RangeEdited = true;

    // The slider's range from the three edits; run when the panel is made
    // and when the mouse enters the slider.
    void UpdateParameterRange();
    // The one handler of the slider and the three boxes.
    void ScrollBar1Change(QObject* Sender);
    void Ed_VonClick(QObject* Sender);
    void Ed_VonExit(QObject* Sender);
    void Ed_VonKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Btn_PunkteClick(QObject* Sender);

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

inline constinit TForm322* Form322 = nullptr;

// The panel's controls and the paint box at this moment; without the panel,
// the panel's start values.
PiecewiseFigureOptions CurrentPiecewiseFigureOptions();

}  // namespace kv
