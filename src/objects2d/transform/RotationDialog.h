// Rotation dialog "Rotation around point": turns the selected objects of the
// plane construction about the point and by the angle typed into it, in
// place or into new image objects.
#pragma once
#include "objects2d/transform/TransformDialog.h"

namespace kv {

class RotationDialog : public TTransformDialog, public PointParameterControls, public AngleRowControls {
public:
    explicit RotationDialog(QWidget* parent = nullptr);

    // The point P is the rotation point.
    CheckBox* Chb_Drehpkt = nullptr;   // mark of the rotation point: never shown, read into the images

    // OK: reads and tests the point and the angle, then turns every selected object.
    void Btn_OkClick(QObject* Sender);
};

inline constinit RotationDialog* gRotationDialog = nullptr;

}  // namespace kv
