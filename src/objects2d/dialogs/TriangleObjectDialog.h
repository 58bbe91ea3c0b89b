// Triangle dialog: creates a triangle of the plane construction from its
// three vertices or edits one; degenerate triangles are refused.
#pragma once
#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

class TriangleObjectDialog : public TObjectDialogOf<TDreieck> {
public:
    explicit TriangleObjectDialog(QWidget* parent = nullptr);

    // P1, P2 and P3, each as x ; y.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr, *Ed_E = nullptr, *Ed_F = nullptr;

protected:
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
};

inline constinit TriangleObjectDialog* gTriangleObjectDialog = nullptr;

}  // namespace kv
