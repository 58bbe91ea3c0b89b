// Point reflection dialog "Point reflection": reflects the selected objects
// of the plane construction at the point typed into it, in place or into new
// image objects.
#pragma once
#include "objects2d/transform/TransformDialog.h"

namespace kv {

class Edit;

class PointReflectionDialog : public TTransformDialog {
public:
    explicit PointReflectionDialog(QWidget* parent = nullptr);

    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;   // the reflection point's x and y
    Label *Lbl_Punkt = nullptr, *Lbl_Semikolon = nullptr;
    // The label and mark of the reflection point: never shown, so the
    // images record an empty label and no mark.
    Label* Lbl_Text = nullptr;
    Edit* Ed_Text = nullptr;
    CheckBox* Chb_SpiegelPkt = nullptr;

    // OK: reads the point, then reflects every selected object at it.
    void Btn_OkClick(QObject* Sender);
};

inline constinit PointReflectionDialog* gPointReflectionDialog = nullptr;

}  // namespace kv
