// Harmonic synthesis window: the fields the 2D graph window reads.
#pragma once
#include <QStringList>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

// The step numbers of the selected single functions (decimal texts), filled
// by the window's graph button.
inline constinit std::unique_ptr<QStringList> HarmonicLegend{};

class TForm241 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
    MaskEdit* Ed_Von = nullptr;          // summation range
    MaskEdit* Ed_Bis = nullptr;
    RadioButton* Rb_Gesamt = nullptr;    // "Complete function"
    RadioButton* Rb_Einzel = nullptr;    // "Single function No.:"
    RadioButton* Rb_Auswahl = nullptr;   // "Single function(s):"
    SpinEdit* Sp_Anz = nullptr;          // number of single functions
};

inline constinit TForm241* Form241 = nullptr;

}  // namespace kv
