// Line reflection dialog "Line reflection": reflects the selected objects of
// the plane construction in the straight line through the two points typed
// into it, in place or into new image objects.
#pragma once
#include "objects2d/transform/TransformDialog.h"

namespace kv {

class Edit;

class LineReflectionDialog : public TTransformDialog {
public:
    explicit LineReflectionDialog(QWidget* parent = nullptr);

    // P1 = (Ed_A ; Ed_B) and P2 = (Ed_C ; Ed_D).
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr;
    Label *Lbl_Punkte = nullptr, *Lbl_P1 = nullptr, *Lbl_P2 = nullptr, *Lbl_Semikolon1 = nullptr,
          *Lbl_Semikolon2 = nullptr;
    // The labels and mark of the two points: never shown, so the images
    // record empty labels and no mark.
    Label *Lbl_Text1 = nullptr, *Lbl_Text2 = nullptr;
    Edit *Ed_Text1 = nullptr, *Ed_Text2 = nullptr;
    CheckBox* Chb_GerPkt = nullptr;

    // OK: reads the two points and refuses equal ones (catalogue message
    // 174, the dialog stays open), then reflects every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit LineReflectionDialog* gLineReflectionDialog = nullptr;

}  // namespace kv
