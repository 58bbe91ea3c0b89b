// Stretching dialog "Stretching": stretches the selected objects of the
// plane construction from the point P by the factor typed into it, in place
// or into new image objects.
#pragma once
#include "objects2d/transform/AffineDialog.h"

namespace kv {

class Edit;

class TForm171 : public TAffineDialog {
public:
    explicit TForm171(QWidget* parent = nullptr);

    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;   // the centre P
    MaskEdit* Ed_C = nullptr;                    // the stretch factor
    Label *Lbl_Punkt = nullptr, *Lbl_Semikolon = nullptr, *Lbl_Faktor = nullptr;
    // Label and mark of the centre: never shown, read into the images.
    Label* Lbl_Text = nullptr;
    Edit* Ed_Text = nullptr;
    CheckBox* Chb_StreckPkt = nullptr;

    // OK: reads and tests centre and factor, then stretches every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit TForm171* Form171 = nullptr;

}  // namespace kv
