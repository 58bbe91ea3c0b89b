// Regular polygon dialog: creates a regular polygon of the plane construction
// from its centre, corner count, circumradius and self-rotation angle, or
// edits one. The corners themselves are computed each time it is drawn.
#pragma once
#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

class RegularPolygonObjectDialog : public TObjectDialogOf<TVieleck> {
public:
    explicit RegularPolygonObjectDialog(QWidget* parent = nullptr);

    // Centre x and y, corner count n, circumradius r, self-rotation angle.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr, *Ed_Dreh = nullptr;

protected:
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
};

inline constinit RegularPolygonObjectDialog* gRegularPolygonObjectDialog = nullptr;

}  // namespace kv
