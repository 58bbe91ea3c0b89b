// The two shearing dialogs, "Shearing x-axis" (ShearXDialog) and "Shearing
// y-axis" (ShearYDialog): they shear the selected objects of the plane
// construction along their axis (x' = x + m*y, or y' = y + m*x) by the
// factor m typed into them, in place or into new image objects.
#pragma once
#include "objects2d/transform/AffineDialog.h"

namespace kv {

class TShearingDialog : public TAffineDialog {
public:
    MaskEdit* Ed_A = nullptr;   // the shearing factor m
    Label* Lbl_Faktor = nullptr;

    // OK: reads and tests the factor, then shears every selected object.
    void Btn_OkClick(QObject* Sender);

protected:
    // operation: ShearingX or ShearingY; factorCaption: the caption before the factor's edit.
    TShearingDialog(QWidget* parent, const TransformDialogVariant& variant, AffineOperation operation,
                    const QString& factorCaption);

private:
    AffineOperation operation_;
};

class ShearXDialog : public TShearingDialog {
public:
    explicit ShearXDialog(QWidget* parent = nullptr);   // in ShearXDialog.cpp
};
class ShearYDialog : public TShearingDialog {
public:
    explicit ShearYDialog(QWidget* parent = nullptr);   // in ShearYDialog.cpp
};

inline constinit ShearXDialog* gShearXDialog = nullptr;
inline constinit ShearYDialog* gShearYDialog = nullptr;

}  // namespace kv
