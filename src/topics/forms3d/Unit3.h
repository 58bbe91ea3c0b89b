// 3D-Selfbuild window: the fields the listing report reads.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm3 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Linien = nullptr;   // "Lines": the self-built lines are listed
    RadioButton* Rb_Punkte = nullptr;   // "Points": the self-built points are listed
};

inline constinit TForm3* Form3 = nullptr;

// The listing of the self-built objects, built by the window's print command
// and freed after the preview. Lines: list 1 holds "Line from P : (x | y | z)"
// of each start point, list 2 "     to P : (x | y | z)" of its end point.
// Points: list 1 holds "Point Pn : (x | y | z)", list 2 an empty entry each.
inline constinit std::unique_ptr<std::array<QStringList, 2>> SelfbuildPrintLists{};

}  // namespace kv
