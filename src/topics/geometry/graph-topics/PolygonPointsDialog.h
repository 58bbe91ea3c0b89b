// "Point coordinates" of the polygon topics: up to twelve topic points typed
// in. The "&Points" buttons of the polygon panels open it modally; it shows
// and names the rows the open panel uses, OK stores them in PointX/PointY
// (the points of the other rows stay as they are), moves the pickers there
// and redraws the topic.
#pragma once
#include <array>
#include <vector>

#include "platform/ui/Form.h"
#include "topics/graph-topic-frame/PointCoordinateFields.h"

namespace kv {

class Bevel;
class Button;
class Label;
class MaskEdit;

class PolygonPointsDialog : public Form {
public:
    explicit PolygonPointsDialog(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    std::array<Label*, 12> Lbl{};        // Lbl_A .. Lbl_L
    std::array<Label*, 12> Lbl_Sep{};    // Lbl_Sep1 .. Lbl_Sep12
    std::array<MaskEdit*, 12> Ed_X{};    // Ed_P1X .. Ed_P12X
    std::array<MaskEdit*, 12> Ed_Y{};    // Ed_P1Y .. Ed_P12Y
    Button *BtnOK = nullptr, *Btn_Abbruch = nullptr;

    void BtnOKClick(QObject* Sender);
    void Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    std::vector<MaskEdit*> Edits() const;   // P1x, P1y, P2x, .. P12y
    void ShowRows(int rows);
    int rows_ = 12;                  // the rows shown
    PointCoordinateFields shown_;    // the coordinates written into them
};

inline constinit PolygonPointsDialog* gPolygonPointsDialog = nullptr;

}  // namespace kv
