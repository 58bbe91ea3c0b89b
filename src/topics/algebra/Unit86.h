// Newton interpolation window: the fields the 2D graph window reads.
#pragma once
#include <QString>

#include "platform/ui/Form.h"

namespace kv {

inline constinit QString NewtonPolynomialText{};   // the interpolation polynomial shown

class TForm86 : public Form {
public:
    using Form::Form;
};

inline constinit TForm86* Form86 = nullptr;

}  // namespace kv
