// Stretching dialog "Stretching": stretches the selected objects of the
// plane construction from the point P by the factor typed into it, in place
// or into new image objects.
#pragma once
#include "objects2d/transform/AffineDialog.h"

namespace kv {

class StretchingDialog : public TAffineDialog, public PointParameterControls {
public:
    explicit StretchingDialog(QWidget* parent = nullptr);

    // The point P is the centre.
    MaskEdit* Ed_C = nullptr;   // the stretch factor
    Label* Lbl_Faktor = nullptr;
    CheckBox* Chb_StreckPkt = nullptr;   // mark of the centre: never shown, read into the images

    // OK: reads and tests centre and factor, then stretches every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit StretchingDialog* gStretchingDialog = nullptr;

}  // namespace kv
