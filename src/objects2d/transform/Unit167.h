// Rotation dialog "Rotation around point": turns the selected objects of the
// plane construction about the point and by the angle typed into it, in
// place or into new image objects.
#pragma once
#include "objects2d/transform/TransformDialog.h"

namespace kv {

class Edit;

class TForm167 : public TTransformDialog {
public:
    explicit TForm167(QWidget* parent = nullptr);

    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;   // the rotation point P
    MaskEdit* Ed_C = nullptr;                    // the rotation angle in degrees
    Label *Lbl_Punkt = nullptr, *Lbl_Semikolon = nullptr, *Lbl_Winkel = nullptr, *Lbl_Alpha = nullptr,
          *Lbl_Doppelpunkt = nullptr;
    // Label and mark of the rotation point: never shown, read into the images.
    Label* Lbl_Text = nullptr;
    Edit* Ed_Text = nullptr;
    CheckBox* Chb_Drehpkt = nullptr;

    // OK: reads and tests the point and the angle, then turns every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit TForm167* Form167 = nullptr;

}  // namespace kv
