// Point dialog: creates a point of the plane construction or edits one.
#pragma once
#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

class PointObjectDialog : public TObjectDialogOf<TPunkt> {
public:
    explicit PointObjectDialog(QWidget* parent = nullptr);

    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;

protected:
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
};

inline constinit PointObjectDialog* gPointObjectDialog = nullptr;

}  // namespace kv
