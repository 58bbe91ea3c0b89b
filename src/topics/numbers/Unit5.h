// Propositional logic window: the fields the listing report reads.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm5 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Logik = nullptr;   // the rows of the truth table, one an item
    Edit* Ed_Formel = nullptr;     // the logical formula
};

inline constinit TForm5* Form5 = nullptr;

// The truth-table columns in the order A, B, C, D, E and the result F, one
// entry per row of Lb_Logik; a variable the formula does not use has an empty
// list. Created with the window and filled by its calculation.
inline constinit std::unique_ptr<std::array<QStringList, 6>> LogicTableColumns{};

}  // namespace kv
