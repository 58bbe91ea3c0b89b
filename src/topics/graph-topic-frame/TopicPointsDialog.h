// "Point coordinates": the topic points of the running graph topic typed in.
// The parameter forms' "&Point" buttons open it modally; OK checks the points
// against the rules of the open form, stores them in PointX/PointY, moves the
// pickers there and redraws the topic.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/PointCoordinateFields.h"

namespace kv {

class TopicPointsDialog : public Form {
public:
    explicit TopicPointsDialog(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    Label *Lbl_A = nullptr, *Lbl_B = nullptr, *Lbl_C = nullptr, *Lbl_D = nullptr;
    Label *Label3 = nullptr, *Lbl_Sep3 = nullptr, *Lbl_Sep1 = nullptr, *Lbl_Sep2 = nullptr;
    MaskEdit *Ed_P1X = nullptr, *Ed_P1Y = nullptr, *Ed_P2X = nullptr, *Ed_P2Y = nullptr, *Ed_P3X = nullptr,
             *Ed_P3Y = nullptr, *Ed_P4X = nullptr, *Ed_P4Y = nullptr;
    Button *BtnOK = nullptr, *Btn_Abbruch = nullptr;

    void BtnOKClick(QObject* Sender);
    void Ed_P1XClick(QObject* Sender);
    void Ed_P1XExit(QObject* Sender);
    void Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    std::vector<MaskEdit*> Edits() const;   // P1x, P1y, P2x, P2y, .. P4y
    void ShowRows(int rows);
    int rows_ = 4;                   // the rows shown
    PointCoordinateFields shown_;    // the coordinates written into them
};

inline constinit TopicPointsDialog* gTopicPointsDialog = nullptr;

}  // namespace kv
