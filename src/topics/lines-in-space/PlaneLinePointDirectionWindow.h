// The straight line in point-direction form beside the plane of a plane window.
#pragma once
#include "topics/lines-in-space/LineRelationDialog.h"

namespace kv {

class PlaneLinePointDirectionWindow : public LineRelationDialog {
public:
    explicit PlaneLinePointDirectionWindow(QWidget* parent = nullptr) : LineRelationDialog(false, parent) {}

protected:
    void ResetFormVariable() override;
};

inline constinit PlaneLinePointDirectionWindow* gPlaneLinePointDirectionWindow = nullptr;

}  // namespace kv
