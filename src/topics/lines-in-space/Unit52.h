// The straight line in point-direction form beside the plane of a plane window.
#pragma once
#include "topics/lines-in-space/LineRelationDialog.h"

namespace kv {

class TForm52 : public LineRelationDialog {
public:
    explicit TForm52(QWidget* parent = nullptr) : LineRelationDialog(false, parent) {}

protected:
    void ResetFormVariable() override;
};

inline constinit TForm52* Form52 = nullptr;

}  // namespace kv
