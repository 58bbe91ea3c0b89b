// Fourier series window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm115 : public Form {
public:
    using Form::Form;

    Edit* Ed_Analyse = nullptr;
    RadioButton* Rb_Analyse = nullptr;   // "Harmonic analysis (Fourier series)"
    MaskEdit* Ed_Absziss = nullptr;      // count of abscissas
};

inline constinit TForm115* Form115 = nullptr;

}  // namespace kv
