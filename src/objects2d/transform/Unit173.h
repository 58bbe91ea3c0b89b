// Shearing dialog "Shearing x-axis": shears the selected objects of the
// plane construction along the x axis (x' = x + m*y) by the factor m typed
// into it, in place or into new image objects.
#pragma once
#include "objects2d/transform/AffineDialog.h"

namespace kv {

class TForm173 : public TAffineDialog {
public:
    explicit TForm173(QWidget* parent = nullptr);

    MaskEdit* Ed_A = nullptr;   // the shearing factor m
    Label* Lbl_Faktor = nullptr;

    // OK: reads and tests the factor, then shears every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit TForm173* Form173 = nullptr;

}  // namespace kv
