// "Point coordinates" of the triangle and quadrilateral dragged with the
// mouse: the corners typed instead of dragged. OK refuses a corner given
// twice; Cancel and Esc leave the figure as it was.
#pragma once
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/PointCoordinateFields.h"

namespace kv {

class DraggedPolygonPointsDialog : public Form {
public:
    explicit DraggedPolygonPointsDialog(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    Label *Lbl_A = nullptr, *Lbl_B = nullptr, *Lbl_C = nullptr, *Lbl_D = nullptr;
    Label *Lbl_SepA = nullptr, *Lbl_SepB = nullptr, *Lbl_SepC = nullptr, *Lbl_Sep = nullptr;
    MaskEdit *Ed_A_X = nullptr, *Ed_A_Y = nullptr, *Ed_B_X = nullptr, *Ed_B_Y = nullptr, *Ed_C_X = nullptr,
             *Ed_C_Y = nullptr, *Ed_D_X = nullptr, *Ed_D_Y = nullptr;
    Button *Btn_OK = nullptr, *Btn_Abbruch = nullptr;

    void Btn_OKClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Ed_A_XEnter(QObject* Sender);
    void Ed_A_XClick(QObject* Sender);
    void Ed_A_XExit(QObject* Sender);
    void Ed_A_XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    std::vector<MaskEdit*> Edits() const;   // A x, A y, B x, .. D y
    PointCoordinateFields shown_;           // the corners written into the fields
};

inline constinit DraggedPolygonPointsDialog* gDraggedPolygonPointsDialog = nullptr;

}  // namespace kv
