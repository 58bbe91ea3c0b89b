// Translation dialog "Translation": moves the selected objects of the plane
// construction by the vector typed into it, in place or into new image objects.
#pragma once
#include "objects2d/transform/TransformDialog.h"

namespace kv {

class TranslationDialog : public TTransformDialog {
public:
    explicit TranslationDialog(QWidget* parent = nullptr);

    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;   // the offsets in x and in y
    Label *Lbl_Deltax = nullptr, *Lbl_X = nullptr, *Lbl_DeltaY = nullptr, *Lbl_Y = nullptr;

    // OK: reads and tests the vector, then translates every selected object.
    void Btn_OkClick(QObject* Sender);

protected:
    // A horizontal line or range moves only in y, a vertical one only in x:
    // the other offset's edit is hidden and keeps its zero.
    void HideEditsForKind() override;
};

inline constinit TranslationDialog* gTranslationDialog = nullptr;

}  // namespace kv
