// Ellipse dialog: creates an ellipse of the plane construction from its
// centre, half axes and self-rotation angle, or edits one.
#pragma once
#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

class EllipseObjectDialog : public TObjectDialogOf<TEllipse> {
public:
    explicit EllipseObjectDialog(QWidget* parent = nullptr);

    // Centre x and y, half axes a and b, the self-rotation angle in degrees.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr, *Ed_Dreh = nullptr;

protected:
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
};

inline constinit EllipseObjectDialog* gEllipseObjectDialog = nullptr;

}  // namespace kv
