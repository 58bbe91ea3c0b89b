// Rectangle dialog: creates a rectangle of the plane construction from two
// opposite corners and a self-rotation angle, or edits one.
#pragma once
#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

class RectangleObjectDialog : public TObjectDialogOf<TRechteck> {
public:
    explicit RectangleObjectDialog(QWidget* parent = nullptr);

    // P1 and P2 as x ; y, and the self-rotation angle in degrees.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr, *Ed_Dreh = nullptr;

protected:
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
};

inline constinit RectangleObjectDialog* gRectangleObjectDialog = nullptr;

}  // namespace kv
