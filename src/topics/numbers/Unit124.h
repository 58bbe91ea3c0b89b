// Sequences of numbers window: the fields the 2D graph window reads.
#pragma once
#include <cstdint>

#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

inline constinit std::uint8_t RecursiveSequenceMode = 0;   // the recursive sequences are shown

class TForm124 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
};

inline constinit TForm124* Form124 = nullptr;

}  // namespace kv
