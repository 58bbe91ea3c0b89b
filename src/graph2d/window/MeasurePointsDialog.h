// "Coordinate values - Measure points": the two points between which the
// graph window measures, typed in. OK accepts two different points.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"

namespace kv {

class MeasurePointsDialog : public Form {
public:
    explicit MeasurePointsDialog(QWidget* parent = nullptr);

    Label *Lbl_A = nullptr, *Lbl_B = nullptr, *Label3 = nullptr, *Lbl_Sep3 = nullptr;
    MaskEdit *Ed_P1X = nullptr, *Ed_P1Y = nullptr, *Ed_P2X = nullptr, *Ed_P2Y = nullptr;
    Button *BtnOK = nullptr, *Btn_Abbruch = nullptr;

    void BtnOKClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Ed_P1XClick(QObject* Sender);
    void Ed_P1XExit(QObject* Sender);
    void Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    std::vector<MaskEdit*> Edits() const { return {Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y}; }
};

inline constinit MeasurePointsDialog* gMeasurePointsDialog = nullptr;

}  // namespace kv
