// Makes a list box of a management window an owner-drawn object list: its
// items (empty texts) are painted as object entries from the names that
// `names` gives for their rows, 20 pixels high and 1500 wide (the list
// scrolls sideways over them), in the bold list font.
#pragma once
#include <QString>
#include <functional>

#include "objects2d/management/ObjectListEntries.h"

namespace kv {

class ListBox;

void MakeObjectList(ListBox* list, ObjectListVariant variant, std::function<QString(int row)> names);

}  // namespace kv
