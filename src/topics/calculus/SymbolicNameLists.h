// The hidden controls of the windows that run the symbolic library (the
// derivative and primitive window and the Taylor series window).
#pragma once

class QWidget;

namespace kv {

class ListBox;
class Memo;

// On `parent`, all hidden: "Memo_Druck", the lines to print, and the lists
// "Lb_Variable" of the program's own function names and "Lb_Variable2" of
// the library's names.
void BuildSymbolicNameLists(QWidget* parent, Memo*& printLines, ListBox*& programNames, ListBox*& libraryNames);

}  // namespace kv
