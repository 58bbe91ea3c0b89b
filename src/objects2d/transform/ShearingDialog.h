// The two shearing dialogs, "Shearing x-axis" (TForm173) and "Shearing
// y-axis" (TForm174): they shear the selected objects of the plane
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

class TForm173 : public TShearingDialog {
public:
    explicit TForm173(QWidget* parent = nullptr);   // in Unit173.cpp
};
class TForm174 : public TShearingDialog {
public:
    explicit TForm174(QWidget* parent = nullptr);   // in Unit174.cpp
};

inline constinit TForm173* Form173 = nullptr;
inline constinit TForm174* Form174 = nullptr;

}  // namespace kv
