// Similarity dialog "Similarity transformation": turns the selected objects
// of the plane construction about the point P by the angle typed into it and
// stretches them from P by the factor, in place or into new image objects.
#pragma once
#include "objects2d/transform/AffineDialog.h"

namespace kv {

class Edit;

class TForm172 : public TAffineDialog {
public:
    explicit TForm172(QWidget* parent = nullptr);

    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;   // the centre P
    MaskEdit* Ed_C = nullptr;                    // the rotation angle in degrees
    MaskEdit* Ed_D = nullptr;                    // the stretching factor
    Label *Lbl_Punkt = nullptr, *Lbl_Semikolon = nullptr, *Lbl_Winkel = nullptr, *Lbl_Alpha = nullptr,
          *Lbl_Doppelpunkt = nullptr, *Lbl_Faktor = nullptr;
    // Label and mark of the centre: never shown, read into the images.
    Label* Lbl_Text = nullptr;
    Edit* Ed_Text = nullptr;
    CheckBox* Chb_DrehStreckPkt = nullptr;

    // OK: reads and tests centre, angle and factor, then maps every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit TForm172* Form172 = nullptr;

}  // namespace kv
