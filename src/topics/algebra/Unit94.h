// Cramer's rule window: the fields the 2D graph window reads.
#pragma once
#include <cstdint>

#include "platform/ui/Form.h"

namespace kv {

inline constinit std::uint8_t CramerFirstNonzero = 0, CramerSecondNonzero = 0;

class TForm94 : public Form {
public:
    using Form::Form;
};

inline constinit TForm94* Form94 = nullptr;

}  // namespace kv
