// Similarity dialog "Similarity transformation": turns the selected objects
// of the plane construction about the point P by the angle typed into it and
// stretches them from P by the factor, in place or into new image objects.
#pragma once
#include "objects2d/transform/AffineDialog.h"

namespace kv {

class SimilarityDialog : public TAffineDialog, public PointParameterControls, public AngleRowControls {
public:
    explicit SimilarityDialog(QWidget* parent = nullptr);

    // The point P is the centre.
    MaskEdit* Ed_D = nullptr;   // the stretching factor
    Label* Lbl_Faktor = nullptr;
    CheckBox* Chb_DrehStreckPkt = nullptr;   // mark of the centre: never shown, read into the images

    // OK: reads and tests centre, angle and factor, then maps every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit SimilarityDialog* gSimilarityDialog = nullptr;

}  // namespace kv
