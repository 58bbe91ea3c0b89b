// The straight line in two-point form beside the plane of a plane window or
// the first line of a line window.
#pragma once
#include "topics/lines-in-space/LineRelationDialog.h"

namespace kv {

class TForm49 : public LineRelationDialog {
public:
    explicit TForm49(QWidget* parent = nullptr) : LineRelationDialog(true, parent) {}

protected:
    void ResetFormVariable() override;
};

inline constinit TForm49* Form49 = nullptr;

}  // namespace kv
