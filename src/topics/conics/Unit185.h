// Conic sections with midpoint formula window: the fields the 2D graph window reads.
#pragma once
#include <QTabWidget>

#include "platform/ui/Form.h"

namespace kv {

class TForm185 : public Form {
public:
    using Form::Form;

    QTabWidget* PageControl1 = nullptr;
};

inline constinit TForm185* Form185 = nullptr;

}  // namespace kv
