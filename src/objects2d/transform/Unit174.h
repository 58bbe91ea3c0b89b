// Shearing dialog "Shearing y-axis": shears the selected objects of the
// plane construction along the y axis (y' = y + m*x) by the factor m typed
// into it, in place or into new image objects.
#pragma once
#include "objects2d/transform/AffineDialog.h"

namespace kv {

class TForm174 : public TAffineDialog {
public:
    explicit TForm174(QWidget* parent = nullptr);

    MaskEdit* Ed_A = nullptr;   // the shearing factor m
    Label* Lbl_Faktor = nullptr;

    // OK: reads and tests the factor, then shears every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit TForm174* Form174 = nullptr;

}  // namespace kv
