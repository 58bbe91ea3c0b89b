// Conic sections with midpoint formula - straight lines window: the fields the 2D graph window reads.
#pragma once
#include <QTabWidget>

#include "platform/ui/Form.h"

namespace kv {

class TForm104 : public Form {
public:
    using Form::Form;

    QTabWidget* PageControl1 = nullptr;
};

inline constinit TForm104* Form104 = nullptr;

}  // namespace kv
