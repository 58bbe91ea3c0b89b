// Equations window: the fields the 2D graph window reads.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

// The results of the equation: x list and y list (number texts).
inline constinit std::array<std::unique_ptr<QStringList>, 2> EquationsResultLists{};

class TForm75 : public Form {
public:
    using Form::Form;

    CheckBox* Chb_Li = nullptr;
    CheckBox* Chb_Re = nullptr;
    CheckBox* Chb_Beide = nullptr;
    CheckBox* Chb_SP = nullptr;    // "Mark results"
    CheckBox* Chb_Pkt = nullptr;   // "Number results"
};

inline constinit TForm75* Form75 = nullptr;

}  // namespace kv
