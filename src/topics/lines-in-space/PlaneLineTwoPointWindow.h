// The straight line in two-point form beside the plane of a plane window or
// the first line of a line window.
#pragma once
#include "topics/lines-in-space/LineRelationDialog.h"

namespace kv {

class PlaneLineTwoPointWindow : public LineRelationDialog {
public:
    explicit PlaneLineTwoPointWindow(QWidget* parent = nullptr) : LineRelationDialog(true, parent) {}

protected:
    void ResetFormVariable() override;
};

inline constinit PlaneLineTwoPointWindow* gPlaneLineTwoPointWindow = nullptr;

}  // namespace kv
