// What the dialogs of the stretching, the similarity transformation and the
// two shearings share: reading their parameters, refusing a zero factor or
// an unusable angle and the kinds whose images are not part of the program,
// and the run that maps every selected object by its kind's image steps
// (AffineImages.h).
#pragma once
#include <functional>

#include "objects2d/transform/AffineMaps.h"
#include "objects2d/transform/TransformDialog.h"

namespace kv {

class TAffineDialog : public TTransformDialog {
protected:
    using TTransformDialog::TTransformDialog;

    // The number an edit holds; throws ConvertError for a text that is no
    // number or one beyond the range of a double.
    double ParameterValue(const MaskEdit* edit) const;
    // OK: reads the map (read may throw ConvertError), refuses what cannot
    // be mapped with a message and keeps the dialog open, else maps every
    // selected object and closes.
    void RunAffineOk(const std::function<AffineMap()>& read);
};

}  // namespace kv
