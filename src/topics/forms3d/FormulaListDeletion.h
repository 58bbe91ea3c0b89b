// "Delete formula" of the formula lists of the 3D topic windows.
#pragma once
#include <QString>

namespace kv {

class ListBox;

// Asks with message 10 whether the selected formula of `list` is to be
// deleted, and on Yes deletes its line from `file` and from the list (a
// formula the file could not lose stays, with the error's message). False
// where no formula is selected: then nothing is asked.
bool DeleteSelectedFormulaLine(ListBox* list, const QString& file);

}  // namespace kv
