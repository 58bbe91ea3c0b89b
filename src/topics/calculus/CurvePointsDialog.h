// "Point coordinates" of the circle, polynomial and piecewise topics: the
// topic points typed instead of dragged, one row per point shown by the open
// side panel; for the piecewise topic the rows are the pieces' ranges. OK
// refuses a reversed last range and a straight line through one point twice,
// writes the points back and redraws the figure.
#pragma once
#include <array>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"

namespace kv {

class CurvePointsDialog : public Form {
public:
    explicit CurvePointsDialog(QWidget* parent = nullptr);

    static constexpr int kRows = 6;

    Panel* Panel1 = nullptr;   // the edits' panel
    Bevel* Bevel1 = nullptr;
    Panel* Panel2 = nullptr;   // the buttons' panel
    MaskEdit *Ed_P1X = nullptr, *Ed_P1Y = nullptr, *Ed_P2X = nullptr, *Ed_P2Y = nullptr, *Ed_P3X = nullptr,
             *Ed_P3Y = nullptr, *Ed_P4X = nullptr, *Ed_P4Y = nullptr, *Ed_P5X = nullptr, *Ed_P5Y = nullptr,
             *Ed_P6X = nullptr, *Ed_P6Y = nullptr;
    // Row labels "P1:" .. "P6:" and the separators between the x and y edits.
    std::array<Label*, kRows> RowLabels{};
    std::array<Label*, kRows> Separators{};
    Button *Btn_OK = nullptr, *Btn_Abbruch = nullptr;

    void Btn_OKClick(QObject* Sender);
    void Ed_P1XClick(QObject* Sender);
    void Ed_P1XExit(QObject* Sender);
    void Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

    // The x and y edit of row k (1 .. 6).
    MaskEdit* XEdit(int k) const;
    MaskEdit* YEdit(int k) const;
    // The rows the dialog shows.
    int RowsShown() const { return rowsShown_; }

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    std::vector<MaskEdit*> Edits() const;   // P1 x, P1 y, P2 x, .. P6 y
    void ShowRows(int rows);
    int rowsShown_ = kRows;
};

inline constinit CurvePointsDialog* gCurvePointsDialog = nullptr;

}  // namespace kv
